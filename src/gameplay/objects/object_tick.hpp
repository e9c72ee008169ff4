#pragma once

// Once a tick: objects' affects age, and what has a timer decays.
void object_tick();
