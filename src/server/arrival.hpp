#pragma once

#include "core/world/records.hpp"

// The two ways in which a connection's loaded or newly made character comes into the world and starts to play.
void enter_game(descriptor& d);
void return_from_hot_restart(descriptor& d);
