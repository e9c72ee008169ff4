/*
 * Finds the character or object a staff command names, and decides whether the actor's rank and
 * the privacy of rooms let the command go on. The find functions send the failure text themselves,
 * so a caller that gets null just returns. The refuse functions work the same way with true, and
 * share one privacy test.
 */
#include "staff_tools/admin/targets.hpp"

#include "core/core.hpp"

namespace {

// All three conditions must hold: the room is private, the actor does not own it, and its
// effective trust is below `MAX_LEVEL`.
bool needs_leave_to_enter(const character& ch, const room_index& room)
{
    return is_private_room(room) && !owns_room(ch, room) && effective_trust(ch) < MAX_LEVEL;
}

} // namespace

character* find_victim(character& ch, std::string_view name, std::string_view missing)
{
    character* victim = get_char_anywhere(&ch, name);
    if (!victim)
        text_to_char(missing, ch);
    return victim;
}

character* find_player_victim(character& ch, std::string_view name, std::string_view missing)
{
    character* victim = find_victim(ch, name, missing);
    // A null victim is passed on without a word, because `find_victim` has already told the actor.
    if (!victim || is_player(*victim))
        return victim;
    text_to_char("Not on NPC's.\n\r", ch);
    return nullptr;
}

object* find_target_object(character& ch, std::string_view name, std::string_view missing)
{
    object* obj = get_obj_anywhere(&ch, name);
    if (!obj)
        text_to_char(missing, ch);
    return obj;
}

// Strictly greater, so equals have no power over each other, and nobody outranks itself.
bool has_more_trust(const character& ch, const character& victim)
{
    return effective_trust(ch) > effective_trust(victim);
}

bool refuse_private_destination(const character& ch, const room_index& room)
{
    // A character whose own level is `MAX_LEVEL` gets in even if its effective trust is lower.
    if (!needs_leave_to_enter(ch, room) || ch.level >= MAX_LEVEL)
        return false;
    text_to_char("That room is private right now.\n\r", ch);
    return true;
}

bool refuse_private_room(const character& ch, const room_index& room)
{
    return ch.in_room != &room && refuse_private_destination(ch, room);
}

bool refuse_private_victim(const character& ch, const character& victim)
{
    // A victim in no room is let through, and that test must come first, since the last one
    // dereferences the room.
    if (!victim.in_room || victim.in_room == ch.in_room || !needs_leave_to_enter(ch, *victim.in_room))
        return false;
    text_to_char("That character is in a private room.\n\r", ch);
    return true;
}

descriptor* connection_of(const character& ch)
{
    // Compares addresses, so it finds this very character and not one of the same name.
    return descriptor_list.find_if([&](const descriptor& d) { return own_character(d) == &ch; });
}

void report_deed(act_template text, character& ch, wiznet_flag kind, object* obj)
{
    // The actor's effective trust is the minimum level, so staff below it are not told.
    wiznet_broadcast(text, &ch, obj, kind, WIZNET_SECURE, effective_trust(ch));
}
