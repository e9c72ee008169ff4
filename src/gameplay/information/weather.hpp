#pragma once

// Once a tick: the hour moves on, the sky changes, and those outdoors see it.
void weather_update();
