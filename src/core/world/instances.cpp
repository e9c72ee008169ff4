/*
 * Makes mobiles and objects from prototypes, clones existing ones, and keeps the tallies that tell
 * whether anything listens for a trigger. spawn_mobile and create_object copy what is fixed, roll
 * or adjust the rest by the prototype's format, then list and count the instance; placing it in
 * the world is left to the caller. The duplicate functions overwrite an instance that already
 * exists and do not count it. The tallies rest on each prototype's active number, so
 * count_instance must follow arrivals and departures, and recount_listeners an edit of trigger
 * flags.
 */
#include "core/world/instances.hpp"

#include "core/core.hpp"
#include "core/world/rough_figures.hpp"

#include <algorithm>

namespace {

struct counted_kind {
    trigger_flag kind;
    int listening_objects::*count;
};

constexpr std::array<counted_kind, 7> COUNTED_KINDS{{
    {TRIGGER_ACT, &listening_objects::act},
    {TRIGGER_SPEECH, &listening_objects::speech},
    {TRIGGER_GET, &listening_objects::get},
    {TRIGGER_DROP, &listening_objects::drop},
    {TRIGGER_GIVE, &listening_objects::give},
    {TRIGGER_GRALL, &listening_objects::greet},
    {TRIGGER_EXALL, &listening_objects::exall},
}};

// change is a number of instances and may be negative: -3 for a prototype with act and speech
// triggers takes 3 from both tallies.
void count_listeners(flags<trigger_flag> triggers, int change)
{
    for (const counted_kind& row : COUNTED_KINDS)
        if (triggers.has(row.kind))
            listening_object_count.*row.count += change;
}

// Caps the level's share only; callings, speed and size are added afterwards and can go past it.
constexpr int MAX_BASE_STAT = 25;
constexpr int EVERLASTING_LIGHT = 999;

struct calling_bonus {
    act_flag calling;
    std::array<int, STAT_COUNT> stats; // strength, intelligence, wisdom, dexterity, constitution
};

constexpr calling_bonus calling_bonuses[] = {
    {ACT_WARRIOR, {3, -1, 0, 0, 2}},
    {ACT_THIEF, {0, 1, -1, 3, 0}},
    {ACT_CLERIC, {1, 0, 3, -1, 0}},
    {ACT_MAGE, {-1, 3, 0, 1, 0}},
};

// What a mobile takes over unchanged, from its prototype or from the mobile that it is a clone of.
void copy_nature(const auto& from, character& mob)
{
    mob.name = from.name;
    mob.short_descr = from.short_descr;
    mob.long_descr = from.long_descr;
    mob.description = from.description;
    mob.spec_fun = from.spec_fun;
    mob.act = from.act | ACT_NPC; // whatever a file says: without it, the game would look for player data
    mob.affected_by = from.affected_by;
    mob.alignment = from.alignment;
    mob.level = from.level;
    mob.hitroll = from.hitroll;
    mob.race = from.race;
    mob.sex = from.sex;
    mob.form = from.form;
    mob.parts = from.parts;
    mob.off_flags = from.off_flags;
    mob.teach_flags = from.teach_flags;
    mob.imm_flags = from.imm_flags;
    mob.res_flags = from.res_flags;
    mob.vuln_flags = from.vuln_flags;
    mob.start_pos = from.start_pos;
    mob.default_pos = from.default_pos;
}

// The same, of what an old-format prototype does not have.
void copy_details(const auto& from, character& mob)
{
    mob.group = from.group;
    mob.affected_by2 = from.affected_by2;
    mob.dam_type = from.dam_type;
    mob.armor = from.armor;
    mob.size = from.size;
    mob.material = from.material;
}

// wealth is in silver, and the worth lands between half and one and a half times it: 1000 gives
// 500 to 1500. Gold takes roughly half to all of that, and silver the exact remainder, so together
// they equal the worth.
void roll_money(character& mob, int wealth)
{
    if (wealth == 0)
        return;
    const int worth = random_range(wealth / 2, saturate(int64_t{wealth} * 3 / 2));
    mob.gold = random_range(worth / (2 * SILVER_PER_GOLD), worth / SILVER_PER_GOLD);
    mob.silver = worth - mob.gold * SILVER_PER_GOLD;
}

// Dice of 2, 6 and 10 give 12 to 22. The sum is made in 64 bits and then clamped, as a large bonus
// could overflow an int.
int roll_with_bonus(const std::array<int, 3>& dice)
{
    return saturate(int64_t{roll_dice(dice[DICE_NUMBER], dice[DICE_TYPE])} + dice[DICE_BONUS]);
}

int base_stat(const character& mob)
{
    return 11 + mob.level / 4;
}

// A level 20 warrior one size above medium starts from 16 everywhere; strength becomes 16 + 3 + 1
// = 20, but constitution only 16 + 2 = 18, since half of one size step rounds to nothing.
void set_stats(character& mob)
{
    mob.perm_stat.fill(std::min(base_stat(mob), MAX_BASE_STAT));
    for (const calling_bonus& bonus : calling_bonuses)
        if (mob.act.has(bonus.calling))
            for (int stat = 0; stat < STAT_COUNT; ++stat)
                mob.perm_stat[stat] += bonus.stats[stat];
    if (mob.off_flags.has(OFF_FAST))
        mob.perm_stat[STAT_DEX] += 2;
    mob.perm_stat[STAT_STR] += mob.size - SIZE_MEDIUM;
    mob.perm_stat[STAT_CON] += (mob.size - SIZE_MEDIUM) / 2;
}

// These bits get a spell behind them, which gives its bonus and can be dispelled.
void add_innate_spells(character& mob)
{
    const auto add = [&](affect_flag bit, int sn, int location, int modifier) {
        if (mob.affected_by.has(bit))
            affect_add(mob, {.sn = sn,
                             .level = mob.level,
                             .duration = -1,
                             .location = location,
                             .modifier = modifier,
                             .bitvector = bit});
    };
    add(AFF_SANCTUARY, sn_sanctuary, APPLY_NONE, 0);
    // Each comparison counts as 0 or 1, so the bonus is 1 below level 18, 2 from 18, 3 from 25 and
    // 4 from 32.
    add(AFF_HASTE, sn_haste, APPLY_DEXTERITY, 1 + (mob.level >= 18) + (mob.level >= 25) + (mob.level >= 32));
    add(AFF_PROTECT_EVIL, sn_protection_evil, APPLY_SAVES, -1);
    add(AFF_PROTECT_GOOD, sn_protection_good, APPLY_SAVES, -1);
}

void roll_figures(character& mob, const mob_index& prototype)
{
    // Comes first because the damage type tested below and the size that set_stats reads are both
    // filled in here.
    copy_details(prototype, mob);
    mob.clan = prototype.clan;
    mob.comm = COMM_NOSHOUT | COMM_NOTELL | COMM_NOCHANNELS;
    mob.hp = mob.max_hp = roll_with_bonus(prototype.hit_dice);
    mob.mana = mob.max_mana = roll_with_bonus(prototype.mana_dice);
    mob.damage = {prototype.dam_dice[DICE_NUMBER], prototype.dam_dice[DICE_TYPE]};
    mob.damroll = prototype.dam_dice[DICE_BONUS];
    if (mob.dam_type == 0)
        mob.dam_type = random_bare_attack();
    if (mob.sex == SEX_RANDOM)
        mob.sex = random_range(SEX_MALE, SEX_FEMALE);
    set_stats(mob);
    add_innate_spells(mob);
}

void roll_old_figures(character& mob)
{
    // At level 20 the square is 400, so hit points are 100 to 400 plus 160, cut by a tenth: 234 to
    // 504. Mana is 20 ten-sided dice plus 100, or 120 to 300.
    const int square = saturate(int64_t{mob.level} * mob.level);
    const int64_t hp = random_range(square / 4, square) + int64_t{8} * mob.level;
    mob.hp = mob.max_hp = saturate(static_cast<int64_t>(hp * 0.9));
    mob.mana = mob.max_mana = roll_with_bonus({mob.level, 10, 100});
    mob.dam_type = random_bare_attack();
    mob.armor = armor_for_level(mob.level);
    mob.size = SIZE_MEDIUM;
    mob.perm_stat.fill(base_stat(mob));
}

// What an object takes over unchanged, from its prototype or from the object that it is a clone of.
void copy_nature(const auto& from, object& obj)
{
    obj.name = from.name;
    obj.short_descr = from.short_descr;
    obj.description = from.description;
    obj.material = from.material;
    set_item_type(obj, from.item_type);
    obj.extra_flags = from.extra_flags;
    obj.wear_flags = from.wear_flags;
    obj.value = from.value;
    obj.weight = from.weight;
    obj.cost = from.cost;
    obj.level = from.level;
}

int fuzz_twice(int number)
{
    return fuzz_number(fuzz_number(number));
}

// At level 20, before fuzzing, the cost is 10 * 20 * 20 = 4000, a weapon's values 1 and 2 are 7
// and 21, and the three armour values are 7. Types without a case get a new cost only.
void roll_old_values(object& obj, int level)
{
    const int64_t first_factor = fuzz_number(level);
    obj.cost = fuzz_number(saturate(int64_t{10} * saturate(first_factor * fuzz_number(level))));

    switch (obj.item_type) {
    case ITEM_SCROLL:
        obj.value[0] = fuzz_number(obj.value[0]);
        break;
    case ITEM_WAND:
    case ITEM_STAFF:
        obj.value[0] = fuzz_number(obj.value[0]);
        // One roll serves both values, so they start out equal.
        obj.value[2] = obj.value[1] = fuzz_number(obj.value[1]);
        break;
    case ITEM_WEAPON:
    case ITEM_QUIVER:
    case ITEM_ARROW:
        obj.value[1] = fuzz_twice(level / 4 + 2);
        obj.value[2] = fuzz_twice(saturate(int64_t{3} * level / 4 + 6));
        break;
    case ITEM_ARMOR:
        for (const int kind : {ARMOR_PIERCE, ARMOR_BASH, ARMOR_SLASH})
            obj.value[kind] = fuzz_number(level / 5 + 3);
        break;
    case ITEM_POTION:
    case ITEM_PILL:
        obj.value[0] = fuzz_twice(obj.value[0]);
        break;
    }
}

// Works on the cost that roll_old_values left, so it runs second. Wands and staves double, money
// stores the cost as value 0, listed types keep it, and other usable types drop to a fifth: 100
// becomes 20.
void adjust_old_cost(object& obj)
{
    constexpr int at_full_cost[] = {ITEM_LIGHT,      ITEM_SCROLL,   ITEM_WEAPON, ITEM_QUIVER,  ITEM_ARROW,
                                    ITEM_ARMOR,      ITEM_POTION,   ITEM_PILL,   ITEM_JUKEBOX, ITEM_TREASURE,
                                    ITEM_WARP_STONE, ITEM_ROOM_KEY, ITEM_GEM,    ITEM_JEWELRY};

    if (obj.item_type == ITEM_WAND || obj.item_type == ITEM_STAFF)
        add_saturating(obj.cost, obj.cost);
    else if (obj.item_type == ITEM_MONEY)
        obj.value[0] = obj.cost;
    else if (is_usable_item_type(obj.item_type) && std::ranges::count(at_full_cost, obj.item_type) == 0)
        obj.cost /= 5;
}

} // namespace

character* spawn_mobile(mob_index* prototype)
{
    if (!prototype) {
        log_bug("Spawn_mobile: NULL prototype.");
        return nullptr;
    }

    character& mob = alloc_char();
    mob.mob_index = prototype;
    mob.triggers = prototype->trigger_flags;
    mob.id = new_mob_id();
    // Fills in the level, sex and flags that the rolls below read, so it must come before them.
    copy_nature(*prototype, mob);
    roll_money(mob, prototype->wealth);
    if (prototype->new_format)
        roll_figures(mob, *prototype);
    else
        roll_old_figures(mob);
    mob.position = mob.start_pos;

    char_list.push_front(mob);
    count_instance(*prototype, 1);
    ++mobile_count;
    return &mob;
}

// The clone must already have been spawned: its prototype, id, triggers and place in char_list are
// not touched here. A player as parent changes nothing.
void duplicate_mobile(const character& parent, character& clone)
{
    if (!is_npc(parent))
        return;

    copy_nature(parent, clone);
    copy_details(parent, clone);
    // A new int field that clones should share has to be added to this list.
    for (int character::*field :
         {&character::version, &character::char_class,   &character::timer,    &character::wait,
          &character::hp,      &character::max_hp,       &character::mana,     &character::max_mana,
          &character::move,    &character::max_move,     &character::gold,     &character::silver,
          &character::exp,     &character::invis_level,  &character::position, &character::practice,
          &character::train,   &character::saving_throw, &character::damroll,  &character::wimpy})
        clone.*field = parent.*field;
    clone.comm = parent.comm;
    clone.perm_stat = parent.perm_stat;
    clone.mod_stat = parent.mod_stat;
    clone.damage = parent.damage;
    clone.trust = 0;

    // The values above already include what these affects give, so they are not applied again.
    recycle_all(clone.affected, recycle_affect);
    for (const affect& aff : parent.affected)
        clone.affected.push_back(alloc_affect(aff));
}

// level matters to old-format prototypes only. There -1 asks for no rolling: the object's level
// becomes 0, though adjust_old_cost still runs.
object* create_object(obj_index* prototype, int level)
{
    if (!prototype) {
        log_bug("Create_object: NULL pObjIndex.");
        return nullptr;
    }

    object& obj = alloc_object();
    obj.obj_index = prototype;
    copy_nature(*prototype, obj);
    obj.orig_short = prototype->orig_short;
    if (!prototype->new_format) {
        obj.level = std::max(level, 0);
        if (level != -1)
            roll_old_values(obj, level);
        adjust_old_cost(obj);
    }

    // A bad type is only logged; the object is still made, listed and counted.
    if (obj.item_type == ITEM_LIGHT && obj.value[2] == EVERLASTING_LIGHT)
        obj.value[2] = -1;
    else if (obj.item_type == ITEM_JUKEBOX)
        obj.value.fill(-1);
    else if (!is_usable_item_type(obj.item_type))
        log_bug("Read_object: vnum %d bad type.", prototype->vnum);

    // Affects at other locations are not copied and stay on the prototype's list alone.
    for (const affect& aff : prototype->affects)
        if (aff.location == APPLY_SPELLAFFECT)
            affect_add_object(obj, aff);

    object_list.push_front(obj);
    count_instance(*prototype, 1);
    return &obj;
}

void count_instance(obj_index& prototype, int change)
{
    prototype.active += change;
    count_listeners(prototype.trigger_flags, change);
}

// Call this once the prototype has its new flags, passing the old ones. With 3 active, going from
// get to get and drop leaves get unchanged and adds 3 to drop.
void recount_listeners(const obj_index& prototype, flags<trigger_flag> before)
{
    count_listeners(before, -prototype.active);
    count_listeners(prototype.trigger_flags, prototype.active);
}

// A kind without a row in COUNTED_KINDS is not tallied, so the answer is true and the caller still
// looks for listeners.
bool objects_listen_for(trigger_flag kind)
{
    const auto row = std::ranges::find(COUNTED_KINDS, kind, &counted_kind::kind);
    return row == COUNTED_KINDS.end() || listening_object_count.*row->count != 0;
}

void count_instance(mob_index& prototype, int change)
{
    prototype.active += change;
    if (prototype.trigger_flags.has(TRIGGER_ACT))
        acting_mobile_count += change;
}

void recount_listeners(const mob_index& prototype, flags<trigger_flag> before)
{
    // 1 if act was gained, -1 if it was lost and 0 if nothing changed, then multiplied by the
    // active instances.
    const int change = int{prototype.trigger_flags.has(TRIGGER_ACT)} - int{before.has(TRIGGER_ACT)};
    acting_mobile_count += change * prototype.active;
    for (character& ch : char_list)
        if (ch.mob_index == &prototype) {
            // The room counts mobiles that have at least one trigger. The old state is read from
            // the mobile itself, so this must precede the overwriting of its triggers.
            if (room_index* room = occupied_room(ch))
                room->programmed_mobiles += int{!prototype.trigger_flags.empty()} - int{!ch.triggers.empty()};
            ch.triggers = prototype.trigger_flags;
        }
}

bool mobiles_listen_for_act()
{
    return acting_mobile_count != 0;
}

// The clone must already have been created, as its prototype and its place in object_list are not
// set here. Anything the parent contains is not copied.
void duplicate_object(const object& parent, object& clone)
{
    copy_nature(parent, clone);
    clone.condition = parent.condition;
    clone.timer = parent.timer;
    clone.enchanted = parent.enchanted;

    // The parent's list already holds the affects that every new instance gets.
    recycle_all(clone.affects, recycle_affect);
    for (const affect& aff : parent.affects)
        affect_add_object(clone, aff);

    for (const extra_desc& extra : parent.extra_descs)
        clone.extra_descs.push_front(alloc_extra_desc() = extra);
}
