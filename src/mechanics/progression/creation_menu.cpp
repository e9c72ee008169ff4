/*
 * Sells skills and groups for creation points and works out what the points cost in experience per
 * level. open_creation_menu has to run first, because it sets ch.creation and records what the
 * character knew before buying. parse_creation_choice then routes each line to a purchase, a drop
 * or a listing. Purchases are marked as chosen and learned at once, while a drop rebuilds the
 * knowledge from the record and the remaining marks.
 */
#include "mechanics/progression/creation_menu.hpp"

#include "core/core.hpp"
#include "gameplay/information/help.hpp"
#include "mechanics/progression/skill_groups.hpp"

namespace {

// The refusal in pay_points spells out this number, so the two must change together.
constexpr int MAX_CREATION_POINTS = 300;

// Both totals start equal in open_creation_menu and must move together. A negative amount is a
// refund.
void add_points(character& ch, int points)
{
    ch.creation->creation_points += points;
    ch.pcdata->points += points;
}

// False, with the player told so, when it cannot afford the cost.
bool pay_points(character& ch, int cost)
{
    // The limit itself may be reached: with 290 points spent, a cost of 10 passes and 11 is
    // refused.
    if (cost > MAX_CREATION_POINTS - ch.creation->creation_points) {
        text_to_char("You cannot take more than 300 creation points.\n\r", ch);
        return false;
    }
    add_points(ch, cost);
    return true;
}

void buy_group(character& ch, int group)
{
    // Tested before paying, so a group that came with race, class or another purchase is not
    // charged for.
    if (ch.pcdata->groups_known[group])
        return text_to_char("You already know that group!\n\r", ch);
    if (group_rating(ch, group) <= 0)
        return text_to_char("That group is not available.\n\r", ch);
    if (!pay_points(ch, group_rating(ch, group)))
        return;

    format_to_char(ch, "%s group added\n\r", group_table[group].name);
    ch.creation->group_chosen[group] = true;
    learn_group(ch, group);
}

void buy_skill(character& ch, int sn)
{
    if (ch.pcdata->learned[sn] > 0)
        return text_to_char("You already know that skill!\n\r", ch);
    // Spells are turned down here whatever their rating.
    if (skill_rating(ch, sn) <= 0 || is_spell(sn))
        return text_to_char("That skill is not available.\n\r", ch);
    if (!pay_points(ch, skill_rating(ch, sn)))
        return;

    format_to_char(ch, "%s skill added\n\r", skill_table[sn].name);
    ch.creation->skill_chosen[sn] = true;
    // 1 is the lowest value that counts as known in the test above.
    ch.pcdata->learned[sn] = 1;
}

void add_choice(character& ch, std::string_view name)
{
    // Groups are tried first, so a name that fits both a group and a skill buys the group.
    if (name.empty())
        text_to_char("You must provide a skill name.\n\r", ch);
    else if (const int group = group_by_name(name); group >= 0)
        buy_group(ch, group);
    else if (const int sn = skill_by_name(name); sn >= 0)
        buy_skill(ch, sn);
    else
        text_to_char("No skills or groups by that name...\n\r", ch);
}

// Purchases overlap with each other and with what race, class or an earlier life gave, so the way to take one back is
// to start again without it.
void relearn_choices(character& ch)
{
    // The record overwrites everything learned, so it has to be restored before the choices are
    // added again. A skill that both a dropped and a kept group teach thus survives through the
    // kept one.
    ch.pcdata->learned = ch.creation->learned_before;
    ch.pcdata->groups_known = ch.creation->groups_before;
    for (int sn = 0; sn < SKILL_TABLE_SIZE; ++sn)
        if (ch.creation->skill_chosen[sn])
            ch.pcdata->learned[sn] = 1;
    for (int group = 0; group < GROUP_TABLE_SIZE; ++group)
        if (ch.creation->group_chosen[group])
            learn_group(ch, group);
}

void drop_choice(character& ch, std::string_view name)
{
    if (name.empty())
        return text_to_char("You must provide a skill to drop.\n\r", ch);

    // A group that matches but was not bought does not end the search: a bought skill of that name
    // can still be dropped.
    if (const int group = group_by_name(name); group >= 0 && ch.creation->group_chosen[group]) {
        text_to_char("Group dropped.\n\r", ch);
        ch.creation->group_chosen[group] = false;
        // The refund is the rating as it is now, which equals the price paid as long as the rating
        // has not changed in between.
        add_points(ch, -group_rating(ch, group));
    } else if (const int sn = skill_by_name(name); sn >= 0 && ch.creation->skill_chosen[sn]) {
        text_to_char("Skill dropped.\n\r", ch);
        ch.creation->skill_chosen[sn] = false;
        add_points(ch, -skill_rating(ch, sn));
    } else {
        return text_to_char("You haven't bought any such skill or group.\n\r", ch);
    }
    // Relies on the mark being cleared already, or the dropped choice would be learned again.
    relearn_choices(ch);
}

} // namespace

int level_exp_cost(const character& ch, int points)
{
    constexpr int BASE_COST = 1000;
    if (is_npc(ch))
        return BASE_COST;

    const int percent = row_of(pc_race_of(ch).class_mult, ch.char_class);
    if (points < BASE_CREATION_POINTS) {
        if (percent == 0)
            return BASE_COST;
        // Below 100 the percentage counts exactly, so 80 gives 800. From 100 up only whole
        // hundreds count, so 150 gives 1000 and 200 gives 2000.
        return percent < 100 ? BASE_COST * percent / 100 : BASE_COST * (percent / 100);
    }

    // Every ten further points add a step, and the step doubles after every second one.
    int64_t cost = BASE_COST;
    // For 25 extra points the first ten add 500 and the second ten another 500, making 2000. The
    // step is then 1000, and the last five points add half of it: 2500 before the percentage.
    int64_t step = 500;
    const int extra_points = points - BASE_CREATION_POINTS;
    // The bound on cost ends the doubling long before 64 bits could overflow, and saturate brings
    // the result back into an int.
    for (int tens = 1; tens <= extra_points / 10 && cost / 100 < INT_MAX; ++tens) {
        cost += step;
        if (tens % 2 == 0)
            step *= 2;
    }
    cost += step * (extra_points % 10) / 10;
    return saturate(cost * percent / 100);
}

void open_creation_menu(character& ch)
{
    // The record must be taken before the first purchase. Opening the menu again later would make
    // earlier purchases part of it, and a drop could no longer remove them.
    ch.creation = &alloc_creation_choices();
    ch.creation->creation_points = ch.pcdata->points;
    ch.creation->learned_before = ch.pcdata->learned;
    ch.creation->groups_before = ch.pcdata->groups_known;
}

bool parse_creation_choice(character& ch, std::string_view line)
{
    // Takes the command word off the line, so that the rest is its argument. The first match wins,
    // which puts "list" ahead of "learned" for a shared abbreviation, and "drop" has to be typed
    // in full.
    const std::string command = peel_argument(line);
    if (abbreviates(command, "help"))
        do_help(ch, line.empty() ? "group help" : line);
    else if (abbreviates(command, "add"))
        add_choice(ch, line);
    else if (command == "drop")
        drop_choice(ch, line);
    else if (abbreviates(command, "premise"))
        do_help(ch, "premise");
    else if (abbreviates(command, "list"))
        list_creation_costs(ch);
    else if (abbreviates(command, "learned"))
        list_creation_choices(ch);
    else if (abbreviates(command, "info"))
        do_groups(ch, line);
    else
        return false;
    // True means only that the command was recognised, even if the purchase or drop was refused.
    return true;
}

void list_creation_costs(const character& ch)
{
    const auto show = [&](std::string_view kind, const std::vector<skill_offer>& offers) {
        format_to_char(ch, "{D%-18s {R%-5s {D%-18s {R%-5s {D%-18s {R%-5s{x\n\r", kind, "cp", kind, "cp", kind, "cp");
        text_to_char(offer_columns("{D%-18s {R%-5d{x ", offers) + "\n\r", ch);
    };
    show("group", groups_on_offer(ch));
    show("skill", skills_on_offer(ch));
    // Shows the character's own total, while the next line reckons with the menu's. They agree
    // because add_points changes both.
    format_to_char(ch, "{DCreation points: {B%d{x\n\r", ch.pcdata->points);
    format_to_char(ch, "{DExperience per level: {B%d{x\n\r", level_exp_cost(ch, ch.creation->creation_points));
}

void list_creation_choices(const character& ch)
{
    // Lists only what was bought by name, not what a group taught or the character already had.
    // The total below also holds the points from before the menu opened, so it can exceed the sum
    // of the prices.
    std::vector<skill_offer> groups;
    for (int group = 0; group < GROUP_TABLE_SIZE; ++group)
        if (ch.creation->group_chosen[group])
            groups.push_back({group_table[group].name, group_rating(ch, group)});

    std::vector<skill_offer> skills;
    for (int sn = 0; sn < SKILL_TABLE_SIZE; ++sn)
        if (ch.creation->skill_chosen[sn])
            skills.push_back({skill_table[sn].name, skill_rating(ch, sn)});

    const auto show = [&](std::string_view kind, const std::vector<skill_offer>& bought) {
        format_to_char(ch, "%-18s %-5s %-18s %-5s %-18s %-5s", kind, "cp", kind, "cp", kind, "cp\n\r");
        text_to_char(offer_columns("%-18s %-5d ", bought) + "\n\r", ch);
    };
    show("group", groups);
    show("skill", skills);
    format_to_char(ch, "Creation points: %d\n\r", ch.creation->creation_points);
    format_to_char(ch, "Experience per level: %d\n\r", level_exp_cost(ch, ch.creation->creation_points));
}
