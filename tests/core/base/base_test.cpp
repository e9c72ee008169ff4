/*
 * Checks the base layer: lists, pools, permanent and shared memory, formatting, word parsing,
 * random numbers and the text buffer. Pools and boot texts are global, so the tests compare
 * addresses and contents they obtained themselves and do not count on an empty pool. The format
 * checks in static_assert run at compile time, and the buffer test uses the game_test fixture
 * because it expects a logged bug.
 */
#include "support/game_test.hpp"

#include <set>

namespace {

struct item : pooled, list_node<> {
    int number = 0;
    shared_text text;
};

TEST(List, AWalkSurvivesRemovalOfTheCurrentAndTheNextElementAlsoFromAnInnerWalk)
{
    std::array<item, 6> items;
    list<item> all;
    for (item& each : items) {
        // The size before the push numbers the items 0 to 5 by their place in the list.
        each.number = all.size();
        all.push_back(each);
    }

    std::vector<int> visited;
    for (item& each : all) {
        visited.push_back(each.number);
        // While the outer walk stands on 1, the inner one removes 1, 2 and 3: the current element
        // and the two after it. The outer walk must then go on at 4, and three items remain.
        for (item& other : all)
            if (each.number == 1 && is_between(other.number, 1, 3))
                all.remove(other);
    }

    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 4, 5));
    EXPECT_EQ(all.size(), 3);
    EXPECT_FALSE(all.remove(items[2]));
}

TEST(Pool, ARecycledRecordStaysReadableUntilThePulseEndsAndItsRefsStayNullAfterReuse)
{
    item& first = pool_of<item>().alloc();
    first.text = "ash";
    const ref<item> old{first};

    pool_of<item>().recycle(first);
    // The second recycle must change nothing. Were the record queued twice, the two allocations
    // after the reclaim would both return it.
    pool_of<item>().recycle(first);
    EXPECT_EQ(first.text, "ash");
    EXPECT_FALSE(old);
    EXPECT_NE(&pool_of<item>().alloc(), &first);

    // Only now may the record be handed out again. It comes back with an empty text, and the old
    // ref stays null although its address is in use once more.
    reclaim_recycled_records();
    EXPECT_EQ(&pool_of<item>().alloc(), &first);
    EXPECT_NE(&pool_of<item>().alloc(), &first);
    EXPECT_TRUE(first.text.empty());
    EXPECT_FALSE(old);
}

TEST(Memory, APermanentRecordStartsOnItsTypesAlignmentWhateverCameBefore)
{
    struct alignas(64) line_record : pooled {
        int number = 7;
    };
    // None of these sizes is a multiple of 64, so each shifts the next free byte off the alignment
    // that the record needs.
    for (const std::size_t odd : {8, 24, 40, 56}) {
        alloc_perm(odd);
        const line_record& record = pool_of<line_record>().alloc();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&record) % 64, 0u) << odd;
        EXPECT_EQ(record.number, 7);
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(alloc_perm(1)) % PERM_ALIGNMENT, 0u);
    // What a stricter alignment may cost in front of the record counts against the largest request.
    EXPECT_EXIT(alloc_perm(PERM_BLOCK_SIZE, 64), testing::ExitedWithCode(1), "too large");
}

TEST(Memory, TextsOfEverySizeAreCopiedAndADoubleReleaseStopsTheProcess)
{
    for (const std::size_t size : {1, 7, 8, 300, 32695, 32696, 200'000}) {
        const std::string text(size, 'x');
        shared_text field{text};
        // Assigns the field from a view of its own text, so the old storage must outlive the copy.
        // Size 1 leaves an empty text.
        field = field.view().substr(0, size - 1);
        EXPECT_EQ(field, text.substr(1));
    }

    const std::string_view copy = str_copy("twice");
    str_release(copy);
    // The reported size 6 is one more than the five letters of "twice".
    EXPECT_DEATH(str_release(copy), "Attempt to recyle invalid memory of size 6");
}

TEST(Memory, BootTextsAreStoredOnceAndShared)
{
    const std::string text = "the ashes waltz";
    const std::string_view stored = share_boot_text(text, true);
    EXPECT_NE(stored.data(), text.data());
    // The same address shows that the second call found the stored text instead of keeping another
    // copy; the shared_text below must also point at it.
    EXPECT_EQ(share_boot_text(text, false).data(), stored.data());
    EXPECT_EQ(shared_text{stored}.view().data(), stored.data());
}

// A format that does not fit is refused by the compiler, through this function.
static_assert(format_fits("%-5s %ld%% %.2f", {format_kind::text, format_kind::integer, format_kind::real}));
// Refused are a wrong kind, too few or too many arguments, %n, and a lone percent sign at the end.
static_assert(!format_fits("%s", {format_kind::integer}));
static_assert(!format_fits("%d %d", {format_kind::integer}));
static_assert(!format_fits("%d", {format_kind::integer, format_kind::integer}));
static_assert(!format_fits("%n", {format_kind::integer}));
static_assert(!format_fits("100%", {}));

TEST(Format, PadsCutsAndNeverReadsItsArgumentsAsFormats)
{
    // "%-4.2s" cuts "abc" to "ab" and pads it to four places. The last argument is itself "%s" and
    // must come out unchanged.
    EXPECT_EQ(format_text("[%5s|%-5s|%-4.2s|%s]", "ab", std::string{"ab"}, shared_text{"abc"}, "%s"),
              "[   ab|ab   |ab  |%s]");
    EXPECT_EQ(format_text("%3d|%-3d|%02d|%+d|%ld|%c|%.1f|%%", 7, 7, 7, 7, int64_t{1} << 40, 'x', 0.25 * 3),
              "  7|7  |07|+7|1099511627776|x|0.8|%");
    // The first value is the text "%d". It is not scanned again, so "2" goes to the second
    // placeholder, and %n is left alone.
    EXPECT_EQ(fill_placeholders("%d silver, %d gold %n", {"%d", "2"}), "%d silver, 2 gold %n");
}

TEST(Words, ArgumentsArePeeledWithQuotesAndInLowerCase)
{
    std::string_view text = "  Cast 'Cure Light'  \"the Bob";
    EXPECT_EQ(peel_argument(text), "cast");
    EXPECT_EQ(peel_argument_keep_case(text), "Cure Light");
    // The quote is never closed, so the word runs to the end of the text.
    EXPECT_EQ(peel_argument(text), "the bob");
    EXPECT_EQ(peel_argument(text), "");
}

TEST(Words, EveryTypedWordMustBeginAKeyword)
{
    // Order and case do not matter, and a quoted keyword can be matched as a whole. "hand" alone
    // fails because it does not begin 'red hand', and "swords" is longer than its keyword.
    for (const char* text : {"sw", "LONG sw", "sw long", "red hand"})
        EXPECT_TRUE(name_match(text, "long sword 'red hand'")) << text;
    for (const char* text : {"", "sword x", "swords", "hand"})
        EXPECT_FALSE(name_match(text, "long sword 'red hand'")) << text;
}

TEST(Words, NumbersStopAtTheLimits)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit.
    // Numbers too large for an int end at its limits instead of wrapping.
    EXPECT_EQ(to_number(" -12ab"), -12);
    EXPECT_EQ(to_number("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(to_number("-99999999999"), INT_MIN);
    EXPECT_EQ(split_ordinal_name("x.sword").count, 0);
}

TEST(Random, RangesIncludeBothEndsAndWideOnesReachTheirUpperHalf)
{
    // A fixed seed makes the 500 draws the same on each run.
    random_init(1);
    std::set<int> small;
    int highest = INT_MIN;
    for (int draw = 0; draw < 500; ++draw) {
        small.insert(random_range(-1, 1));
        highest = std::max(highest, random_range(INT_MIN, INT_MAX));
    }
    EXPECT_THAT(small, testing::ElementsAre(-1, 0, 1));
    EXPECT_GT(highest, INT_MAX / 2);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(random_range(7, 3), 7);
}

class TextBuffer : public game_test {};

TEST_F(TextBuffer, AnOverflowKeepsTheTextAndRefusesAllElseUntilReset)
{
    text_buffer buffer;
    EXPECT_TRUE(append_buf(buffer, std::string(16382, 'x')));
    EXPECT_FALSE(append_buf(buffer, "y"));
    // After the overflow even an empty text is refused, though it would fit; the 16382 characters
    // already held stay untouched.
    EXPECT_FALSE(append_buf(buffer, ""));
    EXPECT_EQ(buf_text(buffer).size(), 16382u);
    expect_bug("buffer overflow past size 16384");

    reset_buf(buffer);
    EXPECT_TRUE(append_buf(buffer, "y"));
}

} // namespace
