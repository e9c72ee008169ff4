/*
 * Declares four commands and, through the spell_function type, one form called like a spell.
 */
#pragma once

#include "core/world/skills.hpp"

void do_burst_of_speed(character& ch, std::string_view argument);
void do_circle(character& ch, std::string_view argument);
void do_coat(character& ch, std::string_view argument);
void do_gouge(character& ch, std::string_view argument);

spell_function form_mantis_dance;
