#pragma once

#include "core/world/records.hpp"

// False, with the character told so, when it is blind.
bool check_sight(character& ch);
std::string object_display_text(const object& obj, const character& viewer, bool brief);
void show_object_list(const content_list& objects, character& viewer, bool brief, bool show_nothing);

void do_examine(character& ch, std::string_view argument);
void do_exits(character& ch, std::string_view argument);
void do_look(character& ch, std::string_view argument);
void do_read(character& ch, std::string_view argument);
