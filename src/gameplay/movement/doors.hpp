#pragma once

#include "core/world/records.hpp"

void do_close(character& ch, std::string_view argument);
void do_lock(character& ch, std::string_view argument);
void do_open(character& ch, std::string_view argument);
void do_pick(character& ch, std::string_view argument);
void do_unlock(character& ch, std::string_view argument);
