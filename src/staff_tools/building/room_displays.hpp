#pragma once

#include "staff_tools/building/editors.hpp"

// The room editor's sub-commands that only show something.

olc_handler redit_show;

// What lies in the vnum range of the builder's area.
olc_handler redit_mlist;
olc_handler redit_olist;
olc_handler redit_rlist;

// Any prototype, as its own editor shows it.
olc_handler redit_mshow;
olc_handler redit_oshow;
