/*
 * Lets players buy skill groups and skills from a trainer and list what they know. do_gain finds a
 * trainer, reads the first word as a menu command or the whole argument as a name, and passes the
 * work to a function that checks everything before it takes training sessions. The listings of
 * skills, spells and forms share list_known and differ only in the skill_listing they pass.
 * Learned percentages, known groups and creation points are read from pcdata, so the commands turn
 * mobiles away first.
 */
#include "mechanics/progression/skill_groups.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "gameplay/talk/speech.hpp"
#include "mechanics/classes/forms.hpp"
#include "mechanics/progression/creation_menu.hpp"
#include "mechanics/progression/practice.hpp"

#include <map>
#include <optional>

namespace {

constexpr int NAMES_PER_LINE = 3;
constexpr int PRACTICES_PER_TRAINING = 10;
constexpr int TRAININGS_PER_POINT = 2;

void list_gains(const character& ch)
{
    const auto show = [&](std::string_view kind, const std::vector<skill_offer>& offers) {
        // The heading repeats its pair three times to stand above the columns of offer_columns, so
        // it must change along with NAMES_PER_LINE and the cell widths.
        format_to_char(ch, "%-18s %-5s %-18s %-5s %-18s %-5s\n\r", kind, "cost", kind, "cost", kind, "cost");
        text_to_char(offer_columns("%-18s %-5d ", offers), ch);
    };
    show("group", groups_on_offer(ch));
    text_to_char("\n\r", ch);
    show("skill", skills_on_offer(ch));
}

void convert_practices(character& ch, character& trainer)
{
    if (ch.practice < PRACTICES_PER_TRAINING)
        return act("$N tells you 'You are not yet ready.'", ch, {}, trainer, TO_ACTOR);

    ch.practice -= PRACTICES_PER_TRAINING;
    add_saturating(ch.train, 1);
    act("$N helps you apply your practice to training", ch, {}, trainer, TO_ACTOR);
}

// Two training sessions buy off one creation point, down to BASE_CREATION_POINTS and no further.
void shed_creation_point(character& ch, character& trainer)
{
    if (ch.train < TRAININGS_PER_POINT)
        return act("$N tells you 'You are not yet ready.'", ch, {}, trainer, TO_ACTOR);
    if (ch.pcdata->points <= BASE_CREATION_POINTS)
        return act("$N tells you 'There would be no point in that.'", ch, {}, trainer, TO_ACTOR);

    ch.train -= TRAININGS_PER_POINT;
    --ch.pcdata->points;
    // The cost per level depends on the points, so experience is set anew to the exact amount for
    // the present level. At level 20 and a new cost of 1000 that is 20000: progress towards the
    // next level is lost, and add_experience will ask for 21000. The point must be gone before the
    // cost is computed.
    ch.exp = saturate(int64_t{level_exp_cost(ch, ch.pcdata->points)} * ch.level);
    act("$N trains you, and you feel more at ease with your skills.", ch, {}, trainer, TO_ACTOR);
}

// Expects a valid group number; do_gain passes only numbers above 0. The rating is the price in
// training sessions, and a rating of 0 or less means that the group isn't open to the character.
void gain_group(character& ch, character& trainer, int group)
{
    const int cost = group_rating(ch, group);
    if (ch.pcdata->groups_known[group])
        return act("$N tells you 'You already know that group!'", ch, {}, trainer, TO_ACTOR);
    if (cost <= 0)
        return act("$N tells you 'That group is beyond your powers.'", ch, {}, trainer, TO_ACTOR);
    if (ch.train < cost)
        return act("$N tells you 'You are not yet ready for that group.'", ch, {}, trainer, TO_ACTOR);

    learn_group(ch, group);
    ch.train -= cost;
    act("$N trains you in the art of $t", ch, group_table[group].name, trainer, TO_ACTOR);
}

// Takes the same steps as gain_group, but turns spells away, since those come only with their
// group.
void gain_skill(character& ch, character& trainer, int sn)
{
    const int cost = skill_rating(ch, sn);
    if (is_spell(sn))
        return act("$N tells you 'You must learn the full group.'", ch, {}, trainer, TO_ACTOR);
    if (ch.pcdata->learned[sn] > 0)
        return act("$N tells you 'You already know that skill!'", ch, {}, trainer, TO_ACTOR);
    if (cost <= 0)
        return act("$N tells you 'That skill is beyond your powers.'", ch, {}, trainer, TO_ACTOR);
    if (ch.train < cost)
        return act("$N tells you 'You are not yet ready for that skill.'", ch, {}, trainer, TO_ACTOR);

    // One percent is the least that lets lesson_refusal accept the skill and improve_skill raise
    // it.
    ch.pcdata->learned[sn] = 1;
    ch.train -= cost;
    act("$N trains you in the art of $t", ch, skill_table[sn].name, trainer, TO_ACTOR);
}

// The defaults span every level that can be asked for, which is what "all" means.
struct level_range {
    int lowest = 1;
    int highest = LEVEL_HERO;
};

// Tells the player why a word is refused, so callers only have to stop on an empty result.
std::optional<int> typed_level(const character& ch, std::string_view word)
{
    if (!is_integer_text(word))
        text_to_char("Arguments must be numerical or all.\n\r", ch);
    else if (!is_between(to_number(word), 1, LEVEL_HERO))
        format_to_char(ch, "Levels must be between 1 and %d.\n\r", LEVEL_HERO);
    else
        return to_number(word);
    return std::nullopt;
}

// Empty, with the reason told, for an argument that names no range.
std::optional<level_range> typed_range(const character& ch, std::string_view argument)
{
    // Without an argument the range ends at the character's own level, so nothing shows as n/a.
    // "10" means 1 to 10, "10 20" means 10 to 20, and "20 10" is refused.
    if (argument.empty())
        return level_range{.highest = std::min(ch.level, LEVEL_HERO)};
    if (is_prefix(argument, "all"))
        return level_range{};

    // peel_argument takes the word off the argument, so the test for empty below asks whether a
    // second number follows.
    const std::optional<int> first = typed_level(ch, peel_argument(argument));
    if (!first)
        return std::nullopt;
    if (argument.empty())
        return level_range{.highest = *first};

    const std::optional<int> second = typed_level(ch, peel_argument(argument));
    if (!second)
        return std::nullopt;
    if (*second < *first) {
        text_to_char("That would be silly.\n\r", ch);
        return std::nullopt;
    }
    return level_range{*first, *second};
}

// One of the listings of what a player knows.
struct skill_listing {
    bool (*includes)(int sn);
    bool shows_mana; // in place of the percentage
    std::string_view when_empty;
};

std::string known_skill_text(const character& ch, int sn, int level, bool shows_mana)
{
    const skill_entry& skill = skill_table[sn];
    // Besides marking what is still out of reach, this keeps the divisor below at 2 or more.
    if (level > ch.level)
        return format_text("%-18s n/a      ", skill.name);
    if (!shows_mana)
        return format_text("%-18s %3d%%      ", skill.name, ch.pcdata->learned[sn]);

    // The cost falls as the character outgrows the spell: for a level 10 spell it is 100 / 2 = 50
    // at level 10 and 100 / 10 = 10 at level 18, where a min_mana of 15 would hold it at 15.
    const int mana = std::max(skill.min_mana, saturate(100 / (int64_t{2} + ch.level - level)));
    return format_text("%-18s  %3d mana  ", skill.name, mana);
}

// Collects the matching entries by level first, then builds the text, so that an empty result can
// be answered with the listing's own message.
void list_known(const character& ch, std::string_view argument, const skill_listing& listing)
{
    if (is_npc(ch))
        return;
    const std::optional<level_range> range = typed_range(ch, argument);
    if (!range)
        return;

    // The map keeps levels in ascending order, and a level gets a list only along with its first
    // entry, so entries.front() below has something to return.
    std::map<int, std::vector<std::string>> by_level;
    for (int sn = 0; is_named_skill(sn); ++sn) {
        const int level = row_of(skill_table[sn].skill_level, ch.char_class);
        if (is_between(level, range->lowest, range->highest) && listing.includes(sn) && ch.pcdata->learned[sn] > 0)
            by_level[level].push_back(known_skill_text(ch, sn, level, listing.shows_mana));
    }
    if (by_level.empty())
        return text_to_char(listing.when_empty, ch);

    std::string text;
    for (const auto& [level, entries] : by_level) {
        append_format(text, "\n\rLevel %2d: %s", level, entries.front());
        // Two entries go on a line. The ten spaces are as wide as "Level 10: ", which lines up the
        // following rows.
        for (std::size_t index = 1; index < entries.size(); ++index)
            text.append(index % 2 == 0 ? "\n\r          " : "").append(entries[index]);
    }
    paged_text_to_char(text + "\n\r", ch);
}

// Takes a vector or a group's member table alike; empty names are skipped and leave no gaps in the
// columns.
void show_names(const character& ch, const auto& names)
{
    std::vector<std::string> cells;
    for (const std::string_view name : names)
        if (!name.empty())
            cells.push_back(format_text("%-20s ", name));
    text_to_char(in_columns(cells, NAMES_PER_LINE), ch);
}

void show_groups(const character& ch, bool unknown_too)
{
    std::vector<std::string_view> names;
    for (int group = 0; group < GROUP_TABLE_SIZE; ++group)
        if (unknown_too || ch.pcdata->groups_known[group])
            names.push_back(group_table[group].name);
    show_names(ch, names);
}

} // namespace

// Applies the same tests as gain_group apart from the price, so it also lists groups that the
// character can't afford yet.
std::vector<skill_offer> groups_on_offer(const character& ch)
{
    std::vector<skill_offer> offers;
    for (int group = 0; group < GROUP_TABLE_SIZE; ++group)
        if (!ch.pcdata->groups_known[group] && group_rating(ch, group) > 0)
            offers.push_back({group_table[group].name, group_rating(ch, group)});
    return offers;
}

// Leaves out spells, as gain_skill would refuse them.
std::vector<skill_offer> skills_on_offer(const character& ch)
{
    std::vector<skill_offer> offers;
    for (int sn = 0; is_named_skill(sn); ++sn)
        if (ch.pcdata->learned[sn] <= 0 && !is_spell(sn) && skill_rating(ch, sn) > 0)
            offers.push_back({skill_table[sn].name, skill_rating(ch, sn)});
    return offers;
}

std::string offer_columns(format_for<std::string_view, int> cell, const std::vector<skill_offer>& offers)
{
    std::vector<std::string> cells;
    for (const skill_offer& offer : offers)
        cells.push_back(format_text(cell, offer.name, offer.cost));
    return in_columns(cells, NAMES_PER_LINE);
}

void do_gain(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;

    character* trainer = find_instructor(ch, ACT_GAIN);
    // Unlike practice and training, this service also requires the character to see the mobile.
    if (!trainer || !sees_char(ch, *trainer))
        return text_to_char("You can't do that here.\n\r", ch);

    // The menu words may be shortened and are tried before names, so "p" means points. Names are
    // looked up with the whole argument, which allows several words, and a group wins over a skill
    // of the same name.
    const std::string word = first_word(argument);
    if (word.empty())
        do_say(*trainer, "Pardon me?");
    else if (is_prefix(word, "list"))
        list_gains(ch);
    else if (is_prefix(word, "convert"))
        convert_practices(ch, *trainer);
    else if (is_prefix(word, "points"))
        shed_creation_point(ch, *trainer);
    else if (const int group = group_by_name(argument); group > 0) // everyone has group 0
        gain_group(ch, *trainer, group);
    else if (const int sn = skill_by_name(argument); sn >= 0)
        gain_skill(ch, *trainer, sn);
    else
        act("$N tells you 'I do not understand...'", ch, {}, *trainer, TO_ACTOR);
}

// Shows the character's own groups, all groups, or the members of one. Group 0 is accepted here,
// although it can't be gained.
void do_groups(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;

    if (argument.empty()) {
        show_groups(ch, false);
        format_to_char(ch, "Creation points: %d\n\r", ch.pcdata->points);
    } else if (same_text(argument, "all")) {
        show_groups(ch, true);
    } else if (const int group = group_by_name(argument); group >= 0) {
        show_names(ch, group_table[group].member);
    } else {
        text_to_char("No group of that name exist.\n\r", ch);
        text_to_char("Type 'groups all' or 'info all' for a full listing.\n\r", ch);
    }
}

void do_skills(character& ch, std::string_view argument)
{
    // The lambda captures nothing, which lets it convert to the plain function pointer in
    // skill_listing.
    list_known(ch, argument, {[](int sn) { return !is_spell(sn); }, false, "No skills found.\n\r"});
}

void do_spells(character& ch, std::string_view argument)
{
    list_known(ch, argument, {is_spell, true, "No spells found.\n\r"});
}

// Forms are listed with their mana cost, like spells.
void do_forms(character& ch, std::string_view argument)
{
    list_known(ch, argument, {is_form, true, "No spells found.\n\r"});
}
