#pragma once

#include "core/world/records.hpp"

// Before a body that staff left by switching, or are switched into, leaves the world.
void end_switch_involving(character& ch);

void do_gecho(character& ch, std::string_view argument);
void do_newlock(character& ch, std::string_view argument);
void do_protect(character& ch, std::string_view argument);
void do_reboo(character& ch, std::string_view argument);
void do_reboot(character& ch, std::string_view argument);
void do_return(character& ch, std::string_view argument);
void do_shutdow(character& ch, std::string_view argument);
void do_shutdown(character& ch, std::string_view argument);
void do_snoop(character& ch, std::string_view argument);
void do_switch(character& ch, std::string_view argument);
void do_wizlock(character& ch, std::string_view argument);
