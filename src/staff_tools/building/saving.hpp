#pragma once

#include "core/storage/files.hpp"
#include "core/world/records.hpp"

#include <functional>

// The area list, the guild files and every area. False when a file could not be written. Once all of the world's files
// are made, `first` may add files of its own, which go ahead of the world's in one batch: all of them reach the disk
// with one wait for it, or none does. It is not called when a file of the world could not be made.
bool save_world(const std::function<void(file_batch&)>& first = {});

void do_asave(character& ch, std::string_view argument);
