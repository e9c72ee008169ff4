/*
 * Exercises the guild table both as a file and through the commands that change it. The constants
 * hold the pieces of a saved record, so tests can feed the reader a text and compare what the
 * writer gives back character by character. The fixture loads two guilds, and later changes go
 * through the table, the rosters and the players' own clan fields, which have to stay in step.
 * Saving writes one common file with all guilds and a separate file for each guild that needs it.
 * A common file that was read as damaged blocks saving.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "support/game_test.hpp"

#include <filesystem>

namespace {

// Rows are filled in file order from 1, because 0 stands for no guild.
constexpr int OWLS = 1;
constexpr int FOXES = 2;

// The tabs and line ends in these pieces are exactly what the writer produces, since whole files
// are compared with them.
constexpr std::string_view OWLS_HEAD = "\nGuild\tOwls~\nWho\t{Wthe Owls{x~\nRooms\t1\t2\t3\n";
constexpr std::string_view OWLS_RAID_ROOMS = "Threshold 4\nPrep 5\nMaze 6 7 8\n";
constexpr std::string_view OWLS_TREASURY = "Balance 9\nQP 10\nClan_points -12\n";
constexpr std::string_view OWLS_RANKS = "Rank\t1\tEgg~\nRank\t2\tChick~\nRank\t3\tFlier~\nRank\t4\tHunter~\n"
                                        "Rank\t5\tElder~\nRank\t6\tSage~\nSkill\t2\tpeek~\nML\t1  1  1  1\n";

// Builds a record as it stands in the common file. A guild's own file has neither the raid rooms
// nor the File line, so the saving test puts that one together itself.
std::string owls_record(std::string_view members_and_flags)
{
    return format_text("%s%s%sFile owls.clan~\n%s%s\n", OWLS_HEAD, OWLS_RAID_ROOMS, OWLS_TREASURY, OWLS_RANKS,
                       members_and_flags);
}

} // namespace

class Guilds : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        // The foxes' record sits on a single line, since the reader goes by words and not by
        // lines. It names only two ranks and gives no treasury.
        load(owls_record("Flags 0 \n") + "Guild Foxes~ Rank 1 Cub~ Rank 2 Reynard~ ML 1 1 1 1\nEnd\n");
    }

    void load(std::string_view content)
    {
        write_game_file("data/guild.dat", content);
        fread_guilds();
    }

    character& member(std::string_view name, int clan, int rank = 0)
    {
        character& ch = player(name);
        ch.clan = clan;
        ch.rank = rank;
        // Setting the clan alone would leave the guild's roster without this player.
        refresh_roster_entry(ch);
        return ch;
    }

    character& leader(std::string_view name, int clan)
    {
        character& ch = member(name, clan);
        ch.act.set(PLR_GUILD_LEADER);
        return ch;
    }
};

TEST_F(Guilds, SavingWritesBackWhatWasReadWithTheRosterReversed)
{
    load(owls_record("Memb 20 5 1 Ann~\nMemb 3 0 0 Bob~\nFlags BCE \n") + "\nEnd\n");
    ASSERT_TRUE(save_guilds());

    // The two members come back in the opposite order, and the flag letter B is not written out
    // again.
    const std::string_view tail = "Memb 3 0 0 Bob~\nMemb 20 5 1 Ann~\nFlags CE \n";
    EXPECT_EQ(read_game_file("data/guild.dat"), owls_record(tail) + "\nEnd\n");
    EXPECT_EQ(read_game_file("clan/owls.clan"),
              format_text("%s%s%s%s\n#$\n", OWLS_HEAD, OWLS_TREASURY, OWLS_RANKS, tail));
    // A successful save clears the mark, so the guild does not count as changed any more.
    EXPECT_FALSE(guild_table[OWLS].flags.has(GUILD_MODIFIED));
}

TEST_F(Guilds, ADeletedGuildIsGoneAfterASaveAndEditedTextsSurviveIt)
{
    guild_table[OWLS].flags.set(GUILD_DELETE);
    // A tilde ends a text in the file, so unchanged it would cut the name short and leave the rest
    // to be read as a Flags field. The writer puts a dash in its place.
    guild_table[FOXES].who_name = "~ Flags A";
    guild_table[FOXES].clan_points = INT_MIN;
    ASSERT_TRUE(save_guilds());
    EXPECT_EQ(guild_table[FOXES].ranks[5].name.view(), "Unassigned");
    EXPECT_THAT(read_game_file("clan/owls.clan"), IsEmpty());

    fread_guilds();
    EXPECT_EQ(guild_by_name("owls"), 0);
    // With the owls gone, the foxes move up from row 2 to row 1.
    EXPECT_EQ(guild_table[1].who_name.view(), "- Flags A");
    EXPECT_EQ(guild_table[1].clan_points, INT_MIN);
}

TEST_F(Guilds, WhatDoesNotFitTheTableIsLoggedAndLeftOut)
{
    // Ranks run from 1 to 6 in the file, so Rank 0 and Skill 7 are rejected, while Rank 6 lands in
    // the last slot, index 5. A member's rank is pulled into range instead: 7 becomes 5 and -1
    // becomes 0.
    std::string content = "Guild First~ Rank 0 Low~ Skill 7 High~ Rank 6 Top~ Memb 1 7 0 Ann~ Memb 1 -1 0 Bob~\n";
    // Together with the first record this makes ten guilds for nine usable rows, so No10 is the
    // one left out.
    for (int number = 2; number <= 10; ++number)
        append_format(content, "Guild No%d~ QP %d Memb 1 1 0 Cy~\n", number, number);
    load(content + "End\n");

    expect_bug("bad rank number");
    expect_bug("has bad rank");
    expect_bug("more than 9 guilds");
    EXPECT_EQ(guild_table[1].ranks[5].name.view(), "Top");
    EXPECT_EQ(member_find(guild_table[1], "ann")->rank, 5);
    EXPECT_EQ(member_find(guild_table[1], "bob")->rank, 0);
    EXPECT_EQ(guild_table[9].qp, 9);
    EXPECT_EQ(guild_by_name("No10"), 0);
}

// Either would be read as guilds that lost members, and the next save would make the loss last.
TEST_F(Guilds, AFileWithoutItsEndOrWithALineItCannotReadIsNeverWrittenOver)
{
    // One file stops before its End, one holds an unknown word, and one goes on after its End. The
    // expected texts also name the line where reading failed.
    const std::pair<std::string, const char*> damaged[] = {
        {owls_record("Flags 0 \n"), "guild.dat LINE: 22\n.*ends without its End"},
        {"Guild Owls~\nMemx 20 5 1 Ann~\nEnd\n", "guild.dat LINE: 2\n.*Fread_guilds: no match"},
        {"Guild Owls~\nEnd\nGuild Foxes~\nEnd\n", "guild.dat LINE: 3\n.*goes on after its End"},
    };
    for (const auto& [content, fault] : damaged) {
        load(content);
        EXPECT_THAT(log_text(), testing::ContainsRegex(fault));
        // Saving has to be refused after such a load, and the check below makes sure that the file
        // still holds every character.
        EXPECT_FALSE(save_guilds());
        EXPECT_EQ(read_game_file("data/guild.dat"), content);
    }
    expect_bug("was read as damaged");
    expect_bug("Open_guild: fopen");
    expect_bug("Fread_guilds");
    expect_bug("goes on after its End");
}

TEST_F(Guilds, AFileThatCannotBeWrittenIsReportedAndTheOthersAreStillWritten)
{
    // Seen from the clan folder, this name points at the common guild file.
    guild_table[OWLS].file_name = "../data/guild.dat";
    guild_table[FOXES].file_name = "foxes.clan";
    EXPECT_FALSE(save_guilds());
    expect_bug("Open_clan: fopen");
    // Only the common file has a Threshold line, so finding it shows that the guild's own record
    // did not replace the file.
    EXPECT_THAT(read_game_file("data/guild.dat"), HasSubstr("Threshold 4"));
    EXPECT_THAT(read_game_file("clan/foxes.clan"), HasSubstr("Foxes"));

    guild_table[OWLS].file_name = "owls.clan";
    guild_table[OWLS].flags.set(GUILD_MODIFIED);
    // Without the folder the common file cannot be opened. The modified mark has to survive the
    // failed save, or the change would be forgotten.
    std::filesystem::remove_all(install_root + "/data");
    EXPECT_FALSE(save_guilds());
    expect_bug("Open_guild: fopen");
    EXPECT_TRUE(guild_table[OWLS].flags.has(GUILD_MODIFIED));
}

TEST_F(Guilds, TheBootEndsWithoutTheGuildFile)
{
    remove_file(GUILD_FILE);
    // The call ends the process, so EXPECT_EXIT runs it in a child and the test program itself
    // lives on.
    EXPECT_EXIT(fread_guilds(), testing::ExitedWithCode(1), "guild.dat file not found");
}

TEST_F(Guilds, ALeaderAdmitsPromotesDemotesAndExpels)
{
    auto& ann = leader("Ann", OWLS);
    auto& bob = player("Bob");
    // Looks the entry up afresh at each use, because the commands below change the roster and
    // finally remove the entry.
    const auto entry = [] { return member_find(guild_table[OWLS], "Bob"); };

    EXPECT_THAT(type(ann, "guild bob owl"), HasSubstr("They are now a Egg of the Owls."));
    EXPECT_THAT(type(ann, "promote bob 3"), HasSubstr("Bob has been promoted to Flier!"));
    EXPECT_THAT(type(ann, "promote bob lead"), HasSubstr("They are now a mortal leader."));
    EXPECT_TRUE(is_guild_leader(bob));

    // Naming a lower rank demotes, and it also ends the leadership granted just before.
    EXPECT_THAT(type(ann, "promote bob 2"), HasSubstr("Bob has been demoted to Chick!"));
    EXPECT_FALSE(is_guild_leader(bob));
    // The command counts ranks from one and the character from zero, so rank 2 is stored as 1.
    EXPECT_EQ(bob.rank, 1);
    EXPECT_EQ(entry()->rank, 2);

    EXPECT_THAT(type(ann, "guild bob none"), HasSubstr("They are no longer a member of any guild."));
    EXPECT_FALSE(is_in_guild(bob));
    EXPECT_EQ(entry(), nullptr);
}

TEST_F(Guilds, NobodyGoesBeyondItsRights)
{
    auto& ann = leader("Ann", OWLS);
    auto& bob = member("Bob", OWLS, 2);
    auto& fay = member("Fay", FOXES);
    auto& guard = mobile(GUARD);
    player("Cy");
    // Guilding and promoting are both allowed here, so the leader's refusals below come from other
    // checks.
    guild_table[OWLS].ml = {1, 0, 1, 0};

    const struct {
        character& actor;
        std::string_view line, answer;
    } cases[] = {
        {bob, "guild cy owls", "You cant guild anyone"},
        {bob, "promote ann 2", "huh?"},
        {bob, "delmem ann", "huh?"},
        {ann, "delmem fay", "huh?"},
        {ann, "guild fay owls", "a guild other than your own"},
        {ann, "guild cy foxes", "prohibited"},
        {ann, "promote fay 2", "a guild different than yours"},
        {ann, "promote ann 6", "Heh. I dont think so..."},
        {ann, "promote ann leader", "That rank does not exist!"},
        {ann, "promote bob 7", "That rank does not exist!"},
        {ann, "guild guard owls", "They aren't playing."},
        {ann, "promote guard leader", "They aren't playing."},
    };
    for (const auto& [actor, line, answer] : cases)
        EXPECT_THAT(type(actor, line), HasSubstr(answer)) << line;
    // None of the refused commands may have changed anything; the roster still holds just Ann and
    // Bob.
    EXPECT_EQ(bob.rank, 2);
    EXPECT_EQ(guard.clan, 0);
    EXPECT_EQ(guild_table[OWLS].members.size(), 2);

    EXPECT_THAT(type(ann, "delmem bob"), HasSubstr("Member deleted"));
    // delmem takes away only the roster entry, so the player's own clan field stays as it was.
    EXPECT_EQ(bob.clan, OWLS);
    // Staff may move a player from one guild to another, which also clears the old roster.
    type(immortal("Odo"), "guild fay owls");
    EXPECT_EQ(fay.clan, OWLS);
    EXPECT_TRUE(guild_table[FOXES].members.empty());
}

// The rights to expel and to demote are only kept: guilding and promoting cover them.
TEST_F(Guilds, OnlyTheRightsToGuildAndToPromoteAreConsulted)
{
    auto& ann = leader("Ann", OWLS);
    auto& bob = member("Bob", OWLS, 2);
    const struct {
        std::string_view line, granted, refused;
    } steps[] = {
        {"guild bob owls", "They are now a Egg of the Owls.", "You cant guild anyone"},
        {"promote bob 3", "Bob has been promoted to Flier!", "huh?"},
        {"promote bob 2", "Bob has been demoted to Chick!", "huh?"},
        {"guild bob none", "They are no longer a member of any guild.", "You cant guild anyone"},
    };
    // Grants only the second and fourth rights, so each step must be refused and Bob keeps his
    // rank for the second pass.
    guild_table[OWLS].ml = {0, 1, 0, 1};
    for (const auto& step : steps)
        EXPECT_THAT(type(ann, step.line), HasSubstr(step.refused)) << step.line;
    EXPECT_EQ(bob.rank, 2);

    guild_table[OWLS].ml = {1, 0, 1, 0};
    // The steps build on each other: Bob starts again as Egg, rises to Flier, falls to Chick and
    // then leaves the guild.
    for (const auto& step : steps)
        EXPECT_THAT(type(ann, step.line), HasSubstr(step.granted)) << step.line;
    EXPECT_FALSE(is_in_guild(bob));
}

TEST_F(Guilds, DonationsBecomeClanPointsThatAreSavedAndNeverWrapRound)
{
    auto& fay = member("Fay", FOXES);
    int& points = guild_table[FOXES].clan_points;
    fay.gold = 300000;
    fay.quest_points = 1000;

    EXPECT_THAT(type(fay, "cache gold abc"), HasSubstr("You cannot with draw money"));
    EXPECT_THAT(type(fay, "cache gold 300001"), HasSubstr("You dont have 300001 gold to donate"));
    // One point costs 100000 gold, so 99999 is taken and buys nothing. The next 200000 buys 2 and
    // leaves 300000 - 99999 - 200000 = 1.
    EXPECT_THAT(type(fay, "cache g 99999"), HasSubstr("for a total of 0 CPs"));
    EXPECT_THAT(type(fay, "cache g 200000"), HasSubstr("for a total of 2 CPs"));
    EXPECT_THAT(type(fay, "cache q 250"), HasSubstr("for a total of 2 CPs"));
    EXPECT_EQ(fay.gold, 1);
    EXPECT_EQ(fay.quest_points, 750);
    // The guild started from 0, and 2 points for gold and 2 for quest points make the 4 found in
    // the file.
    EXPECT_THAT(read_game_file("data/guild.dat"), HasSubstr("Clan_points 4\n"));
    EXPECT_THAT(type(fay, "research fox"), AllOf(HasSubstr("CPs: [4]"), HasSubstr("[2] Reynard")));

    points = INT_MAX;
    type(fay, "cache qp 500");
    EXPECT_EQ(points, INT_MAX);
    // The owls start at -12, so the exact result would lie 11 below the smallest int; it stops at
    // INT_MIN instead.
    type(immortal("Odo"), "extract owls 2147483647");
    EXPECT_EQ(guild_table[OWLS].clan_points, INT_MIN);
}

TEST_F(Guilds, TheRosterShowsOnlyAVisiblePlayerOfThatVeryNameAsOnline)
{
    auto& anna = member("Anna", OWLS);
    member("Bob", OWLS).invis_level = LEVEL_IMMORTAL;
    // This entry has no player behind it. As Ann is also the beginning of Anna, a match by prefix
    // would wrongly show her as online.
    member_add(guild_table[OWLS], {.name = shared_text{"Ann"}, .rank = 5, .level = 30, .leader = true});

    EXPECT_THAT(type(anna, "members"), AllOf(HasSubstr("Ann [ 30] is a:\t           Sage (Ldr)\t(OFFLINE)"),
                                             HasSubstr("Bob [ 10] is a:\t            Egg      \t(OFFLINE)"),
                                             HasSubstr("Anna [ 10] is a:\t            Egg      \t(ONLINE)")));
    EXPECT_THAT(type(immortal("Odo"), "members owls"), HasSubstr("the Owls Members:"));
}

// A deleted character is in no game to be expelled from, so the roster must let go of it by itself.
TEST_F(Guilds, ACharacterThatDeletesItselfLeavesTheRosterAndAQuitterStays)
{
    auto& ann = leader("Ann", OWLS);
    auto& bob = member("Bob", OWLS);
    member("Cy", FOXES);
    for (character* ch : {&ann, &bob}) {
        type(*ch, "save");
        // The first delete only asks for confirmation. Ann repeats it below and is gone, while Bob
        // quits instead and keeps his place on the roster.
        type(*ch, "delete");
    }
    type(ann, "delete");
    type(bob, "quit");
    ASSERT_FALSE(ann.valid);
    ASSERT_TRUE(save_guilds());

    EXPECT_EQ(member_find(guild_table[OWLS], "Ann"), nullptr);
    const std::string saved = read_game_file("data/guild.dat");
    EXPECT_THAT(saved, Not(HasSubstr("Ann~")));
    EXPECT_THAT(saved, AllOf(HasSubstr("Memb 10 0 0 Bob~"), HasSubstr("Memb 10 0 0 Cy~")));
}

// A remort begins again outside every guild, where no command could take it off the old roster.
TEST_F(Guilds, ARemortedLeaderLeavesTheRoster)
{
    character& ann = leader("Ann", OWLS);
    ann.level = LEVEL_HERO;
    // The connection is kept because remorting replaces the character behind it, so the checks
    // below go through d.ch and not through ann.
    descriptor& d = *ann.desc;
    // The first command only asks for confirmation; the second one carries it out.
    type(d, "remort");
    type(d, "remort");
    ASSERT_EQ(d.connected, CONN_REMORT);
    ASSERT_TRUE(save_guilds());

    EXPECT_FALSE(is_in_guild(*d.ch));
    EXPECT_EQ(member_find(guild_table[OWLS], "Ann"), nullptr);
    EXPECT_THAT(read_game_file("data/guild.dat"), Not(HasSubstr("Ann~")));
}
