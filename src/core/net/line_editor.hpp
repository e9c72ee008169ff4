#pragma once

#include "core/world/records.hpp"

// The character must have a connection.
void sedit_start_append(character& ch, shared_text& field);
void sedit_start_edit(character& ch, shared_text& field);
void sedit(character& ch, std::string_view line);

// However it ends, program text reaches its bindings.
void end_line_editor(descriptor& d);
std::string replace_substring(std::string_view text, std::string_view old_part, std::string_view new_part);
std::string wrap_string(std::string_view text);
std::string trim_string(std::string_view text);
std::string capitalize_each_word(std::string_view text);
