/*
 * Leads a player through the making of a character, one typed line at a time, from the password to
 * the message of the day. The connection's state says which question is open: take_creation_answer
 * finds the step for it and hands it the line. A step that accepts the answer stores it and moves
 * the state on; one that refuses mostly leaves the state alone, so that the next line is another
 * try. Race, class and skills build on each other, so their order matters. A remort joins in at
 * the choice of race.
 */
#include "server/character_creation.hpp"

#include "core/core.hpp"
#include "core/net/password_checks.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/information/help.hpp"
#include "mechanics/progression/creation_menu.hpp"
#include "mechanics/progression/skill_groups.hpp"
#include "mechanics/progression/talents.hpp"
#include "server/login.hpp"

namespace {

constexpr std::size_t MIN_PASSWORD_LENGTH = 5;
constexpr int STARTING_TALENT_LEVEL = 5;
constexpr int STARTING_ALIGNMENT = 750;
constexpr int FIRST_WEAPON_PERCENT = 40;

constexpr std::string_view RACE_QUESTION = "What is your race (help for more information)? ";
constexpr std::string_view ALIGNMENT_QUESTION = "{WWhich alignment {D({GG{D/{wN{D/{RE{D){W?{x ";

bool is_open_to(const character& ch, const race_entry& race)
{
    return race.pc_race && (!race.remort_only || ch.act.has(PLR_VORPAL));
}

bool is_open_to(const character& ch, const class_entry& char_class)
{
    return !char_class.remort || ch.act.has(PLR_VORPAL);
}

// The choice rests on skills already learned, so the default group or the customizing has to come
// before the weapon question.
bool is_open_to(const character& ch, const weapon_entry& weapon)
{
    return ch.pcdata->learned[weapon.sn] > 0;
}

void ask_race(descriptor& d, std::string_view question)
{
    const character& ch = *d.ch;
    queue_to_descriptor(d, "The following races are available:\n\r");
    text_to_char("{WName:\t\tImm\t\tRes\t\t\t\t\tVuln{x\n\r", ch);
    text_to_char("{G--------------------------------------------------------------------------{x\n\r", ch);
    // One number reads both tables, so their rows must stay in step.
    for (std::size_t race = RACE_HUMAN; race < pc_race_table.size(); ++race) {
        const pc_race_entry& row = pc_race_table[race];
        if (is_open_to(ch, race_table[race]))
            format_to_char(ch, "{W%s{x\t\t{x%s\t\t{x%s\t\t\t\t{x%s{x\n\r", race_table[race].name, row.imm_text,
                           row.res_text, row.vuln_text);
    }
    queue_to_descriptor(d, "\n\r");
    ask(d, question, CONN_CHOOSE_RACE);
}

void ask_class(descriptor& d)
{
    std::string names;
    for (const class_entry& char_class : class_table)
        if (is_open_to(*d.ch, char_class))
            names.append(names.empty() ? "" : " ").append(char_class.name);
    // The state is set by hand below because this question goes out through the character and not
    // through ask().
    format_to_char(*d.ch, "{WSelect a class {D[{Y%s{D]{W:{x ", names);
    d.connected = CONN_CHOOSE_CLASS;
}

// It leaves the state alone, so take_weapon can use it again after a bad answer.
void list_weapons(const character& ch)
{
    std::string names;
    for (const weapon_entry& weapon : weapon_table)
        if (is_open_to(ch, weapon))
            append_format(names, "%s ", weapon.name);
    format_to_char(ch, "{D[{R %s{D]{x\n\r{WYour choice?{x ", names);
}

void ask_weapon(descriptor& d)
{
    queue_to_descriptor(d, "\n\r");
    text_to_char("{WPlease pick a weapon from the following choices:{x\n\r", *d.ch);
    list_weapons(*d.ch);
    d.ch->short_descr = d.ch->name;
    d.connected = CONN_CHOOSE_WEAPON;
}

// Receives the outcome of hash_new_password. Without a hash the state stays at CONN_NEW_PASSWORD
// and the next line is a new try. The character must still have its connection.
void keep_new_password(character& ch, const platform::password_answer& answer)
{
    descriptor& d = *ch.desc;
    if (!answer.hash)
        return queue_to_descriptor(d, "New password not acceptable, try again.\n\rPassword: ");

    ch.pcdata->password = *answer.hash;
    ask(d, "Please retype password: ", CONN_CONFIRM_PASSWORD);
}

void take_new_password(descriptor& d, std::string_view password)
{
    if (password.size() < MIN_PASSWORD_LENGTH)
        return queue_to_descriptor(d, "Password must be at least five characters long.\n\rPassword: ");
    if (password.find('~') != password.npos)
        return queue_to_descriptor(d, "New password not acceptable, try again.\n\rPassword: ");

    // Nothing is stored yet: keep_new_password puts the hash on the character, and the typed text
    // is not kept there.
    hash_new_password(*d.ch, password, keep_new_password);
}

void settle_password(character& ch, const platform::password_answer& answer)
{
    // A mismatch goes back to the first password step, so the next line counts as a new password
    // and has to be confirmed in its turn.
    if (!answer.matched)
        return ask(*ch.desc, "Passwords don't match.\n\rRetype password: ", CONN_NEW_PASSWORD);

    // The password is settled, and the character starts from no remorts and equal talents before
    // the first real choice.
    ch.pcdata->remort_count = 0;
    set_all_talents(ch, STARTING_TALENT_LEVEL);
    ask_race(*ch.desc, RACE_QUESTION);
    // Past the door now: the connection's patience is counted from here.
    note_login_progress(*ch.desc);
}

void confirm_password(descriptor& d, std::string_view password)
{
    check_password(*d.ch, password, d.ch->pcdata->password, settle_password);
}

void take_race(descriptor& d, std::string_view line)
{
    character& ch = *d.ch;
    // The peeling works on a copy, so the whole line is still there for race_by_name. "help elf"
    // asks for "elf", and a bare "help" for "race help".
    if (std::string_view topic = line; peel_argument(topic) == "help") {
        do_help(ch, topic.empty() ? "race help" : topic);
        return queue_to_descriptor(d, RACE_QUESTION);
    }

    const int race = race_by_name(line);
    // Number 0 stands for no race found. A race that is not open gets the same answer as an
    // unknown one.
    if (race == 0 || !is_open_to(ch, race_table[race])) {
        queue_to_descriptor(d, "That is not a valid race.\n\r");
        return ask_race(d, "What is your race? (help for more information) ");
    }

    // The race is set first because pc_race_of reads it. The points stored below are the base
    // against which leave_creation_menu measures what was picked.
    ch.race = race;
    ch.perm_stat = pc_race_of(ch).stats;
    ch.pcdata->points = pc_race_of(ch).points;
    apply_player_race(ch);
    ask(d, "What is your sex (M/F)? ", CONN_CHOOSE_SEX);
}

void take_sex(descriptor& d, std::string_view line)
{
    // The first letter decides, in either case: "Female" and "f" are the same answer.
    const char answer = answer_letter(line);
    if (answer != 'm' && answer != 'f')
        return queue_to_descriptor(d, "That's not a sex.\n\rWhat IS your sex? ");

    d.ch->sex = d.ch->pcdata->true_sex = answer == 'm' ? SEX_MALE : SEX_FEMALE;
    ask_class(d);
}

void take_class(descriptor& d, std::string_view line)
{
    character& ch = *d.ch;
    const int char_class = class_by_name(line);
    // Here a negative number means not found and 0 is a real class, unlike with races.
    if (char_class < 0 || !is_open_to(ch, class_table[char_class]))
        return queue_to_descriptor(d, "That's not a class.\n\rWhat IS your class? ");

    ch.char_class = char_class;
    wiznet_broadcast("Newbie alert!  $N sighted.", &ch, nullptr, WIZNET_NEWBIES, {}, 0);
    report_site(ch, format_text("%s@%s new player.", ch.name, d.host));

    queue_to_descriptor(d, "\n\r");
    text_to_char("{WYou may be {Ggood{W, {wneutral{W, or {Revil{W.{x\n\r", ch);
    text_to_char(ALIGNMENT_QUESTION, ch);
    d.connected = CONN_CHOOSE_ALIGNMENT;
}

void take_alignment(descriptor& d, std::string_view line)
{
    character& ch = *d.ch;
    const char answer = answer_letter(line);
    if (answer != 'g' && answer != 'n' && answer != 'e') {
        text_to_char("That's not a valid alignment.\n\r", ch);
        return text_to_char(ALIGNMENT_QUESTION, ch);
    }

    // Good gives 750, evil -750 and neutral 0.
    ch.alignment = answer == 'g' ? STARTING_ALIGNMENT : answer == 'e' ? -STARTING_ALIGNMENT : 0;
    learn_basics(ch);

    queue_to_descriptor(d, "\n\rDo you wish to customize this character?\n\r"
                           "Customization takes time, but allows a wider range of skills and abilities.\n\r");
    text_to_char("{WCustomize {D({GY{W/{RN{D){W?{x ", ch);
    d.connected = CONN_ASK_CUSTOMIZE;
}

// An answer that is neither yes nor no leaves the state alone, so the question stays open.
void take_customize_answer(descriptor& d, std::string_view line)
{
    character& ch = *d.ch;
    queue_to_descriptor(d, "\n\r");
    if (answer_letter(line) == 'y') {
        // The menu is opened before its costs are listed.
        open_creation_menu(ch);
        do_help(ch, "group header");
        list_creation_costs(ch);
        queue_to_descriptor(d, "You already have the following skills:\n\r");
        do_skills(ch, "");
        do_help(ch, "menu choice");
        d.connected = CONN_CREATION_MENU;
    } else if (answer_letter(line) == 'n') {
        // Without customizing, the class's default group supplies the skills from which ask_weapon
        // makes its list.
        learn_skill_or_group(ch, class_of(ch).default_group, true);
        ask_weapon(d);
    } else {
        queue_to_descriptor(d, "Please answer (Y/N)? ");
    }
}

// Both refusals return with the state unchanged, so the player stays in the menu. The least total
// is the race's points plus BASE_CREATION_POINTS: for a race of 5 points, 5 more than that
// constant.
void leave_creation_menu(descriptor& d)
{
    character& ch = *d.ch;
    const int points = ch.pcdata->points;
    const int race_points = pc_race_of(ch).points;
    if (points == race_points)
        return text_to_char("You didn't pick anything.\n\r", ch);
    if (points < race_points + BASE_CREATION_POINTS)
        return format_to_char(ch, "You must take at least %d points of skills and groups",
                              race_points + BASE_CREATION_POINTS);

    format_to_char(ch, "Creation points: %d\n\r", points);
    // This reads ch.creation, so it has to come before the record is given back on the next line.
    format_to_char(ch, "Experience per level: %d\n\r", level_exp_cost(ch, ch.creation->creation_points));
    // The pointer is cleared before the record is recycled, so the character does not keep hold of
    // one that may be handed out again.
    recycle_creation_choices(*std::exchange(ch.creation, nullptr));
    ask_weapon(d);
}

void take_menu_line(descriptor& d, std::string_view line)
{
    character& ch = *d.ch;
    text_to_char("\n\r", ch);
    // When "done" is refused, the player sees the reason alone, without the menu help that follows
    // other lines.
    if (same_text(line, "done"))
        return leave_creation_menu(d);

    if (!parse_creation_choice(ch, line))
        text_to_char("Choices are: {Ylist{x,learned,premise,{Gadd{x,{Rdrop{x,info,{Bhelp{x, and {Wdone{x.\n\r", ch);
    do_help(ch, "menu choice");
}

void take_weapon(descriptor& d, std::string_view line)
{
    character& ch = *d.ch;
    queue_to_descriptor(d, "\n\r");
    const int weapon = weapon_by_name(line);
    // The weapon must be one whose skill is above 0 already; naming another from the table is
    // refused just like an unknown word.
    if (weapon < 0 || !is_open_to(ch, weapon_table[weapon])) {
        queue_to_descriptor(d, "That's not a valid selection. Choices are:\n\r");
        return list_weapons(ch);
    }

    ch.pcdata->learned[weapon_table[weapon].sn] = FIRST_WEAPON_PERCENT;
    clear_war_flags(ch);
    // This moves the state to CONN_READ_MOTD, which has no row in creation_steps, and so ends the
    // creation.
    show_motd(d);
}

// Joins a connection state to the function that takes the line typed in it. The function itself
// has to move the state on.
struct creation_step {
    connection_state state;
    void (*take_answer)(descriptor& d, std::string_view line);
};

// Steps are found by state, so the order of rows has no effect. A second row for the same state
// would not be reached.
constexpr creation_step creation_steps[] = {
    {CONN_NEW_PASSWORD, take_new_password},
    {CONN_CONFIRM_PASSWORD, confirm_password},
    {CONN_REMORT, [](descriptor& d, std::string_view) { begin_remort(d); }},
    {CONN_CHOOSE_RACE, take_race},
    {CONN_CHOOSE_SEX, take_sex},
    {CONN_CHOOSE_CLASS, take_class},
    {CONN_CHOOSE_ALIGNMENT, take_alignment},
    {CONN_ASK_CUSTOMIZE, take_customize_answer},
    {CONN_CREATION_MENU, take_menu_line},
    {CONN_CHOOSE_WEAPON, take_weapon},
};

} // namespace

// False means that the connection is not in a creation state and the line has not been used, so
// the caller still has to deal with it.
bool take_creation_answer(descriptor& d, std::string_view line)
{
    const creation_step* step = std::ranges::find(creation_steps, d.connected, &creation_step::state);
    if (step == std::end(creation_steps))
        return false;
    step->take_answer(d, line);
    return true;
}

// It asks for no password. As the step for CONN_REMORT it ignores what was typed; any line sets
// the process going.
void begin_remort(descriptor& d)
{
    queue_to_descriptor(d, "Now beginning the remorting process.\n\r\n\r");
    ask_race(d, RACE_QUESTION);
}

// The question and the state belong together: the next line typed goes to whatever handles the
// awaited state.
void ask(descriptor& d, std::string_view question, connection_state awaiting)
{
    queue_to_descriptor(d, question);
    d.connected = awaiting;
}

// An empty line gives '\0', which matches none of the letters tested for, so pressing return
// counts as a wrong answer and not as a default.
char answer_letter(std::string_view line)
{
    return line.empty() ? '\0' : to_lower(line.front());
}

void report_site(const character& ch, std::string_view line)
{
    log_line(line);
    // The line goes in as an argument and not as the format, so a percent sign in it is not read
    // as a code.
    wiznet_broadcast(act_format("%s", line), nullptr, nullptr, WIZNET_SITES, {}, effective_trust(ch));
}

void show_motd(descriptor& d)
{
    queue_to_descriptor(d, "\n\r");
    do_help(*d.ch, "motd");
    d.connected = CONN_READ_MOTD;
}
