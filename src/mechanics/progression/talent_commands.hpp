/*
 * Declares four commands: three work on talents, one writes out the skill numbers.
 */
#pragma once

#include "core/world/records.hpp"

void do_recordsn(character& ch, std::string_view argument);
void do_remtalents(character& ch, std::string_view argument);
void do_talents(character& ch, std::string_view argument);
void do_upgrade(character& ch, std::string_view argument);
