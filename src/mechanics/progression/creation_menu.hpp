#pragma once

#include "core/world/records.hpp"

// Up to this many creation points, a level costs the least experience.
constexpr int BASE_CREATION_POINTS = 40;

// Gives a player the `creation` record that the functions below need.
void open_creation_menu(character& ch);

// False for a line that is no command of the menu.
bool parse_creation_choice(character& ch, std::string_view line);

void list_creation_costs(const character& ch);
void list_creation_choices(const character& ch);
