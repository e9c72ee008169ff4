#pragma once

#include "core/world/records.hpp"

void load_classes();
