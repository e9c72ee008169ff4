/*
 * Declares the commands for posture, waking, stealth and visibility; each takes the acting
 * character and the text that follows the command word.
 */
#pragma once

#include "core/world/records.hpp"

void do_hide(character& ch, std::string_view argument);
void do_rest(character& ch, std::string_view argument);
void do_sit(character& ch, std::string_view argument);
void do_sleep(character& ch, std::string_view argument);
void do_sneak(character& ch, std::string_view argument);
void do_stand(character& ch, std::string_view argument);
void do_visible(character& ch, std::string_view argument);
void do_wake(character& ch, std::string_view argument);
