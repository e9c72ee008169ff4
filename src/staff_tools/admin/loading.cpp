#include "staff_tools/admin/loading.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"

namespace {

constexpr int MAX_OUTFIT_LEVEL = 5;

enum class price { free, kept };

void hand_out(character& ch, int vnum, int location, price cost)
{
    if (!ch.valid || get_obj_at_wear_loc(ch, location))
        return;

    obj_index* prototype = get_obj_index(vnum);
    if (!prototype)
        return log_bug("Do_outfit: no object %d.", vnum);

    object& piece = *create_object(prototype, 0);
    if (cost == price::free)
        piece.cost = 0;
    obj_into_char(piece, ch);
    equip_char(ch, piece, location);
}

// The table's first weapon, unless another is known better.
int best_weapon_vnum(const character& ch)
{
    int sn = sn_reserved;
    int vnum = weapon_table.front().vnum;
    for (const weapon_entry& weapon : weapon_table) {
        if (ch.pcdata->learned[weapon.sn] > ch.pcdata->learned[sn]) {
            sn = weapon.sn;
            vnum = weapon.vnum;
        }
    }
    return vnum;
}

} // namespace

void do_outfit(character& ch, std::string_view)
{
    if (is_npc(ch) || ch.level > MAX_OUTFIT_LEVEL)
        return text_to_char("Find it yourself!\n\r", ch);

    const int weapon_vnum = best_weapon_vnum(ch);
    hand_out(ch, OBJ_VNUM_STARTING_LIGHT, WEAR_LOC_LIGHT, price::free);
    hand_out(ch, OBJ_VNUM_STARTING_ARMOR, WEAR_LOC_BODY, price::free);
    hand_out(ch, weapon_vnum, WEAR_LOC_WIELDED, price::kept);

    const object* weapon = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED);
    if (!weapon || !has_weapon_flag(*weapon, WTYPE_TWOHANDS))
        hand_out(ch, OBJ_VNUM_STARTING_SHIELD, WEAR_LOC_SHIELD, price::free);
    text_to_char("You have been equipped by Admin.\n\r", ch);
}
