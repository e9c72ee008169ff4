#pragma once

#include "core/world/records.hpp"

inline bool war_active = false;
inline int war_type = 0;
inline int war_min_level = 0;
inline int war_max_level = 0;
inline int war_join_ticks = 0;
inline int war_fighter_count = 0;
inline int war_prize = 0;
inline int war_battle_state = 0;
inline int war_red_count = 0;
inline int war_blue_count = 0;

bool is_arena(const character& ch);
bool is_single_war_fighter(const character& ch);
bool is_same_war_team(const character& ch, const character& other);
void clear_war_flags(character& ch);
void war_tick();

// A fighter has been brought to death's door by a blow: takes it out of the war, and ends a war that is decided.
void war_fighter_defeated(character& victor, character& fighter);

// A character dies some other way or leaves the world. Nothing unless it is in the war.
void withdraw_from_war(character& ch);

void do_petition(character& ch, std::string_view argument);
void do_startwar(character& ch, std::string_view argument);
void do_stopaff(character& ch, std::string_view argument);
void do_stopwar(character& ch, std::string_view argument);
void do_war(character& ch, std::string_view argument);
