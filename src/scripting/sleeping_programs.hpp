#pragma once

#include "scripting/program_owner.hpp"

// A program that waits at a sleep statement. It keeps its unit of prog_call_level meanwhile.
struct sleeping_prog : pooled, list_node<> {
    ref<character> actor;
    bool has_actor = false; // tells an actor who is gone from none at all
    ref<character> mob;     // null for an object's or room's program, which never wakes
    ref<prog_code> prog;    // it goes on in the text that the program has by then
    int vnum = 0;
    int line = 0;
    int timer = 0;        // pulses
    bool resumed = false; // it is running again, and that run now answers for the unit
};

// Newest first.
inline list<sleeping_prog> sleeping_prog_list;

void suspend_program(const prog_context& run, int resume_line, int pulses);

// Whichever owner, and whichever kind of owner, that number sleeps for.
bool is_asleep_for(int vnum, const character* actor);

void resume_sleeping_progs();

// Those that the character runs or is the actor of.
void drop_sleeping_progs_of(character& ch);
