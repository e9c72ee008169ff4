/*
 * Produces what a dead character leaves behind: a last message and perhaps a body part, a cry
 * heard next door, a corpse with the belongings, and for players a tombstone. death_cry rolls the
 * message and drops the part that goes with it. build_corpse creates the corpse, sends each
 * carried object to it or elsewhere, and puts it in the room once filled. These steps read
 * ch.in_room, so they must run while the character is still in the room.
 */
#include "mechanics/combat/remains.hpp"

#include "core/core.hpp"
#include "core/net/distant_act.hpp"
#include "core/world/vnums.hpp"

namespace {

struct body_part {
    part_flag part;
    int vnum;
    act_template text;
};

// The order matters: a roll of 2 to 7 picks rows 0 to 5, as roll_last_moment subtracts 2.
constexpr body_part BODY_PARTS[] = {
    {PART_GUTS, OBJ_VNUM_GUTS, "$n spills $s guts all over the floor."},
    {PART_HEAD, OBJ_VNUM_HEAD, "$n's severed head plops on the ground."},
    {PART_HEART, OBJ_VNUM_HEART, "$n's heart is torn from $s chest."},
    {PART_ARMS, OBJ_VNUM_ARM, "$n's arm is sliced from $s dead body."},
    {PART_LEGS, OBJ_VNUM_LEG, "$n's leg is sliced from $s dead body."},
    {PART_BRAINS, OBJ_VNUM_BRAINS, "$n's head is shattered, and $s brains splash all over you."},
};

struct last_moment {
    act_template text;
    // Null when the message leaves nothing on the ground.
    const body_part* lost = nullptr;
};

last_moment roll_last_moment(const character& ch)
{
    const int roll = random_bits(4);
    if (roll == 0)
        return {"$n hits the ground ... DEAD."};
    if (roll == 1 && ch.material.empty())
        return {"$n splatters blood on your armor."};

    // A roll of 1 gets this far only for a character with a material, and is raised to row 0.
    // Rolls from 8 to 15 have no row and end in the plain death cry, as does a part that the
    // character lacks.
    const int row = std::max(roll - 2, 0);
    if (has_row(BODY_PARTS, row) && ch.parts.has(BODY_PARTS[row].part))
        return {BODY_PARTS[row].text, &BODY_PARTS[row]};
    return {"You hear $n's death cry."};
}

// The prototype's descriptions hold a "%s" for the name.
object* create_remains(int vnum, const character& ch, int least_ticks, int most_ticks)
{
    object* remains = create_object(get_obj_index(vnum), 0);
    if (!remains)
        return nullptr;
    remains->timer = random_range(least_ticks, most_ticks);
    remains->short_descr = fill_placeholders(remains->short_descr, {display_name(ch)});
    remains->description = fill_placeholders(remains->description, {display_name(ch)});
    return remains;
}

void drop_body_part(const character& ch, int vnum)
{
    object* part = create_remains(vnum, ch, 4, 7);
    if (!part)
        return;
    if (part->item_type == ITEM_FOOD) {
        // Poison is tested first, so a part that is both poisonous and inedible stays food and
        // carries the poison mark.
        if (ch.form.has(FORM_POISON))
            part->value[3] = 1;
        else if (!ch.form.has(FORM_EDIBLE))
            set_item_type(*part, ITEM_TRASH);
    }
    obj_into_room(*part, *ch.in_room);
}

void carry_cry_next_door(character& ch)
{
    const act_template cry =
        is_npc(ch) ? act_template{"You hear something's death cry."} : act_template{"You hear someone's death cry."};
    const life_watch life{ch};
    const room_index& room = *ch.in_room;
    // The life check is repeated for each exit, since a message may end ch. Exits that loop back
    // to this room are skipped.
    for (const room_exit* exit : room.exits)
        if (exit && exit->to_room && exit->to_room != &room && !life.ended())
            act_in_room(cry, ch, *exit->to_room);
}

void move_money_into(object& corpse, character& ch, int gold, int silver)
{
    object* money = create_money(gold, silver);
    if (!money)
        return;
    obj_into_obj(*money, corpse);
    // Deducted only once the money object exists, so a failed creation leaves the purse untouched.
    ch.gold -= gold;
    ch.silver -= silver;
}

object* create_corpse(character& ch)
{
    object* corpse =
        is_npc(ch) ? create_remains(OBJ_VNUM_NPC_CORPSE, ch, 3, 6) : create_remains(OBJ_VNUM_PC_CORPSE, ch, 25, 40);
    if (!corpse)
        return nullptr;
    corpse->cost = 0;
    corpse->level = ch.level;

    if (is_npc(ch)) {
        if (ch.gold > 0)
            move_money_into(*corpse, ch, ch.gold, ch.silver);
    } else if (!is_in_guild(ch)) {
        // A player outside a guild owns the corpse and has no money moved into it.
        corpse->owner = ch.name;
    } else if (ch.gold > 1 || ch.silver > 1) {
        // Guild members leave an unowned corpse with half their money: of 101 gold, 50 goes in and
        // 51 stays with the character.
        move_money_into(*corpse, ch, ch.gold / 2, ch.silver / 2);
    }
    return corpse;
}

void let_floating_object_fall(object& obj, character& ch, room_index& room)
{
    obj_into_room(obj, room);
    if (!obj.extra_flags.has(EXTRA_ROTDEATH))
        return act("$p falls to the floor.", ch, obj, {}, TO_ROOM);

    act(obj.contents.empty() ? act_template{"$p evaporates."} : act_template{"$p evaporates,scattering its contents."},
        ch, obj, {}, TO_ROOM);
    // The contents must be moved out before the container is destroyed below, so that they stay
    // behind in the room.
    for (object& inside : obj.contents) {
        obj_from_obj(inside);
        obj_into_room(inside, room);
    }
    extract_obj(obj);
}

// In a world without the corpse's prototype, the belongings fall to the floor rather than being lost.
void give_up_belonging(object& obj, character& ch, object* corpse, room_index& room)
{
    // Read before obj_from_char, which may reset the wear location.
    const bool floating = obj.wear_loc == WEAR_LOC_FLOATING;
    obj_from_char(obj);

    if (obj.item_type == ITEM_POTION)
        obj.timer = random_range(500, 1000);
    if (obj.item_type == ITEM_SCROLL)
        obj.timer = random_range(1000, 2500);
    // A locker goes straight to the floor with its flags unchanged, whether or not there is a
    // corpse.
    if (obj.obj_index->vnum == OBJ_VNUM_LOCKER) {
        obj_into_room(obj, room);
        return format_to_char(ch, "obj %d dropped in room %d", OBJ_VNUM_LOCKER, room.vnum);
    }
    // Replaces a timer set above for a potion or scroll. Floating objects keep the flag, because
    // let_floating_object_fall uses it to decide whether they evaporate.
    if (obj.extra_flags.has(EXTRA_ROTDEATH) && !floating) {
        obj.timer = random_range(5, 10);
        obj.extra_flags.clear(EXTRA_ROTDEATH);
    }
    obj.extra_flags.clear(EXTRA_VISDEATH);

    // Tested first, so such an object is destroyed even when it was floating.
    if (obj.extra_flags.has(EXTRA_INVENTORY))
        extract_obj(obj);
    else if (floating)
        let_floating_object_fall(obj, ch, room);
    else if (corpse)
        obj_into_obj(obj, *corpse);
    else
        obj_into_room(obj, room);
}

} // namespace

void death_cry(character& ch)
{
    // The watch starts before the message, which may end ch; the part and the cry next door both
    // need the character's room.
    const life_watch life{ch};
    const last_moment moment = roll_last_moment(ch);
    act(moment.text, ch, {}, {}, TO_ROOM);
    if (life.ended())
        return;
    if (moment.lost)
        drop_body_part(ch, moment.lost->vnum);
    carry_cry_next_door(ch);
}

void build_corpse(character& ch)
{
    room_index& room = *ch.in_room;
    object* corpse = create_corpse(ch);
    if (is_player(ch))
        ch.act.clear(PLR_CAN_LOOT);

    // The weapon belongs in the corpse even when the strength to hold it goes in first.
    const weapon_check_pause keep_weapon{ch};
    for (object& obj : ch.carrying)
        give_up_belonging(obj, ch, corpse, room);
    if (corpse)
        obj_into_room(*corpse, room);
}

void place_tombstone(character& ch)
{
    if (is_npc(ch))
        return;

    // The plot is drawn at random from the cemetery's range, so several stones can share a room.
    const int vnum = random_range(ROOM_VNUM_FIRST_CEMETERY, ROOM_VNUM_LAST_CEMETERY);
    room_index* plot = get_room_index(vnum);
    if (!plot)
        return log_bug("Place_tombstone: no cemetery room %d.", vnum);
    object* stone = create_object(get_obj_index(OBJ_VNUM_TOMBSTONE), 0);
    if (!stone)
        return;

    // The character's name is among the keywords, so the stone can be found by it.
    stone->name = format_text("%s tombstone tomb stone", ch.name);
    stone->short_descr = format_text("%s's tombstone", ch.name);
    stone->description = format_text("{w%s, {DRIP {w({cSlain by: %s{w){x", ch.name, ch.slain_by);
    obj_into_room(*stone, *plot);
    text_to_char("{WYour tombstone has been placed in the cemetary{x.\n\r", ch);
    // Seen in the room where ch is now, not in the cemetery.
    act("{WA gravedigger throws the last pile of dirt into $n's grave{x.\n\r", ch, {}, {}, TO_ROOM);
}
