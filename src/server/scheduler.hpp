#pragma once

// Runs whatever is due on this pulse. Everything is due on the first.
void pulse_update();
