#pragma once

#include "staff_tools/building/editors.hpp"

// The room editor's sub-commands that load something at once, and add the reset that will load it again.

olc_handler redit_mreset;
olc_handler redit_oreset;
