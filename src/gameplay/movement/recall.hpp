/*
 * Declares the two recall commands and the one for speedwalking.
 */
#pragma once

#include "core/world/records.hpp"

void do_clanrecall(character& ch, std::string_view argument);
void do_recall(character& ch, std::string_view argument);
void do_speedwalk(character& ch, std::string_view argument);
