/*
 * Carries out the commands by which players list talents, look at another's and buy levels, and
 * one that writes the skill numbers to a file. Each command turns bad input away with an early
 * return before it changes anything. The listings go from trees_named() through show_trees() to
 * the recursive show_talent_subtree(). An upgrade goes through find_talent_node(),
 * talent_upgrade_cost(), boost_skill() and recalc_all_talents(), in that order.
 */
#include "mechanics/progression/talent_commands.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "mechanics/progression/practice.hpp"
#include "mechanics/progression/talent_trees.hpp"
#include "mechanics/progression/talents.hpp"

#include <span>

namespace {

// Branch drawing and name together must fit in this width, since the padding is an unsigned
// subtraction that would wrap. The tightest row is "restoration": 17 characters of prefix and 11
// of name leave 2 blanks.
constexpr std::size_t NAME_COLUMN_WIDTH = 30;
constexpr std::string_view LISTING_USAGE = "Viable arguments are combat covert sorcery arcane worship or all.\n\r";

// The levels and bonuses are the subject's, but the costs are the viewer's.
void show_talent_subtree(const talent_node& node, const character& viewer, const character& subject)
{
    const std::string padding(NAME_COLUMN_WIDTH - node.prefix.size() - node.name.size(), ' ');
    format_to_char(viewer, "{D%s{W%s%s {x{W[{R%5d{W|{x{G%5d{W|{x{Y%6d{W]{x\n\r", node.prefix, node.name, padding,
                   return_skill_str(subject, node.path), return_bonus(subject, node.path),
                   talent_upgrade_cost(viewer, node, 1));
    for (const talent_node& child : node.children)
        show_talent_subtree(child, viewer, subject);
}

// Takes a span so that the whole forest and a single subtree print by the same path. The address
// test puts a blank line between trees but none before the first.
void show_trees(std::span<const talent_node> trees, const character& viewer, const character& subject)
{
    for (const talent_node& tree : trees) {
        if (&tree != &trees.front())
            text_to_char("\n\r", viewer);
        show_talent_subtree(tree, viewer, subject);
    }
}

// All five, the one that begins at a path, or none.
std::span<const talent_node> trees_named(std::string_view word)
{
    // The word is tested as a beginning of "all", so "a" lists everything, while "arcane" goes on
    // to the search. Both callers turn an empty word away beforehand.
    if (is_prefix(word, "all"))
        return talent_forest();
    const talent_node* node = find_talent_node(word);
    // A found node becomes a span of length one, and null becomes an empty span, over which
    // show_trees() prints nothing.
    return {node, node ? 1u : 0u};
}

// The rows that the report of skill numbers leaves out.
bool has_sn_variable(int sn)
{
    // The test goes by skill number, so a skill given a number between sn_axe and sn_recall drops
    // out of the report as well.
    constexpr int EARLY_ROWS[] = {sn_blindness,  sn_charm_person, sn_curse,  sn_gouge_taught, sn_invisibility,
                                  sn_mass_invis, sn_plague,       sn_poison, sn_sanctuary,    sn_sleep};
    return is_between(sn, sn_axe, sn_recall) || std::ranges::count(EARLY_ROWS, sn) > 0;
}

} // namespace

void do_talents(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    const std::string word = first_word(argument);
    if (word.empty())
        return text_to_char(LISTING_USAGE, ch);
    const std::span<const talent_node> trees = trees_named(word);
    if (trees.empty())
        return;

    // Levels and bonuses are read from stored values, so they are refreshed first. Each refresh
    // carries a raised leaf's average one storey higher, so listing again can change the branches.
    recalc_all_talents(ch);
    text_to_char("{WSkill                           {RLevel {GBonus   {YCost{x\n\r", ch);
    show_trees(trees, ch, ch);
}

void do_remtalents(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    const std::string name = peel_argument(argument);
    if (name.empty())
        return text_to_char("Remote View whose score?\n\r", ch);
    const character* subject = get_char_anywhere(&ch, name);
    if (!subject)
        return text_to_char("They aren't here.\n\r", ch);
    if (subject == &ch)
        return text_to_char("Just use score you mook\n\r", ch);
    const std::string word = first_word(argument);
    if (word.empty())
        return text_to_char(LISTING_USAGE, ch);

    // The subject is const and is not recalculated: its figures appear as last stored. A mobile
    // would show 0 for each level and bonus.
    show_trees(trees_named(word), ch, *subject);
}

void do_upgrade(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    if (!is_awake(ch))
        return text_to_char("In your dreams, or what?\n\r", ch);
    if (!find_instructor(ch, ACT_PRACTICE))
        return text_to_char("You can't do that here.\n\r", ch);
    if (ch.pcdata->skill_points <= 0)
        return text_to_char("You have no skill points left.\n\r", ch);

    const std::string path = peel_argument(argument);
    // Text that is no number becomes 0 and gets the same refusal as zero and negative counts.
    const int levels = is_integer_text(argument) ? to_number(argument) : 0;
    if (levels < 1)
        return text_to_char("Please specify a numeric number of levels to raise\n\r", ch);
    const talent_node* node = find_talent_node(path);
    if (!node)
        return text_to_char("No such skill found, please check your spelling and try again.\n\r", ch);
    const int cost = talent_upgrade_cost(ch, *node, levels);
    // PRICELESS is tested by itself because a player whose points stand at INT_MAX would otherwise
    // be able to meet it.
    if (cost == PRICELESS || ch.pcdata->skill_points < cost)
        return format_to_char(ch, "You would need %d Skill Points to raise %s by that many levels\n\r", cost, path);

    // The cost was reckoned from the old levels, so it must be known before the boost. The
    // recalculation comes last, because it replaces each branch's level with the average of the
    // raised children.
    add_saturating(ch.pcdata->skill_points, -int64_t{cost});
    boost_skill(ch, *node, levels);
    recalc_all_talents(ch);
    format_to_char(ch, "You raise {W%s{x to {R%d{x\n\r", node->path, return_skill_str(ch, node->path));
}

void do_recordsn(character& ch, std::string_view)
{
    std::string report;
    std::string findings;
    for (int sn = 0; is_named_skill(sn); ++sn) {
        if (has_sn_variable(sn))
            continue;
        append_format(report, "%d: %s\n", sn, skill_table[sn].name);
        append_format(findings, "%s found! (%d)\n\r", skill_table[sn].name, sn);
    }
    // If the file cannot be written, the player is told nothing and the rankings stay in place.
    if (!replace_file(SKILL_NUMBER_FILE, report))
        return;

    text_to_char("Beggining sn loop..\n\r", ch);
    text_to_char(findings, ch);
    text_to_char("All SN's have been outputed to sn.txt\n\r", ch);
    // The next save of any player writes the rankings anew.
    remove_file(RANKINGS_FILE);
}
