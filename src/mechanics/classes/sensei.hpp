#pragma once

#include "core/world/records.hpp"

void do_fatality(character& ch, std::string_view argument);
void do_haduken(character& ch, std::string_view argument);
void do_shadowslip(character& ch, std::string_view argument);
void do_triple_kick(character& ch, std::string_view argument);
