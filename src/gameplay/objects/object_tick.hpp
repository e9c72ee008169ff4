#pragma once

// Once a tick, after the characters' tick: objects' affects age, and what has a timer decays.
void object_tick();
