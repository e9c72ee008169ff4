#pragma once

#include "core/world/records.hpp"

void do_practice(character& ch, std::string_view argument);
void do_train(character& ch, std::string_view argument);
