/*
 * Moves characters between rooms for staff: others to a place, the actor itself, or the actor just
 * for the length of one command. A moving command turns its place text into a room, applies its
 * own rule about private rooms, and only then relocates. When find_location fails it has already
 * told the actor, so callers simply return. Validity is tested again after steps that may end a
 * character.
 */
#include "staff_tools/admin/moving.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// Null, with the actor told why, when there is no such place or it is private.
room_index* open_destination(character& ch, std::string_view place)
{
    room_index* room = find_location(ch, place);
    return room && !refuse_private_destination(ch, *room) ? room : nullptr;
}

room_index* transfer_destination(character& ch, std::string_view place)
{
    // Without a place the victim comes to the actor's own room, which gets no privacy test; an
    // actor in no room gives null.
    return place.empty() ? ch.in_room : open_destination(ch, place);
}

void end_own_fight(character& ch)
{
    if (ch.fighting)
        clear_fighting(ch, true);
}

void transfer(character& ch, character& victim, room_index& destination)
{
    if (!victim.in_room)
        return text_to_char("They are in limbo.\n\r", ch);

    // The fight ends and the old room is told before the move, the new room after it, since act
    // reaches the room the victim is in at that moment.
    end_own_fight(victim);
    act("$n disappears in a mushroom cloud.", victim, {}, {}, TO_ROOM);
    relocate_char(victim, &destination);
    act("$n arrives from a puff of smoke.", victim, {}, {}, TO_ROOM);
    act("$n has transferred you.", ch, {}, victim, TO_VICT);
    if (victim.valid)
        do_look(victim, "auto");
    text_to_char("Ok.\n\r", ch);
}

void transfer_all(character& ch, std::string_view place)
{
    // The actor is tested in each round, as an earlier transfer may have ended it.
    for (const descriptor& d : descriptor_list) {
        character* victim = playing_character(d);
        if (!ch.valid || !victim || victim == &ch || !victim->in_room || !sees_char(ch, *victim))
            continue;
        // Looked up again for each victim, so a place named by a character or object is wherever
        // that one stands now.
        if (room_index* destination = transfer_destination(ch, place))
            transfer(ch, *victim, *destination);
    }
}

// Only those whom the character's invisibility does not hide it from are told.
void announce_poof(character& ch, shared_text pcdata::*own_text, act_template standard)
{
    if (!ch.in_room)
        return;

    // A mobile has no pcdata and gets the standard line. Own text is passed as the argument of a
    // bare $t, so a dollar sign in it is not read as an act code.
    const std::string text = is_player(ch) ? (ch.pcdata->*own_text).str() : "";
    for (character& witness : ch.in_room->characters)
        if (effective_trust(witness) >= ch.invis_level)
            act(text.empty() ? standard : act_template{"$t"}, ch, text, witness, TO_VICT);
}

void poof_to(character& ch, room_index& room)
{
    end_own_fight(ch);
    announce_poof(ch, &pcdata::bamfout, "$n leaves in a swirling mist.");
    relocate_char(ch, &room);
    announce_poof(ch, &pcdata::bamfin, "$n appears in a swirling mist.");
    if (ch.valid)
        do_look(ch, "auto");
}

// Stricter than the rule of the other commands: the highest trust alone does not open a room to two.
bool keeps_visitor_out(const room_index& room, const character& ch)
{
    // Ownership or a level of MAX_LEVEL opens any private room. Below that level, trust of
    // MAX_LEVEL suffices only while at most one character is inside: with one the visitor enters,
    // with two it is kept out.
    return is_private_room(room) && !owns_room(ch, room) && ch.level < MAX_LEVEL &&
           (room.characters.size() > 1 || effective_trust(ch) < MAX_LEVEL);
}

room_index* goto_destination(character& ch, std::string_view place)
{
    if (!place.empty())
        return find_location(ch, place);
    text_to_char("Goto where?\n\r", ch);
    return nullptr;
}

void set_poof(character& ch, shared_text pcdata::*field, std::string_view argument,
              format_for<std::string_view> current, format_for<std::string_view> changed)
{
    if (is_npc(ch))
        return;

    shared_text& text = ch.pcdata->*field;
    if (!argument.empty())
        text = replace_tildes(argument);
    format_to_char(ch, argument.empty() ? current : changed, text);
}

} // namespace

room_index* resolve_location(character* searcher, std::string_view text)
{
    // A number is taken as a vnum and never tried as a name. Characters come before objects, and
    // an object that lies in no room gives null.
    if (is_integer_text(text))
        return get_room_index(to_number(text));
    if (const character* found = get_char_anywhere(searcher, text))
        return found->in_room;
    const object* obj = get_obj_anywhere(searcher, text);
    return obj ? obj->in_room : nullptr;
}

room_index* find_location(character& ch, std::string_view text)
{
    room_index* room = resolve_location(&ch, text);
    if (!room)
        text_to_char("No such location.\n\r", ch);
    return room;
}

void do_transfer(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string place = first_word(argument);
    if (name.empty())
        return text_to_char("Transfer whom (and where)?\n\r", ch);
    if (name == "all")
        return transfer_all(ch, place);

    room_index* destination = transfer_destination(ch, place);
    if (character* victim = destination ? find_victim(ch, name) : nullptr)
        transfer(ch, *victim, *destination);
}

void do_at(character& ch, std::string_view argument)
{
    const std::string place = peel_argument(argument);
    if (place.empty() || argument.empty())
        return text_to_char("At where what?\n\r", ch);
    room_index* destination = open_destination(ch, place);
    if (!destination)
        return;

    // The command may end the character or remove the room or furniture, so all three are held in
    // a form that can be tested afterwards.
    const ref<room_index> origin = ch.in_room;
    const ref<object> furniture{ch.furniture};
    const life_watch life{ch};
    relocate_char(ch, destination);
    if (!life.ended())
        interpret_command(ch, argument);
    if (life.ended() || !origin)
        return;

    relocate_char(ch, origin);
    // The furniture is taken up again only if it still lies in the origin and the character did
    // arrive there; otherwise the two would be linked across rooms.
    if (furniture && furniture->in_room == origin.get() && ch.in_room == origin.get())
        ch.furniture = furniture;
}

void do_goto(character& ch, std::string_view argument)
{
    room_index* room = goto_destination(ch, argument);
    if (!room)
        return;
    if (keeps_visitor_out(*room, ch))
        return text_to_char("That room is private right now.\n\r", ch);
    poof_to(ch, *room);
}

void do_violate(character& ch, std::string_view argument)
{
    room_index* room = goto_destination(ch, argument);
    if (!room)
        return;
    if (!is_private_room(*room))
        return text_to_char("That room isn't private, use goto.\n\r", ch);
    poof_to(ch, *room);
}

void do_poofin(character& ch, std::string_view argument)
{
    set_poof(ch, &pcdata::bamfin, argument, "Your poofin is %s\n\r", "Your poofin is now %s\n\r");
}

void do_poofout(character& ch, std::string_view argument)
{
    set_poof(ch, &pcdata::bamfout, argument, "Your poofout is %s\n\r", "Your poofout is now %s\n\r");
}
