#pragma once

#include "staff_tools/building/editors.hpp"

// "?": the names that a field takes, such as "apply" or "liquid".
olc_handler show_olc_help;
// "version"
olc_handler olc_version;
