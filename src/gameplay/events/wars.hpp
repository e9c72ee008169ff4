#pragma once

#include "core/world/records.hpp"

// A petition can name any other number: nobody can join such a war.
enum war_kind : int { WAR_NONE, WAR_SINGLE, WAR_TEAM, WAR_SINGLE_TOO };

inline bool war_active = false;
inline int war_type = WAR_NONE;
inline int war_min_level = 0;
inline int war_max_level = 0;
inline int war_join_ticks = 0;
inline int war_fighter_count = 0;
inline int war_prize = 0;
inline int war_battle_state = 0; // not 0 once the battle has begun
inline int war_red_count = 0;
inline int war_blue_count = 0;

bool is_arena(const character& ch);
bool is_single_war_fighter(const character& ch);
bool is_same_war_team(const character& ch, const character& other);

// Every bit of a war but PLR2_WAR itself.
void clear_war_flags(character& ch);
void war_tick();

// A fighter has been brought to death's door by a blow: takes it out of the war, and ends a war that is decided.
void war_fighter_defeated(character& victor, character& fighter);

// A character dies some other way or leaves the world. Nothing unless it is in the war. The caller moves it.
void withdraw_from_war(character& ch);

void do_petition(character& ch, std::string_view argument);
void do_startwar(character& ch, std::string_view argument);
void do_stopaff(character& ch, std::string_view argument);
void do_stopwar(character& ch, std::string_view argument);
void do_war(character& ch, std::string_view argument);
