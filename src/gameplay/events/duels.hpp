#pragma once

#include "core/world/records.hpp"

inline bool honor_circle_busy = false;
inline bool honor_circle_pending = false;
inline bool honor_circle_started = false;

// In an accepted duel, whether or not the fight has begun.
bool is_duellist(const character& ch);
// In a duel whose fight has begun.
bool is_honor(const character& ch);
void honor_circle_tick();

// Once a tick: lets an unanswered challenge lapse.
void age_duel_challenge();

// A duellist has been brought to death's door in the Circle: the other one wins.
void duellist_defeated(character& loser);

// A character dies some other way or leaves the world. Nothing unless it is in a challenge or duel. The caller moves
// it.
void withdraw_from_duel(character& ch);

void do_accept(character& ch, std::string_view argument);
void do_challenge(character& ch, std::string_view argument);
void do_decline(character& ch, std::string_view argument);
void do_unchallenge(character& ch, std::string_view argument);
