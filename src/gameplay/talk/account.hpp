#pragma once

#include "core/world/records.hpp"

// What `quit` would answer instead of letting this player go; empty when it may leave.
std::string_view quit_refusal(const character& ch);
// The same for the arena, a war and the auction alone, which also bar any other way out of the world.
std::string_view unfinished_business(const character& ch);

void do_afk(character& ch, std::string_view argument);
void do_bug(character& ch, std::string_view argument);
void do_deaf(character& ch, std::string_view argument);
void do_delet(character& ch, std::string_view argument);
void do_delete(character& ch, std::string_view argument);
void do_qui(character& ch, std::string_view argument);
void do_quiet(character& ch, std::string_view argument);
void do_quit(character& ch, std::string_view argument);
void do_rent(character& ch, std::string_view argument);
void do_save(character& ch, std::string_view argument);
void do_typo(character& ch, std::string_view argument);
