#pragma once

#include <string>
#include <vector>

// What is wrong with the relations between the world's records, one line for each fault. Call it between commands.
std::vector<std::string> world_faults();
