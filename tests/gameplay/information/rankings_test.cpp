/*
 * Drives the trophy lists and the player and mobile rankings through direct calls and typed
 * commands, then reads what the characters heard or the ranking file itself. Player rankings are
 * fed by update_top_stats or by typing save, mobile ones by the counters on the mobile's
 * prototype. The tests that look at the file run a pulse first, since the save or delete is
 * expected on disk by the end of that pulse.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "gameplay/information/rankings.hpp"
#include "support/game_test.hpp"

namespace {

class Trophies : public game_test {};
class Rankings : public game_test {};

TEST_F(Trophies, EachListHoldsFortyDifferentOnes)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    character& rat = mobile(RAT);
    // One round more than the limit: "rat 40" is the last name accepted and "rat 41" meets the
    // refusal.
    for (int count = 1; count <= TROPHY_LIMIT + 1; ++count) {
        rat.short_descr = format_text("rat %d", count);
        add_sever_trophy(ann, rat);
    }
    EXPECT_THAT(heard(ann), HasSubstr("rat 40 has been added to your trophies.\n\rSorry, you have reached the sever"));

    // The rat is still named "rat 41", so its entry here shows that a full sever list does not
    // block the fatality list. The upper-case name that follows counts as the same trophy.
    add_fatality_trophy(ann, rat);
    rat.short_descr = "RAT 41";
    add_fatality_trophy(ann, rat);
    EXPECT_THAT(heard(ann), HasSubstr("already have a trophy from rat."));

    type(ann, "trophy bob");
    EXPECT_THAT(heard(bob), testing::EndsWith("    rat 40\n\rAnn's Fatality victims:\n\r    rat 41\n\r"));
    add_sever_trophy(rat, ann);
}

TEST_F(Rankings, MobilesAreListedFromThreeOn)
{
    auto& ann = player("Ann");
    get_mob_index(RAT)->killed = 3;
    // Two is one short of the threshold, so the guard is missing from the deaths and leaves the
    // kills list empty.
    get_mob_index(GUARD)->killed = get_mob_index(GUARD)->kills = 2;
    EXPECT_THAT(type(ann, "mobdeaths"), AllOf(HasSubstr("  1) a rat"), Not(HasSubstr("guard"))));
    EXPECT_THAT(type(ann, "mobkills"), HasSubstr("No Mobs listed yet."));
}

TEST_F(Rankings, ShowTheBestTwentyFiveAndTheLatestFirstAmongEquals)
{
    auto& ann = player("Ann");
    for (int number = 0; number <= 30; ++number) {
        ann.name = format_text("P%d", number);
        // Halving gives neighbours equal counts: P28 and P29 both have 14, below P30 with 15. P29
        // was updated later and takes rank 2; counting down the same way, rank 25 is P6.
        ann.pcdata->pk_deaths = number / 2;
        update_top_stats(ann, false);
    }
    const std::string ranking = type(ann, "showstats 2");
    EXPECT_THAT(ranking, StartsWith("RANKING OF PK DEATHS\n\r 1) P30 "));
    EXPECT_THAT(ranking, AllOf(HasSubstr(" 2) P29 "), HasSubstr("25) P6 "), Not(HasSubstr("26)"))));
    EXPECT_EQ(type(ann, "showstats m"), "RANKING OF MOB KILLERS\n\r\n\rNo one found yet.\n\r");
    for (const char* line : {"showstats", "showstats 0", "showstats hclosses", "showstats delete p1"})
        EXPECT_THAT(type(ann, line), HasSubstr("OPTIONS AVAILABLE")) << line;
}

TEST_F(Rankings, TheFileHoldsOneRowForEachMortalByTheEndOfThePulse)
{
    auto& ann = player("Ann", {.gold = INT_MAX});
    auto& zed = immortal("Zed");
    // Gold and balance are added: INT_MAX plus 5 stays at INT_MAX instead of wrapping, and 2 plus
    // 5 gives 7. Ann's row follows her latest save, while the TOPSTATS row keeps the highest value
    // reached.
    ann.balance = 5;
    type(ann, "save");
    ann.gold = 2;
    type(ann, "save");
    type(zed, "save");
    pulses(1);
    EXPECT_EQ(read_game_file("area/statlist.lst"),
              "TOPSTATS 12 0 0 0 0 0 0 0 0 0 0 0 2147483647 \nAnn 0 0 0 0 0 0 0 0 0 0 0 7 \n");

    // The name matches whatever its case, so the second attempt finds no row left to delete.
    EXPECT_THAT(type(zed, "showstats delete ANN"), IsEmpty());
    EXPECT_EQ(type(zed, "showstats delete ann"), "Error deleting ann.\n\r");
    pulses(1);
    EXPECT_FALSE(file_exists(RANKINGS_FILE));
}

} // namespace
