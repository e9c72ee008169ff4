#pragma once

#include "core/world/records.hpp"

// Applies or takes back an affect's bits and modifier. A player left too weak for its weapon drops it.
void affect_modify(character& ch, const affect& aff, bool add);

// The two halves of that, without the weapon check.
void apply_affect_bits(character& ch, int where, flag_bits bits, bool add);
void apply_affect_modifier(character& ch, const affect& aff, bool add);

void drop_weapon_if_too_heavy(character& ch);

// While one of these lives, the character does not drop a weapon that has become too heavy.
class weapon_check_pause {
public:
    explicit weapon_check_pause(character& ch) : ch_(ch) { ++ch_.weapon_check_pauses; }
    ~weapon_check_pause() { --ch_.weapon_check_pauses; }
    weapon_check_pause(const weapon_check_pause&) = delete;
    weapon_check_pause& operator=(const weapon_check_pause&) = delete;

private:
    character& ch_;
};

// These store a copy.
void affect_add(character& ch, const affect& aff);
void affect_add_object(object& obj, const affect& aff); // applies nothing to a wearer
// Folds in the first affect of the same skill: levels are averaged, durations and modifiers added.
void affect_merge(character& ch, affect aff);

void affect_remove(character& ch, affect& aff);
void affect_remove_object(object& obj, affect& aff);
void affect_remove_sn(character& ch, int sn);
// Every affect goes, and `affected_by` becomes the race's.
void strip_affects(character& ch);

affect* affect_find_sn(const list<affect>& affects, int sn);
bool has_affect_sn(const character& ch, int sn);

// Sets again those of the bits that an affect, a worn object or a player's race still grants.
void affect_recheck_bits(character& ch, int where, flag_bits bits);

// Passes a plague on, one level weaker. Those who fail their save catch it once in 2^rarity_bits times.
void spread_plague(const affect& plague, const room_index& room, int rarity_bits);

// Gives the object its own copies of its prototype's affects, once.
void copy_index_affects(object& obj);

// The affects that count for an object: its prototype's, unless it is enchanted, and then its own.
void for_each_affect_of(const object& obj, auto&& visit)
{
    if (!obj.enchanted)
        for (affect& aff : obj.obj_index->affects)
            visit(aff);
    for (affect& aff : obj.affects)
        visit(aff);
}
