#pragma once

#include "core/world/records.hpp"

void do_affects(character& ch, std::string_view argument);
void do_score(character& ch, std::string_view argument);
void do_time(character& ch, std::string_view argument);
void do_weather(character& ch, std::string_view argument);
void do_worth(character& ch, std::string_view argument);
