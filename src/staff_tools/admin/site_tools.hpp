#pragma once

#include "core/world/records.hpp"

void do_addapply(character& ch, std::string_view argument);
void do_adjust(character& ch, std::string_view argument);
void do_calc_cache(character& ch, std::string_view argument);
void do_coding(character& ch, std::string_view argument);
void do_debug(character& ch, std::string_view argument);
void do_immtitle(character& ch, std::string_view argument);
void do_mudsounds(character& ch, std::string_view argument);
void do_qspell(character& ch, std::string_view argument);
void do_remscore(character& ch, std::string_view argument);
void do_unanti(character& ch, std::string_view argument);
void do_vorpalflag(character& ch, std::string_view argument);
