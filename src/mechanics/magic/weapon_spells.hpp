/*
 * Declares the call that lets a weapon cast its spell.
 */
#pragma once

#include "core/world/records.hpp"

void weapon_spell(character& ch, object& weapon);
