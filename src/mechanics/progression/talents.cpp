/*
 * Works out talent levels, bonuses and costs, and hands out the skill points that pay for them. A
 * player's levels and bonuses sit in two pcdata arrays indexed by slot. Leaves hold the levels
 * that are bought; a branch's level is an average that recalculation overwrites, and bonuses are
 * derived from levels. Whoever changes levels must call recalc_all_talents() afterwards, or the
 * stored averages and bonuses stay behind.
 */
#include "mechanics/progression/talents.hpp"

#include "core/core.hpp"
#include "core/world/talent_paths.hpp"
#include "mechanics/progression/talent_trees.hpp"

#include <cmath>

namespace {

constexpr int FIRST_VERSION_WITH_TALENTS = 6;
// Given by compute_talent_bonus() alone; return_bonus() and talent_bonus_for_skill() answer 0 for
// a mobile.
constexpr int MOBILE_TALENT_BONUS = 42;

// A talent file can hold any number, but costs and bonuses are defined from 0 up.
int counted_level(const character& ch, const talent_node& node)
{
    // The floor also keeps a negative number away from sqrt() in compute_talent_bonus().
    return std::max(0, ch.pcdata->talent_level[node.slot]);
}

// Returned as int64_t, like the class aptitude, so that the products built from them are reckoned
// in 64 bits.
int64_t race_aptitude(const character& ch, const talent_node& node)
{
    return pc_race_of(ch).talent_aptitude[node.root->column];
}

int64_t class_aptitude(const character& ch, const talent_node& node)
{
    return class_of(ch).talent_aptitude[node.root->stat];
}

void set_bonus(character& ch, const talent_node& node)
{
    ch.pcdata->talent_bonus[node.slot] = compute_talent_bonus(ch, node);
}

void set_parent_avg(character& ch, const talent_node& node)
{
    // A leaf keeps its bought level, and the division below never meets a count of zero.
    if (node.children.empty())
        return;

    int64_t sum = 0;
    for (const talent_node& child : node.children)
        sum += ch.pcdata->talent_level[child.slot];
    // The fraction is dropped: children at 3, 0 and 0 give 1, but 2, 0 and 0 give 0. std::ssize
    // keeps the division signed, which a negative sum needs.
    ch.pcdata->talent_level[node.slot] = saturate(sum / std::ssize(node.children));
}

// Parents come first, so a raised leaf is felt one storey higher with each recalculation.
void recalc_talent_tree(character& ch, const talent_node& node)
{
    // Taken before the average is renewed, so a branch's bonus trails its level by one
    // recalculation.
    set_bonus(ch, node);
    set_parent_avg(ch, node);
    for (const talent_node& child : node.children)
        recalc_talent_tree(ch, child);
}

// The present level is paid for again, along with each new one.
int talent_level_cost(const character& ch, const talent_node& node, int levels)
{
    const int64_t present = counted_level(ch, node);
    const int64_t aptitude = 2 * class_aptitude(ch, node) + race_aptitude(ch, node);

    // From level 0 with an aptitude of 5, one level costs 40 for level 0 plus 44 + 2 for level 1,
    // thus 86. The loop ends once the sum reaches PRICELESS, so a huge count neither overflows nor
    // runs long, and saturate() brings the sum back to that limit.
    int64_t cost = 0;
    for (int64_t level = present; level <= present + levels && cost < PRICELESS; ++level)
        cost += (level + 20) * (level + 20) / 10 + aptitude * level * 2 / 5;
    return saturate(cost);
}

} // namespace

int return_skill_str(const character& ch, std::string_view path)
{
    if (is_npc(ch))
        return 0;

    const int slot = match_skill(path);
    if (has_row(tree_skill_table, slot))
        return ch.pcdata->talent_level[slot];

    if (slot == TALENT_UBER)
        debug_to_char(ch, "return_skill_str: match_skill() matched 'uber'(5000)\n\r");
    else
        debug_to_char(ch, "return_skill_str: match_skill() failed\n\r");
    return 0;
}

int return_bonus(const character& ch, std::string_view path)
{
    if (is_npc(ch))
        return 0;

    const int slot = match_skill(path);
    if (has_row(tree_skill_table, slot))
        return ch.pcdata->talent_bonus[slot];

    if (slot == TALENT_UBER) {
        debug_to_char(ch, "return_bonus: match_skill() found UBER(5000)\n\r");
    } else {
        debug_to_char(ch, "return_bonus: match_skill() failed\n\r");
        debug_to_char(ch, "skill_name %s, sn %d\n\r", path, slot);
    }
    return 0;
}

int talent_bonus_for_skill(const character& ch, int sn)
{
    const int slot = is_player(ch) ? skill_talent_slot(sn) : -1;
    return slot == -1 ? 0 : ch.pcdata->talent_bonus[slot];
}

// Bonuses are left as they were until the next recalculation.
void set_all_talents(character& ch, int level)
{
    if (is_player(ch))
        ch.pcdata->talent_level.fill(level);
}

int compute_talent_bonus(const character& ch, const talent_node& node)
{
    if (is_npc(ch))
        return MOBILE_TALENT_BONUS;

    // With an attribute of 20, race aptitude 3, class aptitude 4 and level 9, the gift is 2 * 3 *
    // 4 = 24, and the bonus is 24 / 4 + 8 * 3 = 30. The root is multiplied before its fraction is
    // cut, so level 2 adds 11, not 8.
    const int64_t gift = effective_stat(ch, node.root->stat) / 10 * race_aptitude(ch, node) * class_aptitude(ch, node);
    return saturate(gift / 4 + static_cast<int>(8 * std::sqrt(counted_level(ch, node))));
}

void recalc_all_talents(character& ch)
{
    if (is_player(ch))
        for (const talent_node& tree : talent_forest())
            recalc_talent_tree(ch, tree);
}

// A branch costs the sum of its leaves; its own level has no price. Three leaves at 86 make 258.
int talent_upgrade_cost(const character& ch, const talent_node& node, int levels)
{
    if (node.children.empty())
        return talent_level_cost(ch, node, levels);

    int cost = 0;
    for (const talent_node& child : node.children)
        add_saturating(cost, talent_upgrade_cost(ch, child, levels));
    return cost;
}

void boost_skill(character& ch, const talent_node& node, int levels)
{
    add_saturating(ch.pcdata->talent_level[node.slot], levels);
    for (const talent_node& child : node.children)
        boost_skill(ch, child, levels);
}

void gain_sp(character& ch, character& victim)
{
    if (is_npc(ch))
        return;

    const int64_t hitroll = victim.hitroll;
    const int level_root = static_cast<int>(std::sqrt(std::max(victim.level, 0)));
    // A level 50 victim with hitroll 300 is worth 5000 + 600 + 7 = 5607. Hitroll counts double up
    // to 500 and once above it.
    const int points = saturate(int64_t{victim.level} * 100 + (hitroll > 500 ? hitroll : 2 * hitroll) + level_root);

    debug_to_char(ch, "gain_sp: sqrt()=%ld\n\r", level_root);
    format_to_char(ch, "{xYou gain %d skill points.\n\r", points);
    add_saturating(ch.pcdata->skill_points, points);
}

void convert_character(character& ch)
{
    if (is_npc(ch))
        return text_to_char("Talent function on a mob, incorrect usage.\n\r", ch);

    // The grant is a floor, not an addition: a player with 900 points and a grant of 750 keeps
    // 900, so a second run with the same skills adds nothing.
    int grant = 0;
    for (int sn = 0; is_named_skill(sn); ++sn)
        add_saturating(grant, ch.pcdata->learned[sn]);

    // New characters come here too, and may have earned more by their kills already.
    ch.pcdata->skill_points = std::max(ch.pcdata->skill_points, grant);
    ch.version = FIRST_VERSION_WITH_TALENTS;
    format_to_char(ch, "{WDue to character conversion, you have been given %d SP's{x\n\r", grant);
}
