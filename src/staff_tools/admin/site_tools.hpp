#pragma once

#include "core/world/records.hpp"

void do_addapply(character& ch, std::string_view argument);
void do_adjust(character& ch, std::string_view argument);
void do_coding(character& ch, std::string_view argument);
void do_immtitle(character& ch, std::string_view argument);
void do_qspell(character& ch, std::string_view argument);
void do_remscore(character& ch, std::string_view argument);
void do_unanti(character& ch, std::string_view argument);
void do_vorpalflag(character& ch, std::string_view argument);
void do_wrlist(character& ch, std::string_view argument);
