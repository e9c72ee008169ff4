#pragma once

#include "core/world/skills.hpp"

spell_function form_smiling_death;
spell_function form_mantis_dance;
spell_function form_deadly_fingertips;

void do_execute(character& ch, std::string_view argument);
void do_forms(character& ch, std::string_view argument);
