/*
 * Gives the room editor its mreset and oreset commands, which add a reset to the builder's room
 * and at once create the mobile or object it describes, so the result can be seen without waiting
 * for a reset. Both look up the prototype and insist that it belongs to the room's own area.
 * redit_oreset then chooses between floor, container and mobile by the words that follow the vnum.
 * Each path makes its checks first, then appends the reset, creates the thing, places it and tells
 * the builder and the room.
 */
#include "staff_tools/building/room_stocking.hpp"

#include "core/core.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/reset_editor.hpp"

namespace {

// How a "P" reset says that it has no limit; "G" and "E" resets say so with 0.
constexpr int UNLIMITED_PUT = -1;

// Pairs a place on the body with the flag a prototype needs to be put there.
struct wear_loc_bit {
    int location;
    wear_flag bit;
};

// Several locations can share a flag: both fingers need WEAR_FINGER, and carrying an object or
// using it as a light needs only WEAR_TAKE. Each location has one row, and the search stops at the
// first match.
constexpr wear_loc_bit wear_loc_bit_table[] = {
    {WEAR_LOC_NONE, WEAR_TAKE},           {WEAR_LOC_LIGHT, WEAR_TAKE},          {WEAR_LOC_LFINGER, WEAR_FINGER},
    {WEAR_LOC_RFINGER, WEAR_FINGER},      {WEAR_LOC_NECK1, WEAR_NECK},          {WEAR_LOC_NECK2, WEAR_NECK},
    {WEAR_LOC_BODY, WEAR_BODY},           {WEAR_LOC_HEAD, WEAR_HEAD},           {WEAR_LOC_LEGS, WEAR_LEGS},
    {WEAR_LOC_FEET, WEAR_FEET},           {WEAR_LOC_HANDS, WEAR_HANDS},         {WEAR_LOC_ARMS, WEAR_ARMS},
    {WEAR_LOC_SHIELD, WEAR_SHIELD},       {WEAR_LOC_ABOUT, WEAR_ABOUT},         {WEAR_LOC_WAIST, WEAR_WAIST},
    {WEAR_LOC_LWRIST, WEAR_WRIST},        {WEAR_LOC_RWRIST, WEAR_WRIST},        {WEAR_LOC_WIELDED, WEAR_WIELD},
    {WEAR_LOC_HOLD, WEAR_HOLD},           {WEAR_LOC_LODGE_LEG, WEAR_LODGE_LEG}, {WEAR_LOC_LODGE_ARM, WEAR_LODGE_ARM},
    {WEAR_LOC_LODGE_RIB, WEAR_LODGE_RIB}, {WEAR_LOC_FACE, WEAR_FACE},           {WEAR_LOC_NOCKED, WEAR_NOCKED},
};

// Empty for the second weapon and for floating, which only the resets command can fill.
flags<wear_flag> wear_bit_of_loc(int location)
{
    for (const wear_loc_bit& row : wear_loc_bit_table)
        if (row.location == location)
            return row.bit;
    return {};
}

// Position 0 is one that no list has, so insert_reset puts the reset at the end. That call also
// marks and ties the areas.
void append_reset(const character& ch, const reset& command)
{
    insert_reset(*ch.in_room, alloc_reset() = command, 0);
}

// Gives true in every case, so a stocking function can end by returning it.
bool announce(character& ch, object& obj)
{
    act("$n has created $p!", ch, obj, {}, TO_ROOM);
    return true;
}

// The reset stores the vnums of the prototype and the room; the object made here is a separate
// first copy for the builder to see.
bool stock_floor(character& ch, obj_index& prototype)
{
    append_reset(ch, {.command = RESET_OBJECT, .param1 = prototype.vnum, .param3 = ch.in_room->vnum});
    object& obj = *create_object(&prototype, fuzz_number(0));
    obj_into_room(obj, *ch.in_room);
    format_to_char(ch, "%s (%d) has been loaded and added to resets.\n\r", capitalize_word(prototype.short_descr),
                   prototype.vnum);
    return announce(ch, obj);
}

bool stock_container(character& ch, obj_index& prototype, object& container)
{
    // The reset can only name the container's prototype, so it is not bound to the particular
    // object found in the room.
    const int container_vnum = container.obj_index->vnum;
    append_reset(ch, {.command = RESET_PUT,
                      .param1 = prototype.vnum,
                      .param2 = UNLIMITED_PUT,
                      .param3 = container_vnum,
                      .param4 = 1});
    object& obj = *create_object(&prototype, fuzz_number(0));
    // Only this copy loses its cost; the prototype keeps its own.
    obj.cost = 0;
    obj_into_obj(obj, container);
    format_to_char(ch, "%s (%d) has been loaded into %s (%d) and added to resets.\n\r",
                   capitalize_word(obj.short_descr), prototype.vnum, container.short_descr, container_vnum);
    return announce(ch, obj);
}

// For a mobile without a shop the level is centred two below its own. For a shopkeeper the item
// type decides, and only a worn weapon still follows the keeper's level.
int belonging_level(const character& mob, const obj_index& prototype, bool worn)
{
    // Clamping before the subtraction keeps the result between 0 and LEVEL_HERO: level 1 is raised
    // to 2 and gives 0, and level 20 gives 18.
    const int level = std::clamp(mob.level, 2, LEVEL_HERO + 2) - 2;
    if (!mob.mob_index->shop)
        return fuzz_number(level);

    switch (prototype.item_type) {
    case ITEM_WEAPON:
        return worn ? fuzz_number(level) : random_range(5, 15);
    case ITEM_SCROLL:
    case ITEM_ARMOR:
        return random_range(5, 15);
    case ITEM_WAND:
        return random_range(10, 20);
    case ITEM_STAFF:
        return random_range(15, 25);
    case ITEM_POTION:
    case ITEM_PILL:
        return random_range(0, 10);
    default:
        return 0;
    }
}

bool stock_mobile(character& ch, obj_index& prototype, character* mob, std::string_view place)
{
    // Every refusal comes before append_reset, so a wrong name, location or wear flag leaves
    // neither a reset nor an object behind. Players are refused because a reset can only load
    // mobiles.
    if (!mob || is_player(*mob))
        return refuse("REdit:  That mobile isn't here.\n\r", ch);
    const int location = flag_names_to_bits(wear_loc_names, place);
    if (location == FLAG_NOT_FOUND)
        return refuse("REdit: Invalid wear_loc.  '? wear-loc'\n\r", ch);
    if (!prototype.wear_flags.has(wear_bit_of_loc(location)))
        return refuse(format_text("%s (%d) has wear flags: [%s]\n\r", capitalize_word(prototype.short_descr),
                                  prototype.vnum, flag_bits_to_names(wear_flag_names, prototype.wear_flags)),
                      ch);
    if (get_obj_at_wear_loc(*mob, location))
        return refuse("REdit:  Object already equipped.\n\r", ch);

    const bool worn = location != WEAR_LOC_NONE;
    // param2 is not named here, and 0 there means no limit for these two commands. param3 holds
    // the location for both.
    append_reset(ch, {.command = worn ? RESET_EQUIP : RESET_GIVE, .param1 = prototype.vnum, .param3 = location});
    object& obj = *create_object(&prototype, belonging_level(*mob, prototype, worn));
    // Only goods that a shopkeeper carries get this flag; what the keeper wears does not.
    if (mob->mob_index->shop && !worn)
        obj.extra_flags.set(EXTRA_INVENTORY);
    // The mobile has to carry the object before it can be equipped with it.
    obj_into_char(obj, *mob);

    // Equipping can set off a program.
    const life_watch builder{ch};
    if (worn)
        equip_char(*mob, obj, location);
    format_to_char(ch, "%s (%d) has been loaded %s of %s (%d) and added to resets.\n\r",
                   capitalize_word(prototype.short_descr), prototype.vnum,
                   flag_bits_to_names(wear_loc_phrases, location), mob->short_descr, vnum_of(*mob));
    // Both sides give true, as the reset was added and the object created earlier. When the watch
    // reports an end, the announcement is left out.
    return builder.ended() || announce(ch, obj);
}

} // namespace

bool redit_mreset(character& ch, std::string_view argument)
{
    const std::string vnum = peel_argument(argument);
    // Peeled before the vnum is checked, so that only the last number remains in the argument for
    // param4. "3001 5 2" gives param2 5 and param4 2, and each falls back to 1 when missing.
    const int world_limit = narrow_number_or(peel_argument(argument), 1);
    if (!is_integer_text(vnum))
        return refuse("Syntax:  mreset <vnum> <max #x> <mix #x>\n\r", ch);
    mob_index* prototype = get_mob_index(to_number(vnum));
    if (!prototype)
        return refuse("REdit: No mobile has that vnum.\n\r", ch);
    // Stricter than the resets command, which accepts any mobile vnum that exists.
    if (prototype->area != ch.in_room->area)
        return refuse("REdit: No such mobile in this area.\n\r", ch);

    append_reset(ch, {.command = RESET_MOBILE,
                      .param1 = prototype->vnum,
                      .param2 = world_limit,
                      .param3 = ch.in_room->vnum,
                      .param4 = narrow_number_or(argument, 1)});
    // The mobile is spawned whatever the limits say; they are only stored in the reset.
    character& mob = *spawn_mobile(prototype);
    char_to_room(mob, ch.in_room);
    format_to_char(ch,
                   "%s (%d) has been loaded and added to resets.\n\r"
                   "There will be a maximum of %d loaded to this room.\n\r",
                   capitalize_word(prototype->short_descr), prototype->vnum, world_limit);
    act("$n has created $N!", ch, {}, mob, TO_ROOM);
    return true;
}

bool redit_oreset(character& ch, std::string_view argument)
{
    const std::string vnum = peel_argument(argument);
    const std::string target = peel_argument(argument);
    if (!is_integer_text(vnum))
        return refuse("Syntax:  oreset <vnum> <args>\n\r"
                      "        -no_args               = into room\n\r"
                      "        -<obj_name>            = into obj\n\r"
                      "        -<mob_name> <wear_loc> = into mob\n\r",
                      ch);
    obj_index* prototype = get_obj_index(to_number(vnum));
    if (!prototype)
        return refuse("REdit: No object has that vnum.\n\r", ch);
    if (prototype->area != ch.in_room->area)
        return refuse("REdit: No such object in this area.\n\r", ch);

    // With no target the object goes on the floor. The rest depends on whether a word is left
    // after the target.
    if (target.empty())
        return stock_floor(ch, *prototype);
    // "3010 chest" first looks for a chest among the room's contents, and if there is none, tries
    // the name as a mobile. "3010 guard body" has a wear location left over, so it skips the
    // objects and goes straight to the mobile.
    if (object* container = argument.empty() ? get_obj_in_list(ch, target, ch.in_room->contents) : nullptr)
        return stock_container(ch, *prototype, *container);
    return stock_mobile(ch, *prototype, get_char_room(ch, target), argument);
}
