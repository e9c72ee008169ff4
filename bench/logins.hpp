#pragma once

#include <string>

// Milliseconds, for the server and for the floor.
struct side_by_side {
    double game;
    double floor;
};

struct login_figures {
    side_by_side few_real;   // 200 log in at once with real hashes: until the last sees the game
    side_by_side speakers;   // meanwhile, the 99th percentile reply of 200 players who speak in every pulse
    side_by_side many_cheap; // 1,000 at once with cheap hashes
    side_by_side many_real;  // 1,000 at once with real hashes
    double peak_megabytes;   // of the server during the last
};

// Each crowd comes to a freshly booted server, and then to a floor of its own. The players it needs are added to the
// game folder.
login_figures measure_logins(const std::string& executable, const std::string& game_folder);

// False when a target was missed.
bool report_logins(const login_figures& figures);
