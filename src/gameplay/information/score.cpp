/*
 * Writes the score sheet, both for its owner and for staff reading another character, and answers
 * the smaller commands on wealth, affects, time and weather. show_sheet sends the blocks of the
 * sheet in a fixed order, and a sheet_style supplies the wording, colours and limits that differ
 * between the two readers. It leaves the closing rule to its callers, which lets do_score put the
 * affects inside the frame. The line formats are constants prepared at build time, and their
 * arguments must be passed in the order of their labels.
 */
#include "gameplay/information/score.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "gameplay/objects/handling.hpp"

namespace {

// Counts only the drawn marks; the colour code before them and the reset and line end after them
// come on top.
constexpr int RULE_WIDTH = 81;
// Below this level the affects command gives just the name of each spell.
constexpr int LEVEL_SEES_AFFECT_DETAILS = 20;
// Measured against the level of the character described, not that of the reader.
constexpr int LEVEL_SEES_ARMOR = 25;

// Picked by the day modulo the size of the table, so adding or removing a name shifts the name of
// nearly every day.
constexpr std::string_view day_names[] = {"the Moon", "the Bull",       "Deception", "Thunder",
                                          "Freedom",  "the Great Gods", "the Sun"};

constexpr std::string_view month_names[] = {
    "Winter",
    "the Winter Wolf",
    "the Frost Giant",
    "the Old Forces",
    "the Grand Struggle",
    "the Spring",
    "Nature",
    "Futility",
    "the Dragon",
    "the Sun",
    "the Heat",
    "the Battle",
    "the Dark Shades",
    "the Shadows",
    "the Long Shadows",
    "the Ancient Darkness",
    "the Great Evil",
};

// The order must follow the values of the weather's sky state, which is used as the row number.
constexpr std::string_view sky_names[] = {"cloudless", "cloudy", "rainy", "lit by flashes of lightning"};

// The order must follow the position values. Each entry brings its own closing punctuation, as the
// line format adds none.
constexpr std::string_view position_words[] = {"DEAD!!",   "mortally wounded.", "incapacitated.",
                                               "stunned.", "sleeping.",         "resting.",
                                               "sitting.", "fighting.",         "standing."};

// A line of marks across the sheet in one colour, from a colour code such as "{b" and the character drawn.
template <std::size_t CodeSize>
consteval auto sheet_rule(const char (&colour_code)[CodeSize], char mark)
{
    constexpr std::string_view END = "{x\n\r";
    // The array size of a literal counts its terminating null, hence the minus one. For "{b" that
    // gives 2 + 81 + 4 = 87 characters.
    constexpr std::size_t SIZE = CodeSize - 1 + RULE_WIDTH + END.size();
    std::array<char, SIZE> text{};
    // The marks fill the whole text first, then the colour code and the ending overwrite the two
    // ends, leaving exactly RULE_WIDTH marks between them.
    text.fill(mark);
    std::ranges::copy_n(colour_code, CodeSize - 1, text.begin());
    std::ranges::copy(END, text.end() - END.size());
    return expanded_format<SIZE>{std::string_view{text.data(), text.size()}};
}

constexpr auto OWN_FRAME = sheet_rule("{b", '-');
constexpr auto OWN_RESISTANCE_RULE = sheet_rule("{w", '+');
constexpr auto REMOTE_FRAME = sheet_rule("{G", '-');
constexpr auto REMOTE_RESISTANCE_RULE = sheet_rule("{G", '+');

// The sheet's lines, expanded for either setting of colour as the program is built: it is read often, and its
// figures are all that differ from one reading to the next.
constexpr auto IDENTITY = expand_format<std::string_view, int, int, int>(
    "{xName: {W%s{x\t\t\t{xLevel: {W%d{x\t\t\t{xAge: {W%d (%d hours){x.\n\r");
// The last string is the mark of a guild leader, and is empty for other members.
constexpr auto GUILD =
    expand_format<std::string_view, std::string_view, std::string_view>("{xClan: {W%s\t\t\t{xRank: {W%s%s\n\r");
constexpr auto OWN_TRUST = expand_format<int>("You are trusted at level %d.\n\r");
constexpr auto REMOTE_TRUST = expand_format<std::string_view, int>("{x%s is trusted at level {W%d{x.\n\r");
constexpr auto NATURE = expand_format<std::string_view, std::string_view, std::string_view>(
    "{xRace: {W%s\t\t\t{xSex: {W%s\t\t\t{xClass: {W%s{x\n\r");
constexpr auto POINTS = expand_format<int, int, int, int, int, int>(
    "{xHit Points: {G%ld{W/{G%ld\t\t{xMana: {G%d{W/{G%d\t\t{xMoves: {G%d{W/{G%d{x\n\r");
constexpr auto TRAINING =
    expand_format<int, int, int>("{xPracs: {W%d\t\t\t{xTrains: {W%d\t\t\t{xSkill Points: {W%ld{x\n\r");
constexpr auto BURDEN = expand_format<int, int, int, int>("{xItems: {W%d/%d\t\t\t{xWeight: {W%ld/%d{x\n\r");
// Each stat is a pair: the permanent value, then the current one in brackets, as in 18(20).
constexpr auto STATS = expand_format<int, int, int, int, int, int, int, int, int, int>(
    "{xStr: {W%d{D({W%d{D)\t{xInt: {W%d{D({W%d{D)\t{xWis: {W%d{D({W%d{D)\t{xDex: {W%d{D({W%d{D)\t"
    "{xCon: {W%d{D({W%d{D){x\n\r");
constexpr auto WEALTH =
    expand_format<int, int, int, int>("{xExp: {W%d\t{yGold: {W%ld\t\t{wSilver: {W%ld\t{xBank: {W%ld{x\n\r");
constexpr auto NEXT_QUEST = expand_format<int, int>("{xQuest Points: {W%d\t\t{xTill Next Quest: {W%d{x\n\r");
constexpr auto EXP_TO_LEVEL = expand_format<int>("{xExp to level:{W %d{x\n\r");
constexpr auto WIMPY = expand_format<int>("Wimpy set to {W%d{x hit points.\n\r");
// These condition lines begin with the style's subject, so the same format reads "You are drunk."
// or "They are drunk."
constexpr auto DRUNK = expand_format<std::string_view>("%s drunk.\n\r");
constexpr auto THIRSTY = expand_format<std::string_view>("%s thirsty.\n\r");
constexpr auto HUNGRY = expand_format<std::string_view>("%s hungry.\n\r");
constexpr auto SUBJECT_IS = expand_format<std::string_view, std::string_view>("%s %s\n\r");
constexpr auto ARMOR =
    expand_format<int, int, int, int>("{x(AC) {xPierce: {W%d  {xBash: {W%d  {xSlash: {W%d  {xExotic: {W%d{x\n\r");
// This and the next two formats have no line end, because they are pieces of one line that
// LINE_END closes.
constexpr auto HOLY_LIGHT = expand_format<std::string_view>("Holy Light: %s");
constexpr auto INVISIBLE = expand_format<int>("  Invisible: level {W%d{x");
constexpr auto INCOGNITO = expand_format<int>("  Incognito: level {W%d{x");
constexpr auto LINE_END = expand_format<>("\n\r");
constexpr auto ROLLS = expand_format<int, int>("{xHitroll: {W%d  {xDamroll: {W%d{x.\n\r");
constexpr auto RECORDS =
    expand_format<int, int, int, int>("{xArena Record: {W%d-%d\t\t{xHonor Circle Record {W%d-%d{x\n\r");
constexpr auto RESISTANCES_TITLE = expand_format<>("{WResistances:{x\n\r");
// The first string of each resistance row is the style's indent: nothing on one's own sheet, a tab
// on the remote one.
constexpr auto RESISTANCES_1 = expand_format<std::string_view, int, int, int, int, int>(
    "%s{CCold\t{W%2d\t{WHoly\t{W%2d\t{bBash\t{W%2d\t{CMagic\t{W%2d\t{cSound\t{W%2d{x\n\r");
constexpr auto RESISTANCES_2 = expand_format<std::string_view, int, int, int, int>(
    "%s{RFire\t{W%2d\t{YLtning\t{W%2d\t{gPoison\t{W%2d\t{RWeapon\t{W%2d{x\n\r");
constexpr auto RESISTANCES_3 = expand_format<std::string_view, int, int, int, int>(
    "%s{GAcid\t{W%2d\t{mPierce\t{W%2d\t{rEnergy\t{W%2d\t{MMental\t{W%2d{x\n\r");
constexpr auto RESISTANCES_4 = expand_format<std::string_view, int, int, int, int>(
    "%s{DNeg\t{W%2d\t{cSlash\t{W%2d\t{yDisease\t{W%2d\t{YLight\t{W%2d{x\n\r");
// Ends without a line break because the alignment word brings its own.
constexpr auto ALIGNMENT = expand_format<int, std::string_view, std::string_view>("Alignment: {W%d{x.  %s %s");

// The ways in which one's own score sheet and the one that staff read of another differ.
struct sheet_style {
    std::string_view subject_is;
    expanded_format_for<> frame;
    expanded_format_for<> resistance_rule;
    std::string_view resistance_indent;
    // Together with LEVEL_HERO as the lower bound, this sets the range of levels for which hero
    // experience is shown.
    int last_level_with_hero_exp;
    expanded_format_for<int> hero_exp;
    expanded_format_for<int, int> running_quest;
};

constexpr auto OWN_HERO_EXP = expand_format<int>("{MHero's Exp: {W%ld{x\n\r");
constexpr auto OWN_RUNNING_QUEST = expand_format<int, int>("{xQuest Points: {W%d\t\t{RQuest Time Left: {W%d{x\n\r");
constexpr auto REMOTE_HERO_EXP = expand_format<int>("{xHero's Exp: {W%ld{x\n\r");
constexpr auto REMOTE_RUNNING_QUEST = expand_format<int, int>("{xQuest Points: {W%d\t\t{xQuest Time Left: {W%d{x\n\r");

// The upper bound equals the lower one here, so players see their hero experience at LEVEL_HERO
// itself and at no other level.
constexpr sheet_style OWN_SHEET{"You are",  OWN_FRAME,    OWN_RESISTANCE_RULE, "",
                                LEVEL_HERO, OWN_HERO_EXP, OWN_RUNNING_QUEST};

// INT_MAX removes the upper bound, so the remote sheet shows hero experience at LEVEL_HERO and all
// levels above.
constexpr sheet_style REMOTE_SHEET{"They are", REMOTE_FRAME,    REMOTE_RESISTANCE_RULE, "\t",
                                   INT_MAX,    REMOTE_HERO_EXP, REMOTE_RUNNING_QUEST};

// The next level is reached at the level after this one times the cost per level. At level 10,
// with a cost of 1000 and 10,400 experience, 11 * 1000 - 10,400 leaves 600. It reads the player
// data, so the character must not be a mobile.
int64_t exp_to_level(const character& ch)
{
    // The 64-bit one widens the product, which could otherwise overflow an int at high levels or
    // costs.
    return (ch.level + int64_t{1}) * level_exp_cost(ch, ch.pcdata->points) - ch.exp;
}

// The limits run downwards and are exclusive, and the first one exceeded decides. An alignment of
// 350 is not above 350 and so is kind, 0 is neutral, and -900 exceeds none of them and is satanic.
std::string_view alignment_word(int alignment)
{
    constexpr struct {
        int above;
        std::string_view word;
    } grades[] = {
        {900, "angelic.\n\r"},  {700, "saintly.\n\r"}, {350, "good.\n\r"},  {100, "kind.\n\r"},
        {-100, "neutral.\n\r"}, {-350, "mean.\n\r"},   {-700, "evil.\n\r"}, {-900, "demonic.\n\r"},
    };

    for (const auto& grade : grades)
        if (alignment > grade.above)
            return grade.word;
    return "satanic.\n\r";
}

std::string_view ordinal_suffix(int day)
{
    constexpr std::string_view suffixes[] = {"th", "st", "nd", "rd"};
    // The range catches 11 to 13, which take "th" despite their last digits: 12 gives 12th but 22
    // gives 22nd. Outside it the last digit picks the row, and for digits past the table the
    // answer is row_of's.
    return is_between(day, 5, 19) ? "th" : row_of(suffixes, day % 10);
}

void show_identity(const character& ch, const character& reader)
{
    format_to_char(reader, IDENTITY, ch.name, ch.level, char_age(ch), hours_played(ch));
    if (is_in_guild(ch))
        format_to_char(reader, GUILD, char_guild_name(ch), char_guild_rank_name(ch),
                       is_guild_leader(ch) ? "{D({WLeader{D){x" : empty_string);
    // Trust appears only where it differs from the level. The wording depends on whether reader
    // and subject are the same record, not on the sheet's style.
    if (const int trust = effective_trust(ch); trust != ch.level && &reader == &ch)
        format_to_char(reader, OWN_TRUST, trust);
    else if (trust != ch.level)
        format_to_char(reader, REMOTE_TRUST, ch.name, trust);

    const std::string_view sex = ch.sex == SEX_NEUTRAL ? "sexless" : ch.sex == SEX_MALE ? "male" : "female";
    // A mobile is named as such without asking for its class. The explicit string_view gives both
    // branches of the choice one type.
    format_to_char(reader, NATURE, race_of(ch).name, sex, is_npc(ch) ? "mobile" : std::string_view{class_of(ch).name});
}

void show_resources(const character& ch, const character& reader)
{
    format_to_char(reader, POINTS, ch.hp, ch.max_hp, ch.mana, ch.max_mana, ch.move, ch.max_move);
    // Mobiles have no player data to read, so their skill points are shown as 0.
    format_to_char(reader, TRAINING, ch.practice, ch.train, is_player(ch) ? ch.pcdata->skill_points : 0);
    // The weight limit is held in tenths of a pound and is divided here to match pounds_carried,
    // which has already made that conversion.
    format_to_char(reader, BURDEN, ch.carry_number, carry_count_max(ch), pounds_carried(ch),
                   carry_weight_max(ch) / TENTHS_PER_POUND);

    const auto now = [&](int stat) { return effective_stat(ch, stat); };
    format_to_char(reader, STATS, ch.perm_stat[STAT_STR], now(STAT_STR), ch.perm_stat[STAT_INT], now(STAT_INT),
                   ch.perm_stat[STAT_WIS], now(STAT_WIS), ch.perm_stat[STAT_DEX], now(STAT_DEX), ch.perm_stat[STAT_CON],
                   now(STAT_CON));
    format_to_char(reader, WEALTH, ch.exp, ch.gold, ch.silver, ch.balance);
}

// Reads the player data without a check, so callers must rule out mobiles first, as show_sheet
// does.
void show_player_progress(const character& ch, const character& reader, const sheet_style& style)
{
    if (is_between(ch.level, LEVEL_HERO, style.last_level_with_hero_exp))
        format_to_char(reader, style.hero_exp, ch.pcdata->hero_exp);
    // A running quest shows the time left for it; otherwise the same place tells how long until
    // the next one.
    if (ch.quest_time_left > 0)
        format_to_char(reader, style.running_quest, ch.quest_points, ch.quest_time_left);
    else
        format_to_char(reader, NEXT_QUEST, ch.quest_points, ch.quest_next);
    if (ch.level < LEVEL_HERO)
        format_to_char(reader, EXP_TO_LEVEL, exp_to_level(ch));
}

// For a mobile only the wimpy setting and the position are shown, since drink, thirst and hunger
// are kept in player data.
void show_condition(const character& ch, const character& reader, const sheet_style& style)
{
    constexpr int SOBER_LIMIT = 10;

    format_to_char(reader, WIMPY, ch.wimpy);
    if (is_player(ch)) {
        // The limit itself still counts as sober: 10 prints nothing, 11 prints the line.
        if (ch.pcdata->condition[CONDITION_DRUNK] > SOBER_LIMIT)
            format_to_char(reader, DRUNK, style.subject_is);
        if (ch.pcdata->condition[CONDITION_THIRST] == 0)
            format_to_char(reader, THIRSTY, style.subject_is);
        if (ch.pcdata->condition[CONDITION_HUNGER] == 0)
            format_to_char(reader, HUNGRY, style.subject_is);
    }
    // A position outside the table drops the line rather than reading past the end of the array.
    if (has_row(position_words, ch.position))
        format_to_char(reader, SUBJECT_IS, style.subject_is, position_words[ch.position]);
}

void show_armor(const character& ch, const character& reader)
{
    format_to_char(reader, ARMOR, armor_with_agility(ch, ARMOR_PIERCE), armor_with_agility(ch, ARMOR_BASH),
                   armor_with_agility(ch, ARMOR_SLASH), armor_with_agility(ch, ARMOR_EXOTIC));
}

void show_staff_powers(const character& ch, const character& reader)
{
    format_to_char(reader, HOLY_LIGHT, ch.act.has(PLR_HOLYLIGHT) ? "{Won{x" : "{Woff{x");
    if (ch.invis_level != 0)
        format_to_char(reader, INVISIBLE, ch.invis_level);
    if (ch.incog_level != 0)
        format_to_char(reader, INCOGNITO, ch.incog_level);
    // Needed even when neither level is set, as the holy light text has left the line open.
    format_to_char(reader, LINE_END);
}

void show_prowess(const character& ch, const character& reader)
{
    const str_bonus_entry& strength = str_bonus_of(ch);
    // The strength bonus is added to the character's own rolls, in 64 bits so that extreme values
    // cannot overflow. A hitroll of 20 with a bonus of 3 shows as 23.
    format_to_char(reader, ROLLS, int64_t{ch.hitroll} + strength.tohit, int64_t{ch.damroll} + strength.todam);
    if (is_player(ch))
        format_to_char(reader, RECORDS, ch.pcdata->arena_wins, ch.pcdata->arena_losses, ch.pcdata->hc_wins,
                       ch.pcdata->hc_losses);
}

void show_resistances(const character& ch, const character& reader, const sheet_style& style)
{
    format_to_char(reader, style.resistance_rule);
    format_to_char(reader, RESISTANCES_TITLE);
    // The labels are fixed in the formats, so swapping two arguments here would print a value
    // under the wrong name without any error from the compiler.
    format_to_char(reader, RESISTANCES_1, style.resistance_indent, ch.vres_cold, ch.vres_holy, ch.vres_bash,
                   ch.vres_magic, ch.vres_sound);
    format_to_char(reader, RESISTANCES_2, style.resistance_indent, ch.vres_fire, ch.vres_lightning, ch.vres_poison,
                   ch.vres_weapon);
    format_to_char(reader, RESISTANCES_3, style.resistance_indent, ch.vres_acid, ch.vres_pierce, ch.vres_energy,
                   ch.vres_mental);
    format_to_char(reader, RESISTANCES_4, style.resistance_indent, ch.vres_negative, ch.vres_slash, ch.vres_disease,
                   ch.vres_light);
    format_to_char(reader, style.resistance_rule);
}

// The sheet reads figures from most of the character's record and from several parts of its player data, which the
// commands of everyone else have pushed out of the caches. Read one by one between the lines being written, each
// would be waited for in turn; asked for all at once, the waits overlap. Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void ask_for_figures(const character& ch)
{
    prefetch_record(ch);
    // Mobiles have no player data, so for them only the main record is requested. These are hints
    // to the processor and do not change what the sheet says.
    if (const pcdata* player = ch.pcdata)
        prefetch_fields(player->condition, player->points, player->arena_wins, player->hc_losses, player->hero_exp,
                        player->skill_points);
}

// All but the closing rule.
void show_sheet(const character& ch, const character& reader, const sheet_style& style)
{
    // Comes before the first line is written, so that the memory can arrive while the early blocks
    // are being formatted.
    ask_for_figures(ch);
    format_to_char(reader, style.frame);
    show_identity(ch, reader);
    show_resources(ch, reader);
    if (is_player(ch))
        show_player_progress(ch, reader, style);
    show_condition(ch, reader, style);
    // This block and the next depend on the character described, so staff reading a low-level
    // character see no armor line either.
    if (ch.level >= LEVEL_SEES_ARMOR)
        show_armor(ch, reader);
    if (is_immortal(ch))
        show_staff_powers(ch, reader);
    show_prowess(ch, reader);
    show_resistances(ch, reader, style);
    format_to_char(reader, ALIGNMENT, ch.alignment, style.subject_is, alignment_word(ch.alignment));
}

// The line is left open for do_affects to end, because less detailed lines need the same ending.
void show_affect_details(const character& ch, const affect& aff)
{
    format_to_char(ch, "{W: {wmodifies {W%s {gby {W%d{x ", affect_location_name(aff.location), aff.modifier);
    // A duration of -1 marks an affect that does not run out; other values are printed as hours.
    if (aff.duration == -1)
        text_to_char("permanently", ch);
    else
        format_to_char(ch, "{gfor {W%d hours{x", aff.duration);
}

} // namespace

int64_t hours_played(const character& ch)
{
    constexpr int SECONDS_PER_HOUR = 3600;
    // Adds the present session to the time stored from earlier ones, in seconds, and drops the
    // part of an hour. With 7000 seconds stored and a login 500 seconds ago, 7500 / 3600 gives 2.
    return (ch.played + time_now - ch.logon_time) / SECONDS_PER_HOUR;
}

int64_t pounds_carried(const character& ch)
{
    return weight_with_coins(ch) / TENTHS_PER_POUND;
}

// The dexterity bonus counts only while the character is awake; asleep, the bare armor value is
// returned. The type is used directly as an index, so it must be one of the armor constants.
int64_t armor_with_agility(const character& ch, int armor_type)
{
    return int64_t{ch.armor[armor_type]} + (is_awake(ch) ? dex_bonus[effective_stat(ch, STAT_DEX)] : 0);
}

void show_score_remotely(const character& ch, const character& reader)
{
    show_sheet(ch, reader, REMOTE_SHEET);
    format_to_char(reader, REMOTE_SHEET.frame);
}

void do_score(character& ch, std::string_view)
{
    show_sheet(ch, ch, OWN_SHEET);
    // Sits between the sheet and its closing rule so that the affects appear inside the frame.
    if (ch.comm.has(COMM_SHOW_AFFECTS))
        do_affects(ch, "");
    format_to_char(ch, OWN_SHEET.frame);
}

void do_worth(character& ch, std::string_view)
{
    // Mobiles must leave here, because exp_to_level reads player data that they lack.
    if (is_npc(ch))
        return format_to_char(ch, "You have %ld gold and %ld silver.\n\r", ch.gold, ch.silver);

    format_to_char(ch, "You have %ld gold, %ld silver, and %d experience (%d exp to level).\n\r", ch.gold, ch.silver,
                   ch.exp, exp_to_level(ch));
}

void do_affects(character& ch, std::string_view)
{
    // The width of "Spell: " plus the 15 columns of the name, 7 + 15 = 22. Colour codes take no
    // room on screen, so further details of a spell line up under the first.
    constexpr int NAME_COLUMN_WIDTH = 22;

    if (ch.affected.empty())
        return text_to_char("You are not affected by any spells.\n\r", ch);

    text_to_char("You are affected by the following spells:\n\r", ch);
    const bool detailed = ch.level >= LEVEL_SEES_AFFECT_DETAILS;
    for (const affect& aff : ch.affected) {
        // Only the neighbour just before is compared, so affects of one spell share a heading when
        // they stand next to each other. A spell with two adjacent affects takes two lines for a
        // detailed reader and one for others.
        const affect* previous = ch.affected.before(aff);
        if (!previous || previous->sn != aff.sn)
            format_to_char(ch, "{YSpell: {g%-15s", skill_name_or(aff.sn, "none"));
        else if (detailed)
            text_to_char(std::string(NAME_COLUMN_WIDTH, ' '), ch);
        else
            continue;

        if (detailed)
            show_affect_details(ch, aff);
        text_to_char("\n\r", ch);
    }
}

void do_time(character& ch, std::string_view)
{
    // The stored day counts from zero. The raised number serves the date, its suffix and the name
    // of the day alike, so day 7 wraps round to the first name.
    const int day = game_time.day + 1;
    // Turns a 24-hour count into a clock face: 0 and 12 both show as 12, and 13 shows as 1.
    // Morning or afternoon is decided from the unconverted hour.
    const int clock_hour = game_time.hour % 12 == 0 ? 12 : game_time.hour % 12;
    format_to_char(ch, "It is %d o'clock %s, Day of %s, %d%s the Month of %s.\n\r", clock_hour,
                   game_time.hour < 12 ? "am" : "pm", day_names[day % std::ssize(day_names)], day, ordinal_suffix(day),
                   row_of(month_names, game_time.month));
    format_to_char(ch, "VESK started up at %s\n\rThe system time is %s.\n\r", boot_time_text,
                   calendar_text(time_now) + '\n');
}

void do_weather(character& ch, std::string_view)
{
    if (ch.in_room->room_flags.has(ROOM_INDOORS))
        return text_to_char("You can't see the weather indoors.\n\r", ch);

    // A steady pressure, with a trend of 0, counts as the warm breeze.
    format_to_char(ch, "The sky is %s and %s.\n\r", row_of(sky_names, weather_state.sky),
                   weather_state.pressure_trend >= 0 ? "a warm southerly breeze blows" : "a cold northern gust blows");
}
