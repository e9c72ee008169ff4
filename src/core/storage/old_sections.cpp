/*
 * Reads the mobile and object sections of the oldest area files and works out the figures that
 * those leave open. A mobile states its level, so it gets its race, dice and armour as soon as it
 * is read. An object states none, so its conversion waits for convert_objects, which walks the
 * resets of the listed areas and takes a level from the mobile or container that an object comes
 * with. Only then do cost and values follow from that level. The new_format mark tells what is
 * finished from what still waits.
 */
#include "core/storage/old_sections.hpp"

#include "core/core.hpp"
#include "core/storage/area_fields.hpp"
#include "core/storage/resets.hpp"
#include "core/world/rough_figures.hpp"

namespace {

constexpr int OLD_APPLY_LEVEL = 20;

// An old mobile is of the race that its first keyword names, or else human.
void set_race_from_name(mob_index& mob)
{
    // This replaces the flags outright, so it comes first: both ways below add their own assist
    // flag to these three.
    mob.off_flags = OFF_DODGE | OFF_DISARM | OFF_TRIP;
    mob.race = race_by_name(first_word(mob.name));
    if (mob.race == 0) {
        mob.race = RACE_HUMAN;
        mob.off_flags.set(OFF_ASSIST_VNUM);
        mob.form = FORM_EDIBLE | FORM_SENTIENT | FORM_BIPED | FORM_MAMMAL;
        mob.parts = PART_HEAD | PART_ARMS | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS;
        return;
    }

    const race_entry& race = race_table[mob.race];
    mob.off_flags.set(race.off_flags | OFF_ASSIST_RACE);
    mob.imm_flags = race.imm_flags;
    mob.res_flags = race.res_flags;
    mob.vuln_flags = race.vuln_flags;
    mob.form = race.form;
    mob.parts = race.parts;
}

// Dice that can roll about `spread`, with a bonus that lifts their best roll to `top`.
std::array<int, 3> dice_for(int64_t spread, int spread_per_die, int most_dice, double top)
{
    // At level 20 mob_convert asks for hit points with a spread of 270, 40 per die and a top of
    // 504. That gives 270 / 40 + 1 = 7 dice of 270 / 7 = 38 sides, and a bonus of 504 - 266 = 238.
    const int64_t count = std::clamp<int64_t>(spread / spread_per_die + 1, 1, most_dice);
    // A spread of 0 still makes a real die, 1d2, and the bonus does not go below 0.
    const int64_t sides = std::max<int64_t>(spread / count, 2);
    return {saturate(count), saturate(sides), saturate(static_cast<int64_t>(std::max(top - count * sides, 0.0)))};
}

void mob_convert(mob_index& mob)
{
    // The bound keeps the squared level well inside 64 bits. Only the hit and damage dice use it;
    // mana and armour take the level as read.
    const int64_t level = std::clamp(mob.level, SHRT_MIN, SHRT_MAX);

    mob.act.set(ACT_WARRIOR);
    mob.hit_dice = dice_for(level * level * 27 / 40, 40, 10, level * (level + 8) * 0.9);
    mob.mana_dice = {mob.level, 10, 100};
    mob.dam_dice = dice_for(level * 7 / 4, 8, 5, level * 9 / 4);
    mob.dam_type = random_bare_attack();
    mob.armor = armor_for_level(mob.level);
    // read_old_mobile has already divided by 20, so 20000 in the file ends up as 10.
    mob.wealth /= 100;
    mob.size = SIZE_MEDIUM;
    mob.material = as_boot_text("none");
    mob.new_format = true;
    ++mob_index_new_count;
}

int read_old_position(text_reader& file)
{
    const int position = fread_number(file);
    return position < POSITION_SLEEPING ? POSITION_STANDING : position;
}

void read_old_mobile(text_reader& file, mob_index& mob)
{
    int unused = 0;

    read_mobile_texts(file, mob);
    read_flags_with(file, mob.act, ACT_NPC);
    read_values(file, mob.affected_by, mob.alignment);
    // The format letter stands between alignment and level, so it is taken here and judged once
    // the record is read.
    const int letter = fread_nonblank(file);
    read_values(file, mob.level, unused /* hit roll */, unused /* armour */);
    read_dice(file); // hit points
    read_dice(file); // damage
    read_values(file, mob.wealth, unused /* experience */);
    mob.wealth /= 20;
    mob.start_pos = read_old_position(file);
    mob.default_pos = read_old_position(file);
    mob.sex = fread_number(file);

    if (letter != 'S')
        exit_with_bug("Load_mobiles: vnum %d non-S.", mob.vnum);
}

void read_old_object(text_reader& file, obj_index& obj)
{
    obj.name = fread_string(file);
    std::string short_descr = fread_string(file).str();
    // An empty text has no first letter to change.
    if (!short_descr.empty())
        short_descr[0] = to_lower(short_descr[0]);
    obj.short_descr = as_boot_text(short_descr);
    obj.description = as_boot_text(capitalize_first(fread_string(file)));
    fread_string(file); // the action text

    int unused_rent = 0;
    read_values(file, obj.item_type, obj.extra_flags, obj.wear_flags);
    read_values(file, obj.value[0], obj.value[1], obj.value[2], obj.value[3]);
    read_values(file, obj.weight, obj.cost, unused_rent);
    obj.condition = 100;

    // Applies and extra descriptions may be mixed in any order; the loop ends when neither letter
    // comes next.
    while (const char letter = take_letter(file, "AE")) {
        if (letter == 'A')
            read_apply(file, obj).level = OLD_APPLY_LEVEL;
        else
            read_extra_desc(file, obj.extra_descs);
    }
}

void translate_old_values(obj_index& obj)
{
    switch (obj.item_type) {
    case ITEM_WEAPON:
        if (name_match("two", obj.name) || name_match("claymore", obj.name)) // "two" also begins "two-handed"
            set_bit(obj.value[4], WTYPE_TWOHANDS);
        break;
    case ITEM_ARMOR:
        obj.value[1] = obj.value[2] = obj.value[0];
        break;
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        // Value 0 holds no slot number and stays as read.
        for (int i = 1; i < OBJECT_VALUE_COUNT; ++i)
            obj.value[i] = slot_lookup(obj.value[i]);
        break;
    case ITEM_WAND:
    case ITEM_STAFF:
    case ITEM_QUIVER:
    case ITEM_ARROW:
        obj.value[3] = slot_lookup(obj.value[3]);
        break;
    }
}

void obj_convert(obj_index& obj)
{
    // The product is made in 64 bits, as ten times a large level may not fit an int; saturate
    // brings it back into range.
    obj.cost = saturate(int64_t{10} * obj.level);
    // With the level at 0 or more, level / 4 + 1 is at least 1, and the weapon case divides by it.
    obj.level = std::max(obj.level, 0);

    // A bad type is only reported: the object still gets its cost and counts as converted.
    if (!is_usable_item_type(obj.item_type) || obj.item_type == ITEM_ROOM_KEY)
        log_bug("Obj_convert: vnum[%d] bad type", obj.vnum);
    switch (obj.item_type) {
    case ITEM_WAND:
    case ITEM_STAFF:
        obj.value[2] = obj.value[1];
        break;
    case ITEM_WEAPON:
        // Level 10 gives 10 / 4 + 1 = 3 and then 17 / 3 = 5. Level 20 would give 6, is held at 5,
        // and then gets 27 / 5 = 5.
        obj.value[1] = std::min(obj.level / 4 + 1, 5);
        obj.value[2] = saturate((int64_t{obj.level} + 7) / obj.value[1]);
        break;
    case ITEM_ARMOR:
        obj.value[0] = obj.value[1] = obj.value[2] = obj.level / 5 + 3;
        break;
    case ITEM_MONEY:
        obj.value[0] = obj.cost;
        break;
    }
    obj.new_format = true;
    ++obj_index_new_count;
}

// These are floors for level_from_carrier, which raises an object to them but does not lower one
// that is already higher.
int lowest_shop_level(int item_type)
{
    switch (item_type) {
    case ITEM_POTION:
    case ITEM_PILL:
        return 5;
    case ITEM_SCROLL:
    case ITEM_WEAPON:
    case ITEM_ARMOR:
        return 10;
    case ITEM_WAND:
    case ITEM_TREASURE:
    case ITEM_GOLEM_PART:
        return 15;
    case ITEM_STAFF:
        return 20;
    default:
        return 0;
    }
}

// Of all the places where an object is reset, the lowest level counts.
void offer_level(obj_index& obj, int64_t level)
{
    // A level below 1 means that none is set yet. Offers of 12, 8 and 15 in turn give 12, then 8,
    // and then leave 8 alone, since it lies between 1 and 14.
    if (!is_between(obj.level, 1, level - 1))
        obj.level = saturate(level);
}

void level_from_floor(const reset& command, const mob_index* last_mob)
{
    obj_index* obj = get_obj_index(command.param1);
    if (!obj)
        return log_bug("Convert_objects: 'O': bad vnum %d.", command.param1);
    // This comes before the test of last_mob, so that a finished object needs no mobile before it.
    if (obj->new_format)
        return;
    if (!last_mob)
        return log_bug("Convert_objects: 'O': No mob reset yet.");
    // An object on the floor ranks two levels below the mobile that was reset last.
    offer_level(*obj, int64_t{last_mob->level} - 2);
}

void level_from_container(const reset& command)
{
    obj_index* obj = get_obj_index(command.param1);
    if (obj && obj->new_format)
        return;
    const obj_index* container = get_obj_index(command.param3);
    // The message names the container when the object itself was found.
    if (!obj || !container)
        return log_bug("Convert_objects: 'P': bad vnum %d.", obj ? command.param3 : command.param1);
    // The container offers the level it has at this point of the walk, so an old one should have
    // had its own reset earlier.
    offer_level(*obj, container->level);
}

void level_from_carrier(const reset& command, const mob_index* carrier)
{
    obj_index* obj = get_obj_index(command.param1);
    if (!obj)
        return log_bug("Convert_objects: 'E' or 'G': bad vnum %d.", command.param1);
    if (!carrier)
        return log_bug("Convert_objects: 'E' or 'G': null mob for vnum %d.", command.param1);
    if (obj->new_format)
        return;
    // Goods of a shopkeeper do not follow the keeper's level: a potion at level 0 rises to 5, and
    // one at 12 stays at 12.
    if (carrier->shop)
        obj->level = std::max(obj->level, lowest_shop_level(obj->item_type));
    else
        offer_level(*obj, carrier->level);
}

void level_from_reset(const reset& command, const mob_index*& last_mob)
{
    switch (command.command) {
    case RESET_MOBILE:
        // A bad vnum leaves null here, so the objects after it are reported instead of taking the
        // level of an earlier mobile.
        last_mob = get_mob_index(command.param1);
        if (!last_mob)
            log_bug("Convert_objects: 'M': bad vnum %d.", command.param1);
        return;
    case RESET_OBJECT:
        return level_from_floor(command, last_mob);
    case RESET_PUT:
        return level_from_container(command);
    case RESET_GIVE:
    case RESET_EQUIP:
        return level_from_carrier(command, last_mob);
    }
}

} // namespace

void load_mobiles_old(text_reader& file)
{
    require_area_header("Load_mobiles: no #AREA seen yet.");
    while (const int vnum = read_record_vnum(file, "#", "Load_mobiles: # not found.")) {
        mob_index& mob = blank_mobile();
        // The vnum is claimed before the record is read, because the complaint about a wrong
        // format letter names it.
        claim_mobile_vnum(mob, vnum);
        read_old_mobile(file, mob);
        // The race needs the keywords and mob_convert the level, so both wait until the record has
        // been read.
        set_race_from_name(mob);
        mob_convert(mob);
        link_record(mob);
    }
}

void load_objects_old(text_reader& file)
{
    require_area_header("Load_objects: no #AREA seen yet.");
    while (const int vnum = read_record_vnum(file, "#{", "Load_objects: #/{ not found.")) {
        obj_index& obj = blank_object();
        claim_object_vnum(obj, vnum);
        read_old_object(file, obj);
        // Only the values are translated here. obj_convert needs a level, which no object has
        // until the resets are known.
        translate_old_values(obj);
        link_record(obj);
    }
}

void convert_objects()
{
    if (obj_index_new_count == obj_index_count)
        return;

    // It lives outside the loops, as a reset may depend on a mobile from an earlier room or area.
    const mob_index* last_mob = nullptr;
    for (const area& region : area_list)
        for_each_in_range(room_index_hash, region, [&](const room_index& room) {
            for (const reset& command : room.resets)
                level_from_reset(command, last_mob);
        });

    // This has to be a second walk. A level can still drop until the last reset is seen, and
    // obj_convert sets new_format, after which an object takes no more offers.
    for (const area& region : area_list)
        for_each_in_range(obj_index_hash, region, [](obj_index& obj) {
            if (!obj.new_format)
                obj_convert(obj);
        });
}
