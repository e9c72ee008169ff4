#pragma once

#include "core/world/relations.hpp"
#include "staff_tools/building/editors.hpp"

#include <deque>

extern const olc_command_table object_olc_commands;

// Makes the new prototype the edited record and marks its area; the mode is left as it is.
olc_handler oedit_create;
olc_handler oedit_show;

// While it lives, the prototype's affects may change: its worn copies have taken their effects off their wearers.
class prototype_change {
public:
    explicit prototype_change(const obj_index& prototype);

private:
    std::deque<object_change> copies_;
};
