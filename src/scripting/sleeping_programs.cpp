#include "scripting/sleeping_programs.hpp"

#include "core/core.hpp"
#include "scripting/program_runner.hpp"

namespace {

sleeping_prog& alloc_sleeping_prog()
{
    return pool_of<sleeping_prog>().alloc();
}

void recycle_sleeping_prog(sleeping_prog& sleeper)
{
    pool_of<sleeping_prog>().recycle(sleeper);
}

// Dropping twice is harmless.
void drop(sleeping_prog& sleeper)
{
    if (sleeping_prog_list.remove(sleeper) && !sleeper.resumed)
        --prog_call_level;
    recycle_sleeping_prog(sleeper);
}

// The messages of a character's own extraction can still put a program to sleep for it, after the others were dropped.
bool can_go_on(const sleeping_prog& sleeper)
{
    if (!sleeper.mob || !sleeper.prog)
        return false;
    return !sleeper.has_actor || (sleeper.actor && sleeper.actor->in_room == sleeper.mob->in_room);
}

// It stays on the list while it runs, so that its remaining lines cannot start it afresh.
void resume(sleeping_prog& sleeper)
{
    sleeper.resumed = true;
    program_flow({sleeper.vnum, *sleeper.mob, sleeper.actor}, sleeper.prog->code, sleeper.line);
    drop(sleeper);
}

} // namespace

void suspend_program(const prog_context& run, int resume_line, int pulses)
{
    sleeping_prog& sleeper = alloc_sleeping_prog();
    sleeper.actor = run.actor;
    sleeper.has_actor = run.actor != nullptr;
    sleeper.mob = run.owner.mob;
    sleeper.prog = get_prog_code(run.vnum, PROG_MOBILE);
    sleeper.vnum = run.vnum;
    sleeper.line = resume_line;
    sleeper.timer = pulses;
    sleeping_prog_list.push_front(sleeper);
}

bool is_asleep_for(int vnum, const character* actor)
{
    return sleeping_prog_list.find_if(
        [&](const sleeping_prog& sleeper) { return sleeper.vnum == vnum && sleeper.actor == actor; });
}

void resume_sleeping_progs()
{
    for (sleeping_prog& sleeper : sleeping_prog_list) {
        if (!can_go_on(sleeper))
            drop(sleeper);
        else if (--sleeper.timer <= 0)
            resume(sleeper);
    }
}

void drop_sleeping_progs_of(character& ch)
{
    for (sleeping_prog& sleeper : sleeping_prog_list)
        if (sleeper.mob == &ch || sleeper.actor == &ch)
            drop(sleeper);
}
