#pragma once

#include "core/world/records.hpp"

// Overrides the compiled-in class_table, and fills the skill table's levels and ratings, from one file per class.
void load_classes();

// For a developer who has changed the tables; no command runs it. The files lose their comments and "Remort" line.
void write_class_files(character& ch);
