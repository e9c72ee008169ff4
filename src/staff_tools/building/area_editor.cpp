/*
 * Implements the editor commands that show and change one area record. The handlers reach the
 * record through edited<area>(ch), check the typed text first and store only what passes. The
 * three vnum commands meet in set_range, which judges the resulting range as a whole against the
 * other areas. The table near the end ties the typed words to the handlers and is published as
 * area_olc_commands; aedit_create and aedit_toggle_flag stand outside the anonymous namespace
 * because other code can call them.
 */
#include "staff_tools/building/area_editor.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/storage/resets.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"

#include <optional>

namespace {

// Stands in the builders text once the last name is removed. aedit_builder cuts it out again
// before it adds a name.
constexpr std::string_view NO_BUILDERS = "None";

bool aedit_show(character& ch, std::string_view)
{
    const area& region = edited<area>(ch);
    format_to_char(ch, "{YName:     {D[{W%5d{D] {W{W%s\n\r{x{x", region.vnum, region.name);
    format_to_char(ch, "{YFile:     {W{W%s\n\r{x{x", region.file_name);
    format_to_char(ch, "{YVnums:    {D[{W%d-{Y%d{D]{x\n\r", region.min_vnum, region.max_vnum);
    format_to_char(ch, "{YAge:      {D[{W%d{D]{x\n\r", region.age);
    format_to_char(ch, "{YPlayers:  {D[{W%d{D]{x\n\r", region.players);
    format_to_char(ch, "{YSecurity: {D[{W%d{D]{x\n\r", region.security);
    format_to_char(ch, "{YBuilders: {D[{W%s{D]{x\n\r", region.builders);
    format_to_char(ch, "{YCredits : {D[{W%s{D]{x\n\r", region.credits);
    format_to_char(ch, "{YFlags:    {D[{W%s{D]{x\n\r", flag_bits_to_names(area_flag_names, region.flags));
    return false;
}

bool aedit_reset(character& ch, std::string_view)
{
    reset_area(edited<area>(ch));
    text_to_char("Area reset.\n\r", ch);
    return false;
}

bool aedit_name(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited<area>(ch).name, {"Name set.\n\r", "Syntax:   name [$name]\n\r"});
}

bool aedit_credits(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited<area>(ch).credits, {"Credits set.\n\r", "Syntax:   credits [$credits]\n\r"});
}

bool aedit_age(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited<area>(ch).age, {"Age set.\n\r", "Syntax:  age [#xage]\n\r"});
}

bool aedit_filename(character& ch, std::string_view argument)
{
    area& region = edited<area>(ch);
    const std::string file_name = typed_file_name(ch, argument, ".are");
    if (file_name.empty())
        return false;
    // Typing the name the area already has skips the check. file_name_is_free also looks for the
    // file on disk, so the area's own saved file would make its present name count as taken.
    if (region.file_name != file_name && !file_name_is_free(file_name, region))
        return refuse("That file name is in use.\n\r", ch);
    region.file_name = file_name;
    return confirm("Filename set.\n\r", ch);
}

bool aedit_security(character& ch, std::string_view argument)
{
    if (!is_integer_text(argument))
        return refuse("Syntax:  security [#xlevel]\n\r", ch);
    // The ceiling is the character's own security, so nobody can lift an area above their own
    // level. With 5, the values 0 to 5 pass and 6 is refused.
    if (const int own = ch.pcdata->security; !is_between(to_number(argument), 0, own))
        return refuse(own == 0 ? "Security is 0 only.\n\r" : format_text("Security is 0-%d.\n\r", own), ch);
    edited<area>(ch).security = to_number(argument);
    return confirm("Security set.\n\r", ch);
}

// Returns the list without the name, or just trimmed when the name is not in it. Spaces after the
// name are dropped while the one before it stays as separator: "Ann Bob Cid" without "Bob" is "Ann
// " joined to "Cid".
std::string without_builder(std::string_view builders, std::string_view name)
{
    const std::size_t at = find_builder(builders, name);
    if (at == builders.npos)
        return trim_string(builders);
    return trim_string(format_text("%s%s", builders.substr(0, at), skip_spaces(builders.substr(at + name.size()))));
}

bool aedit_builder(character& ch, std::string_view argument)
{
    shared_text& builders = edited<area>(ch).builders;
    const std::string name = capitalize_first(trim_string(first_word(argument)));
    if (name.empty())
        return refuse("Syntax:  builder [$name]  -toggles builder\n\r"
                      "Syntax:  builder All      -allows everyone\n\r",
                      ch);

    // The same command adds and removes: a name already in the list is taken out, any other is put
    // in.
    if (find_builder(builders, name) != name.npos) {
        const std::string others = without_builder(builders, name);
        builders = others.empty() ? NO_BUILDERS : others;
        return confirm("Builder removed.\n\r", ch);
    }
    // Starting from "None", the placeholder is cut first, leaving an empty text; adding " Ann" and
    // trimming gives "Ann".
    builders = capitalize_each_word(trim_string(without_builder(builders, NO_BUILDERS) + ' ' + name));
    text_to_char("Builder added.\n\r", ch);
    return confirm(builders, ch);
}

bool is_vnum_text(std::string_view word)
{
    // The integer test comes first, so to_number is reached only with text that is a number.
    return is_integer_text(word) && is_between(to_number(word), 0, MAX_VNUM);
}

// An end that is not given stays as it is. Nothing is stored unless the whole range is acceptable.
bool set_range(character& ch, std::optional<int> new_lower, std::optional<int> new_upper)
{
    area& region = edited<area>(ch);
    const int lower = new_lower.value_or(region.min_vnum);
    const int upper = new_upper.value_or(region.max_vnum);
    // The area's own vnums do not count as taken, so a range can be shrunk or shifted over itself.
    const auto is_taken = [&](int vnum) { return area_of_vnum(vnum) && area_of_vnum(vnum) != &region; };
    // Finds an area lying wholly inside the new range. The other checks can miss one: moving
    // 100-199 to 300-499 around an area at 350-399 leaves both new ends free, and only one area
    // has an end inside.
    const auto is_enclosed = [&](const area& other) {
        return &other != &region && lower <= other.min_vnum && other.max_vnum <= upper;
    };

    // Compares the merged ends, so a single new end is judged against the stored other one. Equal
    // ends pass and give a range of one vnum.
    if (upper < lower)
        return refuse(new_upper ? "AEdit:  Upper must be larger then lower.\n\r"
                                : "AEdit:  Value must be less than the max_vnum.\n\r",
                      ch);
    // Tolerates one area with an end inside the range, since this area is normally that one. The
    // checks below settle whose it is.
    const bool clear = vnum_range_clear(lower, upper);
    // Only an end that was typed is tested here. If the range is not clear, both specific messages
    // are skipped in favour of the general one.
    if (clear && new_lower && is_taken(lower))
        return refuse("AEdit:  Lower vnum already assigned.\n\r", ch);
    if (clear && new_upper && is_taken(upper))
        return refuse("AEdit:  Upper vnum already assigned.\n\r", ch);
    if (!clear || area_list.find_if(is_enclosed))
        return refuse("AEdit:  Range must include only this area.\n\r", ch);

    // Both ends are stored together, after the last check that can refuse.
    region.min_vnum = lower;
    region.max_vnum = upper;
    if (new_lower)
        text_to_char("Lower vnum set.\n\r", ch);
    if (new_upper)
        text_to_char("Upper vnum set.\n\r", ch);
    return true;
}

bool aedit_vnum(character& ch, std::string_view argument)
{
    // Two calls on the same argument, so the order decides which word is the lower end.
    const std::string lower = peel_argument(argument);
    const std::string upper = peel_argument(argument);
    if (!is_vnum_text(lower) || !is_vnum_text(upper))
        return refuse("Syntax:  vnum [#xlower] [#xupper]\n\r", ch);
    return set_range(ch, to_number(lower), to_number(upper));
}

bool aedit_lvnum(character& ch, std::string_view argument)
{
    const std::string lower = first_word(argument);
    if (!is_vnum_text(lower))
        return refuse("Syntax:  min_vnum [#xlower]\n\r", ch);
    return set_range(ch, to_number(lower), std::nullopt);
}

bool aedit_uvnum(character& ch, std::string_view argument)
{
    const std::string upper = first_word(argument);
    if (!is_vnum_text(upper))
        return refuse("Syntax:  max_vnum [#xupper]\n\r", ch);
    return set_range(ch, std::nullopt, to_number(upper));
}

// aedit_create can be named here before its definition because the header declares it.
constexpr olc_command_entry commands[] = {
    {"age", aedit_age},         {"builder", aedit_builder},   {"commands", list_olc_commands},
    {"create", aedit_create},   {"filename", aedit_filename}, {"name", aedit_name},
    {"reset", aedit_reset},     {"security", aedit_security}, {"show", aedit_show},
    {"vnum", aedit_vnum},       {"lvnum", aedit_lvnum},       {"uvnum", aedit_uvnum},
    {"credits", aedit_credits}, {"?", show_olc_help},         {"version", olc_version},
};

} // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to its source file.
const olc_command_table area_olc_commands = commands;

bool aedit_create(character& ch, std::string_view)
{
    if (!has_top_security(ch))
        return refuse("AEdit : Insufficient security to create area.\n\r", ch);

    area& region = alloc_area();
    // Keeps the name from alloc_area if it is free, otherwise counts up from the number after the
    // area's own. For area 57 the tries are area58.are, area59.are and so on.
    for (int number = region.vnum + 1; !file_name_is_free(region.file_name, region); ++number)
        region.file_name = format_text("area%d.are", number);
    area_list.push_back(region);
    open_editor(ch, EDIT_AREA, &region);
    text_to_char("Area Created.\n\r", ch);
    return false;
}

bool aedit_toggle_flag(character& ch, std::string_view word)
{
    return toggle_flags(ch, word, edited<area>(ch).flags, area_flag_names, {.done = "Flag toggled.\n\r"});
}
