// The script commands that steer programs themselves: the target, the delay and calls.

#include "core/core.hpp"
#include "scripting/commands/handlers.hpp"
#include "scripting/program_runner.hpp"

namespace {

// Below zero, so a cancelled delay stays distinct from a delay of 0 that a script sets itself.
constexpr int CANCELLED_DELAY = -1;

} // namespace

void script_remember(prog_owner owner, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return log_owner_fault(owner, {"MpRemember: missing argument from vnum %d.",
                                       "OpRemember: missing argument from vnum %d.",
                                       "RpRemember: missing argument from vnum %d."});
    // Stored without a check: a name that finds nobody still overwrites the earlier target, with
    // null.
    owner_target(owner) = get_char_anywhere(owner.mob, name);
}

void script_forget(prog_owner owner, std::string_view)
{
    // The target stays empty only until the next condition with arguments, because cmd_eval then
    // puts the run's actor in its place.
    owner_target(owner) = nullptr;
}

void script_delay(prog_owner owner, std::string_view argument)
{
    const std::string updates = first_word(argument);
    if (!is_integer_text(updates))
        return log_owner_fault(owner, {"MpDelay: invalid arg from vnum %d.", "OpDelay: invalid arg from vnum %d.",
                                       "RpDelay: invalid arg from vnum %d."});
    // Replaces whatever delay was still running instead of adding to it.
    owner_delay(owner) = to_number(updates);
}

void script_cancel(prog_owner owner, std::string_view)
{
    owner_delay(owner) = CANCELLED_DELAY;
}

void script_call(prog_owner owner, std::string_view argument)
{
    // Peeling shortens the argument, so the words left are the three names read below.
    const std::string vnum = peel_argument(argument);
    if (vnum.empty())
        return log_owner_fault(owner,
                               {"MpCall: missing arguments from vnum %d.", "OpCall: missing arguments from vnum %d.",
                                "RpCall: missing arguments from vnum %d."});
    const prog_code* program = get_prog_code(to_number(vnum), owner.kind);
    if (!program)
        return log_owner_fault(owner, {"MpCall: invalid prog from vnum %d.", "OpCall: invalid prog from vnum %d.",
                                       "RpCall: invalid prog from vnum %d."});

    // The peels are separate statements because their order matters: the second word names the
    // actor, the third and fourth the two objects. A name that finds nothing passes null on.
    character* actor = find_char_near(owner, peel_argument(argument));
    object* first = find_obj_near(owner, peel_argument(argument));
    object* second = find_obj_near(owner, peel_argument(argument));
    // The called program keeps this owner but runs under its own vnum, so faults in its conditions
    // are logged with that number.
    program_flow({program->vnum, owner, actor, first, second}, program->code);
}
