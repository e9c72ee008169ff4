/*
 * Damages the game's data files one at a time and checks that the game refuses them by name and
 * line, without writing over them, or else runs through without a sanitizer's report. The samples
 * are written first, one of them is then damaged, and a child process boots the game and plays a
 * fixed session that uses them. The parent judges the child by its exit status, by what it printed
 * and by the damaged file on the disk. The last test leaves the files sound and makes writing fail
 * instead, to check that nothing is harmed and no success is announced.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/world/talent_paths.hpp"
#include "support/game_test.hpp"

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ContainsRegex;

namespace {

// Every section in every form. All that it defines is reset in room 3100, where ANN is saved.
constexpr std::string_view AREA = R"(#AREA extra.are~ Extra~ By us~ 3100 3199
#HELPS 0 forge~ It is hot.~ -1 $~
#MOBOLD #3101 elf scout~ a scout~ Here.~ ~ B 0 0 S 10 0 0 1d1+1 1d1+1 4000 0 8 8 1 #0
#MOBILES #3100 smith~ the smith~ A smith.~ Hot.~ human~ BC B A 500 7 12 3 2d3+4 5d6+7 2d4+1 pound 1 2 3 4
F B C D E sit stand female 900 0 0 large iron C Blue~ F aff B M greet 3100 100~ #0
#MOBILESNEW #MOB Vnum 3102 Name cat~ Short a cat~ Long A cat.~ Race cat~ Act_flags B Aff H Level 3 Hit_dice 2d6+3
Dam_dice 1d4+0 Dam_type bite Armor 1 2 3 4 Start_pos stand Default_pos stand Sex either Size tiny Wealth 50 EndMob #END
#OBJOLD #3101 axe two-handed~ an axe~ An axe.~ ~ 5 0 AN 0 0 0 3 20 999 0 A 18 2
#3102 potion~ a potion~ A potion.~ ~ 10 0 A 5 1 0 0 1 1 0 #0
#OBJECTS #3100 chest~ a chest~ a box~ A chest.~ wood~ container A A 100 A -1 50 100 8 5 60 G
A 13 5 F R 0 0 H E lid~ Heavy.~ O get 3100 100~ #0
#OBJECTSNEW #OBJ Vnum 3103 Name jug~ Short a jug~ Desc A jug.~ Item_type drink Wear AO Values 9 9 'water' 0 0
Level 1 Weight 5 Cost 9 Condition P AffectObj 1 2 Faff 0 0 B ExtraDesc jug~ Clay.~ EndObj #END
#ROOMS #3100 Forge~ Hot.~ 0 D 1 D0 ~ grate~ 2 -1 3101 leaves north~ H 120 M 90 E anvil~ Black.~ R random 3100 50~ S #0
#ROOMSNEW #ROOM Vnum 3101 Name Yard~ Desc Cool.~ Room_flags 0 Sector_type 2 Clan Red~ Exit 2 ~ ~ 1 -1 3100 ~ EndRoom #END
#MOBPROGS #3100 say Welcome.~ #0 #OBJPROGS #3100 obj echo Creak.~ #0 #ROOMPROGS #3100 room echo Hiss.~ #0
#RESETS
M 0 3100 1 3100 1
G 0 3102 0
M 0 3101 1 3100 1
E 0 3101 0 16
M 0 3102 2 3100 2
O 0 3100 0 3100
P 0 3103 1 3100 1
D 0 3100 0 1
R 0 3101 4
S
#SHOPS 3100 5 9 0 0 0 120 60 0 23
0
#SPECIALS M 3101 spec_thief
S
#SOCIALS hum
You hum.
$n hums.
#
#0
#$
)";

constexpr std::string_view ANN = R"(#PLAYER
Name Ann~ Id 77 LogO 1799990000 Vers 6 Race elf~ Clan Red~ Rank 2 Sex 2 Class 3 Levl 30 Tru 110 Sec 9 Plyd 9000
Not 1 2 3 4 5 Scro 0 Room 3100 HMV 90 100 90 100 90 100 Gold 50 Silv 5 Exp 30000 Act DE Plr2 A AfBy J Comm NO Pos 8
Prac 3 Trai 2 SP 40 Alig 100 ACs 90 90 90 90 Wimp 5 Attr 15 15 15 15 15 AMod 0 0 0 0 0 Titl the Bold~ Pnts 45 TSex 2
LLev 2 HMVP 100 100 100 Cnd 0 40 40 40 Incr 0 Balance 9 GStats 2 5 6 Alias x say hi~ Sever a rat~
Sk 70 'sword' Gr 'weather' Affc 'armor' 0 20 1 -20 17 0
End
#O Vnum 3020 Enchanted Nest 0 Wear 16 Lev 5 Cost 100 Val 1 2 4 3 0 Affc 'reserved' 1 5 -1 2 18 0 End
#O Vnum 3021 Nest 0 Wear -1 Wt 10 Keyring 3024 -1 ExDe seam~ Torn.~ End
#O Vnum 3102 Oldstyle Nest 1 Wear -1 Time 1 End
#O Vnum 3022 Nest 1 Ityp 10 ExtF 1 WeaF 1 Spell 1 'armor' End
#PET Vnum 3021 Name rex~ LogO 1799990000 Race wolf~ Sex 1 Levl 9 HMV 9 90 9 9 9 9 Act AI AfBy S Pos 8 Attr 9 9 9 9 9
Affc 'haste' 0 9 1 1 2 0 End
#END
)";

constexpr std::string_view BANS =
    "#BANS\nexample.org~\nImm~\n110\nABCF\nrude~\n\n10.0.~\nImm~\n105\nBDF\nspam~\n#END\n";
constexpr std::string_view NOTES = "Sender Bob~\nDate today~\nStamp 1799990000\nTo all~\nSubject Hi~\nText\nHello.\n~\n"
                                   "Sender Cid~\nDate today~\nStamp 1799990001\nTo Ann~\nSubject Ho~\nText\nBye.\n~\n";

constexpr std::string_view SLAYS = "#\nSnmbr 1\nSName fire~\nPName Ann~\nTVict You burn.~\nTChar You burn $N.~\n"
                                   "TRoom $n burns $N.~\n$\n";

// Cut short, or with a few stretches lost, repeated or overwritten, or numbers replaced by awkward ones.
std::string garbled(std::string text, unsigned seed)
{
    // Apart from the small ones, these are the ends of the signed 16 and 32 bit ranges, and one
    // number too long for 32 bits.
    constexpr std::array NUMBERS{"0", "-1", "7", "99", "32767", "-32768", "2147483647", "-2147483648", "99999999999"};
    // The length is given because the text holds a zero byte, at which a view made from the bare
    // literal would end.
    constexpr std::string_view MARKS{"~#'\"*$|-% \n\0\377", 13};
    constexpr std::string_view DIGITS = "0123456789";

    std::mt19937 random{seed};
    // The same seed gives the same damage, so a failed trial can be repeated from its number. The
    // text must not be empty here, since its size is the divisor.
    if (seed % 5 == 0)
        return text.substr(0, random() % text.size());

    for (int changes = 1 + random() % 3; changes > 0 && !text.empty(); --changes) {
        const std::size_t at = random() % text.size();
        const std::size_t length = 1 + random() % 12;
        const std::size_t number = text.find_first_of(DIGITS, at);
        // Seeds with remainder 1 or 2 replace a whole run of digits, the first at or after the
        // chosen place; a minus in front stays, so "-1" can become "--1". Remainders 3 and 4, or a
        // text with no digit from there on, lose, repeat or overwrite a stretch instead. Of the
        // seeds 0 to 9, then, 0 and 5 cut, and 1, 2, 6 and 7 go for numbers.
        if (seed % 5 <= 2 && number != text.npos)
            text.replace(number, text.find_first_not_of(DIGITS, number) - number, NUMBERS[random() % NUMBERS.size()]);
        else if (const auto way = random() % 3; way == 0)
            text.erase(at, length);
        else if (way == 1)
            text.insert(random() % text.size(), text.substr(at, length));
        else
            text[at] = MARKS[random() % MARKS.size()];
    }
    return text;
}

enum class damage { cut_at_half, cut_at_a_line_end, end_gone, random_bytes };

// The last three take a file's end, or the line that holds it; only random bytes may leave a file that looks whole.
std::string damaged(const std::string& text, damage kind, unsigned seed)
{
    const std::size_t half = text.size() / 2;
    switch (kind) {
    case damage::cut_at_half:
        return text.substr(0, half);
    // Keeps the line break that it finds at or before the middle. NOTES has 148 characters, and
    // the break at 74 closes the first note, so one whole note of 75 characters is left. With no
    // break up to there, as in "12\n", rfind gives npos, npos + 1 is 0, and the file becomes
    // empty.
    case damage::cut_at_a_line_end:
        return text.substr(0, text.rfind('\n', half) + 1);
    // The search starts at the last character but one, to pass over the final line break, so the
    // text must end with one. What goes is the whole last line.
    case damage::end_gone:
        return text.substr(0, text.rfind('\n', text.size() - 2) + 1);
    case damage::random_bytes:
        return garbled(text, seed);
    }
    return text;
}

int number_from_environment(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? to_number(value) : otherwise;
}

// The game's files are small enough to keep them all.
std::map<std::string, std::string> files_in_game_folder()
{
    std::map<std::string, std::string> files;
    // Empty files are left out, so a file that is cut to nothing disappears from the map.
    for (const auto& entry : std::filesystem::recursive_directory_iterator{install_root})
        if (entry.is_regular_file() && entry.file_size() > 0)
            files[entry.path()] = read_file(entry.path()).value();
    return files;
}

// While it lives, every file fills up after its first few bytes.
class full_disk {
public:
    full_disk()
    {
        // By default this signal kills a process that writes past its file size limit. Ignored, it
        // lets the write fail with an error, which the game then has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered: a process without privileges could not raise the hard
        // one again, and the destructor would fail to restore it.
        const rlimit tight{.rlim_cur = 4, .rlim_max = usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~full_disk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_;
};

} // namespace

class FileFaults : public game_test {
protected:
    // Writes sound samples and leaves the boot to the tests, since the damage has to be on the
    // disk before the game reads it.
    void SetUp() override
    {
        prepare_folder();
        add_area_file("extra.are", AREA);
        write_game_file("player/Ann", ANN);
        write_game_file("player/skill/Ann.skill", format_text("Version 2\nSkill %s 7\nSkill %s 9\nEnd\n",
                                                              tree_skill_table[0], tree_skill_table[40]));
        write_game_file("area/ban.txt", BANS);
        write_game_file("area/notes.not", NOTES);
        write_game_file("text/slay.txt", SLAYS);
        write_game_file("area/disabled.txt", "yell 110 Ann\nEND\n");
        write_game_file("data/maxwho.txt", "12\n");

        std::string guilds = read_game_file("data/guild.dat");
        write_game_file("data/guild.dat", guilds.insert(guilds.find("Flags"), "Memb 30 2 1 Ann~\nSkill 1 sword~\n"));
    }

    // Uses something of every file. False when the player is turned away.
    bool play()
    {
        descriptor& d = connect();
        // The game may close the connection at any line, and nothing more may be typed once it
        // has.
        const auto enter = [&](std::initializer_list<std::string_view> lines) {
            for (const std::string_view line : lines)
                if (d.valid)
                    type(d, line);
        };
        enter({"n", "Ann", "", "", "", "look", "score", "affects", "equipment", "skills", "who", "members", "ban",
               "count", "disable", "editslay list"});
        enter({"note list", "note read", "list", "hum", "open chest", "get all chest", "drink jug", "look rex"});
        enter({"get all bag", "open north", "north", "south", "kill scout"});
        pulses(PULSE_TICK + 1);
        enter({"remove all", "save"});
        return d.valid;
    }

    // Each trial boots in a process of its own. A damaged file must end the boot or the login, or be refused where
    // it is used, with its name and line, and stay as it was; random bytes may also leave a file that loads, or one
    // whose fault shows only when the boot checks what the files refer to.
    // DAMAGE_TRIALS and DAMAGE_SEED make a longer or another run of those.
    void expect_refusal_or_clean_load(const std::string& path, damage kind, bool may_look_whole = false)
    {
        constexpr unsigned PATIENCE_SECONDS = 120;
        // A crash or the alarm ends the child by a signal, which is not an exit, so a hang fails
        // as well. Status 1 is allowed for a boot that gives up, but a sanitizer may end with it
        // too; hence the search for its words in the output.
        const auto ended_by_itself = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) <= 1; };
        const std::string full = game_path{path}.full();
        const bool must_refuse = kind != damage::random_bytes && !may_look_whole;

        const std::map<std::string, std::string> sound = files_in_game_folder();
        const int first = number_from_environment("DAMAGE_SEED", 0);
        const int trials = kind == damage::random_bytes ? number_from_environment("DAMAGE_TRIALS", 10) : 1;
        for (int seed = first; seed < first + trials; ++seed) {
            // The child has its own memory but shares the disk, so what the trial before damaged
            // or saved is put back first.
            for (const auto& [name, content] : sound)
                ASSERT_TRUE(read_file(name) == content || replace_file(name, content));

            const std::string content = damaged(sound.at(full), kind, seed);
            write_game_file(path, content);
            const auto trial = [&] {
                alarm(PATIENCE_SECONDS);
                boot();
                const bool played = play();
                // A boot that gives up ends the process before this line. Otherwise the verdict is
                // printed for the parent to match: "Written" and "Taken" are among the words that
                // fail the trial.
                const bool refused = !played || is_file_damaged(full);
                if (refused && read_file(full) != content)
                    log_line("Written over after it was refused.");
                else if (must_refuse && !refused)
                    log_line("Taken as whole.");
                else
                    log_line(played ? "Played to the end." : "Turned away.");
                std::_Exit(0);
            };

            // The folder is optional, so both "FILE: extra.are LINE: 12" and the same with a full
            // path match, if the next line holds the BUG.
            const std::string refusal = format_text("FILE: ([^\n]*/)?%s LINE: [0-9]+\n[^\n]*BUG: ",
                                                    std::filesystem::path{path}.filename().string());
            // The checks that follow the reading (a program of a vnum that no file defines) know no line, and a
            // player file that names another player turns its login away as that player's wrong password.
            const std::string outcome = must_refuse ? refusal : "BUG: |Played to the end|Turned away";
            EXPECT_EXIT(trial(), ended_by_itself,
                        AllOf(ContainsRegex(outcome), Not(ContainsRegex("Sanitizer|runtime error|Written|Taken"))))
                << path << ", damage " << static_cast<int>(kind) << ", seed " << seed << ":\n"
                << content;
            // Checked again from the parent, because a child that ended inside boot() never came
            // to its own comparison.
            if (must_refuse) {
                EXPECT_EQ(read_file(full), content) << path;
            }
        }
    }
};

TEST_F(FileFaults, TheSamplesThemselvesAreSound)
{
    // Without this test a refusal in the others might be due to a faulty sample. In ANN more text
    // follows "Levl 30" on its line, so finding it before a line break shows that the game has
    // written the file anew.
    boot();
    EXPECT_TRUE(play());
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Levl 30\n"));
}

struct file_kind {
    const char* path;
    bool may_look_whole = false; // when cut: notes are added one by one, so a cut between two leaves a whole spool
};

class DamagedFile : public FileFaults, public testing::WithParamInterface<std::tuple<file_kind, damage>> {};

TEST_P(DamagedFile, IsRefusedWithItsLineAndKeptOrElseLoadsCleanly)
{
    const auto [file, kind] = GetParam();
    // Losing the last line leaves the second note without its closing "~", so the allowance for
    // notes does not hold there.
    expect_refusal_or_clean_load(file.path, kind, file.may_look_whole && kind != damage::end_gone);
}

std::string trial_name(const testing::TestParamInfo<DamagedFile::ParamType>& info)
{
    // Indexed by the value of damage, so the order must follow that of the enumerators. Test names
    // may hold just letters, digits and underscores: player/skill/Ann.skill becomes
    // player_skill_Ann_skill_EndGone.
    constexpr std::array<const char*, 4> DAMAGES{"CutAtHalf", "CutAtALineEnd", "EndGone", "RandomBytes"};
    std::string name = std::get<0>(info.param).path;
    std::ranges::replace_if(
        name, [](char c) { return !is_letter(c) && !is_digit(c); }, '_');
    return name + '_' + DAMAGES[static_cast<int>(std::get<1>(info.param))];
}

// Socials and helps are read from area files of their own, and the talents from a player's second file.
constexpr file_kind FILE_KINDS[] = {
    {"area/area.lst"},        {"area/extra.are"},         {"area/help.are"},  {"area/social.are"},
    {"player/Ann"},           {"player/skill/Ann.skill"}, {"data/guild.dat"}, {"data/class/warrior.class"},
    {"area/notes.not", true}, {"area/ban.txt"},           {"text/slay.txt"},  {"area/disabled.txt"},
    {"data/maxwho.txt"},      {"area/music.txt"},
};

INSTANTIATE_TEST_SUITE_P(FileFaults, DamagedFile,
                         testing::Combine(testing::ValuesIn(FILE_KINDS),
                                          testing::Values(damage::cut_at_half, damage::cut_at_a_line_end,
                                                          damage::end_gone, damage::random_bytes)),
                         trial_name);

TEST_F(FileFaults, OnAFullDiskNoFileIsHarmedAndNobodyIsToldOfASave)
{
    boot();
    character& imm = immortal("Imm");
    imm.wiznet = WIZNET_ON | WIZNET_LINKS;
    ASSERT_THAT(type(imm, "asave world"), HasSubstr("Guild Files saved"));
    type(imm, "save");
    type(imm, "note to all");
    type(imm, "note subject Full");
    // Taken after the saves that had room, so a difference found later comes from the commands on
    // the full disk.
    const std::map<std::string, std::string> before = files_in_game_folder();

    std::string told;
    {
        // The limit holds for the whole process, so it ends with this block, before the results
        // are checked.
        const full_disk limit;
        for (const char* line :
             {"save", "asave world", "asave helps", "asave guilds", "asave new", "asave 0", "note post",
              "note delete 0", "permban x.org all rude", "disable sleep", "bug Full", "copyover", "quit"})
            told += type(imm, line);
    }

    EXPECT_THAT(told, AllOf(HasSubstr("Could not write extra.are."), HasSubstr("Your character could not be saved.")));
    // Finds a word of success unless "be" stands before it. "Guild Files saved" matches through
    // the "s" before the space; "could not be saved" does not, as its "e" follows a "b".
    EXPECT_THAT(told, Not(ContainsRegex("([^e]|[^b]e) (saved|Saved|logged|posted)|winds of change")));
    for (const auto& [name, content] : files_in_game_folder())
        EXPECT_TRUE(before.contains(name) && before.at(name) == content) << name;
    // The loop sees just the files that still have content. One that was emptied or removed would
    // escape it and shows up here as a smaller count.
    EXPECT_EQ(files_in_game_folder().size(), before.size());
    expect_bug("fopen");
    expect_bug("disabled.txt for writing");
}
