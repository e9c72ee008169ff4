#pragma once

#include "core/world/records.hpp"

// The direction of that whole name or initial; -1 for any other word.
int direction_by_word(std::string_view word);

void do_close(character& ch, std::string_view argument);
void do_lock(character& ch, std::string_view argument);
void do_open(character& ch, std::string_view argument);
void do_pick(character& ch, std::string_view argument);
void do_unlock(character& ch, std::string_view argument);
