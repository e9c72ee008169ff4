/*
 * Declares the commands that show programs, and the lookup of a trigger's name.
 */
#pragma once

#include "core/world/records.hpp"

// ERROR unless the trigger is a single known bit.
std::string_view trigger_name(flag_bits trigger);

void do_mpdump(character& ch, std::string_view argument);
void do_mpstat(character& ch, std::string_view argument);
void do_opdump(character& ch, std::string_view argument);
void do_opstat(character& ch, std::string_view argument);
void do_rpdump(character& ch, std::string_view argument);
void do_rpstat(character& ch, std::string_view argument);
