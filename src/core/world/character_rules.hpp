#pragma once

#include "core/world/records.hpp"

inline bool is_npc(const character& ch)
{
    return ch.act.has(ACT_NPC);
}

inline bool is_player(const character& ch)
{
    return !is_npc(ch);
}

// By level, not by trust, and so true of a mobile of that level too.
inline bool is_immortal(const character& ch)
{
    return ch.level >= LEVEL_IMMORTAL;
}

inline bool is_immortal_player(const character& ch)
{
    return is_player(ch) && is_immortal(ch);
}

inline bool is_mortal_player(const character& ch)
{
    return is_player(ch) && !is_immortal(ch);
}

inline bool has_holy_light(const character& ch)
{
    return is_player(ch) && ch.act.has(PLR_HOLYLIGHT);
}

inline bool is_awake(const character& ch)
{
    return ch.position > POSITION_SLEEPING;
}

inline bool is_good(const character& ch)
{
    return ch.alignment >= 350;
}

inline bool is_evil(const character& ch)
{
    return ch.alignment <= -350;
}

inline bool is_neutral(const character& ch)
{
    return !is_good(ch) && !is_evil(ch);
}

// Both good, both evil or both neutral.
inline bool same_alignment_class(const character& a, const character& b)
{
    return is_good(a) == is_good(b) && is_evil(a) == is_evil(b);
}

// A mobile's short description, a player's name.
inline std::string_view display_name(const character& ch)
{
    return is_npc(ch) ? ch.short_descr : ch.name;
}

// The vnum of a mobile's prototype; 0 for a player.
inline int vnum_of(const character& ch)
{
    return ch.mob_index ? ch.mob_index->vnum : 0;
}

// The character that a connection belongs to, also while it is switched into another.
inline character* own_character(const descriptor& d)
{
    return d.original ? d.original : d.ch;
}

// The character that a connection is playing; null during the login dialogue.
inline character* playing_character(const descriptor& d)
{
    return d.connected == CONN_PLAYING ? d.ch : nullptr;
}

// Percent, 0 to 100. Skill number -1 means "no skill".
int get_skill(const character& ch, int sn);
int weapon_sn(const character& ch);
int second_weapon_sn(const character& ch); // -1 for a class without a skill
int weapon_skill_percent(const character& ch, int sn);

immunity_level damage_immunity(const character& ch, int damage_class);
// How much of such damage the character's resistance values take off; it counts only where has_vres.
int vres_percent(const character& ch, int damage_class);
bool has_vres(const character& ch, int damage_class);

int effective_trust(const character& ch);
int char_age(const character& ch);
int effective_stat(const character& ch, int stat);
int stat_train_max(const character& ch, int stat);
int carry_count_max(const character& ch);
int carry_weight_max(const character& ch);

// Raises the command lag to at least that many pulses. Immortals never wait.
void impose_wait(character& ch, int pulses);

// Rebuilds a freshly loaded player's derived values from its permanent ones, its equipment and its affects.
void recalc_char_stats(character& ch);
