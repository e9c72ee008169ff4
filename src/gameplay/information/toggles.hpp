#pragma once

#include "core/world/records.hpp"

void do_autoassist(character& ch, std::string_view argument);
void do_autoexit(character& ch, std::string_view argument);
void do_autogold(character& ch, std::string_view argument);
void do_autogolem(character& ch, std::string_view argument);
void do_autolist(character& ch, std::string_view argument);
void do_autoloot(character& ch, std::string_view argument);
void do_autosac(character& ch, std::string_view argument);
void do_autosplit(character& ch, std::string_view argument);
void do_autotitle(character& ch, std::string_view argument);
void do_brief(character& ch, std::string_view argument);
void do_combine(character& ch, std::string_view argument);
void do_compact(character& ch, std::string_view argument);
void do_nofollow(character& ch, std::string_view argument);
void do_noloot(character& ch, std::string_view argument);
void do_nosummon(character& ch, std::string_view argument);
void do_prompt(character& ch, std::string_view argument);
void do_scroll(character& ch, std::string_view argument);
void do_show(character& ch, std::string_view argument);
void do_socials(character& ch, std::string_view argument);
