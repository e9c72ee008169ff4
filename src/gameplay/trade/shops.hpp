#pragma once

#include "core/world/records.hpp"

void do_buy(character& ch, std::string_view argument);
void do_list(character& ch, std::string_view argument);
void do_sell(character& ch, std::string_view argument);
void do_value(character& ch, std::string_view argument);
