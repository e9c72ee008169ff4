#pragma once

#include "core/world/skills.hpp"

spell_function spell_farsight;
spell_function spell_nexus;
spell_function spell_portal;
spell_function spell_rune_of_warding;
spell_function spell_runic_scribing;
spell_function spell_spectral_hand;
