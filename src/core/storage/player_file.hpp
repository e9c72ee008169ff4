#pragma once

#include "core/world/records.hpp"

class file_batch;

#include <optional>
#include <string>
#include <vector>

// Safe to use as a file name, and no word of the game's own.
bool name_is_acceptable(std::string_view name);
std::string player_file_path(std::string_view name);

// False when the file could not be written; the old one is then untouched.
bool save_char_obj(character& ch);

// The players given, all in one batch with one wait for the disk: either all their files are replaced or none. Answers
// the names of those that could not be saved (all of them when the batch failed); empty when every one was.
std::vector<std::string> save_players(const std::vector<character*>& players);
// The same, made durable beside the game; a failure of the disk is logged later, by report_background_saves.
std::vector<std::string> autosave_players(const std::vector<character*>& players);

// Every player in the world, link-dead ones too, all in one batch: either all their files are replaced or none. Answers
// the names of those that could not be saved (all of them when the batch failed); empty when every one was.
std::vector<std::string> save_all_players();
// Adds their files to a batch of the caller's instead; answers those that could not be added.
std::vector<std::string> add_all_players(file_batch& batch);

// The password that the file of that name holds, read without loading the character or logging anything: a guess
// made before the dialogue reaches the name, which loads the file again. None for a name that could not be a file's,
// and without a file or a password in it.
std::optional<std::string> password_on_file(std::string_view name);

enum class load_result { no_such_player, loaded, damaged };

// Gives the connection a character in every case. Its `in_room` is the saved room, which it has not entered yet.
load_result load_char_obj(descriptor& d, std::string_view name);

// Writes what a player takes along into its next life, as a player file that loads under remort_file_name.
bool save_remort_char(character& ch);
std::string remort_file_name(std::string_view name);
