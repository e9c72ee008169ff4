/*
 * Declares the bank and exchange commands, which take the character and the argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_balance(character& ch, std::string_view argument);
void do_deposit(character& ch, std::string_view argument);
void do_exchange(character& ch, std::string_view argument);
void do_withdraw(character& ch, std::string_view argument);
