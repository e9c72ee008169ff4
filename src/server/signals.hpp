#pragma once

// For the time before the game loop: a segmentation fault leaves the last command in a file. From here on a closed
// connection or a file over the size limit only fails the call that met it.
void install_crash_note();

// From here on, a fault saves what it can before the process ends.
void install_signal_handlers();

// Does the same once the process has been told to end (terminate, interrupt or hang up), naming the signal. Call it
// only between passes, when the world is whole.
void obey_termination_request();
