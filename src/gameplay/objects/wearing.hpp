#pragma once

#include "core/world/records.hpp"

void wear_obj(character& ch, object& obj, bool replace);

void do_remove(character& ch, std::string_view argument);
void do_wear(character& ch, std::string_view argument);
