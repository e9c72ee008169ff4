#pragma once

#include <string>

constexpr const char* PASSWORD = "sesame";
constexpr const char* IMMORTAL_NAME = "Zorbek";

// Adds a square of 10,000 rooms whose edges meet to the game folder. In each are a mobile, an object that it carries,
// and a stone on the floor.
void add_big_world(const std::string& game_folder);

// Checking a cheap hash takes no time to speak of, so that a crowd gets in quickly.
enum class hash_cost { cheap, real };

// The players are spread over the square by their numbers.
void add_players(const std::string& game_folder, int first_number, int count, hash_cost cost);
void add_immortal(const std::string& game_folder);
std::string player_name(int number);
