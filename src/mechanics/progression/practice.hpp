#pragma once

#include "core/world/records.hpp"

// The first mobile in the character's room that offers the service (ACT_PRACTICE, ACT_TRAIN or ACT_GAIN), seen or not.
character* find_instructor(const character& ch, act_flag service);

// False for a teach group that does not exist.
bool mob_can_teach(const character& teacher, std::string_view teach_group);

void do_practice(character& ch, std::string_view argument);
void do_train(character& ch, std::string_view argument);
