/*
 * Finds objects, characters and skills for staff and shows where they are or which numbers they
 * have. do_vnum reads the kind of thing wanted and passes the rest of the line to do_owhere,
 * do_mwhere or vnum_skill. The searches number their hits in one string, which is then shown in
 * pages.
 */
#include "staff_tools/admin/finders.hpp"

#include "core/core.hpp"

namespace {

// A cap on the lines of one do_owhere search.
constexpr int MAX_OBJECTS_FOUND = 200;

void show_skill_number(const character& ch, int sn)
{
    format_to_char(ch, "Sn: %3d  Slot: %3d  Skill/spell: '%s'\n\r", sn, skill_table[sn].slot, skill_table[sn].name);
}

void vnum_skill(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty()) {
        text_to_char("Lookup which skill or spell?\n\r", ch);
    } else if (name == "all") {
        // Stops at the first number without a named skill, so it relies on the named ones standing
        // together from 0.
        for (int sn = 0; is_named_skill(sn); ++sn)
            show_skill_number(ch, sn);
    } else if (const int sn = skill_by_name(name); sn >= 0) {
        show_skill_number(ch, sn);
    } else {
        text_to_char("No such skill or spell.\n\r", ch);
    }
}

std::string whereabouts_line(const character& ch, int number, object& obj)
{
    // Follows the nesting outward, so a gem in a bag that a guard holds is listed as carried by
    // the guard.
    const object& outermost = outermost_container(obj);
    // A carrier the actor cannot see is not given away: the line falls through to the tests below
    // and may end as "somewhere".
    if (const character* carrier = outermost.carrier; carrier && carrier->in_room && sees_char(ch, *carrier))
        return format_text("%3d) %s is carried by %s [Room %d]\n\r", number, obj.short_descr, display_name(*carrier),
                           carrier->in_room->vnum);
    if (const room_index* room = outermost.in_room; room && can_access_room(ch, *room))
        return format_text("%3d) %s is in %s [Room %d]\n\r", number, obj.short_descr, room->name, room->vnum);
    return format_text("%3d) %s is somewhere\n\r", number, obj.short_descr);
}

void locate_players(const character& ch)
{
    std::string lines;
    int count = 0;
    for (const descriptor& d : descriptor_list) {
        const character* body = playing_character(d);
        // Must come before the room is dereferenced below. Players whom the actor cannot see, or
        // whose room is closed to the actor, are left out and take no number.
        if (!body || !body->in_room || !sees_char(ch, *body) || !can_access_room(ch, *body->in_room))
            continue;

        const room_index& room = *body->in_room;
        // original is set while a player is in another body. The name then comes from the original
        // and the place from the body.
        if (d.original)
            append_format(lines, "%3d) %s (in the body of %s) is in %s [%d]\n\r", ++count, d.original->name,
                          body->short_descr, room.name, room.vnum);
        else
            append_format(lines, "%3d) %s is in %s [%d]\n\r", ++count, body->name, room.name, room.vnum);
    }
    paged_text_to_char(lines, ch);
}

} // namespace

void do_vnum(character& ch, std::string_view argument)
{
    const std::string kind = peel_argument(argument);
    if (kind.empty())
        text_to_char("Syntax:\n\r"
                     "  vnum obj <name>\n\r"
                     "  vnum mob <name>\n\r"
                     "  vnum skill <skill or spell>\n\r",
                     ch);
    else if (kind == "obj")
        do_owhere(ch, argument);
    else if (kind == "mob" || kind == "char")
        do_mwhere(ch, argument);
    else if (kind == "skill" || kind == "spell")
        vnum_skill(ch, argument);
    else
        text_to_char("Please choose a valid argument\n\r", ch);
}

void do_owhere(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Find what?\n\r", ch);

    std::string lines;
    int count = 0;
    // The count is tested first, so after 200 hits the remaining objects skip the costlier tests
    // and are left out without notice. Objects above the actor's level are not shown either.
    for (object& obj : object_list)
        if (count < MAX_OBJECTS_FOUND && ch.level >= obj.level && name_match(argument, obj.name) && sees_obj(ch, obj))
            lines += whereabouts_line(ch, ++count, obj);

    if (count == 0)
        return text_to_char("Nothing like that in heaven or earth.\n\r", ch);
    paged_text_to_char(lines, ch);
}

void do_mwhere(character& ch, std::string_view argument)
{
    // Without a name this lists the connected players in place of searching every character.
    if (argument.empty())
        return locate_players(ch);

    std::string lines;
    int count = 0;
    for (const character& found : char_list)
        if (found.in_room && name_match(argument, found.name))
            append_format(lines, "%3d) [%5d] %-28s [%5d] %s\n\r", ++count, vnum_of(found), display_name(found),
                          found.in_room->vnum, found.in_room->name);

    if (count == 0)
        return act("You didn't find any $T.", ch, {}, argument, TO_ACTOR);
    paged_text_to_char(lines, ch);
}
