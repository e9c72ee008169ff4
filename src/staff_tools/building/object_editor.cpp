/*
 * Handles the typed commands that change an object prototype, looked up by word in the commands
 * table. A handler fetches the prototype under edit with edited_object, parses its argument and
 * answers through shared helpers such as set_text, refuse and confirm. The values whose meaning
 * depends on the item type go to set_obj_value, while changes to the affects list are made under a
 * prototype_change, because worn copies have to be taken into account. oedit_create makes a new
 * record the edited one, and oedit_show prints the record with its keywords, applies, values and
 * bindings.
 */
#include "staff_tools/building/object_editor.hpp"

#include "core/core.hpp"
#include "staff_tools/building/bindings.hpp"
#include "staff_tools/building/deleting.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"
#include "staff_tools/building/object_values.hpp"

namespace {

// Matches no row of the value rules, so passing it to set_obj_value leads to the type's help
// instead of a change.
constexpr int NO_VALUE = -1;
constexpr int PERFECT_CONDITION = 100;

// The names of the bits that an apply can carry, by the rows of affect_where_names.
struct apply_bits {
    // Only a reference: the flag table lives elsewhere and must outlive this entry.
    const flag_table& names;
    // Topic handed to show_olc_help when the typed bit name is not in names.
    std::string_view help_keyword;
};

// oedit_addapply uses a row number of affect_where_names directly as the index here, so both
// tables must keep the same order and length. A new row there needs its partner at the same
// position here.
constexpr apply_bits affect_where_tables[] = {
    {affect_flag_names, "affect"}, {affect2_flag_names, "affect2"}, {apply_location_names, "apply"},
    {imm_flag_names, "imm"},       {res_flag_names, "res"},         {vuln_flag_names, "vuln"},
    {weapon_flag_names, "weapon"},
};

obj_index& edited_object(const character& ch)
{
    return edited<obj_index>(ch);
}

bool oedit_name(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited_object(ch).name, {"Name set.\n\r", "Syntax:  name [string]\n\r"});
}

bool oedit_short(character& ch, std::string_view argument)
{
    // Held by reference because two fields are written: the short description and its copy in
    // orig_short.
    obj_index& obj = edited_object(ch);
    if (!set_text(ch, argument, obj.short_descr, {"Short description set.\n\r", "Syntax:  short [string]\n\r"}))
        return false;
    // Reached only after set_text succeeded, so a refused argument leaves orig_short as it was,
    // and a new text keeps the two equal.
    obj.orig_short = obj.short_descr;
    return true;
}

bool oedit_long(character& ch, std::string_view argument)
{
    // The first letter is raised before storing, so the prototype itself holds the capitalized
    // text.
    return set_text(ch, capitalize_first(argument), edited_object(ch).description,
                    {"Long description set.\n\r", "Syntax:  long [string]\n\r"});
}

bool oedit_material(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited_object(ch).material, {"Material set.\n\r", "Syntax:  material [string]\n\r"});
}

bool oedit_level(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited_object(ch).level, {"Level set.\n\r", "Syntax:  level [number]\n\r"});
}

bool oedit_weight(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited_object(ch).weight, {"Weight set.\n\r", "Syntax:  weight [number]\n\r"});
}

bool oedit_cost(character& ch, std::string_view argument)
{
    // Cost asks for the wide number range, unlike level and weight, which take the default of
    // set_number.
    return set_number(ch, argument, edited_object(ch).cost, {"Cost set.\n\r", "Syntax:  cost [number]\n\r"},
                      number_width::wide);
}

bool oedit_condition(character& ch, std::string_view argument)
{
    const int condition = to_number(argument);
    // The empty argument is tested apart from the range, so a bare "condition" shows the syntax
    // whatever to_number makes of empty text. With "condition 150" the range test fails and the
    // old condition stays.
    if (argument.empty() || !is_between(condition, 0, PERFECT_CONDITION))
        return refuse("Syntax:  condition [number]\n\rWhere number can range from 0 (ruined) to 100 (perfect).\n\r",
                      ch);
    edited_object(ch).condition = condition;
    return confirm("Condition set.\n\r", ch);
}

bool oedit_type(character& ch, std::string_view argument)
{
    obj_index& obj = edited_object(ch);
    if (!set_value(ch, argument, obj.item_type, item_type_names,
                   {"Type set.\n\r", "Syntax:  type [flag]\n\rType '? type' for a list of flags.\n\r"}))
        return false;
    // What each value means depends on the item type, so the old numbers would be misread under
    // the new one: a weapon's dice count in v1 would become container flags. They are cleared only
    // once the type was accepted.
    obj.value = {};
    return true;
}

bool oedit_extra(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited_object(ch).extra_flags, extra_flag_names,
        {"Extra flag toggled.\n\r", "Syntax:  extra [flag]\n\rType '? extra' for a list of flags.\n\r"});
}

bool oedit_wear(character& ch, std::string_view argument)
{
    return toggle_flags(ch, argument, edited_object(ch).wear_flags, wear_flag_names,
                        {"Wear flag toggled.\n\r", "Syntax:  wear [flag]\n\rType '? wear' for a list of flags.\n\r"});
}

// One instance for each of v0 to v5, with the index fixed at compile time so that all fit the
// plain handler signature.
template <int Which>
bool oedit_value(character& ch, std::string_view argument)
{
    // A bare "v2" passes NO_VALUE, which makes set_obj_value show the type's help. The second test
    // then turns the answer into false even for a type without rules, where set_obj_value says
    // true without storing a thing.
    return set_obj_value(ch, edited_object(ch), argument.empty() ? NO_VALUE : Which, argument) && !argument.empty();
}

bool oedit_weapon_spell(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  weapon_spell <spell>\n\r", ch);
    edited_object(ch).weapon_spell = skill_by_name(argument);
    return confirm("Weapon Spell Set.\n\r\n\r", ch);
}

// Sends the complaint first and the list of valid names after it, and passes on the answer of
// show_olc_help.
bool refuse_with_list(std::string_view text, std::string_view help_keyword, character& ch)
{
    text_to_char(text, ch);
    return show_olc_help(ch, help_keyword);
}

// Shared end of addaffect and addapply, which have both checked their words before calling. The
// level is copied from the prototype now, so a later "level" command does not alter applies that
// were added earlier.
void add_apply(obj_index& obj, int where, int location, std::string_view modifier, int bits)
{
    // Must be constructed before the list changes and lives to the end of the function, so the
    // affects are altered only while the worn copies are detached.
    const prototype_change change{obj};
    // Goes in at the front, so the new apply is number 0 in oedit_show and the older ones move up
    // by one.
    obj.affects.push_front(alloc_affect({.where = where,
                                         .sn = -1,
                                         .level = obj.level,
                                         .duration = -1,
                                         .location = location,
                                         .modifier = to_narrow_number(modifier),
                                         .bitvector = static_cast<flag_bits>(bits)}));
}

bool oedit_addaffect(character& ch, std::string_view argument)
{
    // Each peel_argument takes the next word off argument, so these two lines must stay in the
    // order in which the words are typed.
    const std::string location_word = peel_argument(argument);
    const std::string modifier = peel_argument(argument);
    if (location_word.empty() || !is_integer_text(modifier))
        return refuse("Syntax:  addaffect [location] [#xmod]\n\r", ch);
    const int location = flag_names_to_bits(apply_location_names, location_word);
    if (location == FLAG_NOT_FOUND)
        return refuse_with_list("Valid affects are:\n\r", "apply", ch);

    // Carries no bits, which is the difference from addapply: there the builder names both the
    // apply type and the bitvector.
    add_apply(edited_object(ch), WHERE_OBJECT, location, modifier, 0);
    return confirm("Affect added.\n\r", ch);
}

bool oedit_addapply(character& ch, std::string_view argument)
{
    // The row serves twice: its bit becomes the affect's where, and its position picks the flag
    // table for the last word.
    const int row = row_by_name(affect_where_names.rows, peel_argument(argument));
    if (row < 0)
        return refuse_with_list("Invalid apply type. Valid apply types are:\n\r", "apptype", ch);
    const int location = flag_names_to_bits(apply_location_names, peel_argument(argument));
    if (location == FLAG_NOT_FOUND)
        return refuse_with_list("Valid applys are:\n\r", "apply", ch);

    const std::string modifier = peel_argument(argument);
    // Which names are valid depends on the first word, as row selects the table: the "imm" entry
    // looks the word up in imm_flag_names. The modifier was peeled just before because it is typed
    // ahead of the bitvector, although it is checked only afterwards.
    const int bits = flag_names_to_bits(affect_where_tables[row].names, peel_argument(argument));
    if (bits == FLAG_NOT_FOUND)
        return refuse_with_list("Invalid bitvector type.\n\rValid bitvector types are:\n\r",
                                affect_where_tables[row].help_keyword, ch);
    if (!is_integer_text(modifier))
        return refuse("Syntax:  addapply [type] [location] [#xmod] [bitvector]\n\r", ch);

    add_apply(edited_object(ch), affect_where_names.rows[row].bit, location, modifier, bits);
    return confirm("Apply added.\n\r", ch);
}

bool oedit_delaffect(character& ch, std::string_view argument)
{
    obj_index& obj = edited_object(ch);
    const std::string word = peel_argument(argument);
    if (!is_integer_text(word))
        return refuse("Syntax:  delaffect [#xaffect]\n\r", ch);
    // Counts from 0, as show_applies does, so the number on screen can be typed back. Adding or
    // removing an apply shifts the numbers: after an add, the one shown as 0 has to be deleted as
    // 1.
    const int number = to_number(word);
    if (number < 0)
        return refuse("Only non-negative affect-numbers allowed.\n\r", ch);
    if (obj.affects.empty())
        return refuse("OEdit:  Non-existant affect.\n\r", ch);
    affect* doomed = element_at(obj.affects, number);
    // Null when the number lies past the end of the list: with two applies, 0 and 1 are found and
    // 2 is refused.
    if (!doomed)
        return refuse("No such affect.\n\r", ch);

    // Starts only when the apply is known to exist, so refused input does not disturb worn copies.
    const prototype_change change{obj};
    // Unlinked first and recycled second, since a recycled affect must no longer hang in the
    // prototype's list.
    obj.affects.remove(*doomed);
    recycle_affect(*doomed);
    return confirm("Affect removed.\n\r", ch);
}

bool oedit_ed(character& ch, std::string_view argument)
{
    return edit_extra_descs(ch, argument, edited_object(ch));
}

bool oedit_addoprog(character& ch, std::string_view argument)
{
    return add_binding(ch, argument, edited_object(ch));
}

bool oedit_deloprog(character& ch, std::string_view argument)
{
    return delete_binding(ch, argument, edited_object(ch));
}

void show_extra_keywords(const character& ch, const obj_index& obj)
{
    if (obj.extra_descs.empty())
        return;
    text_to_char("{YEx desc kwd: ", ch);
    for (const extra_desc& extra : obj.extra_descs)
        format_to_char(ch, "{D[{W%s{D]", extra.keyword);
    text_to_char("{x\n\r", ch);
}

void show_applies(const character& ch, const obj_index& obj)
{
    if (obj.affects.empty())
        return;
    text_to_char("{GNumber {YModifier {RAffects\n\r", ch);
    text_to_char("{G------ -------- -------\n\r", ch);
    // Starts at 0 to agree with the numbers that oedit_delaffect accepts.
    int number = 0;
    for (const affect& aff : obj.affects)
        format_to_char(ch, "{D[{G%4d{D] {Y%-8d {R%s\n\r{x", number++, aff.modifier,
                       flag_bits_to_names(apply_location_names, aff.location));
}

// Maps a typed word to its handler. The v0 to v5 entries share one template, and a handler from
// this file must be defined or declared above this point.
constexpr olc_command_entry commands[] = {
    {"addaffect", oedit_addaffect},
    {"addapply", oedit_addapply},
    {"commands", list_olc_commands},
    {"cost", oedit_cost},
    {"create", oedit_create},
    {"delaffect", oedit_delaffect},
    {"ed", oedit_ed},
    {"long", oedit_long},
    {"name", oedit_name},
    {"short", oedit_short},
    {"show", oedit_show},
    {"v0", oedit_value<0>},
    {"v1", oedit_value<1>},
    {"v2", oedit_value<2>},
    {"v3", oedit_value<3>},
    {"v4", oedit_value<4>},
    {"v5", oedit_value<5>},
    {"weight", oedit_weight},
    {"extra", oedit_extra},
    {"wear", oedit_wear},
    {"type", oedit_type},
    {"material", oedit_material},
    {"level", oedit_level},
    {"condition", oedit_condition},
    {"?", show_olc_help},
    {"version", olc_version},
    {"addoprog", oedit_addoprog},
    {"deloprog", oedit_deloprog},
    {"weapon_spell", oedit_weapon_spell},
    {"delete", oedit_delete},
};

} // namespace

// Initialized at compile time, so the table is ready before any dynamic initialization in other
// source files runs.
constinit const olc_command_table object_olc_commands = commands;

// Walks the whole object list and opens an object_change for each worn object made from this
// prototype, matched by address. Objects that are not worn are passed over. The entries are
// destroyed together with this object, which is why callers hold it across the edit.
prototype_change::prototype_change(const obj_index& prototype)
{
    for (object& obj : object_list)
        if (obj.obj_index == &prototype && is_worn(obj))
            copies_.emplace_back(obj);
}

bool oedit_create(character& ch, std::string_view argument)
{
    const int vnum = to_number(argument);
    if (vnum == 0)
        return refuse("Syntax:  oedit create [vnum]\n\r", ch);
    // The result of get_obj_index lets claim_vnum see whether the vnum is already taken. A null
    // region means the claim failed, and nothing has been allocated by then.
    area* region =
        claim_vnum(ch, vnum, get_obj_index(vnum),
                   {"OEdit:  That vnum is not assigned an area.\n\r",
                    "OEdit:  Vnum in an area you cannot build in.\n\r", "OEdit:  Object vnum already exists.\n\r"});
    if (!region)
        return false;

    obj_index& obj = alloc_obj_index();
    // Filled in before the add, because the hash is handed only the record and has nothing else to
    // file it by.
    obj.vnum = vnum;
    obj.area = region;
    obj_index_hash.add(obj);
    // From here on edited_object finds the new prototype, so ch must have a descriptor.
    ch.desc->olc_edit = &obj;
    return confirm("Object Created.\n\r", ch);
}

// Prints without changing the prototype, hence the false at the end. The area is dereferenced, so
// a prototype must have one before it can be shown; oedit_create sees to that.
bool oedit_show(character& ch, std::string_view)
{
    obj_index& obj = edited_object(ch);
    format_to_char(ch, "{YName:        {D[{W%s{D]\n\r{YArea:        {D[{W%5d{D] {W%s\n\r{x", obj.name, obj.area->vnum,
                   obj.area->name);
    format_to_char(ch, "{YVnum:        {D[{W%5d{D]{X\n\r{YType:        {D[{W%s{D]{x\n\r", obj.vnum,
                   flag_bits_to_names(item_type_names, obj.item_type));
    format_to_char(ch, "{YLevel:       {D[{W%5d{D]{x\n\r", obj.level);
    format_to_char(ch, "{YWear flags:  {D[{W%s{D]{x\n\r", flag_bits_to_names(wear_flag_names, obj.wear_flags));
    format_to_char(ch, "{YExtra flags: {D[{W%s{D]{x\n\r", flag_bits_to_names(extra_flag_names, obj.extra_flags));
    format_to_char(ch, "{YMaterial:    {D[{W%s{D]{x\n\r", obj.material);
    format_to_char(ch, "{YCondition:   {D[{W%5d{D]{x\n\r", obj.condition);
    format_to_char(ch, "{YWeight:      {D[{W%5d{D]{Y\n\rCost:        {D[{W%5d{D]{x\n\r", obj.weight, obj.cost);
    show_extra_keywords(ch, obj);
    format_to_char(ch, "{YShort desc:  {W%s\n\r{x{YLong desc:\n\r     {W%s\n\r{x", obj.short_descr, obj.description);
    format_to_char(ch, "{YOriginal SHort:  {W%s\n\r{x", obj.orig_short);
    show_applies(ch, obj);
    show_obj_values(ch, obj);
    show_bindings(ch, obj);
    return false;
}
