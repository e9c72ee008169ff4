/*
 * Brings rooms back to their starting state: doors, mobiles, objects and what they hold or wear.
 * At each area update age_areas ages the areas, resets those that are due room by room, and then
 * runs the rooms' timers. A room's resets are carried out in list order by one reset_run, which
 * remembers the last mobile, its level and whether the last placing took effect. Later resets
 * depend on that memory, so reordering a list changes its result.
 */
#include "core/storage/resets.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"

#include <cstdio>

namespace {

// In area updates.
constexpr int RESET_AGE_EMPTY = 3;
constexpr int RESET_AGE_OCCUPIED = 15;
constexpr int RESET_AGE_DESERTED = 31;
// This is 13: the school is due again after two updates while it has players, and at the next one
// when empty, provided it is not deserted.
constexpr int SCHOOL_AGE_AFTER_RESET = RESET_AGE_OCCUPIED - 2;

constexpr int MAX_RESET_LEVEL = 100;
constexpr int SUSPECT_LEVEL_GAP = 30;
constexpr int NO_LIMIT = 999;

// How many instances a reset's second number allows in the world.
int world_limit(int number)
{
    // A 60 allows 6 instances, a 50 allows 50, and -1 allows 999. A 0 stays 0, which
    // make_belonging handles before it calls this.
    return number > 50 ? 6 : number == -1 ? NO_LIMIT : number;
}

// Takes the lowest level at which anyone gets one of the item's spells, and gives three quarters
// of it less 2. A spell of level 20 gives 15 - 2 = 13; one of level 1 gives -2, raised to 0. Value
// 0 is not a spell, so the loop starts at 1.
int old_spell_item_level(const obj_index& prototype)
{
    // Stands when no value names a skill, and then gives 39 - 2 = 37.
    int lowest = 53;
    for (int i = 1; i < OBJECT_VALUE_COUNT; ++i)
        if (const int sn = prototype.value[i]; sn > 0 && has_row(skill_table, sn))
            lowest = std::min(lowest, std::ranges::min(skill_table[sn].skill_level));
    return std::max(0, saturate(int64_t{lowest} * 3 / 4 - 2));
}

int stock_level(const obj_index& prototype)
{
    if (prototype.new_format)
        return 0;
    switch (prototype.item_type) {
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        return old_spell_item_level(prototype);
    case ITEM_WAND:
    case ITEM_TREASURE:
    case ITEM_QUIVER:
    case ITEM_ARROW:
        return random_range(10, 20);
    case ITEM_STAFF:
        return random_range(15, 25);
    case ITEM_WEAPON:
    case ITEM_ARMOR:
    case ITEM_GOLEM_PART:
        return random_range(5, 15);
    default:
        return 0;
    }
}

// A hint for builders, not a bug.
void report_level_mismatch(const object& obj, const character& mob, bool equipped)
{
    // An object of level 45 on a mobile of level 10 has a gap of 35 and is reported. One of level
    // 5 on a mobile of level 40 is reported only if it is a weapon being equipped. A gap of
    // exactly 30 either way passes. The wider type keeps the subtraction from overflowing.
    const int64_t gap = int64_t{obj.level} - mob.level;
    if (gap <= SUSPECT_LEVEL_GAP && !(equipped && obj.item_type == ITEM_WEAPON && gap < -SUSPECT_LEVEL_GAP))
        return;
    const std::string hint = format_text("Err: obj %s (%d) -- %d, mob %s (%d) -- %d\n", obj.short_descr,
                                         obj.obj_index->vnum, obj.level, mob.short_descr, vnum_of(mob), mob.level);
    std::fputs(hint.c_str(), stderr);
}

void reset_doors(room_index& room)
{
    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        room_exit* exit = room.exits[door];
        if (!exit)
            continue;
        exit->flags = exit->base_flags;
        // The far side is put back too, even if that room is not being reset, so that a door is
        // not open from one side and closed from the other.
        if (room_exit* back = exit->to_room ? exit->to_room->exits[reverse_direction[door]] : nullptr)
            back->flags = back->base_flags;
    }
}

void shuffle_exits(const reset& command)
{
    room_index* room = get_room_index(command.param1);
    if (!room)
        return log_bug("Reset_room: 'R': bad vnum %d.", command.param1);

    // With a param2 of 4, last_door is 3: exits 0 to 2 each swap with a random one from themselves
    // up to 3, and the directions from 4 on stay put. A param2 of 0 or 1 moves nothing.
    const int last_door = std::clamp(command.param2, 0, DIRECTION_COUNT) - 1;
    for (int door = 0; door < last_door; ++door)
        std::swap(room->exits[door], room->exits[random_range(door, last_door)]);
}

// One walk through a room's resets, in which each builds on those before it.
class reset_run {
public:
    explicit reset_run(room_index& room) : room_(room) {}

    void carry_out(const reset& command)
    {
        switch (command.command) {
        case RESET_MOBILE:
            return place_mobile(command);
        case RESET_OBJECT:
            return place_object(command);
        case RESET_PUT:
            return fill_container(command);
        case RESET_GIVE:
        case RESET_EQUIP:
            return give_object(command);
        case RESET_RANDOMIZE:
            return shuffle_exits(command);
        // Nothing is left to do, as reset_doors has restored the flags before the run began.
        case RESET_DOOR:
            return;
        default:
            return log_bug("Reset_room: bad command %c.", command.command);
        }
    }

private:
    void place_mobile(const reset& command);
    void place_object(const reset& command);
    void fill_container(const reset& command);
    void give_object(const reset& command);
    object* make_belonging(obj_index& prototype, const reset& command) const;

    // Varies around the last mobile's level, and around 0 when no mobile has been placed in this
    // run.
    int object_level() const { return std::min(fuzz_number(level_), MAX_RESET_LEVEL); }

    room_index& room_;
    ref<character> last_mob_;
    // Set by M, O and P resets and read by those that depend on them, so a mobile that was not
    // placed also costs it the belongings listed after it.
    bool last_took_effect_ = false;
    int level_ = 0;
};

void reset_run::place_mobile(const reset& command)
{
    mob_index* prototype = get_mob_index(command.param1);
    if (!prototype)
        return log_bug("Reset_room: 'M': bad vnum %d.", command.param1);
    const room_index* counted_room = get_room_index(command.param3);
    if (!counted_room)
        return log_bug("Reset_room: 'M': bad room vnum %d.", command.param3);

    const auto is_instance = [&](const character& ch) { return ch.mob_index == prototype; };
    // Both limits are exclusive: with a param2 of 3 and a param4 of 1, the mobile is made while
    // fewer than 3 exist and none stands in the counted room. That room is the one of param3,
    // while the mobile is put into the room of this run.
    last_took_effect_ =
        prototype->active < command.param2 && counted_room->characters.count_if(is_instance) < command.param4;
    if (!last_took_effect_)
        return;

    character& mob = *spawn_mobile(prototype);
    if (room_is_unlit(room_))
        mob.affected_by.set(AFF_INFRARED);
    // A pet shop's kennel is the room with the next vnum.
    if (const room_index* before = get_room_index(room_.vnum - 1); before && before->room_flags.has(ROOM_PET_SHOP))
        mob.act.set(ACT_PET);
    char_to_room(mob, &room_);
    last_mob_ = mob;
    // Two below the mobile's level, kept within 0 to 100: level 30 gives 28, level 1 gives 0 and
    // level 150 gives 100.
    level_ = std::clamp(mob.level, 2, MAX_RESET_LEVEL + 2) - 2;
}

void reset_run::place_object(const reset& command)
{
    obj_index* prototype = get_obj_index(command.param1);
    if (!prototype || !get_room_index(command.param3)) {
        if (!prototype)
            log_bug("Reset_room: 'O' 1 : bad vnum %d", command.param1);
        else
            log_bug("Reset_room: 'O' 2 : bad vnum %d.", command.param3);
        return log_bug("%d %d %d %d", command.param1, command.param2, command.param3, command.param4);
    }

    // Objects on the floor come back only while the area has no players and the room holds none of
    // the kind. The object goes into this run's room; param3 merely has to name a room that
    // exists.
    last_took_effect_ = room_.area->players <= 0 && count_obj_of_index(prototype, room_.contents) == 0;
    if (!last_took_effect_)
        return;

    object& obj = *create_object(prototype, object_level());
    obj.cost = 0;
    obj_into_room(obj, room_);
}

void reset_run::fill_container(const reset& command)
{
    obj_index* prototype = get_obj_index(command.param1);
    const obj_index* container_type = get_obj_index(command.param3);
    if (!prototype || !container_type)
        return log_bug("Reset_room: 'P': bad vnum %d.", prototype ? command.param3 : command.param1);

    const int limit = world_limit(command.param2);
    // With players in the area no container is looked for, and the reset counts as not taken.
    object* container = room_.area->players > 0 ? nullptr : find_obj_of_index(container_type);
    int count = container ? count_obj_of_index(prototype, container->contents) : 0;
    // A container that lies in no room, such as one just given to a mobile, is filled only if the
    // reset before took effect. The count may equal param4: a container that is already full gets
    // nothing more, but is still closed again below.
    last_took_effect_ =
        container && (container->in_room || last_took_effect_) && prototype->active < limit && count <= command.param4;
    if (!last_took_effect_)
        return;

    for (; count < command.param4 && prototype->active < limit; ++count)
        obj_into_obj(*create_object(prototype, fuzz_number(container->level)), *container);
    container->value[1] = container_type->value[1]; // closes and locks it again
}

// Null when there are enough of them in the world.
object* reset_run::make_belonging(obj_index& prototype, const reset& command) const
{
    // A shopkeeper's stock is made whatever the world limit says. The caller has checked that
    // last_mob_ is set.
    if (last_mob_->mob_index->shop) {
        object* stock = create_object(&prototype, stock_level(prototype));
        stock->extra_flags.set(EXTRA_INVENTORY);
        return stock;
    }

    // One reset in five ignores the limit.
    const int limit = command.param2 == 0 ? NO_LIMIT : world_limit(command.param2);
    if (prototype.active >= limit && random_range(0, 4) != 0)
        return nullptr;

    object* obj = create_object(&prototype, object_level());
    report_level_mismatch(*obj, *last_mob_, command.command == RESET_EQUIP);
    return obj;
}

void reset_run::give_object(const reset& command)
{
    obj_index* prototype = get_obj_index(command.param1);
    if (!prototype)
        return log_bug("Reset_room: 'E' or 'G': bad vnum %d.", command.param1);
    // The mobile was not placed, which is no fault, so this stays silent.
    if (!last_took_effect_)
        return;
    if (!last_mob_) {
        // Reached when, for example, an object was placed but no mobile before it. Clearing the
        // flag keeps the G and E resets that follow from logging the same again.
        last_took_effect_ = false;
        return log_bug("Reset_room: 'E' or 'G': null mob for vnum %d.", command.param1);
    }

    object* obj = make_belonging(*prototype, command);
    // The limit refused this one object. The flag stays set, so the mobile's next belongings are
    // still tried.
    if (!obj)
        return;
    obj_into_char(*obj, *last_mob_);
    if (command.command == RESET_EQUIP)
        equip_char(*last_mob_, *obj, command.param3);
}

// Deserted is tested first, as such an area may have no players either and would otherwise be due
// at 3 instead of 31.
bool is_due(const area& region)
{
    return region.age >= (region.deserted       ? RESET_AGE_DESERTED
                          : region.players == 0 ? RESET_AGE_EMPTY
                                                : RESET_AGE_OCCUPIED);
}

void age_area(area& region)
{
    ++region.age;
    if (!is_due(region))
        return;

    reset_area(region);
    wiznet_broadcast(act_format("%s has just been reset.", region.name), nullptr, nullptr, WIZNET_RESETS, {}, 0);
    // The random start keeps areas from falling due together. An area that was empty at its reset
    // is marked deserted and next waits for age 31; the school is exempt from that mark.
    region.age = random_range(0, 3);
    if (const room_index* school = get_room_index(ROOM_VNUM_SCHOOL); school && school->area == &region)
        region.age = SCHOOL_AGE_AFTER_RESET;
    else if (region.players == 0)
        region.deserted = true;
}

void run_room_timers(room_index& room)
{
    if (room.area->deserted)
        return;
    // The program runs on the update that takes the delay from 1 to 0. While a delay is counting,
    // the random trigger is not tried, so a room with both gets it only once the delay has run
    // out.
    if (has_trigger(room, TRIGGER_DELAY) && room.prog_delay > 0) {
        if (--room.prog_delay == 0)
            percent_trigger(room, nullptr, {}, {}, TRIGGER_DELAY);
    } else if (has_trigger(room, TRIGGER_RANDOM)) {
        percent_trigger(room, nullptr, {}, {}, TRIGGER_RANDOM);
    }
}

} // namespace

void reset_room(room_index* room)
{
    if (!room)
        return;
    // Must come before the run, as RESET_RANDOMIZE may then move the exits about. Each room has a
    // run of its own, so no mobile or level carries over from the room before.
    reset_doors(*room);
    reset_run run{*room};
    for (const reset& command : room->resets)
        run.carry_out(command);
}

void reset_area(area& region)
{
    for_each_in_range(room_index_hash, region, [](room_index& room) { reset_room(&room); });
}

void age_areas()
{
    // The areas go first, so the room timers see which of them have just become deserted.
    for (area& region : area_list)
        age_area(region);
    room_index_hash.for_each(run_room_timers);
}

void add_room_reset(room_index* room, reset& command)
{
    if (room)
        room->resets.push_back(command);
}
