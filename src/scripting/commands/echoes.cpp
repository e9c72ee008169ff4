// The script commands that show a text. It can hold names that players chose, so it never serves as a template.

#include "core/core.hpp"
#include "core/net/distant_act.hpp"
#include "gameplay/movement/arrival.hpp"
#include "scripting/commands/handlers.hpp"

namespace {

// Tells staff where a far-reaching echo comes from.
constexpr by_owner_kind<std::string_view> STAFF_MARKS{"Mob echo> ", "Obj echo> ", "Room echo> "};

act_text verbatim(std::string_view text)
{
    return act_format("%s", text);
}

// `act` needs a character to speak. An object borrows its carrier; on the floor it does as a room does, and borrows the
// first occupant. Null in an empty room.
character* speaker_for(prog_owner owner)
{
    if (owner.mob)
        return owner.mob;
    return owner.obj && owner.obj->carrier ? owner.obj->carrier : owner_room(owner)->characters.first();
}

// `act` leaves its speaker out, but one that is only borrowed is a listener like the others.
void echo_to_room(prog_owner owner, std::string_view text, character* left_out = nullptr)
{
    character* speaker = speaker_for(owner);
    if (!speaker)
        return;

    const presence_watch here{*speaker};
    act(verbatim(text), *speaker, {}, left_out, left_out ? TO_ROOM_NOT_VICT : TO_ROOM);
    if (!owner.mob && speaker != left_out && !here.ended())
        act(verbatim(text), *speaker, {}, {}, TO_ACTOR);
}

// A null area means the whole game.
void echo_far(prog_owner owner, std::string_view text, const area* within)
{
    for (const descriptor& d : descriptor_list) {
        const character* ch = playing_character(d);
        if (ch && (!within || (ch->in_room && ch->in_room->area == within)))
            format_to_char(*ch, "%s%s\n\r", is_immortal(*ch) ? STAFF_MARKS[owner.kind] : empty_string, text);
    }
}

} // namespace

void script_asound(prog_owner owner, std::string_view argument)
{
    const room_index* here = owner_room(owner);
    for (const room_exit* exit : here->exits) {
        if (!exit || !exit->to_room || exit->to_room == here)
            continue;
        if (owner.room) {
            echo_to_room(*exit->to_room, argument);
        } else if (owner.mob->valid) {
            const act_trigger_pause mobiles_ignore_it;
            act_in_room(verbatim(argument), *owner.mob, *exit->to_room);
        }
    }
}

void script_gecho(prog_owner owner, std::string_view argument)
{
    if (argument.empty())
        return log_owner_fault(owner,
                               {"MpGEcho: missing argument from vnum %d", "OpGEcho: missing argument from vnum %d",
                                "RpGEcho: missing argument from vnum %d"});
    echo_far(owner, argument, nullptr);
}

void script_zecho(prog_owner owner, std::string_view argument)
{
    if (argument.empty())
        return log_owner_fault(owner,
                               {"MpZEcho: missing argument from vnum %d", "OpZEcho: missing argument from vnum %d",
                                "RpZEcho: missing argument from vnum %d"});
    echo_far(owner, argument, owner_room(owner)->area);
}

void script_echo(prog_owner owner, std::string_view argument)
{
    echo_to_room(owner, argument);
}

void script_echoaround(prog_owner owner, std::string_view argument)
{
    character* victim = find_char_near(owner, peel_argument(argument));
    if (!victim)
        return;
    if (!owner.obj)
        return echo_to_room(owner, argument, victim);

    // An object's goes past `act`: it reaches sleepers, and sets off no trigger.
    for (const character& ch : victim->in_room->characters)
        if (&ch != victim)
            format_to_char(ch, "%s\n\r", argument);
}

void script_echoat(prog_owner owner, std::string_view argument)
{
    character* victim = find_char_near(owner, peel_argument(argument));
    if (!victim)
        return;
    character& speaker = *speaker_for(owner);
    act(verbatim(argument), speaker, owner.obj, victim, victim == &speaker && !owner.mob ? TO_ACTOR : TO_VICT);
}
