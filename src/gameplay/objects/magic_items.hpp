#pragma once

#include "core/world/records.hpp"

// Casts the three spells of a pill on its eater, for as long as both last.
void release_stored_spells(character& ch, const object& item);

void do_brandish(character& ch, std::string_view argument);
void do_quaff(character& ch, std::string_view argument);
void do_recite(character& ch, std::string_view argument);
void do_zap(character& ch, std::string_view argument);
