#pragma once

#include "scripting/program_owner.hpp"

// The commands of all three sets. The table in command_sets.cpp tells which kinds of owner each is called for, and
// which of them can rely on the owner having a room.
using script_command = void(prog_owner owner, std::string_view argument);

// echoes.cpp
script_command script_asound, script_gecho, script_zecho, script_echo, script_echoaround, script_echoat;

// loading.cpp
script_command script_mload, script_oload, script_purge, script_junk, script_remove, script_attrib;

// moving.cpp
script_command script_goto, script_at, script_transfer, script_gtransfer, script_otransfer, script_flee;

// forcing.cpp
script_command script_force, script_gforce, script_vforce;

// violence.cpp
script_command script_kill, script_assist, script_cast, script_damage;

// control.cpp
script_command script_remember, script_forget, script_delay, script_cancel, script_call;
