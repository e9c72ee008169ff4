#pragma once

#include "core/world/records.hpp"

// What ends a playing connection's output: the line editor's mark, or the opponent's health and the prompt.
void queue_prompt(descriptor& d);

void expand_prompt(const character& ch);
