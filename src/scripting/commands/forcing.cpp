// The script commands that make others run a line.

#include "core/core.hpp"
#include "gameplay/talk/groups.hpp"
#include "scripting/commands/handlers.hpp"
#include "scripting/script_limits.hpp"

namespace {

// Each is judged when its turn comes, because the earlier ones' commands move and kill.
template <class Tag>
void force_each(prog_owner owner, const list<character, Tag>& candidates, std::string_view line, auto&& is_chosen)
{
    // A forced line can take ch or others out of this list, so the walk depends on a list that
    // allows removal while it is being read.
    for (character& ch : candidates) {
        // A mobile owner can be destroyed by a line it forced. The test comes before is_chosen,
        // because outranks reads the owner's trust and sight.
        if (owner.mob && !owner.mob->valid)
            return;
        if (is_chosen(ch))
            run_scripted_line(ch, line);
    }
}

// Only "all" asks this: a victim that is named obeys whatever its rank.
bool outranks(prog_owner owner, const character& ch)
{
    // Strictly lower trust is needed, so equals are left alone. This also keeps the owner out of
    // its own "all", since its trust is not below itself.
    if (owner.mob)
        return effective_trust(ch) < effective_trust(*owner.mob) && sees_char(*owner.mob, ch);
    // An object of level 30 forces a character of trust 29 but not one of trust 30. A room forces
    // all but immortals.
    return owner.obj ? effective_trust(ch) < owner.obj->level : !is_immortal(ch);
}

} // namespace

void script_force(prog_owner owner, std::string_view argument)
{
    // After the peel, the argument holds just the line to run, which is why the next test can ask
    // whether it is empty.
    const std::string name = peel_argument(argument);
    if (name.empty() || argument.empty())
        return log_owner_fault(owner, {"Mpforce - Bad syntax from vnum %d.", "Opforce - Bad syntax from vnum %d.",
                                       "Rpforce - Bad syntax from vnum %d."});

    if (name == "all") {
        // Looked up once, so the room stays the same even if a forced line moves the owner.
        const room_index* room = owner_room(owner);
        // Walks char_list and tests the room at each turn: someone pushed out before their turn is
        // skipped.
        force_each(owner, char_list, argument,
                   [&](const character& ch) { return ch.in_room == room && outranks(owner, ch); });
    } else if (character* victim = find_char_near(owner, name); victim && victim != owner.mob) {
        // A mobile that names itself is passed over without a log entry.
        run_scripted_line(*victim, argument);
    }
}

void script_gforce(prog_owner owner, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    if (name.empty() || argument.empty())
        return log_owner_fault(owner, {"MpGforce - Bad syntax from vnum %d.", "OpGforce - Bad syntax from vnum %d.",
                                       "RpGforce - Bad syntax from vnum %d."});

    const character* member = find_char_near(owner, name);
    // The list is bound before the first line runs, so the walk stays in the member's starting
    // room even if the member is moved.
    if (member && member != owner.mob)
        force_each(owner, member->in_room->characters, argument,
                   [&](const character& ch) { return in_same_group(member, &ch); });
}

void script_vforce(prog_owner owner, std::string_view argument)
{
    const std::string word = peel_argument(argument);
    if (word.empty() || argument.empty())
        return log_owner_fault(owner, {"MpVforce - Bad syntax from vnum %d.", "OpVforce - Bad syntax from vnum %d.",
                                       "RpVforce - Bad syntax from vnum %d."});
    if (!is_integer_text(word))
        return log_owner_fault(owner,
                               {"MpVforce - Non-number argument vnum %d.", "OpVforce - Non-number argument vnum %d.",
                                "RpVforce - Non-number argument vnum %d."});

    const int vnum = to_number(word);
    // The order of the tests matters: vnum_of is asked only of mobiles. A mobile drawn into a
    // fight by an earlier one's line is skipped, as fighting is read at its turn.
    force_each(owner, char_list, argument, [&](const character& ch) {
        return is_npc(ch) && vnum_of(ch) == vnum && &ch != owner.mob && ch.in_room && !ch.fighting;
    });
}
