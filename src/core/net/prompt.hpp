#pragma once

#include "core/world/records.hpp"

// What ends a playing connection's output: the line editor's mark, or the opponent's health and the prompt.
void queue_prompt(descriptor& d);

// After as many line ends, which it sends with the prompt where it can.
void expand_prompt(const character& ch, int line_ends);
