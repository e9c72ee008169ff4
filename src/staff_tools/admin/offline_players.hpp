#pragma once

#include "core/world/records.hpp"

void do_calc_cache(character& ch, std::string_view argument);
void do_cteach(character& ch, std::string_view argument);
void do_debug(character& ch, std::string_view argument);
void do_mudsounds(character& ch, std::string_view argument);
void do_pload(character& ch, std::string_view argument);
void do_punload(character& ch, std::string_view argument);
void do_qstatus(character& ch, std::string_view argument);
void do_showclass(character& ch, std::string_view argument);
void do_weaplist(character& ch, std::string_view argument);
