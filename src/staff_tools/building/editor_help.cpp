/*
 * Answers a builder's question about the names and values that the editors accept. show_olc_help
 * looks the first word up in olc_help_table and calls the function of that row, which prints a
 * list from the game's own tables. Most topics are flag or value tables and share one template,
 * while spells, special functions, liquids and attacks have functions of their own. Nothing here
 * changes a record, so both commands answer false.
 */
#include "staff_tools/building/editor_help.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "mechanics/specials/specials.hpp"
#include "staff_tools/building/editor_fields.hpp"

namespace {

constexpr int NAMES_PER_LINE = 4;
constexpr int ROWS_PER_HEADING = 21;
// Must differ from the TARGET_ values in spell_filters, or the filter that shares its value would
// list all spells.
constexpr int ANY_TARGET = -1;

std::string name_columns(const std::vector<std::string_view>& names)
{
    std::vector<std::string> cells;
    // A name is cut at 18 characters and padded to 19, so there is a space after even the longest
    // one. Four such cells take 76 characters.
    for (const std::string_view name : names)
        cells.push_back(format_text("%-19.18s", name));
    return in_columns(cells, NAMES_PER_LINE);
}

// Rows that are not settable are left out, so that builders are shown just the names they may use.
void show_flag_list(const character& ch, const flag_table& table)
{
    std::vector<std::string_view> names;
    for (const flag_entry& row : table.rows)
        if (row.settable)
            names.push_back(row.name);
    text_to_char(name_columns(names), ch);
}

void show_spell_list(const character& ch, int target)
{
    std::vector<std::string_view> names;
    // Starts behind sn_reserved and stops at the first number that is not a named skill, so the
    // named ones have to stand without a gap. Skills with spell_null as their handler are not
    // spells and are passed over.
    for (int sn = sn_reserved + 1; is_named_skill(sn); ++sn)
        if (skill_table[sn].spell_handler != spell_null && (target == ANY_TARGET || target == skill_table[sn].target))
            names.push_back(skill_table[sn].name);
    text_to_char(name_columns(names), ch);
}

struct spell_filter {
    std::string_view name;
    int target;
};

constexpr spell_filter spell_filters[] = {
    {"all", ANY_TARGET},       {"ignore", TARGET_IGNORE}, {"attack", TARGET_ATTACK},
    {"defend", TARGET_DEFEND}, {"self", TARGET_SELF},     {"object", TARGET_OBJECT},
};

void show_spells(const character& ch, std::string_view filter)
{
    if (filter.empty())
        return text_to_char("Syntax:  ? spells [ignore/attack/defend/self/object/all]\n\r", ch);
    // A negative row means that no filter has that name. The reply is then the syntax again, not a
    // full list.
    const int row = row_by_name(spell_filters, filter);
    if (row < 0)
        return text_to_char("Syntax:  ? spell [ignore/attack/defend/self/object/all]\n\r", ch);
    show_spell_list(ch, spell_filters[row].target);
}

void show_spec_list(const character& ch, std::string_view)
{
    // The prefix is cut off by its length alone, without a look at the characters, so the names
    // from special_names must all begin with it. "spec_guard" is listed as "guard", and the first
    // line of the output tells the builder to put the prefix back.
    constexpr std::string_view COMMON_START = "spec_";
    std::vector<std::string_view> names = special_names();
    // Trims the views in this list, not the names they point to.
    for (std::string_view& name : names)
        name.remove_prefix(COMMON_START.size());
    text_to_char("Preceed special functions with 'spec_'\n\r\n\r" + name_columns(names), ch);
}

// Builds the whole table as one text and hands it to the pager, since it may be longer than a
// screen. line_of must end its line itself, as nothing is added between rows.
void page_table(const character& ch, const auto& table, std::string_view heading, auto&& line_of)
{
    std::string text;
    for (int row = 0; row < std::ssize(table); ++row) {
        // True for rows 0, 21, 42 and so on, so the heading returns after 21 rows and is still in
        // sight further down.
        if (row % ROWS_PER_HEADING == 0)
            text += heading;
        text += line_of(table[row]);
    }
    paged_text_to_char(text, ch);
}

void show_liquid_list(const character& ch, std::string_view)
{
    page_table(ch, liquid_table, "Name                 Color          Proof Full Thirst Food Ssize\n\r",
               [](const liquid_entry& liquid) {
                   // The widths match the heading above: 20 characters and a space for the name,
                   // 14 and a space for the colour, then numbers as wide as their titles. Change
                   // both together.
                   return format_text("%-20s %-14s %5d %4d %6d %4d %5d\n\r", liquid.name, liquid.colour, liquid.proof,
                                      liquid.full, liquid.thirst, liquid.food, liquid.serving);
               });
}

void show_attack_list(const character& ch, std::string_view)
{
    page_table(ch, attack_table, "Name                 Noun\n\r",
               [](const attack_entry& attack) { return format_text("%-20s %-20s\n\r", attack.name, attack.noun); });
}

// The table is a template argument, so that each one yields a plain function that fits the show
// pointer of olc_help_entry, which has no room for further data. The filter is ignored.
template <const flag_table& Table>
void names_of(const character& ch, std::string_view)
{
    show_flag_list(ch, Table);
}

// The filter is the word after the topic and may be empty. Of the functions in the table, only
// show_spells looks at it.
struct olc_help_entry {
    std::string_view name;
    void (*show)(const character& ch, std::string_view filter);
    std::string_view description;
};

// list_topics prints the rows in this order. add_binding asks for "mprog", "oprog" and "rprog"
// when a trigger is unknown; if one of these rows were renamed, the builder would get the list of
// topics in place of the triggers.
constexpr olc_help_entry olc_help_table[] = {
    {"area", names_of<area_flag_names>, "Area attributes."},
    {"room", names_of<room_flag_names>, "Room attributes."},
    {"sector", names_of<sector_type_names>, "Sector types, terrain."},
    {"exit", names_of<exit_flag_names>, "Exit types."},
    {"type", names_of<item_type_names>, "Types of objects."},
    {"extra", names_of<extra_flag_names>, "Object attributes."},
    {"wear", names_of<wear_flag_names>, "Where to wear object."},
    {"spec", show_spec_list, "Available special programs."},
    {"sex", names_of<sex_type_names>, "Sexes."},
    {"act", names_of<act_flag_names>, "Mobile attributes."},
    {"affect", names_of<affect_flag_names>, "Mobile affects."},
    {"affect2", names_of<affect2_flag_names>, "Mobile Affects Set 2"},
    {"wear-loc", names_of<wear_loc_names>, "Where mobile wears object."},
    {"spells", show_spells, "Names of current spells."},
    {"container", names_of<container_flag_names>, "Container status."},
    {"guild", names_of<guild_flag_names>, "Guild flags."},
    {"oprog", names_of<oprog_trigger_names>, "ObjProgram flags."},
    {"rprog", names_of<rprog_trigger_names>, "RoomProgram flags."},
    {"armor", names_of<armor_type_names>, "Ac for different attacks."},
    {"apply", names_of<apply_location_names>, "Apply flags"},
    {"form", names_of<form_flag_names>, "Mobile body form."},
    {"part", names_of<part_flag_names>, "Mobile body parts."},
    {"imm", names_of<imm_flag_names>, "Mobile immunity."},
    {"res", names_of<res_flag_names>, "Mobile resistance."},
    {"vuln", names_of<vuln_flag_names>, "Mobile vulnerability."},
    {"off", names_of<off_flag_names>, "Mobile offensive behaviour."},
    {"teach", names_of<teach_flag_names>, "Mobile teaching abilities."},
    {"size", names_of<size_type_names>, "Mobile size."},
    {"position", names_of<position_type_names>, "Mobile positions."},
    {"wclass", names_of<weapon_class_names>, "Weapon class."},
    {"wtype", names_of<weapon_flag_names>, "Special weapon type."},
    {"portal", names_of<portal_flag_names>, "Portal types."},
    {"furniture", names_of<furniture_flag_names>, "Furniture types."},
    {"liquid", show_liquid_list, "Liquid types."},
    {"apptype", names_of<affect_where_names>, "Apply types."},
    {"weapon", show_attack_list, "Weapon types."},
    {"mprog", names_of<mprog_trigger_names>, "MobProgram flags."},
};

void list_topics(const character& ch)
{
    text_to_char("Syntax:  ? [command]\n\r\n\r", ch);
    text_to_char("[command]  [description]\n\r", ch);
    // The name is cut and padded to ten characters, so a longer topic name would be shown
    // incomplete and could not be typed from the list.
    for (const olc_help_entry& topic : olc_help_table)
        format_to_char(ch, "%-10.10s -{W%s\n\r{x", capitalize_word(topic.name), topic.description);
}

} // namespace

bool show_olc_help(character& ch, std::string_view argument)
{
    // peel_argument takes the topic off the argument, so first_word then finds the word behind it:
    // "spells attack" selects the row "spells" and passes "attack" as the filter. No word or an
    // unknown one leads to the list of topics.
    if (const int row = row_by_name(olc_help_table, peel_argument(argument)); row >= 0)
        olc_help_table[row].show(ch, first_word(argument));
    else
        list_topics(ch);
    // False in both cases, which lets add_binding return this answer as its own refusal.
    return false;
}

// Ignores its argument and answers false, as it only prints a text.
bool olc_version(character& ch, std::string_view)
{
    text_to_char("Veskard online building\n\r"
                 "Editors for areas, rooms, objects, mobiles, programs, helps and guilds.\n\r"
                 "Made for the builders of Veskard.\n\r",
                 ch);
    return false;
}
