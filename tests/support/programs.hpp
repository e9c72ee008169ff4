#pragma once

#include "core/core.hpp"

#include <string_view>

enum class bound_at { front, back };

// Binds a program to what it belongs to as the editors do: the binding goes on the owner's list, its kind into the
// owner's trigger flags, and the world's counts of those who listen follow. The binding is returned for any field more.
prog_entry& bind_program(mob_index& owner, trigger_flag kind, std::string_view phrase, std::string_view code,
                         bound_at place = bound_at::front);
prog_entry& bind_program(obj_index& owner, trigger_flag kind, std::string_view phrase, std::string_view code,
                         bound_at place = bound_at::front);
prog_entry& bind_program(room_index& owner, trigger_flag kind, std::string_view phrase, std::string_view code,
                         bound_at place = bound_at::front);
