/*
 * Builds the five talent trees once from nested word lists and finds nodes in them by path. The
 * lists give only the last word of each path, and build_talent_node() joins the words with dots on
 * its way down. match_skill() supplies the slot that ties a node to a player's arrays. Callers get
 * references and pointers into the one static forest, so these stay good for the rest of the run.
 */
#include "mechanics/progression/talent_trees.hpp"

#include "core/core.hpp"
#include "core/world/talent_paths.hpp"

#include <span>

namespace {

// Nodes keep pointers to these rows, so the table must have static storage. build_talent_forest()
// picks rows by index, so their order must agree with the branches given there.
constexpr talent_root_entry talent_root_table[TALENT_TREE_COUNT] = {
    {"combat", 0, STAT_STR}, {"covert", 1, STAT_DEX},  {"sorcery", 2, STAT_INT},
    {"arcane", 3, STAT_INT}, {"worship", 4, STAT_WIS},
};

// By the distance from the root.
constexpr std::string_view PREFIXES[] = {"", " |->", " |   |---->", " |   |      |--->"};

// A talent as the trees below spell it out.
struct outline {
    // Not explicit, so that a bare word in the lists below becomes a leaf whose name equals its
    // key.
    outline(const char* word, std::vector<outline> below = {}) : key(word), name(word), children(std::move(below)) {}

    std::string_view key; // the last word of its path
    std::string_view name;
    std::vector<outline> children;
};

// Changes the shown name alone. The key still forms the path, so "greater elemental" is listed but
// arcane.greater_elemental is what one types.
outline listed_as(std::string_view name, outline talent)
{
    talent.name = name;
    return talent;
}

std::vector<outline> combat_branches()
{
    return {
        outline("offense",
                {outline("slashing", {"swords", "axes", "polearms"}), outline("bashing", {"maces", "flails", "staves"}),
                 outline("piercing", {"daggers", "spears", "missiles"}), "unarmed"}),
        outline("defense", {"dodging", "parrying", "countering"}),
        outline("special", {"berserk", "mastery", "multihit"}),
    };
}

std::vector<outline> covert_branches()
{
    return {
        outline("stealth", {"hiding", "sneaking", "stalking", "agility"}),
        outline("manipulation", {outline("stealing", {"currency", "inventory", "equipped"}), "lockpicking", "poisons"}),
    };
}

std::vector<outline> sorcery_branches()
{
    return {
        outline("heraldic", {"detection", "illusion", "conjuration", "transportation",
                             outline("enchantment", {"person", "object"})}),
        outline("wizardry", {"weather", "elemental", "psionic"}),
    };
}

std::vector<outline> arcane_branches()
{
    return {
        outline("necromancy", {"summoning", "reanimation"}),
        listed_as("greater elemental", outline("greater_elemental", {"fire", "earth", "wind", "water", "ether"})),
        outline("alteration", {"object", "person", "immaterial"}),
        outline("protection", {"physical", "magical"}),
    };
}

std::vector<outline> worship_branches()
{
    return {
        outline("benediction", {outline("protection", {listed_as("spirtual", "physical"), "magical", "spiritual"}),
                                outline("healing", {"restoration", "curative"}), "enhancement"}),
        outline("maladiction", {"affliction", "offensive"}),
    };
}

talent_node build_talent_node(const talent_root_entry& root, std::string_view name, std::string_view path,
                              const std::vector<outline>& children)
{
    // The path is taken from tree_skill_table, not from the parameter, which can view a temporary
    // string that is gone after the call. at() throws for a slot outside the table, so a word that
    // matches no talent stops the build. The dots give the depth:
    // worship.benediction.healing.restoration has three and uses the last row of PREFIXES.
    const int slot = match_skill(path);
    talent_node node{name, PREFIXES[std::ranges::count(path, '.')], tree_skill_table.at(slot), slot, &root, {}};
    for (const outline& child : children)
        node.children.push_back(
            build_talent_node(root, child.name, format_text("%s.%s", path, child.key), child.children));
    return node;
}

std::array<talent_node, TALENT_TREE_COUNT> build_talent_forest()
{
    const auto tree = [](int row, const std::vector<outline>& branches) {
        const talent_root_entry& root = talent_root_table[row];
        return build_talent_node(root, root.name, root.name, branches);
    };
    return {tree(0, combat_branches()), tree(1, covert_branches()), tree(2, sorcery_branches()),
            tree(3, arcane_branches()), tree(4, worship_branches())};
}

const talent_node* find_below(std::span<const talent_node> nodes, std::string_view path)
{
    // Commits to the first node whose path begins the wanted one, without trying later siblings,
    // so no sibling's path may begin another's. For combat.offense.bashing it passes combat and
    // combat.offense, then stops where the lengths agree.
    for (const talent_node& node : nodes)
        if (is_prefix(node.path, path))
            return node.path.size() == path.size() ? &node : find_below(node.children, path);
    return nullptr;
}

} // namespace

const std::array<talent_node, TALENT_TREE_COUNT>& talent_forest()
{
    static const auto forest = build_talent_forest();
    return forest;
}

const talent_node* find_talent_node(std::string_view path)
{
    return find_below(talent_forest(), path);
}
