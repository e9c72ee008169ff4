/*
 * Covers both ends of golem making: deaths drop parts at random, and do_create_golem turns a full
 * set from a golem bag into a pet. The set, component and roll tables share one row order, so a
 * row has to be added or moved in all of them together. Parts are used up before the golem exists,
 * and programs may interfere during that, so the maker, the bag and the golem are checked again as
 * the ritual goes on.
 */
#include "mechanics/classes/golems.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/objects/taking.hpp"
#include "gameplay/talk/groups.hpp"

namespace {

constexpr int RITUAL_LAG = 32;

// How golems of one set differ from the maker's own figures, on which shape_golem builds.
struct golem_set_entry {
    std::string_view name; // with which the keywords of its parts begin
    std::string_view material;
    int armor_bonus; // added, and so a handicap
    int roll_bonus;
    int hp_bonus;
};

constexpr golem_set_entry golem_set_table[] = {
    {"goblin", "steel", 10, 10, -2500}, {"demon", "onyx", 75, 75, 6000},  {"knight", "platinum", 50, 50, 2000},
    {"human", "flesh", 5, 5, -4000},    {"harpy", "garbage", 100, 25, 0}, {"dragon", "crystal", 500, 100, 10000},
};

constexpr std::string_view PART_WORDS[] = {"heart", "head", "arm", "leg"};

// By set and part, the commonest first; counted from OBJ_VNUM_FIRST_GOLEM_PART. Only its keywords tell which kind of
// golem an object is good for.
constexpr int golem_component_table[][std::size(PART_WORDS)] = {
    {11, 10, 8, 9}, {22, 23, 20, 21}, {6, 7, 4, 5}, {14, 15, 12, 13}, {2, 3, 0, 1}, {18, 19, 16, 17},
};

// The lowest roll that gives each set and each part.
constexpr int SET_ROLLS[] = {0, 21, 36, 46, 55, 59};
// Against a roll from 0 to 25, the first 11 values give no part; the four parts then take 5, 5, 3
// and 2 values.
constexpr int PART_ROLLS[] = {11, 16, 21, 24};

// -1 for a roll below the first.
int row_for_roll(std::span<const int> lowest_rolls, int roll)
{
    // upper_bound finds the first limit above the roll, and the row before it is the match. With
    // PART_ROLLS, 17 stops at 21 (index 2) and gives row 1, while 5 stops at index 0 and gives -1.
    // The limits must be in ascending order.
    return static_cast<int>(std::ranges::upper_bound(lowest_rolls, roll) - lowest_rolls.begin()) - 1;
}

int golem_component_vnum(int set, int part)
{
    return OBJ_VNUM_FIRST_GOLEM_PART + golem_component_table[set][part];
}

// Null when the keywords begin with no set's name, as for an unrelated object that lies in the
// bag.
const golem_set_entry* golem_set_of(const object& part)
{
    for (const golem_set_entry& set : golem_set_table)
        if (is_prefix(set.name, part.name))
            return &set;
    return nullptr;
}

// The part is used up even when the character has no hand free to take it out.
bool take_golem_part(character& ch, const golem_set_entry& set, std::string_view word, object& bag)
{
    // Looks for both words at once, such as "goblin heart", so a heart of another set does not do.
    object* part = get_obj_in_list(ch, format_text("%s %s", set.name, word), bag.contents);
    if (!part)
        return false;
    pick_up_object(ch, *part, &bag);
    extract_obj(*part);
    return true;
}

// Uses up whatever parts of the set there are. True when none was missing.
bool take_golem_parts(character& ch, const golem_set_entry& set, object& bag, const life_watch& life)
{
    bool complete = true;
    // Does not stop at a missing part: the rest are still looked for and used up. The checks on
    // the maker and the bag come first because taking one part can end either, and the bag's
    // contents must not be read after that.
    for (const std::string_view word : PART_WORDS)
        if (life.ended() || !bag.valid || !take_golem_part(ch, set, word, bag))
            complete = false;
    return complete;
}

void shape_golem(character& golem, const golem_set_entry& set, const character& maker)
{
    golem.level = maker.level;
    golem.mana = golem.max_mana = 0;
    // A maker with 3000 health gets a goblin golem with 500. One with 2000 would get a human golem
    // with -2000, so the floor of 1 keeps it alive.
    golem.hp = golem.max_hp = std::max(1, saturate(int64_t{maker.max_hp} + set.hp_bonus));

    // Only the maker's share is blurred; the set's bonus is added exactly. Both sums are made in
    // 64 bits and saturated, so large figures stop at the limit instead of wrapping.
    const auto roughly = [](int64_t base, int bonus) { return saturate(int64_t{fuzz_number(saturate(base))} + bonus); };
    for (int type = 0; type < ARMOR_TYPE_COUNT; ++type)
        golem.armor[type] = roughly(int64_t{maker.armor[type]} - 10, set.armor_bonus);
    // One and a half times the level: 75 at level 50, blurred, and then 100 more for a dragon
    // golem. The two rolls are blurred separately and can differ.
    golem.hitroll = roughly(int64_t{maker.level} * 3 / 2, set.roll_bonus);
    golem.damroll = roughly(int64_t{maker.level} * 3 / 2, set.roll_bonus);
    golem.dam_type = attack_by_name("bite");

    golem.description = "You have summoned a Golem to do your bidding\n\r";
    golem.short_descr = format_text("%s Golem", set.material);
    golem.long_descr = format_text("A %s golem protects its master.\n\r", set.material);
    golem.name = format_text("%s golem\n\r", set.material);
}

void assemble_golem(character& ch, mob_index& prototype, object& bag, std::string_view word)
{
    // The object serves only to tell which set is meant. It is not used again once the set is
    // known, since it may be one of the parts about to be destroyed.
    const object* sample = get_obj_in_list(ch, word, bag.contents);
    if (!sample)
        return format_to_char(ch, "You lack the %s nessecary for this spell", word);

    // Programs hear every step of the ritual.
    const life_watch life{ch};
    const golem_set_entry* set = golem_set_of(*sample);
    if (!set || !take_golem_parts(ch, *set, bag, life))
        return text_to_char(
            "You did not have all the required parts (heart head arm leg) and your components have been wasted\n\r",
            ch);
    if (life.ended())
        return;

    character& golem = *spawn_mobile(&prototype);
    shape_golem(golem, *set, ch);
    char_to_room(golem, ch.in_room);
    act("You begin assemble the pieces for a $N!.", ch, {}, golem, TO_ACTOR);
    act("$n begins to assemble the pieces for a $N!", ch, {}, golem, TO_ROOM);
    // The messages may have led a program to give the maker a pet, which would make this golem a
    // second one, so it is removed instead. The parts stay spent.
    if (life.ended() || !golem.valid || ch.pet)
        return extract_char(golem, true);

    // Reached only on success, so a failed ritual costs parts but not this wait.
    impose_wait(ch, RITUAL_LAG);
    add_pet(golem, ch);
}

} // namespace

bool golem_component_drop(character& victim, room_index& room)
{
    // Passes for 26 of 101 values. As 15 of the 26 part rolls then give a part, about 15 deaths in
    // 101 leave one.
    if (random_range(0, 100) < 75)
        return false;
    const int part = row_for_roll(PART_ROLLS, random_range(0, 25));
    if (part < 0)
        return false;
    // Three rolls added together cluster around 30, so the row from 21 to 35 comes up about half
    // the time, while 59 or 60 takes nearly three twenties: 4 cases in 9261. The lowest limit is
    // 0, so no check for -1 is needed.
    const int set = row_for_roll(SET_ROLLS, random_range(0, 20) + random_range(0, 20) + random_range(0, 20));

    object* component = create_object(get_obj_index(golem_component_vnum(set, part)), 0);
    if (!component)
        return false;
    obj_into_room(*component, room);
    act("A golem component falls to the ground", victim, {}, {}, TO_ROOM);
    return true;
}

void do_create_golem(character& ch, std::string_view argument)
{
    const std::string part_word = first_word(argument);
    if (part_word.empty())
        return text_to_char("Syntax: create <part_set(harpy, goblin...)>\n\r", ch);
    if (get_skill(ch, sn_create_golem) == 0)
        return text_to_char("You don't know where to start.\n\r", ch);
    if (ch.pet)
        return text_to_char("You already a companion.\n\r", ch);
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("You can't study the ritual while in combat!\n\r", ch);

    // The first golem bag carried is the one used; parts in a second bag are not looked at.
    object* bag = ch.carrying.find_if([](const object& obj) { return obj.item_type == ITEM_GOLEM_BAG; });
    if (!bag) {
        act("$n tries to summon a golem, but lacks the required golem bag", ch, {}, {}, TO_ROOM);
        return act("You try to summon a golem, but you lack the required golem bag", ch, {}, {}, TO_ACTOR);
    }
    mob_index* prototype = get_mob_index(MOB_VNUM_GOLEM);
    if (!prototype)
        return text_to_char("The golem mob doesn't exist.\n\r", ch);

    assemble_golem(ch, *prototype, *bag, first_word(part_word));
}
