#pragma once

#include "core/world/skills.hpp"

#include <optional>

// Both searches go by the `target` of the skill's row. They are empty, with the character told why, when there is no
// target or it may not be attacked.

// The texts in which casting a spell and executing a form differ.
struct targeting_texts {
    std::string_view no_opponent;
    std::string_view no_opponent_or_object;
    std::string_view no_object;
    std::string_view only_self;
    format_for<int> bad_row;
};

// The target that a typed text names. Without `blame`, a plain attack row makes no killer check.
std::optional<spell_target> find_typed_target(character& ch, int sn, std::string_view text,
                                              const targeting_texts& texts, bool blame = true);

// The target of an object's spell, out of what its user pointed it at.
std::optional<spell_target> choose_given_target(character& ch, int sn, character* victim, object* obj);
