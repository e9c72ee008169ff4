/*
 * Follows a typed line through the interpreter: prefix and alias are put in, the command is looked
 * up by abbreviation and trust, position, freezing and the disabled list may refuse it, and then
 * the command or a social runs. Along the way the line is logged and noted as the last command,
 * for the crash note. The tests check the answer to the player, what others in the room hear, and
 * the files written. Many are tables whose rows run in order on one character, so a row may depend
 * on those before it.
 */
#include "core/commands.hpp"
#include "core/storage/paths.hpp"
#include "server/command_table.hpp"
#include "server/disabled_commands.hpp"
#include "server/interpreter.hpp"
#include "server/signals.hpp"
#include "support/game_test.hpp"

#include <csignal>
#include <filesystem>

class Interpreter : public game_test {
protected:
    // Adds the social at the front of the table. Each of the eight texts differs from the others,
    // so a test can tell from the wording which one was chosen; their order is that of the message
    // slots.
    void add_social(std::string_view name)
    {
        social_entry& social = *social_table.emplace(social_table.begin());
        social.name = name;
        const std::string_view texts[] = {"You go.",         "$n goes.", "You go at $N.",       "$n goes at $N.",
                                          "$n goes at you.", "Unused.",  "You go at yourself.", "$n goes at $mself."};
        std::ranges::copy(texts, social.message.begin());
    }
};

TEST_F(Interpreter, AWordPicksTheEarliestRowThatTheCharacterKnows)
{
    struct row {
        std::string_view line, for_mortal, for_staff;
    };
    auto& ann = player("Ann");
    auto& ivo = immortal("Ivo");
    const auto keyword = [](const character& ch, std::string_view line) {
        const command_entry* command = command_for_line(ch, line);
        return command ? command->keyword : "";
    };

    // The first fitting row that the character may use wins. "go" is goto for staff, but a mortal
    // does not know that row and gets gossip. "mob" and "edit" must be typed whole, so "edi"
    // passes over edit and finds editslay.
    for (const auto& [line, for_mortal, for_staff] : {
             row{"  S", "south", "south"},
             row{"ki rat", "kill", "kill"},
             row{"kic", "kick", "kick"},
             row{"mur bob", "murde", "murde"},
             row{"qui", "quiet", "quiet"},
             row{"go", "gossip", "goto"},
             row{"'hello", "'", "'"},
             row{"shield wall", "shield wall", "shield wall"},
             row{"mo", "motd", "motd"},
             row{"mob echo", "mob", "mob"},
             row{"edi", "", "editslay"},
             row{"edit room", "", "edit"},
             row{"\"look", "", ""},
             row{" ", "", ""},
         }) {
        EXPECT_EQ(keyword(ann, line), for_mortal) << line;
        EXPECT_EQ(keyword(ivo, line), for_staff) << line;
        // Asks again for the mortal once staff have used the same word, so that a row found for
        // one trust cannot be handed to another.
        EXPECT_EQ(keyword(ann, line), for_mortal) << line << ", after staff";
    }
}

// Every abbreviation of every keyword up to a blank, and words that fit none, at every trust: the row found is the
// first of the table that the character knows and that the word begins, or is, for the two words that must be whole.
TEST_F(Interpreter, EveryAbbreviationFindsTheRowThatAWalkOfTheTableFinds)
{
    // The first two words must be whole, and the other three are there to find nothing.
    std::vector<std::string> words{"mob", "edit", "zzz", "lookk", "abcdefghijklmnopq"};
    for (const command_entry& row : command_table)
        for (std::size_t size = 1; size <= row.keyword.size() && row.keyword[size - 1] != ' '; ++size)
            words.emplace_back(row.keyword.substr(0, size));

    auto& ann = player("Ann");
    for (int trust = 1; trust <= MAX_LEVEL; ++trust) {
        ann.trust = trust;
        for (const std::string& word : words) {
            const bool whole = word == "mob" || word == "edit";
            // A plain walk from the top serves as the measure: the look-up has to return the very
            // same row, not just one with an equal keyword.
            const auto walked = std::ranges::find_if(command_table, [&](const command_entry& row) {
                return row.level <= trust && (whole ? row.keyword == word : row.keyword.starts_with(word));
            });
            const command_entry* expected = walked == command_table.end() ? nullptr : &*walked;
            ASSERT_EQ(command_for_line(ann, word), expected) << word << " at trust " << trust;
        }
    }
}

TEST_F(Interpreter, PositionAndFreezingRefuseACommandButAnyEndsHiding)
{
    auto& ann = player("Ann");
    // "north" needs a standing character, so every lower position refuses it in its own words.
    for (const auto& [position, refusal] : {
             std::pair{POSITION_DEAD, "Lie still; you are DEAD.\n\r"},
             {POSITION_INCAP, "You are hurt far too bad for that.\n\r"},
             {POSITION_STUNNED, "You are too stunned to do that.\n\r"},
             {POSITION_SLEEPING, "In your dreams, or what?\n\r"},
             {POSITION_RESTING, "Nah... You feel too relaxed...\n\r"},
             {POSITION_SITTING, "Better stand up first.\n\r"},
             {POSITION_FIGHTING, "No way!  You are still fighting!\n\r"},
         }) {
        ann.position = position;
        EXPECT_EQ(type(ann, "north"), refusal);
    }

    // Freezing refuses the command, and the hiding ends all the same: it is taken off before the
    // refusal.
    ann.affected_by.set(AFF_HIDE);
    ann.act.set(PLR_FREEZE);
    EXPECT_EQ(type(ann, "alias"), "You're totally frozen!\n\r");
    EXPECT_FALSE(ann.affected_by.has(AFF_HIDE));
}

TEST_F(Interpreter, LoggedLinesAreShownAsTypedAndPasswordsNotAtAll)
{
    auto& ann = player("Ann");
    auto& ivo = immortal("Ivo");
    ivo.wiznet.set(WIZNET_ON | WIZNET_SECURE);

    type(ann, "alias");
    // The bracketed number is that of a mobile's index, and 0 for a player.
    EXPECT_EQ(last_command, format_text("(Finished) [    0] Ann in [ 3001] %s: alias", room(HALL).name));
    // Logged before Ann has the log flag, so this word is logged for everybody. The $ and % codes
    // would be replaced or misread if the line were used as a format anywhere on its way to the
    // log or to staff.
    type(ann, "delet $t $p %s");
    ann.act.set(PLR_LOG);
    type(ann, "xyzzy");
    // Leaves an empty entry in the log. The password must not turn up in the staff channel, the
    // server log or the last-command note either.
    type(ann, "password secret other");

    EXPECT_EQ(read_game_file("area/log.txt"), "Log Ann: delet $t $p %s\nLog Ann: xyzzy\nLog Ann: \n");
    EXPECT_THAT(heard(ivo), AllOf(HasSubstr("Log Ann: delet $t $p %s"), Not(HasSubstr("secret"))));
    EXPECT_THAT(log_text() + last_command, Not(HasSubstr("secret")));
}

TEST_F(Interpreter, ACommandThatRunsAnotherIsNotedAsItselfOnceBothAreDone)
{
    player("Ann");
    auto& ivo = immortal("Ivo");
    type(ivo, "force ann look");
    // The look runs inside the force and finishes first, yet the note names the outer command with
    // its own character.
    EXPECT_EQ(last_command, format_text("(Finished) [    0] Ivo in [ 3001] %s: force ann look", room(HALL).name));
}

// The note says what a command began with, though the command or the rest of the pass renames or releases it.
TEST_F(Interpreter, TheNoteKeepsTheNamesThatItsCommandBeganWith)
{
    auto& ann = player("Ann");
    // Copied, because the room is renamed before the comparison.
    const std::string hall = room(HALL).name.str();
    type(ann, "quit");
    // Releases the record of the character who quit, so a note that still pointed to it would read
    // freed memory.
    reclaim_recycled_records();
    room(HALL).name = "A hall renamed";
    EXPECT_EQ(last_command, format_text("(Finished) [    0] Ann in [ 3001] %s: quit", hall));

    room_index& pit = new_room(3100);
    auto& guard = mobile(GUARD, pit.vnum);
    const std::string guard_name = guard.short_descr.str();
    type(guard, "say hi");
    guard.short_descr = "a renamed guard";
    pit.name = "A pit renamed";
    EXPECT_EQ(last_command, format_text("(Finished) [%5d] %s in [ 3100] Room 3100: say hi", GUARD, guard_name));
}

// The note is put into words by the fault handler, after the command and its character are gone.
TEST_F(Interpreter, AFaultBeforeTheGameLoopLeavesTheNoteOfTheLastCommand)
{
    install_crash_note();
    // The signal is raised in a child process, which shares the disk with the test. No command has
    // run yet, so no note may be written.
    EXPECT_EXIT(std::raise(SIGSEGV), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_FALSE(std::filesystem::exists(CRASH_NOTE_FILE.full()));

    auto& ann = player("Ann");
    type(ann, "quit");
    reclaim_recycled_records();
    // The child inherits the memory of the test and with it the last command, though Ann's record
    // is already released.
    EXPECT_EXIT(std::raise(SIGSEGV), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(read_game_file(std::string{CRASH_NOTE_FILE.relative}),
              format_text("(Finished) [    0] Ann in [ 3001] %s: quit", room(HALL).name));
}

TEST_F(Interpreter, TheCommandListsDivideMortalsFromStaff)
{
    // At the lowest staff level both lists have something to leave out: "commands" keeps back
    // staff commands even from staff, and "wizhelp" keeps back those above her level.
    auto& ann = player("Ann", {.level = LEVEL_IMMORTAL});
    EXPECT_THAT(type(ann, "commands"),
                AllOf(StartsWith("jog         sw          speedwalk   cast        auction     buy         \n\r"),
                      Not(HasSubstr("goto")), Not(HasSubstr("north"))));
    EXPECT_THAT(type(ann, "wizhelp"), AllOf(StartsWith("goto        wizhelp "), Not(HasSubstr("reboot"))));
}

TEST_F(Interpreter, ASocialHasItsOwnWordsForEachTargetAndReader)
{
    add_social("zigzag");
    add_social("snore");
    auto& ann = player("Ann", {.sex = SEX_FEMALE});
    auto& bob = player("Bob");
    auto& cid = player("Cid");

    EXPECT_EQ(type(ann, "zig"), "You go.\n\r");
    EXPECT_EQ(type(ann, "zig ann"), "You go at yourself.\n\r");
    EXPECT_EQ(type(ann, "zig bob"), "You go at Bob.\n\r");
    EXPECT_EQ(type(ann, "zig dot"), "They aren't here.\n\r");
    EXPECT_THAT(heard(bob), HasSubstr("Ann goes at you."));
    // Cid has read nothing so far, so all three socials wait in his output. The one Ann aimed at
    // herself says "herself" because of her sex.
    EXPECT_THAT(heard(cid), AllOf(HasSubstr("Ann goes."), HasSubstr("at herself."), HasSubstr("Ann goes at Bob.")));

    ann.position = POSITION_SLEEPING;
    EXPECT_EQ(type(ann, "zig"), "In your dreams, or what?\n\r");
    // Snoring is the one social here that a sleeper may use; a ban on emotes stops even that.
    type(ann, "snore");
    EXPECT_THAT(heard(cid), HasSubstr("Ann goes."));
    ann.comm.set(COMM_NOEMOTE);
    EXPECT_EQ(type(ann, "snore"), "You are anti-social!\n\r");
}

TEST_F(Interpreter, AMobileMayReturnASocialOrSlapUnlessItIsCharmed)
{
    add_social("zigzag");
    auto& ann = player("Ann");
    auto& rat = mobile(RAT);
    // The rat answers by chance. Sixty tries make it all but certain that both answers turn up,
    // and make silence mean something once it is charmed.
    const auto many_tries = [&] {
        std::string all;
        for (int count = 0; count < 60; ++count)
            all += type(ann, "zigzag rat");
        return all;
    };

    EXPECT_THAT(many_tries(), AllOf(HasSubstr("A rat goes at you."), HasSubstr("A rat slaps you.")));
    rat.affected_by.set(AFF_CHARM);
    // Ann's own line would name "a rat" in small letters, so the capital finds only what the rat
    // does.
    EXPECT_THAT(many_tries(), Not(HasSubstr("A rat")));
}

TEST_F(Interpreter, AliasesAreDefinedListedAndRemoved)
{
    auto& ann = player("Ann");
    // The rows build on each other. The name is put in small letters, and "~" becomes "-", as a
    // tilde ends a text in the player file. Redefining b uses no new place, so a to e fill the
    // five allowed and f is refused. Removing b keeps the order of the rest.
    for (const auto& [line, answer] : {
             std::pair{"alias", "You have no aliases defined.\n\r"},
             {"alias A one~", "a is now aliased to 'one-'.\n\r"},
             {"alias b two", "b is now aliased to 'two'.\n\r"},
             {"alias b Zwei", "b is now realiased to 'Zwei'.\n\r"},
             {"alias B", "b aliases to 'Zwei'.\n\r"},
             {"alias c", "That alias is not defined.\n\r"},
             {"alias c del", "That shall not be done!\n\r"},
             {"alias unarm x", "Sorry, that word is reserved.\n\r"},
             {"alias 'a b' x", "Sorry, that word is reserved.\n\r"},
             {"alias \"'a\" x", "Sorry, that word is reserved.\n\r"},
             {"alias c 3", "c is now aliased to '3'.\n\r"},
             {"alias d 4", "d is now aliased to '4'.\n\r"},
             {"alias e 5", "e is now aliased to '5'.\n\r"},
             {"alias f 6", "Sorry, you have reached the alias limit.\n\r"},
             {"unalias b", "Alias removed.\n\r"},
             {"unalias b", "No alias of that name to remove.\n\r"},
             {"alias", "Your current aliases are:\n\r    a:  one-\n\r    c:  3\n\r    d:  4\n\r    e:  5\n\r"},
         })
        EXPECT_EQ(type(ann, line), answer) << line;
}

TEST_F(Interpreter, ThePrefixAndThenOneAliasRewriteATypedLine)
{
    auto& ann = player("Ann");
    type(ann, "alias zz zy first");
    // A trap: zz expands to a line that begins with zy. If aliases were applied twice, the log
    // would show "never".
    type(ann, "alias zy never");
    ann.act.set(PLR_LOG);
    const auto line_run = [&](std::string_view typed) {
        // Emptied before each line, so the answer holds just the entry for this one. The log shows
        // the line after substitution.
        write_game_file("area/log.txt", "");
        type(ann, typed);
        return read_game_file("area/log.txt");
    };

    EXPECT_EQ(line_run("ZZ Second"), "Log Ann: zy first Second\n");
    // An alias fits only the whole word, and not after a leading blank.
    EXPECT_EQ(line_run("zzz"), "Log Ann: zzz\n");
    EXPECT_EQ(line_run(" zz"), "Log Ann: zz\n");
    EXPECT_THAT(type(ann, "zz " + std::string(250, 'x')), StartsWith("Alias substitution too long. Truncated."));

    ann.prefix = "zz more";
    // The prefix comes first, giving "zz more words", and then zz is replaced, giving "zy first
    // more words".
    EXPECT_EQ(line_run("words"), "Log Ann: zy first more words\n");
    // The prefix command itself is left unprefixed; otherwise a player could not get rid of a
    // prefix.
    EXPECT_EQ(line_run("prefix"), "Log Ann: prefix\n");
    EXPECT_THAT(type(ann, std::string(250, 'x')), StartsWith("Line to long, prefix not processed."));
}

TEST_F(Interpreter, DisabledCommandsStayDisabledAcrossABoot)
{
    auto& ann = player("Ann", {.level = 109});
    auto& ivo = immortal("Ivo");
    for (const char* line : {"disable kill", "disable shield wall", "disable '"})
        EXPECT_EQ(type(ivo, line), "Command disabled.\n\r");
    // The newest entry comes first, and names with a blank or a quote are put in quotes so that
    // they read back as one word.
    EXPECT_EQ(read_game_file("area/disabled.txt"), "\"'\" 110 Ivo\n\"shield wall\" 110 Ivo\nkill 110 Ivo\nEND\n");

    read_disabled_list();
    // None of these is typed as it was disabled: "hit" is refused with kill, "shield" is an
    // abbreviation, and "say" goes with the quote character.
    for (const char* line : {"hit rat", "shield", "say hello"})
        EXPECT_EQ(type(ann, line), "This command has been temporarily disabled.\n\r");
    EXPECT_THAT(type(ann, "disable"), HasSubstr("shield wall    110   Ivo"));
    // The entry was made at level 110, and Ann, at 109, may not lift it.
    EXPECT_EQ(type(ann, "disable kill"), "This command was disabled by a higher power.\n\r");
    EXPECT_EQ(type(ann, "disable disable"), "You cannot disable the disable command.\n\r");
    EXPECT_EQ(type(ann, "disable kil"), "No such command.\n\r");
    EXPECT_THAT(type(ann, "disable advance"), StartsWith("You dot have access"));

    for (const char* line : {"disable KILL", "disable shield wall", "disable '"})
        EXPECT_EQ(type(ivo, line), "Command enabled.\n\r");
    // Once the last entry is lifted, the file reads as empty, without even its END.
    EXPECT_EQ(read_game_file("area/disabled.txt"), "");
}

TEST_F(Interpreter, ADisabledListPassesOverUnknownCommandsButMustBeWhole)
{
    write_game_file("area/disabled.txt", "xyzzy 110 Ivo\nlook 110 Ivo\nEND\n");
    read_disabled_list();
    expect_bug("Skipping uknown command");
    auto& ivo = immortal("Ivo");
    EXPECT_THAT(type(ivo, "disable"), HasSubstr("look"));

    for (const char* damaged : {"look 110 Ivo\nscore 110", "look 110 Ivo\n"}) {
        write_game_file("area/disabled.txt", damaged);
        EXPECT_EXIT(read_disabled_list(), testing::ExitedWithCode(1),
                    "disabled.txt LINE: 2\n.*(Load_disabled|Fread_number)")
            << damaged;
    }
}
