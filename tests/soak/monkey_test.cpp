// A seeded monkey plays the shipped world: mortals, immortals and switched immortals type real commands and editor
// lines with plausible and hostile arguments. MONKEY_SEED and MONKEY_STEPS choose another or a longer run.

#include "core/net/connection.hpp"
#include "core/storage/paths.hpp"
#include "server/command_table.hpp"
#include "staff_tools/building/saving.hpp"
#include "support/game_test.hpp"
#include "support/running_server.hpp"
#include "support/world_checks.hpp"

#include <filesystem>
#include <random>

namespace {

// Drives eight seats through the game with random lines and checks the world after each one. A
// step picks a seat, connects it if its link is gone, builds a line that suits the state of that
// link, types it, and sometimes refreshes the character or lets time pass. One seeded generator
// makes the choices and the lines are printed, so a failing run can be followed and repeated. At
// the end the world is saved, copied to a second folder and booted there.
int setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? to_number(text) : fallback;
}

// The peeling shortens the view itself, so the loop ends when nothing is left. A word written
// twice gets two entries and is drawn twice as often: 1 fills two of the 18 NUMBERS.
std::vector<std::string> words_of(std::string_view text)
{
    std::vector<std::string> words;
    while (!text.empty())
        words.push_back(peel_argument_keep_case(text));
    return words;
}

// The two ten-digit numbers are the ends of a 32-bit int, and the longer one lies beyond them. The
// percent signs would matter if typed text were ever used as a format. The 250 letters still fit
// within the 254 characters that step lets through.
const std::vector<std::string> HOSTILE{"all",         "0",  "-1",      "2147483647", "-2147483648",
                                       "99999999999", "$t", "$N $p $", "%s%n",       "~",
                                       "a~b",         "'",  "\"",      "{",          "{{",
                                       "{R{/{*",      "2.", "0.",      "all.",       "5*",
                                       "../x",        "#",  "$",       "self",       std::string(250, 'x')};

const std::vector<std::string> NUMBERS = words_of("1 1 2 3 4 5 8 10 20 50 100 101 102 110 1000 32767 1d4+2 2*");

const std::vector<std::string> SUB_COMMANDS = words_of(
    "north east south west up down in on from gold silver coins corpse list read post send to subject + - clear show edit "
    "remove add catchup request complete info giveup buy time points start join leave bid stop store get confirm name "
    "short long desc mob obj room char skill group area all create delete yes no accept convert hp mana move str dex "
    "level weight cost value0 value1 value2 value4 timer extra wear sex race class align act aff plr comm imm flags sector "
    "combat sorcery arcane uber trains changed helps guilds world inside");

const std::vector<std::string> EDITOR_WORDS = words_of(
    "create create show done ? name short long desc description keywords text level type extra wear v0 v1 v2 v3 v4 "
    "weight cost material condition ed add delete format addaffect addapply delaffect addoprog deloprog addmprog "
    "delmprog addrprog delrprog code list north east south west up down link dig key room door locked sector heal mana "
    "clan owner mreset oreset mlist olist rlist mshow oshow act affect affect2 armor form part imm res vuln off teach size "
    "race position wealth hitdice manadice damdice damtype hitroll sex spec shop assign hours profit alignment group vnum "
    "lvnum uvnum builder filename security credits age reset make whoname rank rooms ml flag");

// Typed while a text is being edited. Four of the 23 entries are the same sign, so it comes up
// about once in six draws.
const std::vector<std::string> SCRIPT_LINES{"mob purge $n",
                                            "mob damage $n 900 900 kill",
                                            "mob transfer all 3001",
                                            "sleep 2",
                                            "mob force $n drop all",
                                            "if rand 50",
                                            "else",
                                            "endif",
                                            "mob goto 2",
                                            "obj purge",
                                            "room purge",
                                            "room damage all 900 900 kill",
                                            "mob junk all",
                                            ".s",
                                            ".f",
                                            ".c",
                                            ".ld 1",
                                            ".li 1 x",
                                            ".r a b",
                                            "@",
                                            "@",
                                            "@",
                                            "@"};

// Ann is also the name of a seat and secret is the password that take_seat gives, so a login can
// reach a character that exists as well as a new one.
const std::vector<std::string> LOGIN_LINES =
    words_of("y n m f g e human elf warrior mage done sword secret secret Ann Newt");

// These would end the process or the game.
const std::vector<std::string> SPARED = words_of("copyover reboot shutdown treboot");

struct seat {
    std::string name;
    int level;
    ref<descriptor> connection;
};

class Monkey : public game_test {
protected:
    // The clock is shifted by the seed before boot, so the start of the world depends on it too.
    // The listener comes after boot and therefore hears only what play causes.
    void SetUp() override
    {
        prepare_folder(true);
        time_now += seed_;
        boot();
        // Wrong programs and impossible values are meant to be reported, so bug lines are listed but fail nothing.
        log_listener = [](std::string_view line) {
            if (line.starts_with("[*****] BUG"))
                std::printf("%s\n", std::string{line}.c_str());
        };
    }

    void step()
    {
        seat& who = pick(seats_);
        if (!who.connection)
            take_seat(who);

        descriptor& d = *who.connection;
        // The cut comes before printing, so the transcript shows exactly what was typed.
        const std::string line = line_for(d).substr(0, 254);
        std::printf("%s> %s\n", who.name.c_str(), line.c_str());
        // Flushed before the line is carried out, so that the last line is still in the output if
        // it brings the process down.
        std::fflush(stdout);
        type(d, line);

        // The line just typed may have closed the link, so valid is asked before the character is
        // touched.
        if (one_in(60) && d.valid && playing_character(d))
            shake_up(*d.ch);
        // One step in three lets time pass, and one in thirty of those passes 60 pulses at once.
        // That averages close to one pulse a step, while the long jumps let waits and timers run
        // out.
        if (one_in(3))
            pulses(one_in(30) ? 60 : 1);
    }

private:
    bool one_in(unsigned chances) { return dice_() % chances == 0; }
    // Returns a reference into the container, so a change made to the picked seat stays in seats_.
    // The container must not be empty, since the remainder would be by zero.
    auto pick(auto& choices) -> decltype(choices[0]) { return choices[dice_() % std::size(choices)]; }

    template <class T, class Tag>
    T* pick_record(const list<T, Tag>& records)
    {
        int skip = records.empty() ? 0 : dice_() % records.size();
        return records.find_if([&](const T&) { return skip-- == 0; });
    }

    // The pointers are collected first because the table is walked with for_each and not by index.
    // The table must hold at least one record; callers use the result unchecked.
    template <class T>
    T* pick_prototype(const vnum_table<T>& table)
    {
        std::vector<T*> all;
        table.for_each([&](T& record) { all.push_back(&record); });
        return pick(all);
    }

    void take_seat(seat& who)
    {
        // A quarter of the seats start as a bare connection. From there line_for sends login
        // answers, which exercises the login and the making of characters.
        if (one_in(4)) {
            who.connection = connect();
            return;
        }
        // A seat may have lost its link while its character is still in use elsewhere. The links
        // are closed first, found by the own character even when it is switched, and then whatever
        // was left without a link is extracted. Otherwise player would add a second character with
        // the same name.
        for (descriptor& d : descriptor_list)
            if (d.ch && own_character(d)->name == who.name)
                close_socket(d);
        if (character* left_behind = find_player(who.name))
            extract_char(*left_behind, true);

        character& ch = player(who.name, {.level = who.level, .char_class = int(dice_() % CLASS_COUNT), .gold = 5000});
        ch.pcdata->password = "secret";
        ch.pcdata->security = is_immortal(ch) ? 9 : 0;
        ch.pcdata->learned.fill(90);
        ch.pcdata->skill_points = ch.quest_points = ch.practice = ch.train = 5000;
        ch.act.assign(PLR_PK, one_in(2));
        ch.comm.set(COMM_PROMPT);
        ch.clan = dice_() % 3;
        who.connection = ch.desc;
    }

    // Keeps the game lively: new surroundings, company, things to play with and the strength to do so.
    void shake_up(character& ch)
    {
        ch.hp = ch.max_hp;
        ch.mana = ch.move = 2000;
        // The body may be a switched mobile, whose act word does not hold player flags, so for a
        // mobile nothing is cleared.
        ch.act.clear(is_player(ch) ? act_word{PLR_FREEZE} : act_word{});
        for (int count = 0; count < 3; ++count)
            give(ch, pick_prototype(obj_index_hash)->vnum);
        // A fighter gets the strength and the objects but stays where it is, so its fight is not
        // torn apart by a move.
        if (ch.fighting)
            return;

        ch.position = POSITION_STANDING;
        const seat& other = pick(seats_);
        const character* company = other.connection && one_in(2) ? other.connection->ch : pick_record(char_list);
        if (company && company->in_room)
            relocate_char(ch, company->in_room);
    }

    static std::string keyword_of(const auto* record) { return record ? first_word(record->name) : "all"; }

    // Sixteen equal cases set the weights: three for characters here, three for things carried,
    // three for subcommands, two for numbers and one for each other kind. The character must be in
    // a room and have a link, as both are followed unchecked.
    std::string argument_for(const character& ch)
    {
        switch (dice_() % 16) {
        case 0:
            return pick(HOSTILE);
        case 1:
        case 2:
            return pick(NUMBERS);
        case 3:
        case 4:
        case 5:
            return keyword_of(pick_record(ch.in_room->characters));
        case 6:
            return keyword_of(pick_record(ch.in_room->contents));
        case 7:
        case 8:
        case 9:
            return keyword_of(pick_record(ch.carrying));
        case 10:
            return pick(seats_).name;
        case 11:
            // Half the time this is the vnum of the room or one of the four after it, so from room
            // 3001 it gives 3001 to 3005. These may name rooms that do not exist.
            return std::to_string(one_in(2) ? ch.in_room->vnum + dice_() % 5 : pick_prototype(obj_index_hash)->vnum);
        case 12:
            return ch.desc->editor != EDIT_NONE ? pick(EDITOR_WORDS) : command_word(ch);
        default:
            return pick(SUB_COMMANDS);
        }
    }

    // Draws again until a row fits the trust and is not spared, which keeps the allowed rows
    // equally likely. It would not end if no row fitted.
    std::string command_word(const character& ch)
    {
        for (;;) {
            const command_entry& row = pick(command_table);
            if (row.level <= effective_trust(ch) && std::ranges::count(SPARED, row.keyword) == 0)
                return std::string{row.keyword};
        }
    }

    std::string line_for(const descriptor& d)
    {
        // This comes first because a link that is not playing yet may have no character, and the
        // lines further down use it.
        if (d.connected != CONN_PLAYING)
            return one_in(8) ? pick(HOSTILE) : pick(LOGIN_LINES);
        if (d.edit_string)
            return one_in(5) ? pick(HOSTILE) : pick(SCRIPT_LINES);

        std::string line;
        if (d.editor != EDIT_NONE && !one_in(4))
            line = pick(EDITOR_WORDS);
        else if (one_in(8))
            line = format_text("cast '%s'", skill_table[dice_() % sn_axe].name);
        else
            line = command_word(*d.ch);
        // None to three arguments, and a fourth in one case of five when the draw is already
        // three, so commands also meet missing and surplus ones.
        for (int count = dice_() % 4 + one_in(5); count > 0; --count)
            line += ' ' + argument_for(*d.ch);
        return line;
    }

    // Members are initialised in the order they are declared, so the seed has to stand before the
    // generator that takes it.
    int seed_ = setting("MONKEY_SEED", 1);
    std::mt19937 dice_{static_cast<unsigned>(seed_)};
    std::vector<seat> seats_{{"Ann", 1},   {"Bob", 12},  {"Cid", 40},  {"Dov", 80},
                             {"Eli", 101}, {"Fay", 101}, {"Gus", 106}, {"Imm", MAX_LEVEL}};
};

TEST_F(Monkey, LeavesAWorldThatIsSoundAndBootsAgain)
{
    for (int count = setting("MONKEY_STEPS", 3000); count > 0; --count) {
        step();
        ASSERT_THAT(world_faults(), IsEmpty());
    }

    ASSERT_TRUE(save_world());
    running_server successor;
    // The successor's folder may already hold files of the same name, and these must give way to
    // the saved ones, or it would boot a mixture.
    std::filesystem::copy(install_root, successor.folder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    successor.start();
}

} // namespace
