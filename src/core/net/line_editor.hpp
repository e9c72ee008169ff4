#pragma once

#include "core/base/text_editing.hpp"
#include "core/world/records.hpp"

// The character must have a connection.
void sedit_start_append(character& ch, shared_text& field);
void sedit_start_edit(character& ch, shared_text& field);
void sedit(character& ch, std::string_view line);

// However it ends, program text reaches its bindings.
void end_line_editor(descriptor& d);
