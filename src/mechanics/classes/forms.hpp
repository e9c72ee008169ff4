/*
 * Tells forms from other skills and declares the command that executes them.
 */
#pragma once

#include "core/world/skills.hpp"

// The number must already be a valid index into skill_table.
inline bool is_form(int sn)
{
    return skill_table[sn].form_handler != form_null;
}

spell_function form_smiling_death;

void do_execute(character& ch, std::string_view argument);
