/*
 * Works out what objects weigh and count for whoever carries them, takes payments out of a
 * character's purse and makes piles of coins. Weight and count are found afresh at each call by
 * recursion through the contents; nothing is cached. Weights and purses are added up with
 * saturation, so a huge total stops at a limit instead of wrapping.
 */
#include "core/world/object_rules.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"

namespace {

int weight_with_contents(const object& obj, int percent)
{
    int weight = obj.weight;
    // Each item is rounded down by itself: at 50 percent, a bag of 10 that holds a 7 and a 5
    // weighs 10 + 3 + 2 = 15, not 16.
    for (const object& content : obj.contents)
        add_saturating(weight, int64_t{obj_carry_weight(content)} * percent / 100);
    return weight;
}

// A negative amount is change, and raises the purse.
void pay(int& purse, int64_t amount, format_for<int> overdrawn)
{
    add_saturating(purse, -amount);
    if (purse < 0)
        log_bug(overdrawn, std::exchange(purse, 0));
}

object* create_pile(int vnum, std::initializer_list<std::string_view> amounts, int64_t cost, int weight)
{
    object* pile = create_object(get_obj_index(vnum), 0);
    if (pile) {
        pile->short_descr = fill_placeholders(pile->short_descr, amounts);
        pile->cost = saturate(cost);
        pile->weight = weight;
    }
    return pile;
}

} // namespace

object& outermost_container(object& obj)
{
    object* outermost = &obj;
    while (outermost->container)
        outermost = outermost->container;
    return *outermost;
}

int weight_percent(const object& obj)
{
    return is_container(obj) ? obj.value[4] : 100;
}

int obj_carry_count(const object& obj)
{
    const int type = obj.item_type;
    // These take up no slot themselves, but a container's contents still count: a bag with two
    // swords counts 2.
    int count = is_container(obj) || type == ITEM_MONEY || type == ITEM_GEM || type == ITEM_JEWELRY ? 0 : 1;
    for (const object& content : obj.contents)
        count += obj_carry_count(content);
    return count;
}

int obj_carry_weight(const object& obj)
{
    return weight_with_contents(obj, weight_percent(obj));
}

// Waives the percentage of the outer object only; a container inside it still applies its own.
int obj_total_weight(const object& obj)
{
    return weight_with_contents(obj, 100);
}

int furniture_occupants(const object& obj)
{
    if (!obj.in_room || !furniture_link::anywhere())
        return 0;
    return obj.in_room->characters.count_if([&](const character& ch) { return ch.furniture == &obj; });
}

bool may_drop_obj(const character& ch, const object& obj)
{
    return !obj.extra_flags.has(EXTRA_NODROP) || is_immortal_player(ch);
}

void deduct_costs(character& ch, int64_t cost)
{
    const int64_t short_by = std::max<int64_t>(cost - ch.silver, 0);
    // Rounded up to whole gold. At a rate of 100, a cost of 250 against 30 silver is 220 short and
    // takes 3 gold; silver then pays 250 - 300 = -50 and ends at 80.
    const int64_t gold = (short_by + SILVER_PER_GOLD - 1) / SILVER_PER_GOLD;
    pay(ch.gold, gold, "deduct costs: gold %d < 0");
    pay(ch.silver, cost - gold * SILVER_PER_GOLD, "deduct costs: silver %d < 0");
}

object* create_money(int gold, int silver)
{
    if (gold < 0 || silver < 0 || (gold == 0 && silver == 0)) {
        log_bug("Create_money: zero or negative money.");
        // 0 and 0 become 1 and 1; -5 and 20 become 1 and 20.
        gold = std::max(gold, 1);
        silver = std::max(silver, 1);
    }
    if (int64_t{gold} + silver == 1)
        return create_object(get_obj_index(gold == 1 ? OBJ_VNUM_ONE_GOLD : OBJ_VNUM_ONE_SILVER), 0);

    const std::string gold_text = std::to_string(gold);
    const std::string silver_text = std::to_string(silver);
    object* pile;
    if (silver == 0)
        pile = create_pile(OBJ_VNUM_GOLD_PILE, {gold_text}, gold, gold / 1000);
    else if (gold == 0)
        pile = create_pile(OBJ_VNUM_SILVER_PILE, {silver_text}, silver, silver / 10000);
    else
        pile = create_pile(OBJ_VNUM_MIXED_PILE, {silver_text, gold_text}, int64_t{gold} * SILVER_PER_GOLD + silver,
                           gold / 1000 + silver / 1000);
    if (pile) {
        pile->value[0] = silver;
        pile->value[1] = gold;
    }
    return pile;
}
