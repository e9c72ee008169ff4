#pragma once

#include "core/commands.hpp"

// Disabling one keyword disables all that share its handler.
bool command_is_disabled(const command_entry& command);

void read_disabled_list();

void do_disable(character& ch, std::string_view argument);
