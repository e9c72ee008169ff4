/*
 * Holds the table of skill groups and gives players their skills, class basics and racial traits.
 * A name goes to learn_skill_or_group, which tries it as a skill and then as a group; a group goes
 * on to learn_group, which sends its members back through learn_skill_or_group, so groups can
 * nest. Learning writes to the player's pcdata: learned percentages, known groups and creation
 * points. Class must be set before learn_basics or a rating is asked for, and race before
 * apply_player_race.
 */
#include "core/world/group_table.hpp"

#include "core/core.hpp"

// Ratings: mage, cleric, thief, warrior, legionare, draconian, sensei, zealot, taomaster, dagashi, esper.
// Four members name nothing and grant nothing: one of attack, two of dragon lore and the last of weather.
const std::array<group_entry, GROUP_TABLE_SIZE> group_table{{
    {"vesk basics", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"scrolls", "staves", "wands", "recall"}},
    {"mage basics", {0, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0}, {"dagger"}},
    {"esper basics", {-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0}, {"whip"}},
    {"cleric basics", {-1, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0}, {"mace"}},
    {"thief basics", {-1, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0}, {"dagger", "steal"}},
    {"warrior basics", {-1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0}, {"sword", "second attack"}},
    {"legionare basics", {-1, -1, -1, -1, 0, -1, -1, 0, 0, 0, 0}, {"sword", "spear", "dirt kicking", "second attack"}},
    {"draconian basics", {-1, -1, -1, -1, -1, 0, -1, 0, 0, 0, 0}, {"dagger", "sword", "acid blast"}},
    {"sensei basics", {-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0}, {"sword", "spear", "dirt kicking", "second attack"}},
    {"zealot basics", {-1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0}, {"mace", "spear", "dirt kicking", "second attack"}},
    {"tao basics", {-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0}, {"dagger", "spear", "second cast", "third cast"}},
    {"dagashi basics",
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0},
     {"dagger", "backstab", "second attack", "dodge", "parry", "gouge"}},
    {"mage default",
     {40, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0},
     {"beguiling", "combat", "detection", "enhancement", "illusion", "maladictions", "protective", "transportation",
      "weather"}},
    {"esper default",
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 40},
     {"beguiling", "combat", "detection", "illusion", "maladictions", "protective", "transportation", "second cast"}},
    {"cleric default",
     {-1, 40, -1, -1, -1, -1, -1, 0, 0, 0, 0},
     {"flail", "attack", "curative", "benedictions", "detection", "healing", "maladictions", "protective",
      "shield block", "transportation", "weather", "harmful"}},
    {"thief default",
     {-1, -1, 40, -1, -1, -1, -1, 0, 0, 0, 0},
     {"mace", "sword", "backstab", "disarm", "dodge", "second attack", "trip", "hide", "peek", "pick lock", "sneak"}},
    {"warrior default",
     {-1, -1, -1, 40, -1, -1, -1, 0, 0, 0, 0},
     {"shield block", "bash", "disarm", "enhanced damage", "parry", "rescue", "third attack"}},
    {"legionare default",
     {-1, -1, -1, -1, 40, -1, -1, 0, 0, 0, 0},
     {"weaponsmaster", "shield block", "bash", "disarm", "enhanced damage", "parry", "rescue", "third attack",
      "fourth attack", "strike", "whirlwind"}},
    {"draconian default",
     {-1, -1, -1, -1, -1, 40, -1, 0, 0, 0, 0},
     {"beguiling", "combat", "detection", "enhancement", "illusion", "maladictions", "protective", "transportation",
      "weather", "elemental wrath"}},
    {"sensei default",
     {-1, -1, -1, -1, -1, -1, 40, 0, 0, 0, 0},
     {"shield block", "bash", "disarm", "enhanced damage", "parry", "rescue", "third attack", "fourth attack"}},
    {"zealot default",
     {-1, -1, -1, -1, -1, -1, -1, 40, 0, 0, 0},
     {"flail", "attack", "curative", "benedictions", "detection", "healing", "maladictions", "protective",
      "shield block", "transportation", "weather"}},
    {"tao default",
     {-1, -1, -1, -1, -1, -1, -1, -1, 40, 0, 0},
     {"combat", "detection", "enhancement", "protective", "transportation", "weather"}},
    {"dagashi default",
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, 40, 0},
     {"detection", "transportation", "third attack", "enhanced damage", "sword", "whip", "shadowslip", "gouge"}},
    {"attack",
     {-1, 5, -1, -1, -1, -1, -1, 4, -1, -1, -1},
     {"demonfire", "dispel evil", "dispel good", "earthquake", "flamestrike", "heat metal", "ray of truth",
      "exacation"}},
    {"beguiling", {4, -1, -1, -1, -1, 4, -1, 6, -1, -1, 3}, {"calm", "charm person", "sleep"}},
    {"benedictions", {8, 5, -1, -1, -1, 7, -1, 4, -1, -1, 8}, {"bless", "calm", "frenzy", "holy word", "remove curse"}},
    {"breath",
     {6, -1, -1, -1, -1, 3, -1, -1, -1, -1, 8},
     {"acid breath", "fire breath", "frost breath", "gas breath", "lightning breath"}},
    {"combat",
     {6, -1, -1, -1, -1, 5, -1, -1, 5, -1, 6},
     {"acid blast", "burning hands", "chain lightning", "chill touch", "colour spray", "fireball", "lightning bolt",
      "magic missile", "shocking grasp"}},
    {"creation",
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     {"continual light", "create food", "create spring", "create water", "create rose", "floating disc"}},
    {"curative", {-1, 4, -1, -1, -1, 5, 6, 3, 4, 6, -1}, {"cure blindness", "cure disease", "cure poison"}},
    {"detection",
     {6, 5, 4, -1, -1, 5, 3, 5, 5, 3, 5},
     {"detect evil", "detect good", "detect hidden", "detect invis", "identify", "know alignment", "locate object"}},
    {"dragon lore",
     {-1, -1, -1, -1, -1, 4, -1, -1, 0, 0, 0},
     {"hold person", "vise grip", "venom lance", "dragonfury", "mystic sight", "exodus", "skeletal dance",
      "rune warding", "runic scribing"}},
    {"enchantment", {6, -1, -1, -1, -1, 4, -1, 6, 6, -1, 5}, {"enchant armor", "enchant weapon", "fireproof"}},
    {"enhancement", {5, 4, 6, -1, 8, 4, 5, 3, 4, 5, 5}, {"giant strength", "haste", "infravision", "refresh"}},
    {"fanatic",
     {-1, -1, -1, -1, -1, -1, -1, 5, 0, 0, 0},
     {"greater healing", "holy armor", "fanatics flame", "heavenly justice", "divine right"}},
    {"harmful", {-1, 5, -1, -1, -1, -1, -1, 4, 0, 0, 0}, {"cause critical", "cause light", "cause serious", "harm"}},
    {"healing",
     {-1, 4, -1, -1, -1, -1, -1, 3, 0, 0, 0},
     {"cure critical", "cure light", "cure serious", "heal", "refresh"}},
    {"illusion", {4, -1, 4, -1, -1, 3, 4, 5, 5, 4, 4}, {"invis", "ventriloquate"}},
    {"maladictions",
     {5, 6, 8, -1, -1, 4, 6, 5, 5, 6, 6},
     {"blindness", "curse", "energy drain", "plague", "poison", "slow", "weaken"}},
    {"protective",
     {6, 5, -1, -1, -1, 5, -1, 4, 4, -1, 6},
     {"armor", "cancellation", "dispel magic", "fireproof", "protection evil", "protection good", "sanctuary", "shield",
      "stone skin", "fireshield"}},
    {"tao magic",
     {-1, -1, -1, -1, -1, -1, -1, -1, 5, 0, 0},
     {"giga blast", "supernova", "hold person", "vise grip", "elemental shield", "repulsar"}},
    {"transportation",
     {4, 4, 6, -1, 8, 3, 5, 3, 3, 5, 3},
     {"fly", "gate", "nexus", "pass door", "portal", "summon", "teleport"}},
    {"weaponsmaster",
     {-1, -1, -1, 40, 15, 30, 20, -1, -1, 20, -1},
     {"axe", "dagger", "flail", "mace", "polearm", "spear", "sword", "whip"}},
    {"weather",
     {5, -1, -1, -1, -1, 4, -1, -1, 3, -1, 4},
     {"faerie fire", "faerie fog", "control weather", "call lightninglightning bolt"}},
    {"mental", {-1, -1, -1, -1, -1, -1, -1, -1, 3, -1, 5}, {"mind thrust", "mind blast", "mind crush"}},
}};

// Row order decides what a short word finds: "mage" gives "mage basics", which stands above "mage
// default". No name in the table is the beginning of another, so a full name finds its own row;
// keep that true when adding one.
int group_by_name(std::string_view name)
{
    return row_by_name(group_table, name);
}

// group indexes the table directly, so the -1 that group_by_name gives for no match has to be
// caught first. The class picks the column: for "detection" a mage gets 6, a cleric 5 and a thief
// 4.
int group_rating(const character& ch, int group)
{
    return row_of(group_table[group].rating, ch.char_class);
}

int skill_rating(const character& ch, int sn)
{
    return row_of(skill_table[sn].rating, ch.char_class);
}

// Members are gone through again even if the group was already known. The mark does not stop the
// recursion, so no group may contain itself, directly or through another group.
void learn_group(character& ch, int group)
{
    ch.pcdata->groups_known[group] = true;
    // Members are free whatever was paid for the group: a mage who pays 40 for "mage default" owes
    // nothing more for "beguiling" at 4 or "combat" at 6.
    for (const std::string_view member : group_table[group].member)
        learn_skill_or_group(ch, member, false);
}

void learn_skill_or_group(character& ch, std::string_view name, bool pay)
{
    // Everything below writes to pcdata, which belongs to players, so mobiles are turned away
    // first.
    if (is_npc(ch))
        return;

    if (const int sn = skill_by_name(name); sn >= 0) {
        // A skill known at any percentage is left alone, so a practised one does not fall back to
        // 1 and is not paid for twice.
        if (ch.pcdata->learned[sn] != 0)
            return;
        ch.pcdata->learned[sn] = 1;
        if (pay)
            add_saturating(ch.pcdata->points, skill_rating(ch, sn));
    } else if (const int group = group_by_name(name); group >= 0) {
        // Tested before learn_group sets the mark; afterwards the group would look known and go
        // uncharged.
        if (pay && !ch.pcdata->groups_known[group])
            add_saturating(ch.pcdata->points, group_rating(ch, group));
        // Runs for a known group too, which fills in members the player still lacks at no cost.
        learn_group(ch, group);
    }
}

// The character must be a player: the two learning calls quietly skip a mobile, but the recall
// line writes to pcdata without asking.
void learn_basics(character& ch)
{
    learn_skill_or_group(ch, "vesk basics", false);
    learn_skill_or_group(ch, class_of(ch).base_group, false);
    // A plain assignment, not a minimum: it lifts recall from the 1 percent just taught, but would
    // also lower a player who had practised it to 75.
    ch.pcdata->learned[sn_recall] = 50;
}

// Both race lookups start from the character, so its race must be a player race by now. The race's
// act and off_flags are not handed on.
void apply_player_race(character& ch)
{
    for (const std::string_view skill : pc_race_of(ch).skills)
        learn_skill_or_group(ch, skill, false);

    const race_entry& race = race_of(ch);
    // These four sets gain the race's bits and keep those they had, whereas form, parts and size
    // are replaced outright. A change of race therefore needs the old race's bits cleared first.
    ch.affected_by.set(race.affected_by);
    ch.imm_flags.set(race.imm_flags);
    ch.res_flags.set(race.res_flags);
    ch.vuln_flags.set(race.vuln_flags);
    ch.form = race.form;
    ch.parts = race.parts;
    // Size comes from the player's row, since race_entry has none.
    ch.size = pc_race_of(ch).size;
}
