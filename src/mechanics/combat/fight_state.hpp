#pragma once

#include "core/world/records.hpp"

void set_fighting(character& ch, character& victim);
