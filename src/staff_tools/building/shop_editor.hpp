#pragma once

#include "staff_tools/building/editors.hpp"

// The mobile editor's "shop".
olc_handler medit_shop;

void show_shop(const character& ch, const shop& trade);
