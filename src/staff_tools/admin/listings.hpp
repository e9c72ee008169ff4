/*
 * Declares the staff's listing commands; each answers the acting character and returns nothing to
 * its caller.
 */
#pragma once

#include "core/world/records.hpp"

void do_cteach(character& ch, std::string_view argument);
void do_qstatus(character& ch, std::string_view argument);
void do_showclass(character& ch, std::string_view argument);
void do_weaplist(character& ch, std::string_view argument);
void do_wrlist(character& ch, std::string_view argument);
