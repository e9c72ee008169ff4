#include "scripting/script_limits.hpp"

#include "core/commands.hpp"
#include "core/core.hpp"

namespace {

constexpr int COMMANDS_PER_EVENT = 5000;
// "mob at" and "mob force" can nest within one line, which the call level does not count.
constexpr int MAX_SCRIPT_DEPTH = 50;

int commands_left = 0;
bool ran_away = false;

} // namespace

script_scope::script_scope()
{
    if (script_depth++ == 0) {
        commands_left = COMMANDS_PER_EVENT;
        ran_away = false;
    }
}

script_scope::~script_scope()
{
    --script_depth;
}

bool script_scope::allows_command(std::string_view line) const
{
    if (!ran_away && (--commands_left < 0 || script_depth > MAX_SCRIPT_DEPTH)) {
        ran_away = true;
        log_bug("Progs: runaway script stopped at '%.80s'.", line);
    }
    return !ran_away;
}

void run_scripted_line(character& ch, std::string_view line)
{
    const script_scope scope;
    if (scope.allows_command(line))
        interpret_command(ch, line);
}
