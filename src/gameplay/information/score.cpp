#include "gameplay/information/score.hpp"

#include "core/core.hpp"
#include "gameplay/guilds/rosters.hpp"

namespace {

constexpr int RULE_WIDTH = 81;
constexpr int LEVEL_SEES_AFFECT_DETAILS = 20;
constexpr int LEVEL_SEES_ARMOR = 25;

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

constexpr std::string_view sky_names[] = {"cloudless", "cloudy", "rainy", "lit by flashes of lightning"};

constexpr std::string_view position_lines[] = {
    "You are DEAD!!\n\r",   "You are mortally wounded.\n\r", "You are incapacitated.\n\r",
    "You are stunned.\n\r", "You are sleeping.\n\r",         "You are resting.\n\r",
    "You are sitting.\n\r", "You are fighting.\n\r",         "You are standing.\n\r",
};

int64_t exp_to_level(const character& ch)
{
    return (ch.level + int64_t{1}) * level_exp_cost(ch, ch.pcdata->points) - ch.exp;
}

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
    return is_between(day, 5, 19) ? "th" : row_of(suffixes, day % 10);
}

void show_rule(const character& ch, std::string_view colour, char mark)
{
    format_to_char(ch, "%s%s{x\n\r", colour, std::string(RULE_WIDTH, mark));
}

void show_identity(const character& ch)
{
    constexpr int SECONDS_PER_HOUR = 3600;

    format_to_char(ch, "{xName: {W%s{x\t\t\t{xLevel: {W%d{x\t\t\t{xAge: {W%d (%d hours){x.\n\r", ch.name, ch.level,
                   char_age(ch), (ch.played + time_now - ch.logon_time) / SECONDS_PER_HOUR);
    if (is_in_guild(ch))
        format_to_char(ch, "{xClan: {W%s\t\t\t{xRank: {W%s%s\n\r", char_guild_name(ch), char_guild_rank_name(ch),
                       is_guild_leader(ch) ? "{D({WLeader{D){x" : empty_string);
    if (effective_trust(ch) != ch.level)
        format_to_char(ch, "You are trusted at level %d.\n\r", effective_trust(ch));

    const std::string_view sex = ch.sex == SEX_NEUTRAL ? "sexless" : ch.sex == SEX_MALE ? "male" : "female";
    format_to_char(ch, "{xRace: {W%s\t\t\t{xSex: {W%s\t\t\t{xClass: {W%s{x\n\r", race_of(ch).name, sex,
                   is_npc(ch) ? "mobile" : std::string_view{class_of(ch).name});
}

void show_resources(const character& ch)
{
    constexpr int COINS_PER_WEIGHT = 1000;
    constexpr int WEIGHT_PER_POUND = 10;

    format_to_char(ch, "{xHit Points: {G%ld{W/{G%ld\t\t{xMana: {G%d{W/{G%d\t\t{xMoves: {G%d{W/{G%d{x\n\r", ch.hp,
                   ch.max_hp, ch.mana, ch.max_mana, ch.move, ch.max_move);
    format_to_char(ch, "{xPracs: {W%d\t\t\t{xTrains: {W%d\t\t\t{xSkill Points: {W%ld{x\n\r", ch.practice, ch.train,
                   is_player(ch) ? ch.pcdata->skill_points : 0);

    const int64_t weight = int64_t{ch.carry_weight} + ch.silver / COINS_PER_WEIGHT + ch.gold / COINS_PER_WEIGHT;
    format_to_char(ch, "{xItems: {W%d/%d\t\t\t{xWeight: {W%ld/%d{x\n\r", ch.carry_number, carry_count_max(ch),
                   weight / WEIGHT_PER_POUND, carry_weight_max(ch) / WEIGHT_PER_POUND);

    const auto now = [&](int stat) { return effective_stat(ch, stat); };
    format_to_char(ch,
                   "{xStr: {W%d{D({W%d{D)\t{xInt: {W%d{D({W%d{D)\t{xWis: {W%d{D({W%d{D)\t{xDex: {W%d{D({W%d{D)\t"
                   "{xCon: {W%d{D({W%d{D){x\n\r",
                   ch.perm_stat[STAT_STR], now(STAT_STR), ch.perm_stat[STAT_INT], now(STAT_INT), ch.perm_stat[STAT_WIS],
                   now(STAT_WIS), ch.perm_stat[STAT_DEX], now(STAT_DEX), ch.perm_stat[STAT_CON], now(STAT_CON));
    format_to_char(ch, "{xExp: {W%d\t{yGold: {W%ld\t\t{wSilver: {W%ld\t{xBank: {W%ld{x\n\r", ch.exp, ch.gold, ch.silver,
                   ch.balance);
}

void show_player_progress(const character& ch)
{
    if (ch.level == LEVEL_HERO)
        format_to_char(ch, "{MHero's Exp: {W%ld{x\n\r", ch.pcdata->hero_exp);
    if (ch.quest_time_left > 0)
        format_to_char(ch, "{xQuest Points: {W%d\t\t{RQuest Time Left: {W%d{x\n\r", ch.quest_points,
                       ch.quest_time_left);
    else
        format_to_char(ch, "{xQuest Points: {W%d\t\t{xTill Next Quest: {W%d{x\n\r", ch.quest_points, ch.quest_next);
    if (ch.level < LEVEL_HERO)
        format_to_char(ch, "{xExp to level:{W %d{x\n\r", exp_to_level(ch));
}

void show_condition(const character& ch)
{
    constexpr int SOBER_LIMIT = 10;

    format_to_char(ch, "Wimpy set to {W%d{x hit points.\n\r", ch.wimpy);
    if (is_player(ch)) {
        if (ch.pcdata->condition[CONDITION_DRUNK] > SOBER_LIMIT)
            text_to_char("You are drunk.\n\r", ch);
        if (ch.pcdata->condition[CONDITION_THIRST] == 0)
            text_to_char("You are thirsty.\n\r", ch);
        if (ch.pcdata->condition[CONDITION_HUNGER] == 0)
            text_to_char("You are hungry.\n\r", ch);
    }
    if (has_row(position_lines, ch.position))
        text_to_char(position_lines[ch.position], ch);
}

void show_armor(const character& ch)
{
    const int64_t bonus = is_awake(ch) ? dex_bonus[effective_stat(ch, STAT_DEX)] : 0;
    format_to_char(ch, "{x(AC) {xPierce: {W%d  {xBash: {W%d  {xSlash: {W%d  {xExotic: {W%d{x\n\r",
                   ch.armor[ARMOR_PIERCE] + bonus, ch.armor[ARMOR_BASH] + bonus, ch.armor[ARMOR_SLASH] + bonus,
                   ch.armor[ARMOR_EXOTIC] + bonus);
}

void show_staff_powers(const character& ch)
{
    format_to_char(ch, "Holy Light: %s", ch.act.has(PLR_HOLYLIGHT) ? "{Won{x" : "{Woff{x");
    if (ch.invis_level != 0)
        format_to_char(ch, "  Invisible: level {W%d{x", ch.invis_level);
    if (ch.incog_level != 0)
        format_to_char(ch, "  Incognito: level {W%d{x", ch.incog_level);
    text_to_char("\n\r", ch);
}

void show_prowess(const character& ch)
{
    const str_bonus_entry& strength = str_bonus_of(ch);
    format_to_char(ch, "{xHitroll: {W%d  {xDamroll: {W%d{x.\n\r", int64_t{ch.hitroll} + strength.tohit,
                   int64_t{ch.damroll} + strength.todam);
    if (is_player(ch))
        format_to_char(ch, "{xArena Record: {W%d-%d\t\t{xHonor Circle Record {W%d-%d{x\n\r", ch.pcdata->arena_wins,
                       ch.pcdata->arena_losses, ch.pcdata->hc_wins, ch.pcdata->hc_losses);
}

void show_resistances(const character& ch)
{
    show_rule(ch, "{w", '+');
    text_to_char("{WResistances:{x\n\r", ch);
    format_to_char(ch, "{CCold\t{W%2d\t{WHoly\t{W%2d\t{bBash\t{W%2d\t{CMagic\t{W%2d\t{cSound\t{W%2d{x\n\r",
                   ch.vres_cold, ch.vres_holy, ch.vres_bash, ch.vres_magic, ch.vres_sound);
    format_to_char(ch, "{RFire\t{W%2d\t{YLtning\t{W%2d\t{gPoison\t{W%2d\t{RWeapon\t{W%2d{x\n\r", ch.vres_fire,
                   ch.vres_lightning, ch.vres_poison, ch.vres_weapon);
    format_to_char(ch, "{GAcid\t{W%2d\t{mPierce\t{W%2d\t{rEnergy\t{W%2d\t{MMental\t{W%2d{x\n\r", ch.vres_acid,
                   ch.vres_pierce, ch.vres_energy, ch.vres_mental);
    format_to_char(ch, "{DNeg\t{W%2d\t{cSlash\t{W%2d\t{yDisease\t{W%2d\t{YLight\t{W%2d{x\n\r", ch.vres_negative,
                   ch.vres_slash, ch.vres_disease, ch.vres_light);
    show_rule(ch, "{w", '+');
}

void show_affect_details(const character& ch, const affect& aff)
{
    format_to_char(ch, "{W: {wmodifies {W%s {gby {W%d{x ", affect_location_name(aff.location), aff.modifier);
    if (aff.duration == -1)
        text_to_char("permanently", ch);
    else
        format_to_char(ch, "{gfor {W%d hours{x", aff.duration);
}

} // namespace

void do_score(character& ch, std::string_view)
{
    show_rule(ch, "{b", '-');
    show_identity(ch);
    show_resources(ch);
    if (is_player(ch))
        show_player_progress(ch);
    show_condition(ch);
    if (ch.level >= LEVEL_SEES_ARMOR)
        show_armor(ch);
    if (is_immortal(ch))
        show_staff_powers(ch);
    show_prowess(ch);
    show_resistances(ch);
    format_to_char(ch, "Alignment: {W%d{x.  You are %s", ch.alignment, alignment_word(ch.alignment));
    if (ch.comm.has(COMM_SHOW_AFFECTS))
        do_affects(ch, "");
    show_rule(ch, "{b", '-');
}

void do_worth(character& ch, std::string_view)
{
    if (is_npc(ch))
        return format_to_char(ch, "You have %ld gold and %ld silver.\n\r", ch.gold, ch.silver);

    format_to_char(ch, "You have %ld gold, %ld silver, and %d experience (%d exp to level).\n\r", ch.gold, ch.silver,
                   ch.exp, exp_to_level(ch));
}

void do_affects(character& ch, std::string_view)
{
    constexpr int NAME_COLUMN_WIDTH = 22;

    if (ch.affected.empty())
        return text_to_char("You are not affected by any spells.\n\r", ch);

    text_to_char("You are affected by the following spells:\n\r", ch);
    const bool detailed = ch.level >= LEVEL_SEES_AFFECT_DETAILS;
    for (const affect& aff : ch.affected) {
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
    const int day = game_time.day + 1;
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

    format_to_char(ch, "The sky is %s and %s.\n\r", row_of(sky_names, weather_state.sky),
                   weather_state.pressure_trend >= 0 ? "a warm southerly breeze blows" : "a cold northern gust blows");
}
