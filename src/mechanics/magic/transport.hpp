/*
 * Declares handlers for travel and portals, plus ventriloquism and weather control.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_control_weather;
spell_function spell_gate;
spell_function spell_nexus;
spell_function spell_portal;
spell_function spell_summon;
spell_function spell_teleport;
spell_function spell_ventriloquate;
