/*
 * Shows a character which programs a mobile, object or room has, and the text of one program
 * chosen by number. The stat commands find a record, print its vnum and name and pass it to
 * show_programs, which reads it through the owner_ functions, so that one listing serves the three
 * kinds. The dump commands share show_code and differ in the kind they look up and in the refusal.
 */
#include "scripting/inspection.hpp"

#include "core/core.hpp"
#include "scripting/program_owner.hpp"

#include <bit>

namespace {

// By bit, from the lowest.
constexpr std::string_view TRIGGER_NAMES[] = {
    "ACT",    "BRIBE",  "DEATH", "ENTRY", "FIGHT", "GIVE",      "GREET", "GRALL", "KILL", "HPCNT",
    "RANDOM", "SPEECH", "EXIT",  "EXALL", "DELAY", "SURRENDER", "GET",   "DROP",  "SIT",  "REGEX",
};

void show_programs(prog_owner owner, const character& ch)
{
    const character* target = owner_target(owner);
    format_to_char(ch, "Delay   %-6d [%s]\n\r", owner_delay(owner), target ? target->name.view() : "No target");
    if (owner_bindings(owner).empty())
        return text_to_char("[No programs set]\n\r", ch);

    // Raised before it is printed, so the list counts from 1.
    int number = 0;
    for (const prog_entry& binding : owner_bindings(owner))
        format_to_char(ch, "[%2d] Trigger [%-8s] Program [%4d] Phrase [%s]\n\r", ++number,
                       trigger_name(binding.trigger), binding.vnum, binding.phrase);
}

void show_code(const character& ch, std::string_view argument, prog_owner_kind kind, std::string_view missing)
{
    if (const prog_code* program = get_prog_code(to_number(first_word(argument)), kind))
        paged_text_to_char(program->code, ch);
    else
        text_to_char(missing, ch);
}

} // namespace

std::string_view trigger_name(flag_bits trigger)
{
    const int bit = std::countr_zero(trigger);
    // Without exactly one bit set there is no name: 4 is bit 2 alone and gives DEATH, while 0 and
    // 6 give ERROR. For 0, countr_zero returns the width of the type, which is a defined result.
    return std::has_single_bit(trigger) && has_row(TRIGGER_NAMES, bit) ? TRIGGER_NAMES[bit] : "ERROR";
}

void do_mpstat(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Mpstat whom?\n\r", ch);
    character* mob = get_char_anywhere(&ch, name);
    if (!mob)
        return text_to_char("No such creature.\n\r", ch);
    // Players are turned away because they have no prototype, which is where the programs of a
    // mobile are listed.
    if (is_player(*mob))
        return text_to_char("That is not a mobile.\n\r", ch);

    format_to_char(ch, "Mobile #%-6d [%s]\n\r", vnum_of(*mob), mob->short_descr);
    show_programs(*mob, ch);
}

void do_opstat(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Opstat what?\n\r", ch);
    object* obj = get_obj_anywhere(&ch, name);
    if (!obj)
        return text_to_char("No such object.\n\r", ch);

    format_to_char(ch, "Object #%-6d [%s]\n\r", obj->obj_index->vnum, obj->short_descr);
    show_programs(*obj, ch);
}

void do_rpstat(character& ch, std::string_view argument)
{
    const std::string vnum = first_word(argument);
    if (!vnum.empty() && !is_integer_text(vnum))
        return text_to_char("You must provide a number.\n\r", ch);
    // No argument means the room the character is in. A character who is in none gets the same
    // refusal as an unknown vnum.
    room_index* room = vnum.empty() ? ch.in_room : get_room_index(to_number(vnum));
    if (!room)
        return text_to_char("No such room.\n\r", ch);

    format_to_char(ch, "Room #%-6d [%s]\n\r", room->vnum, room->name);
    show_programs(*room, ch);
}

void do_mpdump(character& ch, std::string_view argument)
{
    show_code(ch, argument, PROG_MOBILE, "No such MOBprogram.\n\r");
}

void do_opdump(character& ch, std::string_view argument)
{
    show_code(ch, argument, PROG_OBJECT, "No such OBJprogram.\n\r");
}

void do_rpdump(character& ch, std::string_view argument)
{
    show_code(ch, argument, PROG_ROOM, "No such ROOMprogram.\n\r");
}
