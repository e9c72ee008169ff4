/*
 * Declares the command handlers for sacrificing, donating, displaying a container and making
 * tokens.
 */
#pragma once

#include "core/world/records.hpp"

void do_display(character& ch, std::string_view argument);
void do_donate(character& ch, std::string_view argument);
void do_sacrifice(character& ch, std::string_view argument);
void do_token(character& ch, std::string_view argument);
