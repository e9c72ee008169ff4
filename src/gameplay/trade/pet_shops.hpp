#pragma once

#include "core/world/records.hpp"

// What `buy` and `list` do in a room with ROOM_PET_SHOP.
void buy_pet(character& ch, std::string_view argument);
void list_pets(character& ch);
