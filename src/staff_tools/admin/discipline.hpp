/*
 * Declares the staff commands for penalties, disconnection, pardons and logging; each takes the
 * acting character and the text typed after the command.
 */
#pragma once

#include "core/world/records.hpp"

void do_deny(character& ch, std::string_view argument);
void do_disconnect(character& ch, std::string_view argument);
void do_freeze(character& ch, std::string_view argument);
void do_log(character& ch, std::string_view argument);
void do_nochannels(character& ch, std::string_view argument);
void do_noemote(character& ch, std::string_view argument);
void do_noshout(character& ch, std::string_view argument);
void do_notell(character& ch, std::string_view argument);
void do_pardon(character& ch, std::string_view argument);
