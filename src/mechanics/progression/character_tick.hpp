#pragma once

// Once a tick: every character recovers, hungers, suffers its afflictions and its affects age; idlers drift to the
// void.
void character_tick();

// For the first tick after a hot restart, which saved every player just before.
void skip_next_autosave();
