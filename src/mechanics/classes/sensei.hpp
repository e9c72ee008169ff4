/*
 * Declares three commands and one form; spell_function gives the form its whole signature.
 */
#pragma once

#include "core/world/skills.hpp"

void do_haduken(character& ch, std::string_view argument);
void do_shadowslip(character& ch, std::string_view argument);
void do_triple_kick(character& ch, std::string_view argument);

spell_function form_deadly_fingertips;
