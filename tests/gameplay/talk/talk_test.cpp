/*
 * Checks who receives a spoken line, and in exactly which words, across channels, tells, emotes,
 * poses, broadcasts, scanning and the colour switch. The shared fixture puts Ann and Bob in one
 * room and Cid on the island, so Cid's text shows what carries beyond a room. Tests type as one
 * character and read the others through `heard`, which also empties their pending text; the order
 * of those reads therefore decides what a later check sees. Several tests feed in format codes,
 * which must come out as typed unless they are meant as colour.
 */
#include "gameplay/talk/broadcasts.hpp"
#include "gameplay/talk/speech.hpp"
#include "support/game_test.hpp"

#include <regex>
#include <set>

namespace {

using testing::Contains;
using testing::EndsWith;

class conversation : public game_test {
protected:
    void SetUp() override
    {
        // The base set-up runs before any player is created; the pointers are filled here because
        // each test starts with a fresh fixture.
        game_test::SetUp();
        ann = &player("Ann", {.sex = SEX_FEMALE});
        bob = &player("Bob");
        cid = &player("Cid", {.room = ISLAND});
    }

    character* ann = nullptr;
    character* bob = nullptr;
    character* cid = nullptr;
};

class Channels : public conversation {};
class Speech : public conversation {};
class Broadcasts : public conversation {};

TEST_F(Channels, ReachSleepersButNotThoseWhoSwitchedOff)
{
    cid->position = POSITION_SLEEPING;
    // With no words after it, the channel's name flips its switch, and Bob can then neither read
    // nor speak there.
    EXPECT_EQ(type(*bob, "gossip"), "The [Gossip] channel is now OFF.\n\r");
    EXPECT_EQ(type(*ann, "gossip hello"), "[Gossip] You say 'hello'\n\r");
    EXPECT_THAT(heard(*cid), EndsWith("[Gossip] Ann says 'hello'\n\r"));
    EXPECT_THAT(heard(*bob), IsEmpty());
    EXPECT_EQ(type(*bob, "gossip hi"), "Try turning the channel on?\n\r");
    EXPECT_THAT(type(*bob, "channels"), AllOf(HasSubstr("gossip         OFF"), Not(HasSubstr("god channel"))));

    type(*cid, "quiet");
    type(*ann, "music la");
    EXPECT_THAT(heard(*cid), IsEmpty());
    ann->comm.set(COMM_NOCHANNELS);
    EXPECT_THAT(type(*ann, "music la"), HasSubstr("revoked"));
}

TEST_F(Channels, GuildAndStaffLinesStayAmongTheirOwn)
{
    EXPECT_EQ(type(*ann, "clan hi"), "You aren't in a clan.\n\r");
    ann->clan = cid->clan = 1;
    bob->clan = 2;
    // The `$p` sits in the guild's own name, not in typed text, and still has to reach the reader
    // untouched.
    guild_table[1].who_name = "$p Red";
    type(*ann, "clan hi");
    EXPECT_THAT(heard(*cid), EndsWith("$p Red Ann says 'hi'\n\r"));
    type(*ann, "clan : smile");
    EXPECT_THAT(heard(*cid), EndsWith("$p Red Ann smiles.\n\r"));

    auto& god = immortal("God");
    type(immortal("Goddess"), "immtalk psst");
    EXPECT_THAT(heard(god), HasSubstr("Goddess says 'psst'"));
    EXPECT_THAT(heard(*bob), IsEmpty());
}

TEST_F(Channels, CarrySocials)
{
    // An abbreviated social is enough, and each side gets its own wording: actor, target and
    // onlooker. Cid is found although he is in another room.
    EXPECT_EQ(type(*ann, "gossip : smi cid"), "[Gossip] You smile at Cid.\n\r");
    EXPECT_THAT(heard(*cid), EndsWith("[Gossip] Ann smiles at you.\n\r"));
    EXPECT_THAT(heard(*bob), EndsWith("[Gossip] Ann smiles at Cid.\n\r"));

    mobile(RAT).name = "rat $t";
    type(*ann, "gossip : smile rat");
    EXPECT_THAT(heard(*bob), EndsWith("[Gossip] Ann smiles at rat $t.\n\r"));
    type(*ann, "gossip : smile ann");
    EXPECT_THAT(heard(*bob), EndsWith("[Gossip] Ann smiles to herself.\n\r"));
    // A name that matches nobody turns the whole line, colon included, into ordinary speech.
    EXPECT_EQ(type(*ann, "gossip : smile nobody"), "[Gossip] You say ': smile nobody'\n\r");

    cid->comm.set(COMM_NOGOSSIP);
    // Drops the earlier socials, so the empty check below proves that a social refused for its
    // target reaches no onlooker either.
    heard(*bob);
    EXPECT_THAT(type(*ann, "gossip : smile cid"), StartsWith("They cannot see this channel"));
    EXPECT_THAT(heard(*bob), IsEmpty());
}

TEST_F(Speech, TypedTextIsNeverTakenForCodes)
{
    // Mixes a tilde, `$` codes, printf codes and a lone `$` at the very end, where a reader of
    // codes would look past the text.
    const std::string text = "a~ $n $p $T %s%n $";
    // Puts Bob in Ann's group, without which `gtell` would not reach him. The `reply` after the
    // loop works because Ann's tell made her the one he answers.
    bob->leader = ann;
    for (const std::string command :
         {"say", "shout", "yell", "emote", "pmote", "tell bob", "gtell", "gossip", "gossip emote", "gossip :"}) {
        type(*ann, command + " " + text);
        EXPECT_THAT(heard(*bob), HasSubstr(text)) << command;
    }
    type(*bob, "reply " + text);
    EXPECT_THAT(heard(*ann), HasSubstr(text));
}

TEST_F(Speech, OnlyStaffMayPutALetterAfterACaret)
{
    // The character after a caret becomes a space: first the b, then the second caret of the pair,
    // which leaves the d alone. The last caret has nothing after it and stays.
    EXPECT_EQ(type(*ann, "say a^bc^^d^"), "You say 'a^ c^ d^'\n\r");
    EXPECT_EQ(type(*ann, "say ab^c"), "You say 'ab^ '\n\r");
    EXPECT_EQ(type(immortal("God"), "say a^b"), "You say 'a^b'\n\r");
}

TEST_F(Speech, TellsAreStoredForTheAbsent)
{
    type(*bob, "afk");
    EXPECT_THAT(type(*ann, "tell bob one"), StartsWith("He is AFK, but your tell will go through"));
    EXPECT_THAT(heard(*bob), EndsWith("Ann tells you 'one'\n\r"));
    EXPECT_EQ(type(*bob, "replay"), "Ann tells you 'one'\n\r");
    EXPECT_EQ(type(*bob, "replay"), "You have no tells to replay.\n\r");

    // 80 tells with 200 x's each come to over 16,000 characters, more than the buffer keeps. The
    // earliest survive, the last is dropped, and the text ends on a whole tell followed by the
    // notice.
    for (int tell = 0; tell < 80; ++tell)
        type(*ann, format_text("tell bob %d %s", tell, std::string(200, 'x')));
    EXPECT_THAT(type(*bob, "replay"), AllOf(StartsWith("Ann tells you '0 x"), Not(HasSubstr("'79 x")),
                                            EndsWith("x'\n\r(More tells came than could be kept.)\n\r")));

    drop_link(*cid);
    // Cid cannot see Ann, so the stored tell names "someone"; the buffer holds the colour codes
    // unexpanded.
    ann->affected_by.set(AFF_INVISIBLE);
    EXPECT_THAT(type(*ann, "tell cid two"), HasSubstr("misplaced his link"));
    EXPECT_EQ(buf_text(cid->pcdata->tell_buffer), "{Wsomeone {wtells you '{Gtwo{w'{x\n\r");
}

TEST_F(Speech, TellsAndRepliesRespectSleepDeafnessAndDistance)
{
    mobile(GUARD, ISLAND);
    EXPECT_EQ(type(*ann, "tell guard hi"), "They aren't here.\n\r");
    // A player's flag on a mobile must not block the tell.
    mobile(RAT).act.set(PLR_CODING);
    EXPECT_EQ(type(*ann, "tell rat hi"), "You tell a rat 'hi'\n\r");

    type(*bob, "deaf");
    EXPECT_EQ(type(*ann, "tell bob hi"), "He is not receiving tells.\n\r");

    // Sent while Cid is awake, so he has someone to answer and the refusal below is due to sleep
    // alone.
    type(*ann, "tell cid hi");
    cid->position = POSITION_SLEEPING;
    EXPECT_EQ(type(*cid, "reply yes"), "In your dreams, or what?\n\r");
    auto& god = player("God", {.level = LEVEL_IMMORTAL});
    EXPECT_EQ(type(god, "tell cid hi"), "He can't hear you.\n\r");
    // The limit is strict: a sender at LEVEL_IMMORTAL cannot reach a sleeper, one level higher
    // can, and then even the sleeper's reply goes through.
    ++god.level;
    type(god, "tell cid hi");
    EXPECT_EQ(type(*cid, "reply yes"), "You tell God 'yes'\n\r");
}

TEST_F(Speech, PmoteAddressesWhoeverItNames)
{
    // What is typed, then what Bob reads. Names match as whole words and by case: `Bob's` becomes
    // `your`, `Bobs` becomes `you`, while `Bo` and `bob` stay. Ann reads her own line unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"takes Bob's hat", "takes your hat"},
        {"pats Bob, Bo and Bobs", "pats you, Bo and you"},
        {"sees Bob and Bo", "sees you and Bo"},
        {"sees bob", "sees bob"},
    };
    for (const auto& [typed, read] : cases) {
        EXPECT_EQ(type(*ann, "pmote " + typed), "Ann " + typed + "\n\r");
        EXPECT_THAT(heard(*bob), EndsWith("Ann " + read + "\n\r"));
    }
}

TEST_F(Speech, PosesGrowWithLevelInTheFirstFourClasses)
{
    ann->level = 0;
    EXPECT_EQ(type(*ann, "pose"), "You show your bulging muscles.\n\r");
    ann->level = LEVEL_HERO;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // 100 attempts give each of the four classes 25 poses at LEVEL_HERO, and Bob must read
        // about Ann every time.
        ann->char_class = attempt % 4;
        do_pose(*ann, "");
        EXPECT_THAT(heard(*bob), HasSubstr("Ann"));
    }
    ann->char_class = CLASS_LEGIONARE;
    EXPECT_THAT(type(*ann, "pose"), IsEmpty());
}

TEST_F(Broadcasts, EachHasItsSwitchAndInfoKeepsInvisibleStaffSecret)
{
    // One `nowar` silences all three bracketed channels for Ann, yet she still gets the news;
    // Bob's `noinfo` does the reverse.
    type(*ann, "nowar");
    type(*bob, "noinfo");
    war_channel("a");
    honor_circle_channel("b");
    raid_channel("c");
    info_channel("news", *cid);
    EXPECT_THAT(heard(*bob), EndsWith("[WAR] a\n\r[Honor Circle] b\n\r[RAID] c\n\r"));
    EXPECT_THAT(heard(*ann), AllOf(HasSubstr(": news\n\r"), Not(HasSubstr("["))));

    auto& god = immortal("God");
    // Hides God above Ann's level, so the news about him reaches him but not her.
    god.invis_level = 105;
    info_channel("secret", god);
    EXPECT_THAT(heard(*ann), IsEmpty());
    EXPECT_THAT(heard(god), HasSubstr("secret"));
}

TEST_F(Broadcasts, InfoDrawsAHeraldForEachReceiverInTheirOwnColour)
{
    // The message brings its own line end and the broadcast adds another, hence two at the end of
    // each line.
    const std::set<std::string> plain_lines{
        "Through the Grapevine: Ann falls.\n\r\n\r",
        "The demons scream: Ann falls.\n\r\n\r",
        "The angels proclaim: Ann falls.\n\r\n\r",
        "A voice booms in your head: Ann falls.\n\r\n\r",
    };
    const auto without_sequences = [](std::string text) {
        return std::regex_replace(text, std::regex{"\x1b\\[[0-9;]*m"}, "");
    };

    // Every other reader shows colour; a dozen or so of each see more than one herald.
    std::vector<character*> readers{ann, bob, cid};
    for (char letter = 'a'; letter < 'u'; ++letter)
        readers.push_back(&player(std::string{"Reader"} + letter));
    for (std::size_t at = 0; at < readers.size(); ++at) {
        // 20 extra readers make 23 in all: the 12 at even places read plain text, the 11 at odd
        // places colour.
        readers[at]->act.assign(PLR_COLOUR, at % 2 == 1);
        heard(*readers[at]);
    }
    std::size_t receivers = 0;
    for (const descriptor& d : descriptor_list)
        receivers += playing_character(d) != nullptr;

    // The seed makes the draws repeatable. After the broadcast the next number is noted; the same
    // seed followed by one draw per receiver must lead to that same number, which a missing or
    // extra draw would shift.
    random_init(3);
    info_channel("{WAnn falls.{x\n\r", *ann);
    const int next_draw = random_next();
    // One herald drawn for each receiver, as many as there are and no more.
    random_init(3);
    for (std::size_t draw = 0; draw < receivers; ++draw)
        random_range(0, static_cast<int>(plain_lines.size()) - 1);
    EXPECT_EQ(random_next(), next_draw);

    std::set<std::string> seen[2];
    for (character* reader : readers) {
        const bool colour = wants_colour(*reader);
        // Skips the two characters sent ahead of the line itself.
        const std::string line = heard(*reader).substr(2);
        EXPECT_EQ(line.find('\x1b') != line.npos, colour) << line;
        EXPECT_THAT(plain_lines, Contains(without_sequences(line))) << line;
        seen[colour].insert(line);
    }
    EXPECT_GT(seen[false].size(), 1);
    EXPECT_GT(seen[true].size(), 1);
    // White and reset each appear twice: the inner pair comes from `{W` and `{x` in the message,
    // the outer from the herald's line.
    EXPECT_THAT(seen[true],
                Contains("\x1b[1;35mThrough the Grapevine: \x1b[1;37m\x1b[1;37mAnn falls.\x1b[0m\n\r\x1b[0m\n\r"));
}

TEST_F(Broadcasts, ScanSeesThroughOpenExitsOnly)
{
    mobile(RAT, GARDEN);
    // The guard's absence from the reply is the point: the cellar lies behind no open exit.
    mobile(GUARD, CELLAR);
    EXPECT_EQ(type(*ann, "scan"), "1 north from here you see:\n\r - a rat\n\r");
}

TEST_F(Broadcasts, ColourLeavesAMobileAsItIs)
{
    auto& rat = mobile(RAT);
    // The whole flag word is compared, so a player's colour bit written into a mobile's flags
    // would show.
    const act_word before = rat.act;
    type(rat, "colour");
    EXPECT_EQ(rat.act, before);
    EXPECT_THAT(type(*ann, "colour"), HasSubstr("\x1b["));
    EXPECT_EQ(type(*ann, "colour"), "Colour is now OFF, <sigh>\n\r");
}

} // namespace
