#pragma once

#include "core/world/records.hpp"

// The part of the login dialogue from the new password to the first weapon. False in a state that is not one of it.
bool take_creation_answer(descriptor& d, std::string_view line);
// Enters it at the choice of a race.
void begin_remort(descriptor& d);

// What the whole dialogue has in common.

// The question goes out without colour processing.
void ask(descriptor& d, std::string_view question, connection_state awaiting);
// The first letter, in lower case; 0 for an empty line.
char answer_letter(std::string_view line);
// To the log, and to staff who watch sites.
void report_site(const character& ch, std::string_view line);
void show_motd(descriptor& d);
