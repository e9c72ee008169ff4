#pragma once

#include "staff_tools/building/editors.hpp"

// Each takes a vnum, works with or without an open editor, and marks and ties every area that it changes.
olc_handler medit_delete;
olc_handler oedit_delete;
olc_handler redit_delete;
