#pragma once

#include "core/world/records.hpp"

// The sections of a world file, as text that the boot reads back to the same records. None of these ends the file.

// The header and all that belongs to the area, in keyword form.
std::string area_sections(const area& region);

// Every help of the world that is not deleted.
std::string help_section();

// The socials that came from that file; empty when there are none.
std::string social_section(std::string_view file_name);

// A text as one word of a file, in quotes where it needs them.
std::string file_word(std::string_view text);
