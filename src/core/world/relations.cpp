#include "core/world/relations.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"

namespace {

// Moving and fighting ask often what a character wears at one place, and mostly of a place where it wears nothing; a
// walk of everything carried, cold in the cache, would find that out object by object. So each character keeps a bit
// for every place at which it wears something.
std::uint32_t place_bit(int location)
{
    return is_between(location, 0, WEAR_LOC_COUNT - 1) ? std::uint32_t{1} << location : 0;
}

object* find_worn_at(const character& ch, int location)
{
    return ch.carrying.find_if([&](const object& obj) { return obj.wear_loc == location; });
}

void note_worn_place(character& ch, const object& obj)
{
    ch.worn_places |= place_bit(obj.wear_loc);
}

// A file may have put two things at one place, and the other is still worn there.
void forget_worn_place(character& ch, int location)
{
    if (!find_worn_at(ch, location))
        ch.worn_places &= ~place_bit(location);
}

object* worn_light(const character& ch)
{
    return get_obj_at_wear_loc(ch, WEAR_LOC_LIGHT);
}

void change_light(room_index* room, const object* source, int change)
{
    if (room && source && is_lit_light(*source))
        room->light = std::max(0, room->light + change);
}

// Adds (1) or takes away (-1) the outermost container's count and weight from whoever carries it. Doing both around a
// change keeps the totals exact however the weight percentages of nested containers round.
void count_as_carried(object& obj, int sign)
{
    const object& outermost = outermost_container(obj);
    if (character* carrier = outermost.carrier) {
        add_saturating(carrier->carry_number, sign * obj_carry_count(outermost));
        carrier->carry_weight += sign * int64_t{obj_carry_weight(outermost)};
    }
}

void carry_plague_into(character& carrier, const room_index& room)
{
    const affect* plague = affect_find_sn(carrier.affected, sn_plague);
    if (!plague)
        carrier.affected_by.clear(AFF_PLAGUE);
    else if (plague->level != 1)
        spread_plague(*plague, room, 6);
}

int armor_factor(int location)
{
    switch (location) {
    case WEAR_LOC_BODY:
        return 3;
    case WEAR_LOC_HEAD:
    case WEAR_LOC_LEGS:
    case WEAR_LOC_ABOUT:
        return 2;
    case WEAR_LOC_NECK1:
    case WEAR_LOC_NECK2:
    case WEAR_LOC_FEET:
    case WEAR_LOC_HANDS:
    case WEAR_LOC_ARMS:
    case WEAR_LOC_SHIELD:
    case WEAR_LOC_WAIST:
    case WEAR_LOC_LWRIST:
    case WEAR_LOC_RWRIST:
    case WEAR_LOC_HOLD:
    case WEAR_LOC_FACE:
        return 1;
    default:
        return 0;
    }
}

void apply_armor(character& ch, const object& obj, int sign)
{
    for (int type = 0; type < ARMOR_TYPE_COUNT; ++type)
        add_saturating(ch.armor[type], -sign * int64_t{obj_armor_value(obj, obj.wear_loc, type)});
}

bool rejects_alignment(const object& obj, const character& ch)
{
    return obj.extra_flags.has(is_evil(ch) ? EXTRA_ANTIEVIL : is_good(ch) ? EXTRA_ANTIGOOD : EXTRA_ANTINEUTRAL);
}

// A spell affect reaches the wearer as a copy of itself, and the copy must name a row of the skill table.
affect wearers_copy(affect spell)
{
    spell.sn = std::max(spell.sn, 0);
    return spell;
}

affect* find_wearers_copy(const character& ch, const affect& spell)
{
    return ch.affected.find_if([&](const affect& aff) { return is_wearers_copy(aff, spell); });
}

void take_back(character& ch, const affect& aff)
{
    if (aff.location == APPLY_SPELLAFFECT)
        if (affect* copy = find_wearers_copy(ch, aff))
            affect_remove(ch, *copy);
    affect_modify(ch, aff, false);
    affect_recheck_bits(ch, aff.where, aff.bitvector);
}

void trace_spell_affect(const character& ch, const affect& spell)
{
    log_format("Norm-Apply: %d", 0);
    if (const affect* copy = find_wearers_copy(ch, spell)) {
        log_format("location = %d", copy->location);
        log_format("type = %d", copy->sn);
    }
}

// These two leave the weapon check to their callers: a weapon that fell half-way would take back bonuses not yet given.

void put_on(character& ch, object& obj, int location)
{
    const weapon_check_pause keep_weapon{ch};
    obj.wear_loc = location;
    note_worn_place(ch, obj);
    apply_armor(ch, obj, 1);
    if (!obj.enchanted)
        for (const affect& aff : obj.obj_index->affects)
            if (aff.location != APPLY_SPELLAFFECT)
                affect_modify(ch, aff, true);
    for (const affect& aff : obj.affects)
        aff.location == APPLY_SPELLAFFECT ? affect_add(ch, wearers_copy(aff)) : affect_modify(ch, aff, true);
    change_light(occupied_room(ch), &obj, 1);
}

void take_off(character& ch, object& obj)
{
    const weapon_check_pause keep_weapon{ch};
    apply_armor(ch, obj, -1);
    const int location = obj.wear_loc;
    obj.wear_loc = WEAR_LOC_NONE;
    forget_worn_place(ch, location);
    if (!obj.enchanted)
        for (const affect& aff : obj.obj_index->affects)
            take_back(ch, aff);
    for (const affect& aff : obj.affects) {
        if (aff.location == APPLY_SPELLAFFECT)
            trace_spell_affect(ch, aff);
        take_back(ch, aff);
    }
    change_light(occupied_room(ch), &obj, -1);
}

bool has_affects(const object& obj)
{
    return !obj.affects.empty() || (!obj.enchanted && !obj.obj_index->affects.empty());
}

// Scripts that a message set off on the way may have destroyed the object, or put it somewhere already.
bool make_ready_to_place(object& obj)
{
    obj_from_anywhere(obj);
    return obj.valid;
}

room_index* temple_of(const character& ch)
{
    room_index* own = is_in_guild(ch) ? get_room_index(get_guild(ch.clan).temple) : nullptr;
    return own ? own : get_room_index(ROOM_VNUM_TEMPLE);
}

// Those of `candidates` on `ordered` come in its order, from the front: by falling `world_order`. A walk goes on from
// where it is however the list changes under it, and takes the next that is on both at that moment.
template <class T, class Tag, class Over>
T* next_by_world_order(const list<T, Tag>& candidates, const list<T, Over>& ordered, const T* after)
{
    T* next = nullptr;
    for (T& each : candidates)
        if ((!after || each.world_order < after->world_order) && (!next || each.world_order > next->world_order) &&
            ordered.contains(each))
            next = &each;
    return next;
}

} // namespace

bool is_wearers_copy(const affect& aff, const affect& spell)
{
    return aff.sn == wearers_copy(spell).sn && aff.level == spell.level && aff.location == APPLY_SPELLAFFECT;
}

void char_from_room(character& ch)
{
    room_index* room = ch.in_room;
    if (!room)
        return log_bug("Char_from_room: NULL.");

    if (room->characters.remove(ch)) {
        room->mobiles.remove(ch);
        room->programmed_mobiles -= !ch.triggers.empty();
        if (is_player(ch))
            --room->area->players;
        change_light(room, worn_light(ch), -1);
    } else {
        log_bug("Char_from_room: ch not found.");
    }
    ch.in_room = nullptr;
    ch.furniture = nullptr;
}

void char_to_room(character& ch, room_index* room)
{
    if (!ch.valid)
        return;
    if (!room || !room->valid) {
        log_bug("Char_to_room: NULL.");
        room = get_room_index(ROOM_VNUM_TEMPLE);
        if (!room)
            return;
    }
    if (occupied_room(ch))
        char_from_room(ch);

    ch.in_room = room;
    room->characters.push_front(ch);
    if (is_npc(ch))
        room->mobiles.push_front(ch);
    room->programmed_mobiles += !ch.triggers.empty();
    if (is_player(ch)) {
        if (std::exchange(room->area->deserted, false))
            room->area->age = 0;
        ++room->area->players;
    }
    change_light(room, worn_light(ch), 1);
    if (ch.affected_by.has(AFF_PLAGUE))
        carry_plague_into(ch, *room);
}

void relocate_char(character& ch, room_index* room)
{
    if (occupied_room(ch))
        char_from_room(ch);
    char_to_room(ch, room);
}

void obj_into_char(object& obj, character& ch)
{
    if (!make_ready_to_place(obj))
        return;
    if (!ch.valid)
        return extract_obj(obj);

    ch.carrying.push_front(obj);
    obj.carrier = &ch;
    note_worn_place(ch, obj);
    count_as_carried(obj, 1);
}

void obj_from_char(object& obj)
{
    character* ch = obj.carrier;
    if (!ch)
        return log_bug("Obj_from_char: null ch.");

    const bool was_worn = is_worn(obj);
    if (was_worn)
        take_off(*ch, obj);
    if (!ch->carrying.remove(obj))
        log_bug("Obj_from_char: obj not in list.");
    count_as_carried(obj, -1);
    obj.carrier = nullptr;
    if (was_worn && has_affects(obj))
        drop_weapon_if_too_heavy(*ch);
}

void obj_into_room(object& obj, room_index& room)
{
    if (!make_ready_to_place(obj))
        return;
    room.contents.push_front(obj);
    obj.in_room = &room;
}

void obj_from_room(object& obj)
{
    if (!obj.in_room)
        return log_bug("obj_from_room: NULL.");

    // While nobody anywhere is on anything, nobody here is on this: the occupants' records, likely cold, go unread.
    if (furniture_link::anywhere())
        for (character& ch : obj.in_room->characters)
            if (ch.furniture == &obj)
                ch.furniture = nullptr;
    if (!obj.in_room->contents.remove(obj))
        return log_bug("Obj_from_room: obj not found.");
    obj.in_room = nullptr;
}

void obj_into_obj(object& obj, object& container)
{
    if (!make_ready_to_place(obj))
        return;
    if (!container.valid)
        return extract_obj(obj);

    count_as_carried(container, -1);
    container.contents.push_front(obj);
    obj.container = &container;
    if (container.obj_index->vnum == OBJ_VNUM_DONATION_PIT)
        obj.cost = 0;
    count_as_carried(container, 1);
}

void obj_from_obj(object& obj)
{
    object* container = obj.container;
    if (!container)
        return log_bug("Obj_from_obj: null obj_from.");
    if (!container->contents.contains(obj))
        return log_bug("Obj_from_obj: obj not found.");

    count_as_carried(*container, -1);
    container->contents.remove(obj);
    obj.container = nullptr;
    count_as_carried(*container, 1);
}

void obj_from_anywhere(object& obj)
{
    if (obj.in_room)
        obj_from_room(obj);
    else if (obj.carrier)
        obj_from_char(obj);
    else if (obj.container)
        obj_from_obj(obj);
}

void obj_to_floor(object& obj)
{
    if (!obj.carrier)
        return;
    if (room_index* room = occupied_room(*obj.carrier))
        obj_into_room(obj, *room);
    else if (is_worn(obj))
        unequip_char(*obj.carrier, obj);
}

object* get_obj_at_wear_loc(const character& ch, int location)
{
    if (place_bit(location) != 0 && (ch.worn_places & place_bit(location)) == 0)
        return nullptr;
    return find_worn_at(ch, location);
}

int obj_armor_value(const object& obj, int location, int armor_type)
{
    return obj.item_type == ITEM_ARMOR ? saturate(int64_t{obj.value[armor_type]} * armor_factor(location)) : 0;
}

void equip_char(character& ch, object& obj, int location)
{
    // Scripts that the wearing message set off may have taken the object away, or put it on already.
    if (obj.carrier != &ch || is_worn(obj))
        return;
    if (get_obj_at_wear_loc(ch, location))
        return log_bug("Equip_char: already equipped (%d).", location);

    if (rejects_alignment(obj, ch)) {
        act("You are zapped by $p and drop it.", ch, obj, {}, TO_ACTOR);
        act("$n is zapped by $p and drops it.", ch, obj, {}, TO_ROOM);
        return obj_to_floor(obj);
    }

    put_on(ch, obj, location);
    if (has_affects(obj))
        drop_weapon_if_too_heavy(ch);
}

void unequip_char(character& ch, object& obj)
{
    if (!is_worn(obj))
        return log_bug("Unequip_char: already unequipped.");

    take_off(ch, obj);
    if (has_affects(obj))
        drop_weapon_if_too_heavy(ch);
}

object_change::object_change(object& obj) : obj_(obj), wear_loc_(obj.carrier ? obj.wear_loc : WEAR_LOC_NONE)
{
    if (wear_loc_ != WEAR_LOC_NONE)
        take_off(*obj.carrier, obj);
    count_as_carried(obj, -1);
}

object_change::~object_change()
{
    count_as_carried(obj_, 1);
    if (wear_loc_ != WEAR_LOC_NONE)
        put_on(*obj_.carrier, obj_, wear_loc_);
}

void set_item_type(object& obj, int type)
{
    obj.item_type = type;
    if (type != ITEM_JUKEBOX)
        jukebox_list.remove(obj);
    else if (object_list.contains(obj) && !jukebox_list.contains(obj))
        jukebox_list.insert_before(next_by_world_order(jukebox_list, jukebox_list, &obj), obj);
}

character* next_follower_or_member(const character& ch, const character* after)
{
    character* follower = next_by_world_order(ch.followers, char_list, after);
    character* member = next_by_world_order(ch.members, char_list, after);
    if (!follower || !member)
        return follower ? follower : member;
    return follower->world_order > member->world_order ? follower : member;
}

object* next_jukebox(const object* after)
{
    return next_by_world_order(jukebox_list, object_list, after);
}

int count_obj_of_index(const obj_index* prototype, const content_list& objects)
{
    return objects.count_if([&](const object& obj) { return obj.obj_index == prototype; });
}

void extract_obj(object& obj)
{
    if (obj.valid)
        before_obj_extracted(obj);
    obj_from_anywhere(obj);
    if (!obj.valid)
        return;

    for (object& content : obj.contents)
        extract_obj(content);
    if (!object_list.remove(obj))
        return log_bug("Extract_obj: obj %d not found.", obj.obj_index->vnum);
    count_instance(*obj.obj_index, -1);
    recycle_object(obj);
}

void extract_char(character& ch, bool pull)
{
    if (!ch.valid)
        return;

    // A player has been saved by now, so a weapon that fell would exist twice.
    const weapon_check_pause keep_weapon{ch};
    end_life(ch);
    if (pull)
        before_char_extracted(ch);
    dismiss_pet(ch);
    ch.pet = nullptr;
    if (pull)
        release_followers(ch);
    // The messages of those steps can set off a script that extracts the character first.
    if (!ch.valid)
        return;
    clear_fighting(ch, true);

    for (object& obj : ch.carrying)
        extract_obj(obj);
    if (occupied_room(ch))
        char_from_room(ch);
    if (!pull)
        return char_to_room(ch, temple_of(ch));

    if (ch.mob_index)
        count_instance(*ch.mob_index, -1);
    if (!char_list.remove(ch))
        return log_bug("Extract_char: char not found.");
    recycle_char(ch);
}
