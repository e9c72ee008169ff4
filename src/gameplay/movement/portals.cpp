/*
 * Takes a character through a portal or fort in its room, and its followers after it. The entry
 * command finds the object, applies the refusals and picks a destination; then the character is
 * moved and a charge spent, and on the far side followers repeat the same command from the old
 * room. That nesting means the portal may be gone when control returns, so its validity is tested
 * before its values are used again.
 */
#include "gameplay/movement/portals.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/movement/arrival.hpp"

#include <vector>

namespace {

// The values of a portal, and of a fort that is entered like one.
enum portal_value : int { CHARGES, EXIT_FLAGS, PORTAL_FLAGS, DESTINATION };

constexpr int USED_UP = -1; // 0 charges last for ever
constexpr int NO_DESTINATION_YET = -1;
constexpr int TRUST_FORCES_PORTALS = 103;

bool has_portal_flag(const object& portal, portal_flag flag)
{
    return has_bit(portal.value[PORTAL_FLAGS], flag);
}

bool is_fair_destination(const character& ch, const room_index& room)
{
    // The arena and the Honor Circle have no way out.
    if (room.room_flags.has(ROOM_PRIVATE | ROOM_SOLITARY | ROOM_SAFE | ROOM_ARENA | ROOM_HON_CIRC))
        return false;
    if (room.room_flags.has(ROOM_LAW) && is_player(ch) && !ch.act.has(PLR_AUTOSAC))
        return false;
    return can_access_room(ch, room) && !is_private_room(room);
}

room_index* choose_destination(character& ch, object& portal)
{
    constexpr int BUGGY_MISS_BELOW = 5;

    if (has_portal_flag(portal, PORTAL_RANDOM) || portal.value[DESTINATION] == NO_DESTINATION_YET) {
        // The room is written into the portal. One without a destination thus keeps the first room
        // drawn, while a random one draws again at each entry.
        room_index* room = random_room(ch);
        portal.value[DESTINATION] = room->vnum;
        return room;
    }
    // A roll of 4 goes astray and 5 does not. The stray room isn't stored, so the next user may
    // still reach the proper one.
    if (has_portal_flag(portal, PORTAL_BUGGY) && random_percent() < BUGGY_MISS_BELOW)
        return random_room(ch);
    return get_room_index(portal.value[DESTINATION]);
}

// False when a program kept the character from leaving.
bool pass_through(character& ch, object& portal, room_index& destination)
{
    const bool plain = has_portal_flag(portal, PORTAL_NORMAL_EXIT);
    const presence_watch here{ch};

    act("$n steps into $p.", ch, portal, {}, TO_ROOM);
    if (!here.ended())
        act(plain ? act_template{"You enter $p."}
                  : act_template{"You walk through $p and find yourself somewhere else..."},
            ch, portal, {}, TO_ACTOR);
    // Either message may have moved or ended the character, so nothing is spent or relocated
    // before this test.
    if (here.ended())
        return false;

    // The portal goes ahead of the character, and only if it still lies in the room being left.
    if (has_portal_flag(portal, PORTAL_GO_WITH) && portal.in_room == ch.in_room) {
        obj_from_room(portal);
        obj_into_room(portal, destination);
    }
    relocate_char(ch, &destination);

    // A portal with 2 charges goes to 1, and the next use takes it to 0 and at once to -1. It
    // can't be left at 0, which would make it last for ever.
    if (int& charges = portal.value[CHARGES]; charges > 0 && --charges == 0)
        charges = USED_UP;
    return true;
}

void fade(object& portal, character& last_user, const room_index& origin)
{
    act("$p fades out of existence.", last_user, portal, {}, TO_ACTOR);
    // One occupant is enough to tell the whole old room; an empty room needs no message. Both
    // texts name the portal, so they come before it is extracted.
    if (character* bystander = origin.characters.first())
        act("$p fades out of existence.", *bystander, portal, {}, TO_ALL);
    extract_obj(portal);
}

// Each follower enters by the same name, and whoever spends the last charge takes the portal away.
void emerge(character& ch, object& portal, const room_index& origin, std::string_view name)
{
    const presence_watch here{ch};
    act(has_portal_flag(portal, PORTAL_NORMAL_EXIT) ? act_template{"$n has arrived."}
                                                    : act_template{"$n has arrived through $p."},
        ch, portal, {}, TO_ROOM);
    if (!here.ended())
        do_look(ch, "auto");

    for (character& follower : origin.characters) {
        // Tested before each follower, since the previous one may have spent the last charge and
        // removed the portal.
        if (here.ended() || !portal.valid || portal.value[CHARGES] == USED_UP)
            break;
        if (rises_to_follow(follower, ch) && sets_out_after(follower, ch))
            do_enter(follower, name);
    }

    // A follower's own entry may already have taken the portal away; the validity test keeps it
    // from being extracted twice.
    if (portal.valid && portal.value[CHARGES] == USED_UP)
        fade(portal, ch, origin);
    if (!here.ended())
        run_arrival_programs(ch);
}

} // namespace

room_index* random_room(character& ch)
{
    std::vector<room_index*> rooms;
    room_index_hash.for_each([&](room_index& room) {
        if (is_fair_destination(ch, room))
            rooms.push_back(&room);
    });
    // With no fair room the result is the character's own, which do_enter treats as leading
    // nowhere.
    return rooms.empty() ? ch.in_room : random_row(rooms);
}

void do_enter(character& ch, std::string_view argument)
{
    if (ch.fighting)
        return;
    if (argument.empty())
        return text_to_char("Nope, can't do it.\n\r", ch);

    // Taken now because the character's room changes on the way, while followers and the fading
    // message still need the old one.
    const room_index& origin = *ch.in_room;
    object* portal = get_obj_in_list(ch, argument, origin.contents);
    if (!portal)
        return text_to_char("You don't see that here.\n\r", ch);

    // This trust overrides a closed portal, a curse and a no-recall room. It doesn't override room
    // access, and a private destination asks for MAX_LEVEL.
    const bool forces = effective_trust(ch) >= TRUST_FORCES_PORTALS;
    if ((portal->item_type != ITEM_PORTAL && portal->item_type != ITEM_FORT) ||
        (has_bit(portal->value[EXIT_FLAGS], EXIT_CLOSED) && !forces))
        return text_to_char("You can't seem to find a way in.\n\r", ch);
    if (!forces && !has_portal_flag(*portal, PORTAL_NO_CURSE) &&
        (ch.affected_by.has(AFF_CURSE) || origin.room_flags.has(ROOM_NO_RECALL))) {
        text_to_char("Something prevents you from leaving...\n\r", ch);
        return text_to_char("{WRetard Note: You are either cursed, or the gate is in a no recall room{x\n\r", ch);
    }

    // Choosing may already rewrite the portal's stored destination, even if the entry is refused
    // below.
    room_index* destination = choose_destination(ch, *portal);
    if (!destination || destination == &origin || !can_access_room(ch, *destination) ||
        (is_private_room(*destination) && effective_trust(ch) < MAX_LEVEL))
        return act("$p doesn't seem to go anywhere.", ch, portal, {}, TO_ACTOR);
    if (is_barred_by_law(ch, *destination))
        return text_to_char("Something prevents you from leaving...\n\r", ch);

    if (pass_through(ch, *portal, *destination))
        emerge(ch, *portal, origin, argument);
}
