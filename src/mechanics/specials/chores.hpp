#pragma once

#include "core/world/records.hpp"

// The special behaviours that go about a daily business.

bool spec_fido(character& mob);
bool spec_janitor(character& mob);
bool spec_mayor(character& mob);
