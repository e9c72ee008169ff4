/*
 * Gives mobiles their special behaviour: breathing, casting by level, helping novices, poisoning
 * and charming. Each spec_ function takes one mobile and returns whether it made its move. Most
 * choose a victim with pick_attacker() and hand it to cast_at(), and the level-based casters share
 * cast_from() with a table each. A spell, message or order can end a fight or remove a party, so
 * the functions that go on afterwards ask mob.valid or an engagement first.
 */
#include "mechanics/specials/casters.hpp"

#include "core/core.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

struct leveled_spell {
    // The lowest mobile level that may cast the spell, itself included.
    int min_level;
    int sn;
};

// By a roll of 0 to 15; the last row stands for all the higher rolls.
using repertoire = std::array<leveled_spell, 13>;

// clang-format off
constexpr repertoire MAGE_SPELLS{{
    {0, sn_blindness},   {3, sn_chill_touch},   {7, sn_weaken},    {8, sn_teleport},  {11, sn_colour_spray},
    {12, sn_change_sex}, {13, sn_energy_drain}, {15, sn_fireball}, {15, sn_fireball}, {15, sn_fireball},
    {20, sn_plague},     {20, sn_acid_blast},   {20, sn_acid_blast},
}};

// Repeated rows weight the choice. Rolls 8 to 10 give sn_harm, 3 in 16, and rolls 12 to 15 all
// land on sn_dispel_magic, 4 in 16.
constexpr repertoire CLERIC_SPELLS{{
    {0, sn_blindness}, {3, sn_cause_serious}, {7, sn_earthquake},   {9, sn_cause_critical}, {10, sn_dispel_evil},
    {12, sn_curse},    {12, sn_change_sex},   {13, sn_flamestrike}, {15, sn_harm},          {15, sn_harm},
    {15, sn_harm},     {15, sn_plague},       {16, sn_dispel_magic},
}};

// Rows need not rise by level, since each rolled row is tested by itself. At level 21 and above,
// rolls 6 and 9 to 15 make sn_harm half of all casts.
constexpr repertoire UNDEAD_SPELLS{{
    {0, sn_curse},         {3, sn_weaken}, {6, sn_chill_touch}, {9, sn_blindness}, {12, sn_poison},
    {15, sn_energy_drain}, {18, sn_harm},  {21, sn_teleport},   {20, sn_plague},   {18, sn_harm},
    {18, sn_harm},         {18, sn_harm},  {18, sn_harm},
}};

// Below level 100 no row is known, and cast_from() then does nothing.
constexpr repertoire SUPER_SPELLS{{
    {100, sn_blindness},   {100, sn_dispel_magic},   {100, sn_weaken},   {100, sn_chill_touch}, {100, sn_curse},
    {100, sn_flamestrike}, {100, sn_shocking_grasp}, {100, sn_fireball}, {100, sn_fireball},    {100, sn_fireball},
    {100, sn_plague},      {100, sn_acid_blast},     {100, sn_acid_blast},
}};
// clang-format on

struct kind_spell {
    act_template words;
    int sn;
};

// By a roll of 0 to 15; the higher rolls do nothing.
constexpr kind_spell ADEPT_SPELLS[] = {
    {"$n utters the word 'abrazak'.", sn_armor},
    {"$n utters the word 'fido'.", sn_bless},
    {"$n utters the words 'judicandus noselacri'.", sn_cure_blindness},
    {"$n utters the words 'judicandus dies'.", sn_cure_light},
    {"$n utters the words 'judicandus sausabru'.", sn_cure_poison},
    {"$n utters the word 'candusima'.", sn_refresh},
    {"$n utters the words 'judicandus eugzagz'.", sn_cure_disease},
};

// Inclusive: a player of level 10 is still helped.
constexpr int ADEPT_LEVEL_LIMIT = 10;
constexpr int DISPEL_FUMBLE_HITROLL = 600;

// One or two orders to a row.
constexpr std::array<std::string_view, 2> CHARMER_ORDERS[] = {
    {"all sing charmer"},
    {"all chat 'The snake charmer area is pretty cool.  I'm getting a lot of experience really fast!"},
    {"all chat 'YES!  I just got 327xp for killing the snake charmer!"},
    {"all remove dagger", "all give dagger charmer"},
    {"all remove sword", "all give sword charmer"},
    {"all remove mace", "all give mace charmer"},
    {"all drop all"},
    {"all cast 'cure light' charmer"},
};

constexpr attack_texts BITE{
    .to_actor = "You bite $N!",
    .to_victim = "$n bites you!",
    .to_others = "$n bites $N!",
};

// Each attacker in turn has one chance in 2^bits. Nobody is picked by a mobile that is not up and fighting.
character* pick_attacker(const character& mob, int bits)
{
    if (mob.position != POSITION_FIGHTING)
        return nullptr;
    // Takes the first who passes, in room order, so earlier attackers are likelier. With 2 bits
    // and two attackers the chances are 4/16 and 3/16, and 9/16 that nobody is picked. It looks
    // for those who fight the mobile, not for the one it fights.
    return mob.in_room->characters.find_if(
        [&](const character& other) { return other.fighting == &mob && random_bits(bits) == 0; });
}

// Accepts null, so a failed pick can be passed straight in. The result says that there was a
// victim, not that the spell worked.
bool cast_at(character& mob, int sn, character* victim)
{
    if (victim)
        release_spell(sn, mob.level, mob, *victim);
    return victim != nullptr;
}

bool cast_from(const repertoire& spells, character& mob)
{
    const auto is_known = [&](const leveled_spell& spell) { return mob.level >= spell.min_level; };
    character* victim = pick_attacker(mob, 2);
    // The loop below rolls until it hits a known spell, so it must not start when there is none.
    if (!victim || std::ranges::none_of(spells, is_known))
        return false;

    // Rolls for spells above the mobile's level are thrown again. A level 3 cleric knows the first
    // two rows and casts each half the time.
    for (;;)
        if (const leveled_spell& spell = row_of(spells, random_bits(4), spells.size() - 1); is_known(spell))
            return cast_at(mob, spell.sn, victim);
}

bool breath_at_attacker(character& mob, int sn)
{
    return cast_at(mob, sn, pick_attacker(mob, 3));
}

void dispel_before_breath(character& mob)
{
    // 3 of the 11 possible rolls fumble, and only for a mobile with hitroll 600 or more; a weaker
    // one goes on to the dispel.
    if (random_range(0, 10) >= 8 && mob.hitroll >= DISPEL_FUMBLE_HITROLL)
        return text_to_char("You weren't strong enough to dispel their magic!", mob);
    if (mob.fighting && mob.fighting->in_room == mob.in_room)
        cast_at(mob, sn_dispel_magic, mob.fighting);
}

bool dispel_and_breathe_lightning(character& mob)
{
    dispel_before_breath(mob);
    // The dispel may have cost the mobile its life. It is then not touched again, and the move
    // counts as made.
    return !mob.valid || spec_breath_lightning(mob);
}

bool charm_attacker(character& mob)
{
    // Ten bits make this 1 chance in 1024 for each attacker.
    character* victim = pick_attacker(mob, 10);
    if (!victim)
        return false;

    // Made before the song, so that it can tell afterwards whether the two may still act on each
    // other.
    const engagement both{mob, *victim};
    act("{W$n {Wbegins playing a new, beautiful song.", mob, {}, {}, TO_ROOM);
    if (both.holds())
        cast_at(mob, sn_charm_person, victim);
    // The fight is cleared only if the charm took hold; the move counts either way.
    if (both.both_live() && victim->affected_by.has(AFF_CHARM))
        clear_fighting(*victim, true);
    return true;
}

} // namespace

bool spec_breath_any(character& mob)
{
    static constexpr spec_fun BREATHS[] = {
        spec_breath_fire, dispel_and_breathe_lightning, spec_breath_lightning,        spec_breath_gas,
        spec_breath_acid, dispel_and_breathe_lightning, dispel_and_breathe_lightning, spec_breath_frost,
    };
    // The position is tested here because the dispelling variant does not test it. Three of the
    // eight rows are that variant. The breath chosen still has to pick an attacker, gas excepted,
    // so the result is often false.
    return mob.position == POSITION_FIGHTING && BREATHS[random_bits(3)](mob);
}

bool spec_breath_acid(character& mob)
{
    return breath_at_attacker(mob, sn_acid_breath);
}

bool spec_breath_fire(character& mob)
{
    return breath_at_attacker(mob, sn_fire_breath);
}

bool spec_breath_frost(character& mob)
{
    return breath_at_attacker(mob, sn_frost_breath);
}

bool spec_breath_lightning(character& mob)
{
    return breath_at_attacker(mob, sn_lightning_breath);
}

bool spec_breath_gas(character& mob)
{
    if (mob.position != POSITION_FIGHTING)
        return false;
    // Gas is released without a victim, so it needs no pick and comes each time the mobile is
    // fighting.
    release_spell(sn_gas_breath, mob.level, mob, {});
    return true;
}

bool spec_cast_cleric(character& mob)
{
    return cast_from(CLERIC_SPELLS, mob);
}

bool spec_cast_mage(character& mob)
{
    return cast_from(MAGE_SPELLS, mob);
}

bool spec_cast_super(character& mob)
{
    return cast_from(SUPER_SPELLS, mob);
}

bool spec_cast_undead(character& mob)
{
    return cast_from(UNDEAD_SPELLS, mob);
}

bool spec_cast_judge(character& mob)
{
    return cast_at(mob, sn_high_explosive, pick_attacker(mob, 2));
}

bool spec_cast_adept(character& mob)
{
    if (!is_awake(mob))
        return false;
    // Half of the eligible players are passed over at random, and the first one left is taken.
    character* novice = mob.in_room->characters.find_if([&](const character& other) {
        return &other != &mob && sees_char(mob, other) && random_bits(1) == 0 && is_player(other) &&
               other.level <= ADEPT_LEVEL_LIMIT;
    });
    if (!novice)
        return false;
    // 7 of the 16 rolls have a row, so a lone novice is helped in 1/2 * 7/16 = 7/32 of the calls.
    const int roll = random_bits(4);
    if (!has_row(ADEPT_SPELLS, roll))
        return false;

    const engagement both{mob, *novice};
    act(ADEPT_SPELLS[roll].words, mob, {}, {}, TO_ROOM);
    if (both.holds())
        cast_at(mob, ADEPT_SPELLS[roll].sn, novice);
    return true;
}

bool spec_poison(character& mob)
{
    character* victim = mob.fighting;
    // At level 20 a roll up to 40 bites. The doubling is done in 64 bits, so no level overflows
    // it.
    if (mob.position != POSITION_FIGHTING || !victim || random_percent() > int64_t{2} * mob.level)
        return false;
    // The poison follows only if narrate() reports that the bite can go on.
    if (narrate(BITE, mob, *victim))
        cast_at(mob, sn_poison, victim);
    return true;
}

bool spec_snake_charm(character& mob)
{
    if (mob.position == POSITION_FIGHTING)
        return charm_attacker(mob);
    // Three bits match the eight rows. An empty second order is skipped, and mob.valid is asked
    // again before each order because the first one may have removed the mobile.
    for (const std::string_view order : CHARMER_ORDERS[random_bits(3)])
        if (!order.empty() && mob.valid)
            do_order(mob, order);
    return true;
}
