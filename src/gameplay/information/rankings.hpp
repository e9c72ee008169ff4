#pragma once

#include "core/world/records.hpp"

void add_sever_trophy(character& ch, const character& victim);
void add_fatality_trophy(character& ch, const character& victim);

void do_mobdeaths(character& ch, std::string_view argument);
void do_mobkills(character& ch, std::string_view argument);
void do_showstats(character& ch, std::string_view argument);
void do_trophy(character& ch, std::string_view argument);
