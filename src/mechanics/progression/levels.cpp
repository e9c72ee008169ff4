/*
 * Turns a player's experience into levels. add_experience changes the total and calls raise_level
 * for each threshold that it reaches; raise_level retitles the character, announces the level,
 * applies the rolled gains and saves. Level, experience and current points live in the character,
 * while the permanent points and the title live in its pcdata, so the gains and the title need a
 * player.
 */
#include "mechanics/progression/levels.hpp"

#include "core/core.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "gameplay/talk/broadcasts.hpp"

namespace {

struct title_entry {
    std::string_view male;
    // An entry with one name uses it for both forms, since members are initialized in order and
    // this default reads the one before it.
    std::string_view female = male;
};

// The position of a level here is its column in title_table, so a rank added or moved here needs
// the same change in every row there.
constexpr std::array TITLE_LEVELS{1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, LEVEL_HERO};

// Rows are indexed by char_class and must stay in the order of the class numbers.
constexpr title_entry title_table[CLASS_COUNT][TITLE_LEVELS.size()] = {
    // mage
    {{"Apprentice of Magic"},
     {"Scholar of Magic"},
     {"Enchanter", "Enchantress"},
     {"Magician", "Witch"},
     {"Warlock", "War Witch"},
     {"Sorcerer", "Sorceress"},
     {"Great Sorcerer", "Great Sorceress"},
     {"Golem Maker"},
     {"Demon Summoner"},
     {"Dragon Charmer"},
     {"Mage Hero", "Mage Heroine"},
     {"Avatar of Magic"}},
    // cleric
    {{"Man", "Woman"},
     {"Acolyte"},
     {"Deacon", "Deaconess"},
     {"Priest", "Priestess"},
     {"Expositor", "Expositress"},
     {"Bishop"},
     {"Arch Bishop", "Arch Lady of the Church"},
     {"Patriarch", "Matriarch"},
     {"Great Patriarch", "Great Matriarch"},
     {"Demon Killer"},
     {"Holy Hero", "Holy Heroine"},
     {"Holy Avatar"}},
    // thief
    {{"Man", "Woman"},
     {"Footpad"},
     {"Filcher", "Filcheress"},
     {"Robber"},
     {"Killer", "Murderess"},
     {"Cut-Throat"},
     {"Master Spy"},
     {"Assassin"},
     {"Crime Lord", "Crime Mistress"},
     {"Godfather", "Godmother"},
     {"Assassin Hero", "Assassin Heroine"},
     {"Angel of Death"}},
    // warrior
    {{"Man", "Woman"},
     {"Swordpupil"},
     {"Soldier"},
     {"Veteran"},
     {"Hero", "Heroine"},
     {"Dragoon", "Lady Dragoon"},
     {"Cavalier", "Lady Cavalier"},
     {"Paladin"},
     {"Demon Slayer"},
     {"Dragon Slayer"},
     {"Knight Hero", "Knight Heroine"},
     {"Angel of War"}},
    // legionare
    {{"Man", "Woman"},
     {"Private"},
     {"Decurion"},
     {"Centurion"},
     {"Tribune"},
     {"Primus"},
     {"Consul"},
     {"Praetorian"},
     {"Legate"},
     {"General"},
     {"Imperator"},
     {"Emperor", "Emperess"}},
    // draconian
    {{"Man", "Woman"},
     {"Lizard"},
     {"Basilisk"},
     {"Fledgling Dragon"},
     {"Adept of the Blue Dragon"},
     {"Adept of the Green Dragon"},
     {"Adept of the Yellow Dragon"},
     {"Adept of the Red Dragon"},
     {"Adept of the Black Dragon"},
     {"Keeper of the Flame"},
     {"Dragon Lord", "Dragon Lady"},
     {"Dragon Master", "Dragon Mistress"}},
    // sensei
    {{"Man", "Woman"},
     {"Grasshopper"},
     {"White Belt"},
     {"Yellow Belt"},
     {"Green Belt"},
     {"Blue Belt"},
     {"Brown Belt"},
     {"Red Belt"},
     {"Black Belt"},
     {"Samurai"},
     {"Shogun"},
     {"Kung Fu Master", "Kung Fu Mistress"}},
    // zealot
    {{"Man", "Woman"},
     {"Fanatic"},
     {"Maniac"},
     {"Lunatic"},
     {"Devotee"},
     {"Votary"},
     {"Visionary"},
     {"Prophet"},
     {"Self-Appointed Messenger"},
     {"Diviner"},
     {"Archangel"},
     {"Messiah"}},
    // taomaster
    {{"Man", "Woman"},
     {"Neophyte"},
     {"Sycophant"},
     {"Apprentice Magi"},
     {"Apprentice Spellweaver"},
     {"Spellweaver"},
     {"Magi"},
     {"Arbiter of the Elements"},
     {"Mindmaster", "Mindmistress"},
     {"Mindmelder"},
     {"Mindflayer"},
     {"Psychic Apocolypse"}},
    // dagashi
    {{"Man", "Woman"},
     {"Shadow Walker"},
     {"Shadowdancer"},
     {"Soul Piercer"},
     {"Torn Soul"},
     {"Slayer", "Slayeress"},
     {"Shadowblade"},
     {"Herald of Death"},
     {"Ripper"},
     {"Blademaster"},
     {"Hidden Death"},
     {"Invisible One"}},
    // esper
    {{"Man", "Woman"},
     {"Ghost"},
     {"Specter"},
     {"Phantasm"},
     {"Wraith"},
     {"Banshee"},
     {"Revenant"},
     {"Poltergeist"},
     {"Telekenetic"},
     {"Siren"},
     {"Mind Scourge"},
     {"Mind Leech"}},
};

constexpr int SECONDS_PER_HOUR = 3600;

// Whatever con_bonus adds or takes, at least 2 is left before the flat 50, so a level brings 52
// hit points or more.
int roll_hp_gain(const character& ch)
{
    const int64_t roll = random_range(class_of(ch).hp_min, class_of(ch).hp_max);
    return saturate(std::max<int64_t>(roll + con_bonus[effective_stat(ch, STAT_CON)], 2) + 50);
}

// Intelligence counts twice as much as wisdom: 20 and 15 allow a roll of up to 55 / 5 = 11. From
// an 11, a class with fmana gets 99 / 10 + 25 = 34; one without it halves the roll to 5 first and
// gets 45 / 10 + 25 = 29.
int roll_mana_gain(const character& ch)
{
    int roll = random_range(2, (2 * effective_stat(ch, STAT_INT) + effective_stat(ch, STAT_WIS)) / 5);
    if (!class_of(ch).fmana)
        roll /= 2;
    return std::max(roll * 9 / 10, 2) + 25;
}

// The floor of 6 swallows low rolls: a 7 gives 63 / 10 = 6, and only from 8 (72 / 10 = 7) does the
// roll matter.
int roll_move_gain(const character& ch)
{
    const int roll = random_range(1, (effective_stat(ch, STAT_CON) + effective_stat(ch, STAT_DEX)) / 6);
    return std::max(roll * 9 / 10, 6);
}

// The current points grow by the same gain as the maximum, so a wounded character stays as far
// below its maximum as before.
void raise_points(int& current, int& maximum, int& permanent, int gain)
{
    for (int* points : {&current, &maximum, &permanent})
        add_saturating(*points, gain);
}

// The level goes up first because the title, the messages and the saved record all read the new
// value.
void raise_level(character& ch)
{
    text_to_char("You raise a level!!\n\r", ch);
    ++ch.level;
    apply_autotitle(ch);
    info_channel(format_text("{W%s gained level %d{x", ch.name, ch.level), ch);
    wiznet_broadcast(act_format("$N has attained level %d!", ch.level), &ch, nullptr, WIZNET_LEVELS, {}, 0);
    apply_level_gains(ch, false);
    // Saving waits for the gains, so that the file holds the new level together with the points
    // that belong to it.
    save_char_obj(ch);
    if (is_in_guild(ch))
        refresh_roster_entry(ch);
}

} // namespace

// One gain can bring several levels. At level 5 with a cost of 1000 per level, 5900 + 1200 = 7100
// passes 6000 and 7000 and stops short of 8000, which leaves level 7.
void add_experience(character& ch, int gain)
{
    if (!ch.pcdata || ch.level >= LEVEL_HERO)
        return;

    const int64_t per_level = level_exp_cost(ch, ch.pcdata->points);
    // A negative gain can't take the total below the cost of one level, and it lowers the total
    // without taking a level away.
    ch.exp = saturate(std::max(per_level, int64_t{ch.exp} + gain));
    while (ch.level < LEVEL_HERO && ch.exp >= per_level * (ch.level + 1))
        raise_level(ch);
}

// The silent flag drops only the message; the rolls and the gains are the same.
void apply_level_gains(character& ch, bool silent)
{
    pcdata& data = *ch.pcdata;
    // Hours played in all: the time stored in played plus the present session since logon_time.
    data.last_level = saturate((time_now + ch.played - ch.logon_time) / SECONDS_PER_HOUR);

    const int hp = roll_hp_gain(ch);
    const int mana = roll_mana_gain(ch);
    const int move = roll_move_gain(ch);
    const int practices = wis_bonus[effective_stat(ch, STAT_WIS)];

    raise_points(ch.hp, ch.max_hp, data.perm_hp, hp);
    raise_points(ch.mana, ch.max_mana, data.perm_mana, mana);
    raise_points(ch.move, ch.max_move, data.perm_move, move);
    add_saturating(ch.practice, practices);
    add_saturating(ch.train, 1);

    if (!silent)
        format_to_char(ch, "You gain %d hit point%s, %d mana, %d move, and %d practice%s.\n\r", hp, hp == 1 ? "" : "s",
                       mana, move, practices, practices == 1 ? "" : "s");
}

// The title changes only on a level listed in TITLE_LEVELS. At any other level the present one
// stays, as it does with PLR2_NOAUTOTITLE or a class without a row.
void apply_autotitle(character& ch)
{
    const auto rank = std::ranges::find(TITLE_LEVELS, ch.level);
    if (ch.plr2.has(PLR2_NOAUTOTITLE) || rank == TITLE_LEVELS.end() || !has_row(title_table, ch.char_class))
        return;

    // Level 10 is at position 1, so a character of class 2 becomes " the Footpad".
    const title_entry& title = title_table[ch.char_class][rank - TITLE_LEVELS.begin()];
    ch.pcdata->title = format_text(" the %s", ch.sex == SEX_FEMALE ? title.female : title.male);
}
