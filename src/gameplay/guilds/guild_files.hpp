#pragma once

#include "core/world/records.hpp"

void fread_guilds();

// Rewrites the guild file and then each guild's own; false when one could not be written.
bool save_guilds();
