#pragma once

// Once a tick, before the characters' and objects' ticks: the hour moves on, the sky changes, and those outdoors see
// it.
void weather_update();
