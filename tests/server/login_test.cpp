/*
 * Plays the dialogue of a connection from the colour question to the game, for new, returning and
 * link-dead characters, and then the hot restart that carries connections over. A test types
 * lines, reads the answer, and may change the player file, the clock or the input between two
 * lines. Passwords are hashed apart from the game pass, so much here is about what may change
 * between the typing of a password and its answer: file, character and patience. The restart tests
 * use the same helpers and check which files are written and who is kept.
 */
#include "core/net/connection.hpp"
#include "core/net/password_checks.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/group_table.hpp"
#include "mechanics/progression/character_tick.hpp"
#include "platform/password.hpp"
#include "server/game_loop.hpp"
#include "server/hot_restart.hpp"
#include "server/login.hpp"
#include "server/startup.hpp"
#include "support/game_test.hpp"
#include "support/world_checks.hpp"

#include <filesystem>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct exchange {
    const char* typed;
    const char* answer;
};

} // namespace

class Login : public game_test {
protected:
    // Answers the output for the last line.
    std::string dial(descriptor& d, std::initializer_list<std::string_view> lines)
    {
        std::string answer;
        for (const std::string_view line : lines)
            answer = type(d, line);
        return answer;
    }

    void converse(descriptor& d, std::initializer_list<exchange> dialogue)
    {
        // A failed assertion leaves this helper but not the test that called it; the typed line in
        // the message tells where the dialogue went off course.
        for (const auto& [typed, answer] : dialogue)
            ASSERT_THAT(type(d, typed), HasSubstr(answer)) << "after typing: " << typed;
    }

    // The extra lines follow the standard ones, so a repeated key overrides: "Levl 102" wins over
    // "Levl 5". The sections go between the character's End and the closing #END, where objects
    // and pets belong.
    void file_ann(std::string_view lines = "", std::string_view sections = "")
    {
        write_game_file("player/Ann", format_text("#PLAYER\nName Ann~\nVers 6\nLevl 5\nPass secret~\n%s\nEnd\n%s#END\n",
                                                  lines, sections));
    }

    // Needs the file from file_ann(). The last, empty line leaves the message of the day; before
    // it, the character is not yet in the game.
    character& log_in()
    {
        descriptor& d = connect();
        dial(d, {"n", "ann", "secret", ""});
        return *d.ch;
    }

    // As the pass hands a line over, without waiting for the hash that it starts.
    void hand_in(descriptor& d, std::string_view line)
    {
        d.command_line = line;
        dispatch_line(d);
    }

    descriptor& at_creation_menu(std::string_view race, std::string_view char_class)
    {
        descriptor& d = connect();
        // Ends at the menu because the last answer asks to customize. The name is the same each
        // time, so a test can hold one such connection at a time.
        dial(d, {"n", "Ann", "y", "secret", "secret", race, "f", char_class, "n", "y"});
        return d;
    }
};

TEST_F(Login, ANewCharacterIsMadeThroughEveryWrongAnswer)
{
    descriptor& d = connect();
    // Each question is first answered wrongly and must be asked again without losing earlier
    // answers. After two passwords that differ, the dialogue goes back to the first of the two, so
    // "secret" has to be typed twice more.
    converse(d, {{"what", "Do you want ANSI? (Y/n) "},
                 {"n", "Ansi disabled!\n\rWelcome to the test world."},
                 {"rat", "Illegal name, try another.\n\rName: "},
                 {"bob", "Did I get that right, Bob (Y/N)? "},
                 {"no", "Ok, what IS it, then? "},
                 {"  ann", "Did I get that right, Ann (Y/N)? "},
                 {"", "Please type Yes or No? "},
                 {"y", "Give me a password for Ann: "},
                 {"four", "at least five characters"},
                 {"til~de", "New password not acceptable"},
                 {"secret", "Please retype password: "},
                 {"Secret", "Passwords don't match."},
                 {"secret", "Please retype password: "},
                 {"secret", "dwarf\t\t"},
                 {"vampire", "That is not a valid race."},
                 {"wolf", "What is your race? (help for more information) "},
                 {"help", "What is your race (help for more information)? "},
                 {"dw", "What is your sex (M/F)? "},
                 {"x", "That's not a sex."},
                 {"F", "Select a class [mage cleric thief warrior esper]: "},
                 {"sensei", "That's not a class."},
                 {"war", "Which alignment (G/N/E)? "},
                 {"x", "That's not a valid alignment."},
                 {"e", "Customize (Y/N)? "},
                 {"x", "Please answer (Y/N)? "},
                 {"n", "[ sword ]\n\rYour choice? "},
                 {"axe", "That's not a valid selection."},
                 {"sword", "The message of the day."},
                 {"", "The School"}});

    const character& ann = *d.ch;
    EXPECT_EQ(d.connected, CONN_PLAYING);
    EXPECT_EQ(ann.level, 1);
    EXPECT_EQ(ann.sex, SEX_FEMALE);
    EXPECT_EQ(ann.alignment, -750);
    EXPECT_EQ(ann.perm_stat[STAT_STR], 17);
    EXPECT_TRUE(ann.res_flags.has(IMM_POISON));
    EXPECT_EQ(ann.pcdata->points, 48);
    EXPECT_EQ(ann.exp, 1400);
    EXPECT_EQ(ann.pcdata->remort_count, 0);
    // The chosen weapon starts at 40, while skills that come with the class start at 1.
    EXPECT_EQ(ann.pcdata->learned[sn_sword], 40);
    EXPECT_EQ(ann.pcdata->learned[sn_berserk], 1);
    EXPECT_EQ(ann.pcdata->learned[sn_parry], 1);
    EXPECT_EQ(count_obj_of_index(get_obj_index(OBJ_VNUM_WELCOME_GIFT), ann.carrying), 1);
    // Neither the stored password nor the log may hold the password as typed.
    EXPECT_THAT(ann.pcdata->password.str() + log_text(), Not(HasSubstr("secret")));
}

TEST_F(Login, ANewCharacterEntersWithTheColourItChoseAndTheTitleOfItsLevel)
{
    for (const auto& [answer, name] : {std::pair{"n", "Ann"}, {"y", "Bea"}}) {
        const bool colour = answer[0] == 'y';
        descriptor& d = connect();
        const std::string entering =
            dial(d, {answer, name, "y", "secret", "secret", "human", "f", "warrior", "n", "n", "sword", ""});
        const character& newcomer = *d.ch;
        EXPECT_THAT(entering, HasSubstr("Autos have been set."));
        // The escape character begins a colour code, so it must be there exactly when colour was
        // chosen.
        EXPECT_EQ(entering.find('\x1b') != std::string::npos, colour) << entering;
        EXPECT_EQ(newcomer.act.has(PLR_COLOUR), colour);
        EXPECT_THAT(type(d, "who"), AllOf(HasSubstr(std::string{name} + " the Woman"), Not(HasSubstr("(null)"))));
    }
}

TEST_F(Login, TheCreationMenuSellsUpToItsLimit)
{
    descriptor& d = at_creation_menu("human", "mage");
    // The combat group brings dagger with it, so dagger cannot be bought, nor dropped as a
    // purchase. "dro" is not taken for drop and just shows the choices; the list after it shows
    // that the group is still there.
    converse(d, {{"done", "You didn't pick anything."},
                 {"l", "combat             6"},
                 {"a combat", "combat group added"},
                 {"add combat", "You already know that group!"},
                 {"add healing", "That group is not available."},
                 {"add sleep", "That skill is not available."},
                 {"add dagger", "You already know that skill!"},
                 {"add zz", "No skills or groups by that name..."},
                 {"dro combat", "Choices are: "},
                 {"drop dagger", "You haven't bought any such skill or group."},
                 {"le", "combat             6     \n\r"},
                 {"done", "You must take at least 40 points"}});

    // Ratings made to fit around the limit: with the 6 points for combat, axe comes to 301 and is
    // refused, and whip comes to exactly 300 and is allowed.
    skill_table[sn_axe].rating[CLASS_MAGE] = 295;
    skill_table[sn_whip].rating[CLASS_MAGE] = 294;
    converse(d, {{"add axe", "You cannot take more than 300 creation points."},
                 {"add whip", "whip skill added"},
                 {"DONE", "Creation points: 300\n\rExperience per level: 8192000\n\r"},
                 {"whip", "The message of the day."}});
}

TEST_F(Login, DroppingTakesOnlyWhatThatPurchaseGave)
{
    descriptor& d = at_creation_menu("human", "warrior");
    const pcdata& data = *d.ch->pcdata;
    dial(d, {"add axe", "add weaponsmaster"});
    // The group also contains axe, so dropping the single purchase must leave the skill known.
    EXPECT_THAT(type(d, "drop axe"), HasSubstr("Skill dropped."));
    EXPECT_EQ(data.learned[sn_axe], 1);

    // Now the other way round: mace was bought by itself before the group and must stay when the
    // group goes, whereas axe goes with it. Sword and recall were there before any purchase. The
    // points left are those for mace alone.
    dial(d, {"drop weaponsmaster", "add mace", "add weaponsmaster"});
    EXPECT_THAT(type(d, "drop weaponsmaster"), HasSubstr("Group dropped."));
    EXPECT_EQ(data.learned[sn_axe], 0);
    EXPECT_EQ(data.learned[sn_mace], 1);
    EXPECT_EQ(data.learned[sn_sword], 1);
    EXPECT_EQ(data.learned[sn_recall], 50);
    EXPECT_EQ(data.points, skill_rating(*d.ch, sn_mace));
}

TEST_F(Login, AMissingGiftDoesNotKeepANewCharacterOut)
{
    obj_index_hash.remove(*get_obj_index(OBJ_VNUM_WELCOME_GIFT));
    // Level 0 in the file makes the character count as new, so it is due the gift whose index was
    // just removed.
    file_ann("Levl 0");
    EXPECT_EQ(log_in().in_room->vnum, ROOM_VNUM_SCHOOL);
    expect_bug("Create_object");
}

TEST_F(Login, ANameThatIsBeingCreatedIsTaken)
{
    dial(connect(), {"n", "Ann"});
    descriptor& second = connect();
    // No file exists for the name yet; it is refused because another connection is in the middle
    // of creating it.
    EXPECT_THAT(dial(second, {"n", "ann"}), HasSubstr("Illegal name, try another."));
    EXPECT_THAT(type(second, "Bob"), HasSubstr("Did I get that right, Bob"));
}

TEST_F(Login, PlayersAndStaffReturnToTheirPlaces)
{
    character& bob = player("Bob");
    file_ann("Act T\nClan Red~");
    character& ann = log_in();
    // The file names no room, and the hall is where she is put.
    EXPECT_EQ(ann.in_room->vnum, HALL);
    EXPECT_FALSE(ann.act.has(PLR_COLOUR));
    EXPECT_TRUE(member_find(guild_table[1], "Ann"));
    EXPECT_THAT(heard(bob), AllOf(HasSubstr("Ann has entered the game."), HasSubstr("Ann falls from the sky")));

    type(ann, "quit");
    file_ann("Levl 102");
    wizlock_on = true;
    descriptor& d = connect();
    // An empty answer to the colour question means yes, where log_in() says no. Level 102 passes
    // the wizlock, and staff have one more text to leave before the game.
    dial(d, {"", "Ann", "secret"});
    converse(d, {{"", "The message of the day."}, {"", "The Staff Room"}});
    EXPECT_TRUE(d.ch->act.has(PLR_COLOUR));
}

TEST_F(Login, ALightWornInTheFileLightsEveryRoomItsWearerEnters)
{
    file_ann("Room 3002", "#O\nVnum 3716\nNest 0\nWear 0\nEnd\n");
    character& ann = log_in();
    // The worn light counts in the room entered at login. If it were not counted there, leaving
    // would take away a light that was never added.
    EXPECT_EQ(room(GARDEN).light, 1);
    relocate_char(ann, &room(HALL));
    EXPECT_EQ(room(GARDEN).light, 0);
    EXPECT_EQ(room(HALL).light, 1);
    EXPECT_THAT(world_faults(), IsEmpty());
}

TEST_F(Login, RefusalsCloseTheConnection)
{
    const auto refused = [&](std::initializer_list<std::string_view> lines, std::string_view reason) {
        descriptor& d = connect();
        type(d, "n");
        EXPECT_THAT(dial(d, lines), HasSubstr(std::string{reason}));
        EXPECT_FALSE(d.valid) << reason;
    };

    refused({""}, "");
    // Gives the character a lit lamp, a pet and a room to leave traces in: a wrong password must
    // neither light the garden nor leave anybody in the world.
    file_ann("Room 3002", "#O\nVnum 3716\nNest 0\nWear 0\nEnd\n#PET\nVnum 3021\nEnd\n");
    refused({"Ann", "wrong"}, "Wrong password.");
    EXPECT_EQ(room(GARDEN).light, 0);
    EXPECT_TRUE(char_list.empty());

    // The locks stay on for the rest of the test. The newlock stops new names; Ann has a file and
    // is stopped by the wizlock. The refusals that follow show that denial and damage are found
    // before the wizlock is.
    newlock_on = true;
    refused({"Bob"}, "The game is newlocked.");
    wizlock_on = true;
    refused({"Ann"}, "The game is wizlocked.");
    file_ann("Act X");
    refused({"Ann"}, "You are denied access.");

    file_ann("Levl x");
    const std::string damaged = read_game_file("player/Ann");
    refused({"Ann"}, "Your character could not be loaded.");
    // A file that cannot be read must be left byte for byte as it was, not be replaced by a fresh
    // character.
    EXPECT_EQ(read_game_file("player/Ann"), damaged);
    expect_bug("Fread_number: bad format.");

    // A folder in the file's place is there but cannot be read. It must not be mistaken for a
    // missing file, which would offer the name as new.
    std::filesystem::create_directory(player_file_path("Cid"));
    refused({"Cid"}, "Your character could not be loaded.");
    expect_bug("cannot read");
}

// Once the operator takes a damaged file away, nothing is left to keep, and the next save writes a new one.
TEST_F(Login, ADamagedFileTakenAwayIsWrittenAnew)
{
    file_ann();
    write_game_file("player/skill/Ann.skill", "Name Ann~\nSkill combat 3\n");
    descriptor& d = connect();
    // Refused at the name, before a password is asked for. The player file itself is whole; it is
    // the skill file that lacks its End.
    EXPECT_THAT(dial(d, {"n", "Ann"}), HasSubstr("could not be loaded"));
    expect_bug("ends before the record's End");

    std::filesystem::remove(game_path{"player/skill/Ann.skill"}.full());
    character& ann = log_in();
    EXPECT_THAT(type(ann, "save"), HasSubstr("saved"));
    EXPECT_THAT(read_game_file("player/skill/Ann.skill"), HasSubstr("End"));
}

TEST_F(Login, ConnectionsThatMakeNoProgressAreClosedInTime)
{
    auto& bob = player("Bob");
    descriptor& silent = connect();
    descriptor& repeating = connect();
    descriptor& creating = connect();
    type(repeating, "n");
    dial(creating, {"n", "Ann", "y", "secret", "secret"});
    const int64_t opened = time_now;

    // At the door only the time since the connection opened counts; further on, the time since its last line.
    time_now = opened + LOGIN_PATIENCE_SECONDS - 1;
    // A line typed at the door does not buy time, so this connection still ends with the silent
    // one a second later.
    type(repeating, "x");
    // Past the door each line starts the time anew. This one comes at patience minus 1, so the
    // connection may last until twice the patience minus 1.
    type(creating, "help");
    pulses(1);
    EXPECT_TRUE(silent.valid && repeating.valid);
    time_now = opened + LOGIN_PATIENCE_SECONDS;
    pulses(1);
    EXPECT_FALSE(silent.valid || repeating.valid);
    EXPECT_THAT(heard(silent), HasSubstr("Time is up."));

    time_now = opened + 2 * LOGIN_PATIENCE_SECONDS - 2;
    pulses(1);
    EXPECT_TRUE(creating.valid);
    time_now = opened + 2 * LOGIN_PATIENCE_SECONDS - 1;
    pulses(1);
    EXPECT_FALSE(creating.valid);
    // Somebody who plays is not subject to this limit.
    EXPECT_TRUE(bob.valid && bob.desc);
}

// A hero who remorts goes back to creation still watched. What the watcher hears when that runs out of patience does
// not depend on which of the two connected first, nor on the watcher having typed in the pass before.
TEST_F(Login, AWatcherHearsTheEndOfAConnectionThatRanOutOfPatience)
{
    // The order of connecting matters: one watcher connects before his hero, the other after hers.
    auto& ivo = immortal("Ivo");
    auto& ann = player("Ann", {.level = LEVEL_HERO});
    auto& bea = player("Bea", {.level = LEVEL_HERO});
    auto& jon = immortal("Jon");
    type(ivo, "snoop ann");
    type(jon, "snoop bea");
    descriptor& ann_d = *ann.desc;
    descriptor& bea_d = *bea.desc;
    for (descriptor* d : {&ann_d, &bea_d})
        dial(*d, {"remort", "remort"});
    ASSERT_EQ(std::pair(ann_d.connected, bea_d.connected), std::pair(CONN_REMORT, CONN_REMORT));
    const int64_t remorted = time_now;

    time_now = remorted + LOGIN_PATIENCE_SECONDS - 1;
    // Both watchers type in the pass before the end, and what they saw is then read away, so the
    // next pass is all that is compared.
    send(*ivo.desc, "look\n");
    send(*jon.desc, "look\n");
    pulses(1);
    ASSERT_TRUE(ann_d.valid && bea_d.valid);
    heard(ivo);
    heard(jon);

    time_now = remorted + LOGIN_PATIENCE_SECONDS;
    pulses(1);
    EXPECT_FALSE(ann_d.valid || bea_d.valid);
    std::string of_ann = heard(ivo);
    // Puts one hero's name for the other, so that the two outputs can be compared whole. Both
    // names have three letters, and the search goes on from the place just replaced.
    for (std::size_t at = of_ann.find("Ann"); at != of_ann.npos; at = of_ann.find("Ann", at))
        of_ann.replace(at, 3, "Bea");
    EXPECT_THAT(of_ann,
                AllOf(HasSubstr("Bea> "), HasSubstr("Time is up."), HasSubstr("Your victim has left the game.")));
    EXPECT_EQ(of_ann, heard(jon));
}

// The hash is the server's delay; its answer is progress, as the line would have been.
TEST_F(Login, APasswordBeingHashedNeitherUsesUpNorKeepsThePatience)
{
    file_ann();
    descriptor& returning = connect();
    dial(returning, {"n", "Ann"});
    descriptor& creating = connect();
    dial(creating, {"n", "Cid", "y", "secret"});
    const int64_t opened = time_now;

    time_now = opened + LOGIN_PATIENCE_SECONDS - 1;
    // One second before the limit both lines are taken and their hashes begin. The next pass is at
    // the limit, where a silent connection would be closed.
    hand_in(returning, "secret");
    hand_in(creating, "secret");
    time_now = opened + LOGIN_PATIENCE_SECONDS;
    run_game_pass();
    EXPECT_TRUE(returning.valid && creating.valid);

    wait_for_password_answers();
    ASSERT_EQ(returning.connected, CONN_READ_MOTD);
    // The patience is counted from the answer, not from the typed line. The answers came at the
    // limit, so one second less than twice the patience is still in time.
    time_now = opened + 2 * LOGIN_PATIENCE_SECONDS - 1;
    pulses(1);
    EXPECT_TRUE(returning.valid && creating.valid);
    EXPECT_THAT(heard(creating), HasSubstr("What is your race"));
}

TEST_F(Login, ALatePasswordMeetsTheCharacterAsItIsNow)
{
    file_ann("Gold 100");
    // All three pass the name while the old file is there and wait at the password. Then the file
    // changes, so each shows what counts: the password and gold of the new file, and for the last
    // one a file that is gone.
    descriptor* waiting[] = {&connect(), &connect(), &connect()};
    for (descriptor* d : waiting)
        dial(*d, {"n", "Ann"});

    file_ann("Gold 1\nPass changed~");
    EXPECT_THAT(type(*waiting[0], "secret"), HasSubstr("Wrong password."));
    type(*waiting[1], "changed");
    EXPECT_EQ(waiting[1]->ch->gold, 1);

    std::filesystem::remove(player_file_path("Ann"));
    type(*waiting[2], "");
    EXPECT_FALSE(waiting[2]->valid);
}

// A client may send its password along with the name. It is checked as the line that is taken, against the character
// as it is by then.
TEST_F(Login, APasswordSentAheadMeetsTheCharacterAsItIsWhenItsLineIsTaken)
{
    const struct {
        const char* sent;
        const char* taken; // the input is not what it was when the name was taken
        const char* password_by_then;
        bool let_in;
    } rows[] = {
        {"secret", "secret", "secret", true},    {"wrong", "wrong", "secret", false},
        {"secret", "wrong", "secret", false},    {"secret", "secret", "changed", false},
        {"changed", "changed", "changed", true},
    };
    for (const auto& [sent, taken, password_by_then, let_in] : rows) {
        file_ann();
        descriptor& d = connect();
        type(d, "n");
        // The password already lies in the input when the name is taken, so checking it may begin
        // early.
        d.inbuf = format_text("%s\n", sent);
        ASSERT_THAT(type(d, "Ann"), HasSubstr("Password: "));

        // Swaps both the waiting input and the file between the two lines. An early result for
        // "secret" must not let in a line that now says "wrong", nor stand once the file holds
        // another password.
        d.inbuf = format_text("%s\n", taken);
        file_ann(format_text("Pass %s~", password_by_then));
        pulses(1);
        wait_for_password_answers();
        EXPECT_THAT(heard(d), HasSubstr(let_in ? "The message of the day." : "Wrong password."))
            << sent << ", " << taken << " against " << password_by_then;
        // Ends this login, so that the next row starts with nobody at it.
        close_socket(d);
    }
}

// Sent along with the colour answer, the name and password are checked against the file as it is then; the lines, when
// they are taken, check against the character as it is by that time.
TEST_F(Login, APasswordSentWithTheColourAnswerMeetsTheCharacterAsItIsWhenItsLineIsTaken)
{
    const struct {
        const char* sent;
        const char* password_by_the_name;
        const char* taken;
        bool let_in;
    } rows[] = {
        {"secret", "secret", "secret", true},   {"wrong", "secret", "wrong", false},
        {"secret", "changed", "secret", false}, {"changed", "changed", "changed", true},
        {"secret", "secret", "wrong", false},   {"wrong", "secret", "secret", true},
    };
    for (const auto& [sent, password_by_the_name, taken, let_in] : rows) {
        file_ann();
        descriptor& d = connect();
        // Name and password both wait in the input while the colour answer is taken, one step
        // earlier than in the test before.
        d.inbuf = format_text("Ann\n%s\n", sent);
        ASSERT_THAT(type(d, "n"), HasSubstr("Ansi disabled!"));

        // By the time the name is taken the file may hold another password, so "secret" sent ahead
        // fails against "changed".
        file_ann(format_text("Pass %s~", password_by_the_name));
        pulses(1);
        ASSERT_EQ(d.connected, CONN_ASK_PASSWORD);
        // The line that is taken decides: a wrong password sent ahead does no harm if the right
        // one is there by then, and the reverse is refused.
        d.inbuf = format_text("%s\n", taken);
        pulses(1);
        wait_for_password_answers();
        EXPECT_THAT(heard(d), HasSubstr(let_in ? "The message of the day." : "Wrong password."))
            << sent << ", " << password_by_the_name << ", " << taken;
        close_socket(d);
    }
}

// While the password is hashed, the character may quit on another connection; he comes back as he left.
TEST_F(Login, APasswordAnsweredLateMeetsTheCharacterAsItIsThen)
{
    file_ann();
    character& ann = log_in();
    descriptor& again = connect();
    dial(again, {"n", "Ann"});
    hand_in(again, "secret");
    // Changed after the other connection's hash has begun and saved by the quit. A copy loaded
    // when the password was typed would lack the 500.
    ann.gold = 500;
    hand_in(*ann.desc, "quit");

    wait_for_password_answers();
    ASSERT_EQ(again.connected, CONN_READ_MOTD);
    EXPECT_EQ(again.ch->gold, 500);
}

// The player changes his password in the game while another connection's old one is being hashed: the old one no
// longer lets anybody in, though it matched what was stored when it was typed.
TEST_F(Login, APasswordChangedWhileALoginIsHashedLocksTheOldOneOut)
{
    file_ann();
    character& ann = log_in();
    descriptor& other = connect();
    dial(other, {"n", "Ann"});
    // The change is handed in before the old password, so it is made before the login is judged.
    // Both hashes are still running when the second line is taken.
    hand_in(*ann.desc, "password secret changed");
    hand_in(other, "secret");

    wait_for_password_answers();
    EXPECT_THAT(heard(ann), HasSubstr("Ok."));
    EXPECT_THAT(heard(other), HasSubstr("Wrong password."));
    EXPECT_FALSE(other.valid);
}

TEST_F(Login, APetWaitingWithItsOwnerIsOutOfHarmsWay)
{
    // A rat with one hit point and a poison of duration 9: a single tick of the world would kill
    // it or shorten the poison.
    file_ann("", "#PET\nVnum 3020\nHMV 1 1 0 0 0 0\nAfBy MS\nAffc 'poison' 0 90 9 0 0 4096\nEnd\n");
    descriptor& d = connect();
    dial(d, {"n", "Ann", "secret"});
    // Lets more than a whole tick pass while the owner still reads the message of the day.
    pulses(PULSE_TICK + 1);
    EXPECT_THAT(type(d, ""), HasSubstr("A rat has entered the game."));
    EXPECT_EQ(d.ch->pet->affected.first()->duration, 9);
}

TEST_F(Login, ALinkDeadCharacterIsTakenUpEvenBeforeItsFirstSave)
{
    character& ann = player("Ann");
    ann.pcdata->password = "secret";
    drop_link(ann);
    // The lock does not apply, as the character is still in the world. She has never been saved,
    // so only the one in memory can be taken up.
    wizlock_on = true;

    descriptor& d = connect();
    EXPECT_THAT(dial(d, {"n", "Ann", "secret"}), HasSubstr("Reconnecting. Type replay to see missed tells."));
    EXPECT_EQ(playing_character(d), &ann);
}

// Staff pulled Ann from her file in the cellar into the garden; once she is played, she is where she stands.
TEST_F(Login, APulledCharacterWhoIsTakenUpIdlesAndIsSavedWhereItPlays)
{
    file_ann("Room 3003");
    type(immortal("Imm", GARDEN), "pload ann");
    character& ann = log_in();
    ASSERT_EQ(ann.in_room, &room(GARDEN));

    // Idling this long moves her to the void. The save must name the garden, where she played, and
    // neither the void nor the cellar of her old file.
    repeat(12, character_tick);
    EXPECT_EQ(ann.in_room->vnum, ROOM_VNUM_VOID);
    drop_link(ann);
    ASSERT_TRUE(save_char_obj(ann));
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Room 3002\n"));
}

TEST_F(Login, ASecondConnectionCanTakeOver)
{
    file_ann("", "#PET\nVnum 3021\nEnd\n");
    character& ann = log_in();
    const descriptor& first = *ann.desc;

    descriptor& second = connect();
    dial(second, {"n", "Ann"});
    converse(second, {{"secret", "That character is already playing."},
                      {"n", "Name: "},
                      {"Ann", "Password: "},
                      {"secret", "Do you wish to connect anyway (Y/N)?"},
                      {"?", "Please type Y or N? "},
                      {"y", "Reconnecting."}});
    EXPECT_FALSE(first.valid);
    EXPECT_EQ(second.ch, &ann);
    // Ann and her pet. A second copy of either would raise the count.
    EXPECT_EQ(char_list.size(), 2);
}

TEST_F(Login, ACopyThatOnlyReadsTheMessageOfTheDayIsNotTakenOver)
{
    file_ann();
    descriptor& first = connect();
    dial(first, {"n", "Ann", "secret"});
    // The first copy is not in the game yet, so there is nobody to take over. The first connection
    // is closed anyway, and the second starts again at the name.
    EXPECT_THAT(dial(connect(), {"n", "Ann", "secret", "y"}), HasSubstr("Reconnect attempt failed.\n\rName: "));
    EXPECT_FALSE(first.valid);
}

class HotRestart : public Login {};

TEST_F(HotRestart, AFailedStartLeavesTheGameRunningWithEveryoneSaved)
{
    character& imm = immortal("Imm");
    drop_link(player("Bob"));
    descriptor& stranger = connect();
    // Puts the immortal into the guard's body by hand: the connection belongs to the body, and the
    // real character is kept as the original.
    imm.desc->original = &imm;
    character& body = mobile(GUARD);
    body.desc = std::exchange(imm.desc, nullptr);
    body.desc->ch = &body;

    do_copyover(body, "");
    EXPECT_THAT(heard(*body.desc), HasSubstr("improving.\033[0m\n\r\n\rCopyover FAILED!"));
    EXPECT_THAT(heard(stranger), HasSubstr("Sorry, we are rebooting."));
    // The list holds the name of the immortal and not of the body, for that is the file to load
    // afterwards. Bob has no connection and is not listed, but he is saved.
    EXPECT_EQ(read_game_file("data/copyover.txt"), format_text("%d Imm localhost\n-1\n", body.desc->socket));
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Name Bob~"));
}

// The files that it replaced are held open through its renames and let go in a process beside.
TEST_F(HotRestart, AFailedStartLeavesNoReplacedFileOpen)
{
    character& imm = immortal("Imm");
    player("Bob");
    const auto open_handles = [] {
        return std::ranges::distance(std::filesystem::directory_iterator{"/proc/self/fd"});
    };
    // A first attempt opens whatever is opened once and then kept, so that the count before the
    // second is a fair one. Listing the handles takes one itself, in both counts alike.
    type(imm, "copyover");
    const auto before = open_handles();
    EXPECT_THAT(type(imm, "copyover"), HasSubstr("Copyover FAILED!"));
    EXPECT_EQ(open_handles(), before);
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Name Bob~"));
}

TEST_F(HotRestart, WhatAnAuctionHoldsIsSavedWithItsOwners)
{
    character& ann = player("Ann");
    give(ann, SWORD);
    type(ann, "auction sword");
    character& bob = player("Bob", {.gold = 100});
    type(bob, "auction bid 30");
    // The bid is taken at once. At the restart the sword goes back to Ann and the 30 to Bob before
    // they are saved; otherwise both would be lost with the auction.
    ASSERT_EQ(bob.gold, 70);

    type(immortal("Imm"), "copyover");
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr(format_text("Vnum %d\n", SWORD)));
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Gold 100\n"));
}

TEST_F(HotRestart, APasswordChangeBeingHashedIsMadeBeforeTheRestart)
{
    file_ann();
    character& ann = log_in();
    character& imm = immortal("Imm");
    // Does not wait for the hash, so the restart itself must finish the change before it saves.
    hand_in(*ann.desc, "password secret sesame");

    do_copyover(imm, "");
    const std::string file = read_game_file("player/Ann");
    // The 6 skips the line end and "Pass "; the stored hash runs from there to the tilde.
    const std::size_t pass = file.find("\nPass ") + 6;
    EXPECT_TRUE(platform::password_matches("sesame", file.substr(pass, file.find('~', pass) - pass)));
    EXPECT_THAT(heard(*ann.desc), HasSubstr("Ok."));
}

TEST_F(HotRestart, NothingIsGivenUpWhileAWriteFails)
{
    character& imm = immortal("Imm");
    const descriptor& stranger = connect();

    // A folder under the name of the temporary file makes opening it fail, here for the player
    // files and below for the recovery list.
    std::filesystem::create_directory("../player/.vesktmp.0");
    EXPECT_EQ(type(imm, "copyover"), "Copyover FAILED!\n\r");
    expect_bug("Save_all_players: fopen");

    std::filesystem::create_directory("../data/.vesktmp");
    // The player files are still blocked, yet this message comes first: the list is tried before
    // anybody is saved.
    EXPECT_EQ(type(imm, "copyover"), "Copyover file not writeable, aborted.\n\r");
    expect_bug("Could not write to copyover file");
    EXPECT_TRUE(stranger.valid);
}

// Those listed whole come back; the rest are reported with the line where the list broke off.
TEST_F(HotRestart, ARecoveryListCutShortBringsBackThoseItHoldsWhole)
{
    // Real sockets stand in for the players' connections: the list names one end of each pair by
    // its number, and the test keeps the other.
    std::array<std::array<int, 2>, 2> ends{};
    for (auto& pair : ends)
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair.data()), 0);
    for (const char* name : {"Ann", "Bob"})
        write_game_file(format_text("player/%s", name),
                        format_text("#PLAYER\nName %s~\nVers 6\nLevl 5\nRoom %d\nEnd\n#END\n", name, HALL));
    // Bob's entry breaks off after the name, and the closing -1 is missing.
    write_game_file("data/copyover.txt", format_text("%d Ann localhost\n%d Bob", ends[0][0], ends[1][0]));

    copyover_recover();
    EXPECT_TRUE(find_player("Ann"));
    EXPECT_FALSE(find_player("Bob"));
    EXPECT_THAT(log_text(), testing::ContainsRegex("copyover.txt LINE: 2\n.*ends without its -1"));
    expect_bug("ends without its -1");
    // The list was taken away before it was read, so the next hot restart may write its own.
    EXPECT_TRUE(replace_file(COPYOVER_FILE, "-1\n"));
    // Ann's end was taken over by her new connection and is not closed here. Bob's was never taken
    // up, so the test closes both ends of his pair.
    for (const int end : {ends[0][1], ends[1][0], ends[1][1]})
        close(end);
}

TEST_F(HotRestart, TheEmergencyExitSavesPlayersButNoLoginCopy)
{
    std::filesystem::create_directory("../data/.vesktmp");
    drop_link(player("Bob"));
    dial(connect(), {"n", "Ann", "y"});

    // Runs in a child that saves and exits; the files it wrote are read here. Ann is still being
    // created, so she must not get a file.
    EXPECT_EXIT(emergency_save(), testing::ExitedWithCode(1), "");
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Name Bob~"));
    EXPECT_THAT(read_game_file("player/Ann"), IsEmpty());
}
