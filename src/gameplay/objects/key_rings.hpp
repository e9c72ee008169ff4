/*
 * Declares the keyring command and the search for a carried ring.
 */
#pragma once

#include "core/world/records.hpp"

object* find_keyring(const character& ch);

void do_keyring(character& ch, std::string_view argument);
