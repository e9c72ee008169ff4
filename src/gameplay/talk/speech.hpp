#pragma once

#include "core/world/records.hpp"

// Blanks the character after each "^", which some clients take for a control code.
[[nodiscard]] std::string caret_filter(std::string_view text);

// Empty when the character may act this text out.
std::string_view emote_refusal(const character& ch, std::string_view text);
// For Ann, "Ann" and "Anns" become "you" and "Ann's" becomes "your".
std::string in_second_person(std::string_view text, std::string_view name);

void do_beep(character& ch, std::string_view argument);
void do_emote(character& ch, std::string_view argument);
void do_pmote(character& ch, std::string_view argument);
void do_pose(character& ch, std::string_view argument);
void do_replay(character& ch, std::string_view argument);
void do_reply(character& ch, std::string_view argument);
void do_say(character& ch, std::string_view argument);
void do_shout(character& ch, std::string_view argument);
void do_tell(character& ch, std::string_view argument);
void do_yell(character& ch, std::string_view argument);
