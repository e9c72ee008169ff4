/*
 * Declares the player commands of the five note boards, and the one that sums up unread notes.
 */
#pragma once

#include "core/world/records.hpp"

void do_changes(character& ch, std::string_view argument);
void do_idea(character& ch, std::string_view argument);
void do_news(character& ch, std::string_view argument);
void do_note(character& ch, std::string_view argument);
void do_penalty(character& ch, std::string_view argument);
void do_unread(character& ch, std::string_view argument);
