#pragma once

#include "core/world/records.hpp"

void do_brandish(character& ch, std::string_view argument);
void do_quaff(character& ch, std::string_view argument);
void do_recite(character& ch, std::string_view argument);
void do_zap(character& ch, std::string_view argument);
