/*
 * Decides where an object is worn and moves it between the inventory and the worn slots. wear_obj
 * checks the level, picks a rule from the object's type and wear flags, and passes it on to the
 * handling for weapons, pairs, single slots or lodging arrows. An occupied slot is cleared by
 * remove_from_slot, which takes something off only if replace is set, and put_on then announces
 * and equips the object. Messages may run programs that change what the character has, so slots
 * and inventory are read afresh after them.
 */
#include "gameplay/objects/wearing.hpp"

#include "core/core.hpp"
#include "gameplay/objects/handling.hpp"

namespace {

// A location left at WEAR_LOC_NONE marks a place that does not exist; wear_obj tells pairs from
// single slots by that.
struct placing {
    int location = WEAR_LOC_NONE;
    act_template to_room;
    act_template to_wearer;
};

// Fields a row leaves out stay empty, and wear_obj reads that as "no pair" or "no conflict with a
// second weapon".
struct wear_rule {
    wear_flag flag;
    placing first;
    placing second;                // of a pair
    std::string_view pair_noun;    // for the log, should neither place of a pair come free
    std::string_view pair_taken;   // and for the wearer
    std::string_view off_hand_use; // the refusal while a second weapon is wielded
};

// Its flag is empty because rule_for picks it by item type, not by wear flag.
constexpr wear_rule light_rule{{}, {WEAR_LOC_LIGHT, "$n lights $p and holds it.", "You light $p and hold it."}};

// The first rule whose flag an object has decides.
constexpr wear_rule wear_rules[] = {
    {WEAR_FINGER,
     {WEAR_LOC_LFINGER, "$n wears $p on $s left finger.", "You wear $p on your left finger."},
     {WEAR_LOC_RFINGER, "$n wears $p on $s right finger.", "You wear $p on your right finger."},
     "finger",
     "You already wear two rings.\n\r"},
    {WEAR_NECK,
     {WEAR_LOC_NECK1, "$n wears $p around $s neck.", "You wear $p around your neck."},
     {WEAR_LOC_NECK2, "$n wears $p around $s neck.", "You wear $p around your neck."},
     "neck",
     "You already wear two neck items.\n\r"},
    {WEAR_BODY, {WEAR_LOC_BODY, "$n wears $p on $s torso.", "You wear $p on your torso."}},
    {WEAR_HEAD, {WEAR_LOC_HEAD, "$n wears $p on $s head.", "You wear $p on your head."}},
    {WEAR_NOCKED, {WEAR_LOC_NOCKED, "$n nocks $p on $s bow.", "You nock $p to your on."}},
    {WEAR_LEGS, {WEAR_LOC_LEGS, "$n wears $p on $s legs.", "You wear $p on your legs."}},
    {WEAR_FEET, {WEAR_LOC_FEET, "$n wears $p on $s feet.", "You wear $p on your feet."}},
    {WEAR_HANDS, {WEAR_LOC_HANDS, "$n wears $p on $s hands.", "You wear $p on your hands."}},
    {WEAR_ARMS, {WEAR_LOC_ARMS, "$n wears $p on $s arms.", "You wear $p on your arms."}},
    {WEAR_ABOUT, {WEAR_LOC_ABOUT, "$n wears $p about $s torso.", "You wear $p about your torso."}},
    {WEAR_WAIST, {WEAR_LOC_WAIST, "$n wears $p about $s waist.", "You wear $p about your waist."}},
    {WEAR_WRIST,
     {WEAR_LOC_LWRIST, "$n wears $p around $s left wrist.", "You wear $p around your left wrist."},
     {WEAR_LOC_RWRIST, "$n wears $p around $s right wrist.", "You wear $p around your right wrist."},
     "wrist",
     "You already wear two wrist items.\n\r"},
    {.flag = WEAR_SHIELD,
     .first = {WEAR_LOC_SHIELD, "$n wears $p as a shield.", "You wear $p as a shield."},
     .off_hand_use = "You cannot use a shield while using 2 weapons.\n\r"},
    {WEAR_WIELD, {WEAR_LOC_WIELDED, "$n wields $p.", "You wield $p."}},
    {.flag = WEAR_HOLD,
     .first = {WEAR_LOC_HOLD, "$n holds $p in $s hands.", "You hold $p in your hands."},
     .off_hand_use = "You cannot hold an item while using 2 weapons.\n\r"},
    {WEAR_FACE, {WEAR_LOC_FACE, "$n wears $p on $s face.", "You wear $p on your face."}},
    {WEAR_WEARFLOAT,
     {WEAR_LOC_FLOATING, "$n releases $p to float next to $m.", "You release $p and it floats next to you."}},
};

// The first flag an arrow has decides, in the order leg, arm, rib.
constexpr std::pair<wear_flag, int> lodge_locations[] = {
    {WEAR_LODGE_LEG, WEAR_LOC_LODGE_LEG},
    {WEAR_LODGE_ARM, WEAR_LOC_LODGE_ARM},
    {WEAR_LODGE_RIB, WEAR_LOC_LODGE_RIB},
};

struct weapon_feel {
    int least_skill;
    act_template message;
};

// Rows run from the highest threshold down and the first that fits is used: a skill of 86 gives
// "quite confident", 85 gives "skilled". The INT_MIN row matches whatever is left, so the search
// finds a row for any skill; keep it last.
constexpr weapon_feel weapon_feels[] = {
    {100, "$p feels like a part of you!"},
    {86, "You feel quite confident with $p."},
    {71, "You are skilled with $p."},
    {51, "Your skill with $p is adequate."},
    {26, "$p feels a little clumsy in your hands."},
    {2, "You fumble and almost drop $p."},
    {INT_MIN, "You don't even know which end is up on $p."},
};

bool is_taken(const character& ch, int location)
{
    return get_obj_at_wear_loc(ch, location) != nullptr;
}

// A light goes to the light slot whatever its wear flags say. For the rest the table order
// decides: an object with both WEAR_WIELD and WEAR_HOLD is wielded, because that row comes first.
// Null means that no rule fits.
const wear_rule* rule_for(const object& obj)
{
    if (obj.item_type == ITEM_LIGHT)
        return &light_rule;
    for (const wear_rule& rule : wear_rules)
        if (obj.wear_flags.has(rule.flag))
            return &rule;
    return nullptr;
}

// A program that hears of it, or heard of what came off before, may have taken the object or filled its place.
void put_on(character& ch, object& obj, const placing& place)
{
    if (!is_in_inventory(obj, ch))
        return;
    act_for_all(place.to_room, place.to_wearer, ch, obj);
    // Checked a second time because the message goes out before the object is equipped, and its
    // hearers may have acted.
    if (is_in_inventory(obj, ch) && !is_taken(ch, place.location))
        equip_char(ch, obj, place.location);
}

void wear_one_of_pair(character& ch, object& obj, const wear_rule& rule, bool replace)
{
    const int first = rule.first.location;
    const int second = rule.second.location;
    // Something is taken off only when both places are full, and the second is tried only if the
    // first does not come free. With a ring that cannot be removed on the left finger and an
    // ordinary one on the right, the left refuses, the right comes off and the new ring goes
    // there. Without replace both calls fail and nothing is said.
    if (is_taken(ch, first) && is_taken(ch, second) && !remove_from_slot(ch, first, replace) &&
        !remove_from_slot(ch, second, replace))
        return;

    if (!is_taken(ch, first))
        return put_on(ch, obj, rule.first);
    if (!is_taken(ch, second))
        return put_on(ch, obj, rule.second);
    // The steps above either return or leave a place free, so getting here means the slots are not
    // in the state they reported.
    log_bug("Wear_obj: no free %s.", rule.pair_noun);
    text_to_char(rule.pair_taken, ch);
}

// Reads the skill for what the character wields at the moment, so wield calls it once the weapon
// is in the slot.
void tell_weapon_feel(character& ch, object& weapon)
{
    const int sn = weapon_sn(ch);
    if (sn == sn_hand_to_hand)
        return;
    const int skill = weapon_skill_percent(ch, sn);
    const auto feel =
        std::ranges::find_if(weapon_feels, [&](const weapon_feel& row) { return skill >= row.least_skill; });
    act(feel->message, ch, weapon, {}, TO_ACTOR);
}

void wield(character& ch, object& weapon, const placing& place, bool replace)
{
    const bool two_handed = has_weapon_flag(weapon, WTYPE_TWOHANDS);
    // Tested before the present weapon comes off, so that this refusal changes nothing.
    if (two_handed && is_taken(ch, WEAR_LOC_SECONDARY))
        return text_to_char("You cannot wield a two-handed item while wielding a weapon in your off hand\n\r", ch);
    if (!remove_from_slot(ch, WEAR_LOC_WIELDED, replace) || !is_in_inventory(weapon, ch))
        return;
    // Strength is read after the old weapon is off, so a bonus it gave no longer counts. The limit
    // is converted to tenths of a pound to match the carried weight: at ten tenths to the pound, a
    // limit of 15 allows 150 and refuses 151. Non-players are exempt.
    if (is_player(ch) && obj_carry_weight(weapon) > str_bonus_of(ch).wield * TENTHS_PER_POUND)
        return text_to_char("It is too heavy for you to wield.\n\r", ch);
    // Players of SIZE_LARGE and above may combine a two-handed weapon with a shield.
    if (is_player(ch) && ch.size < SIZE_LARGE && two_handed && is_taken(ch, WEAR_LOC_SHIELD))
        return text_to_char("You need two hands free for that weapon.\n\r", ch);

    put_on(ch, weapon, place);
    // put_on may have given up without equipping, and then there is nothing to comment on.
    if (weapon.carrier == &ch && is_worn(weapon))
        tell_weapon_feel(ch, weapon);
}

// False for anything but an arrow that can lodge. One whose place is taken stays in the inventory.
bool lodge_arrow(character& ch, object& arrow)
{
    if (arrow.item_type != ITEM_ARROW)
        return false;
    for (const auto& [flag, location] : lodge_locations) {
        if (!arrow.wear_flags.has(flag))
            continue;
        if (!is_taken(ch, location))
            equip_char(ch, arrow, location);
        // True even when the place was taken, so wear_obj does not go on to say that the arrow
        // cannot be worn. No other lodging place is tried.
        return true;
    }
    return false;
}

} // namespace

bool remove_from_slot(character& ch, int location, bool replace)
{
    object* obj = get_obj_at_wear_loc(ch, location);
    if (!obj)
        return true;
    if (!replace)
        return false;
    // A lodged arrow comes out through do_dislodge, which deals the wound's damage.
    if (obj->extra_flags.has(EXTRA_LODGED)) {
        text_to_char("You have to dislodge the arrow, you cant just remove it\n\r", ch);
        return false;
    }
    if (obj->extra_flags.has(EXTRA_NOREMOVE)) {
        act("You can't remove $p.", ch, obj, {}, TO_ACTOR);
        return false;
    }

    unequip_char(ch, *obj);
    act_for_all("$n stops using $p.", "You stop using $p.", ch, obj);
    // The slot is read again, since a program that heard the message may have filled it.
    return !is_taken(ch, location);
}

bool refuse_if_too_inexperienced(character& ch, object& obj)
{
    // An object of exactly the character's level may be used.
    if (ch.level >= obj.level)
        return false;
    format_to_char(ch, "You must be level %d to use this object.\n\r", obj.level);
    act("$n tries to use $p, but is too inexperienced.", ch, obj, {}, TO_ROOM);
    return true;
}

void wear_obj(character& ch, object& obj, bool replace)
{
    if (refuse_if_too_inexperienced(ch, obj))
        return;

    const wear_rule* rule = rule_for(obj);
    if (!rule) {
        // Lodging is tried only when no rule fits, so an arrow that also has, say, WEAR_NOCKED is
        // nocked instead. The message is kept for a single named object; "wear all" passes over
        // such things in silence.
        if (!lodge_arrow(ch, obj) && replace)
            text_to_char("You can't wear, wield, or hold that.\n\r", ch);
    } else if (rule->flag == WEAR_WIELD) {
        wield(ch, obj, rule->first, replace);
    } else if (rule->second.location != WEAR_LOC_NONE) {
        wear_one_of_pair(ch, obj, *rule, replace);
    } else if (!rule->off_hand_use.empty() && is_taken(ch, WEAR_LOC_SECONDARY)) {
        // The character has to take the second weapon off first; it is not removed here, even with
        // replace.
        text_to_char(rule->off_hand_use, ch);
    } else if (remove_from_slot(ch, rule->first.location, replace)) {
        put_on(ch, obj, rule->first);
    }
}

void do_wear(character& ch, std::string_view argument)
{
    if (first_word(argument) == "all") {
        // Passing false keeps what is already worn: with two rings on, a third one stays in the
        // inventory.
        for (object& obj : ch.carrying)
            if (!is_worn(obj) && sees_obj(ch, obj))
                wear_obj(ch, obj, false);
    } else if (object* obj = inventory_item_named(ch, argument, "Wear, wield, or hold what?\n\r")) {
        wear_obj(ch, *obj, true);
    }
}

void do_remove(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Remove what?\n\r", ch);

    if (name == "all") {
        // Empty locations pass without a word, and an object that cannot come off gives its own
        // message without stopping the loop.
        for (int location = 0; location < WEAR_LOC_COUNT; ++location)
            remove_from_slot(ch, location, true);
    } else if (const object* obj = get_obj_equipped(ch, name, true)) {
        remove_from_slot(ch, obj->wear_loc, true);
    } else {
        text_to_char("You do not have that item.\n\r", ch);
    }
}
