#pragma once

#include "core/world/records.hpp"

// The payer must be able to afford it.
void pay(character& payer, character& payee, int64_t silver);

void do_buy(character& ch, std::string_view argument);
void do_list(character& ch, std::string_view argument);
void do_sell(character& ch, std::string_view argument);
void do_value(character& ch, std::string_view argument);
