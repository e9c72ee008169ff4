/*
 * Declares three commands, each taking the acting character and its argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_refine(character& ch, std::string_view argument);
void do_smelt(character& ch, std::string_view argument);
void do_smith(character& ch, std::string_view argument);
