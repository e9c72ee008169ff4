/*
 * Declares staff commands that change what characters are or do, from level, trust and health to
 * visibility and forced actions; each takes the actor and its argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_advance(character& ch, std::string_view argument);
void do_force(character& ch, std::string_view argument);
void do_holylight(character& ch, std::string_view argument);
void do_incognito(character& ch, std::string_view argument);
void do_invis(character& ch, std::string_view argument);
void do_peace(character& ch, std::string_view argument);
void do_prefi(character& ch, std::string_view argument);
void do_prefix(character& ch, std::string_view argument);
void do_restore(character& ch, std::string_view argument);
void do_trust(character& ch, std::string_view argument);
