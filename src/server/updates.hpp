#pragma once

// The periodic routines that keep the world alive. The scheduler decides when each runs.

// Once a tick, in this order. A tick is one game hour.
void weather_update();
void character_tick();
void object_tick();

// Special behaviours, idle programs, scavenging and wandering.
void mobile_activity();
void aggression_check();
