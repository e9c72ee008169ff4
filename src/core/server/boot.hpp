/*
 * Declares boot_db, whose weak empty body in unbuilt.cpp yields to a strong one.
 */
#pragma once

#include "core/world/records.hpp"

void boot_db();
