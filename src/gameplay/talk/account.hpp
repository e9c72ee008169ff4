#pragma once

#include "core/world/records.hpp"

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
