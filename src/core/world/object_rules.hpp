#pragma once

#include "core/world/records.hpp"

inline bool is_worn(const object& obj)
{
    return obj.wear_loc != WEAR_LOC_NONE;
}

// Things can be put into it; they can be taken out of corpses too.
inline bool is_container(const object& obj)
{
    return obj.item_type == ITEM_CONTAINER || obj.item_type == ITEM_GOLEM_BAG;
}

inline bool is_lit_light(const object& obj)
{
    return obj.item_type == ITEM_LIGHT && obj.value[2] != 0;
}

inline bool has_weapon_flag(const object& weapon, weapon_flag flag)
{
    return has_bit(weapon.value[4], flag);
}

// The container that holds it, however deeply, and is in no other; the object itself when it lies in none.
object& outermost_container(object& obj);

// The percentage of its contents' weight that an object passes on to whoever carries it.
int weight_percent(const object& obj);
int obj_carry_count(const object& obj);
int obj_carry_weight(const object& obj);
// Without the object's own weight percentage.
int obj_total_weight(const object& obj);

int furniture_occupants(const object& obj);
bool may_drop_obj(const character& ch, const object& obj);

// In silver.
inline int64_t wealth_of(const character& ch)
{
    return int64_t{ch.gold} * SILVER_PER_GOLD + ch.silver;
}

// Pays in silver first, then in gold, and takes change.
void deduct_costs(character& ch, int64_t cost);
// Null when the prototype for such a pile is missing.
object* create_money(int gold, int silver);
