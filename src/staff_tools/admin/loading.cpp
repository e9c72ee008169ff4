/*
 * Creates, copies and removes mobiles and objects for staff, and hands new players their first
 * equipment. do_load, do_clone and do_purge read the first word and pass on to a helper for the
 * kind of target. A new object or mobile belongs nowhere until it is put into hands, a container
 * or a room, so each path that creates one also places it. Copying is limited by the actor's trust
 * through may_clone, which is asked again for everything carried or contained.
 */
#include "staff_tools/admin/loading.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/trade/auction.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

constexpr int MAX_OUTFIT_LEVEL = 5;

enum class price { free, kept };

// Does nothing if the slot is filled, so repeating the command gives no second piece and never
// replaces what is worn.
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
    // The piece is first given to the character and then equipped from there.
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

void load_mobile(character& ch, std::string_view argument)
{
    const std::string vnum = first_word(argument);
    if (!is_integer_text(vnum))
        return text_to_char("Syntax: load mob <vnum>.\n\r", ch);
    mob_index* prototype = get_mob_index(to_number(vnum));
    if (!prototype)
        return text_to_char("No mob has that vnum.\n\r", ch);

    character& mob = *spawn_mobile(prototype);
    // The mobile has to be in the room before its arrival is announced there.
    char_to_room(mob, ch.in_room);
    act("$n has created $N!", ch, {}, mob, TO_ROOM);
    report_deed(act_format("$N loads %s.", mob.short_descr), ch, WIZNET_LOAD);
    text_to_char("Ok.\n\r", ch);
}

void deliver(object& obj, character& ch, bool into_hands)
{
    into_hands ? obj_into_char(obj, ch) : obj_into_room(obj, *ch.in_room);
}

void load_object(character& ch, std::string_view argument)
{
    const std::string vnum = peel_argument(argument);
    const std::string level_word = first_word(argument);
    if (!is_integer_text(vnum))
        return text_to_char("Syntax: load obj <vnum> <level>.\n\r", ch);
    if (!level_word.empty() && !is_integer_text(level_word))
        return text_to_char("Syntax: oload <vnum> <level>.\n\r", ch);

    // Without a level word the object gets the actor's own trust as its level, which is also the
    // highest that may be asked for.
    const int level = level_word.empty() ? effective_trust(ch) : to_number(level_word);
    if (!is_between(level, 0, effective_trust(ch)))
        return text_to_char("Level must be be between 0 and your level.\n\r", ch);
    obj_index* prototype = get_obj_index(to_number(vnum));
    if (!prototype)
        return text_to_char("No object has that vnum.\n\r", ch);

    format_to_char(ch, "Loading object %d...", prototype->vnum);
    object& obj = *create_object(prototype, level);
    // An object that cannot be taken is put on the floor of the room, not into the actor's hands.
    deliver(obj, ch, obj.wear_flags.has(WEAR_TAKE));
    text_to_char("Ok.\n\r", ch);
}

// The most that each trust may copy.
constexpr struct {
    int trust;
    int level;
    int cost;
} clone_rights[] = {{106, INT_MAX, INT_MAX}, {105, 20, 1000}, {104, 10, 500}, {103, 5, 250}, {102, 0, 100}};

bool may_clone(const character& ch, int level, int cost)
{
    // Level and cost have to fit within the same row, and the actor may use each row up to their
    // trust. At trust 105 an object of level 15 and cost 300 passes by the row with 20 and 1000;
    // at 104 it fails, since 15 is above 10 and the lower rows allow still less.
    return std::ranges::any_of(clone_rights, [&](const auto& right) {
        return effective_trust(ch) >= right.trust && level <= right.level && cost <= right.cost;
    });
}

bool may_clone_object(const character& ch, const object& obj)
{
    return may_clone(ch, obj.level, obj.cost);
}

// With as much of its contents as the actor may copy. The copy is in no place yet.
object& copy_of(const object& source, const character& ch)
{
    object& copy = *create_object(source.obj_index, 0);
    duplicate_object(source, copy);
    // Calls itself for each content, so containers are copied to any depth. Content that the actor
    // may not copy is left out together with all that it holds.
    for (const object& content : source.contents)
        if (may_clone_object(ch, content))
            obj_into_obj(copy_of(content, ch), copy);
    return copy;
}

void clone_object(character& ch, const object& source)
{
    if (!may_clone_object(ch, source))
        return text_to_char("Your powers are not great enough for such a task.\n\r", ch);

    object& copy = copy_of(source, ch);
    // The copy goes where its source is: into the actor's hands if somebody carries the source,
    // otherwise into the room.
    deliver(copy, ch, source.carrier != nullptr);
    act("$n has created $p.", ch, copy, {}, TO_ROOM);
    act("You clone $p.", ch, copy, {}, TO_ACTOR);
    report_deed("$N clones $p.", ch, WIZNET_LOAD, &copy);
}

void clone_mobile(character& ch, const character& source)
{
    if (is_player(source))
        return text_to_char("You can only clone mobiles.\n\r", ch);
    // A mobile has no cost to weigh, so 0 is passed and the level alone decides.
    if (!may_clone(ch, source.level, 0))
        return text_to_char("Your powers are not great enough for such a task.\n\r", ch);

    character& twin = *spawn_mobile(source.mob_index);
    duplicate_mobile(source, twin);
    for (const object& obj : source.carrying) {
        // An item beyond the actor's rights is skipped without a word, so the twin may own less
        // than its source.
        if (!may_clone_object(ch, obj))
            continue;
        object& copy = copy_of(obj, ch);
        // Not equip_char: the totals that the twin took over hold the object's effects already.
        copy.wear_loc = obj.wear_loc;
        obj_into_char(copy, twin);
    }

    // The twin enters the room with its belongings in place, before the messages name it.
    char_to_room(twin, ch.in_room);
    act("$n has created $N.", ch, {}, twin, TO_ROOM);
    act("You clone $N.", ch, {}, twin, TO_ACTOR);
    report_deed(act_format("$N clones %s.", twin.short_descr), ch, WIZNET_LOAD);
}

void purge_room(character& ch)
{
    const room_index& room = *ch.in_room;
    // Players stay, and so do mobiles with ACT_NOPURGE and the actor, who may be a mobile too.
    for (character& victim : room.characters)
        if (is_npc(victim) && &victim != &ch && !victim.act.has(ACT_NOPURGE))
            extract_char(victim, true);
    // Covers what lies in the room itself; things that those who remain are carrying are not
    // touched.
    for (object& obj : room.contents)
        if (!obj.extra_flags.has(EXTRA_NOPURGE))
            extract_obj(obj);

    act("$n purges the room!", ch, {}, {}, TO_ROOM);
    text_to_char("Ok.\n\r", ch);
}

// The victim is saved before it is taken out of the world, so a purge ends the session and does
// not undo the character's progress.
void purge_player(character& ch, character& victim)
{
    if (&victim == &ch)
        return text_to_char("Ho ho ho.\n\r", ch);
    if (!has_more_trust(ch, victim)) {
        text_to_char("Maybe that wasn't a good idea...\n\r", ch);
        // The target of a refused purge is told who tried it.
        return format_to_char(victim, "%s tried to purge you!\n\r", ch.name);
    }

    act("$n disintegrates $N.", ch, {}, victim, TO_ROOM_NOT_VICT);
    if (!victim.valid)
        return;

    // Its stake must be back in its hands before it is saved.
    cancel_auction_involving(victim);
    // valid is tested anew after the auction is cancelled. A character still at level 1 is not
    // saved.
    if (victim.valid && victim.level > 1)
        save_char_obj(victim);

    // Looked up while the victim is still in the world, because the victim must not be used after
    // extract_char. The connection is closed last.
    descriptor* connection = connection_of(victim);
    extract_char(victim, true);
    if (connection)
        close_socket(*connection);
}

} // namespace

void do_load(character& ch, std::string_view argument)
{
    const std::string kind = peel_argument(argument);
    if (kind == "mob" || kind == "char")
        load_mobile(ch, argument);
    else if (kind == "obj")
        load_object(ch, argument);
    else
        text_to_char("Syntax:\n\r"
                     "  load mob <vnum>\n\r"
                     "  load obj <vnum> <level>\n\r",
                     ch);
}

void do_clone(character& ch, std::string_view argument)
{
    // A second view is peeled so that argument still holds the whole line, in case the first word
    // is not a kind.
    std::string_view rest = argument;
    const std::string kind = peel_argument(rest);
    if (kind.empty())
        return text_to_char("Clone what?\n\r", ch);

    const bool objects_only = is_prefix(kind, "object");
    const bool mobiles_only = is_prefix(kind, "mobile") || is_prefix(kind, "character");
    // "clone obj sword" looks for "sword", while in "clone sword" the first word is no kind and
    // the whole line is the name. A kind may be shortened, so "o" means objects and "m" or "c"
    // mobiles.
    const std::string_view name = objects_only || mobiles_only ? rest : argument;
    // Without a kind, objects are tried before mobiles, so an object wins if both answer to the
    // name.
    if (const object* obj = mobiles_only ? nullptr : get_obj_here(ch, name))
        clone_object(ch, *obj);
    else if (const character* mob = objects_only ? nullptr : get_char_room(ch, name))
        clone_mobile(ch, *mob);
    else
        text_to_char("You don't see that here.\n\r", ch);
}

void do_purge(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return purge_room(ch);
    character* victim = find_victim(ch, name);
    if (!victim)
        return;
    if (is_player(*victim))
        return purge_player(ch, *victim);

    // A mobile that is named goes even with ACT_NOPURGE, which only the purge of a whole room
    // heeds.
    act("$n purges $N.", ch, {}, victim, TO_ROOM_NOT_VICT);
    extract_char(*victim, true);
}

void do_outfit(character& ch, std::string_view)
{
    // This test also protects best_weapon_vnum, which reads data that players have.
    if (is_npc(ch) || ch.level > MAX_OUTFIT_LEVEL)
        return text_to_char("Find it yourself!\n\r", ch);

    const int weapon_vnum = best_weapon_vnum(ch);
    hand_out(ch, OBJ_VNUM_STARTING_LIGHT, WEAR_LOC_LIGHT, price::free);
    hand_out(ch, OBJ_VNUM_STARTING_ARMOR, WEAR_LOC_BODY, price::free);
    // The weapon keeps the cost of its prototype, unlike the other pieces, whose cost is set to 0.
    hand_out(ch, weapon_vnum, WEAR_LOC_WIELDED, price::kept);

    // Looked up after the weapon was handed out, and it may be one that was wielded before. The
    // shield has to come last, as a two-handed weapon rules it out.
    const object* weapon = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED);
    if (!weapon || !has_weapon_flag(*weapon, WTYPE_TWOHANDS))
        hand_out(ch, OBJ_VNUM_STARTING_SHIELD, WEAR_LOC_SHIELD, price::free);
    text_to_char("You have been equipped by Admin.\n\r", ch);
}
