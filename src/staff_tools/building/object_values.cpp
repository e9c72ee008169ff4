/*
 * Sets and prints the item-type-dependent numbers of an object prototype. value_table says, for
 * each group of item types, which setter parses each value and what the builder is told
 * afterwards. set_obj_value finds the row with rules_of, lets the setter write straight into
 * obj.value, then sends the message and prints the values again. Printing goes through
 * values_text, which picks a formatter by item type, so a change in what a value means has to be
 * made both in the table and in the formatter.
 */
#include "staff_tools/building/object_values.hpp"

#include "core/core.hpp"
#include "gameplay/information/help.hpp"
#include "staff_tools/building/editor_fields.hpp"

namespace {

// Each stores what a builder typed; false, with nothing stored, for a name that it does not know.
using value_setter = bool (*)(int& value, std::string_view argument);

// Turns a plain text-to-int converter into a value_setter. It does not refuse: whatever Convert
// returns is stored and the answer is true.
template <int (*Convert)(std::string_view)>
bool converted(int& value, std::string_view argument)
{
    value = Convert(argument);
    return true;
}

constexpr value_setter number = converted<to_number>;
// Dice go through the narrow conversion, while the other plain numbers use to_number.
constexpr value_setter dice = converted<to_narrow_number>;
constexpr value_setter spell = converted<skill_by_name>;
constexpr value_setter attack = converted<attack_by_name>;

bool liquid(int& value, std::string_view argument)
{
    // A negative lookup result is raised to 0, so the stored value can serve as a row of
    // liquid_table. If liq_lookup gives -1 for a word, row 0 is stored.
    value = std::max(liq_lookup(argument), 0);
    return true;
}

// Ignores the text and turns 0 into 1 and anything else into 0, so 5 becomes 0 and the next call
// makes it 1. The builder still has to type some word, as oedit_value treats an empty argument as
// a call for help.
bool flipped(int& value, std::string_view)
{
    value = value == 0 ? 1 : 0;
    return true;
}

// Replaces the whole value with the named bits, so flags set earlier are lost unless they are
// named again. An unknown name leaves the value alone and makes set_obj_value show the help.
template <const flag_table& Names>
bool named(int& value, std::string_view argument)
{
    const int bits = flag_names_to_bits(Names, argument);
    if (bits != FLAG_NOT_FOUND)
        value = bits;
    return bits != FLAG_NOT_FOUND;
}

// Flips just the named bits and keeps the others: a value of 6 with a flag of bit value 2 becomes
// 4, and the same command again brings back 6.
template <const flag_table& Names>
bool toggled(int& value, std::string_view argument)
{
    // Stays 0 when named does not know the word, and the XOR with 0 then changes nothing.
    int bits = 0;
    const bool known = named<Names>(bits, argument);
    value ^= bits;
    return known;
}

// Like toggled, but answers true for an unknown name too, so set_obj_value goes on to the done
// text and the listing instead of the help. The value itself is unchanged in that case.
template <const flag_table& Names>
bool toggled_if_known(int& value, std::string_view argument)
{
    toggled<Names>(value, argument);
    return true;
}

struct value_rule {
    value_setter set = nullptr; // null for a value that the type does not use
    // Sent to the builder after the setter has answered true.
    std::string_view done;
};

// One row of value_table: the item types that share a meaning of the values, the help shown for
// input that is not taken, and one rule for each value by index.
struct type_rules {
    std::array<int, 3> item_types; // filled up with 0
    std::string_view help_topic;
    std::array<value_rule, OBJECT_VALUE_COUNT> values;
};

// Has a null setter. It marks gaps in value_table and also stands in for an index outside the
// array.
constexpr value_rule UNUSED;
constexpr value_rule SPELL_LEVEL{number, "SPELL LEVEL SET.\n\r\n\r"};
constexpr value_rule DICE_COUNT{dice, "NUMBER OF DICE SET.\n\r\n\r"};
constexpr value_rule DICE_SIDES{dice, "TYPE OF DICE SET.\n\r\n\r"};
constexpr value_rule LIQUID_TOTAL{number, "MAXIMUM AMOUT OF LIQUID HOURS SET.\n\r\n\r"};
constexpr value_rule LIQUID_LEFT{number, "CURRENT AMOUNT OF LIQUID HOURS SET.\n\r\n\r"};
constexpr value_rule LIQUID{liquid, "LIQUID TYPE SET.\n\r\n\r"};
constexpr value_rule POISON{flipped, "POISON VALUE TOGGLED.\n\r\n\r"};
constexpr value_rule QUEST_POINTS{number, "QUEST POINTS SET.\n\r\n\r"};

// Position of the key vnum in a container's values. set_obj_value checks the key at this index and
// container_values looks it up there, so it must agree with the place of the key rule in the
// container row.
constexpr int CONTAINER_KEY_VALUE = 2;

// The position of a rule is the index of its value. Rules left out at the end of a row are
// default-initialized and have no setter, so a light accepts v2 and treats v3 like the gaps marked
// UNUSED.
constexpr type_rules value_table[] = {
    {{ITEM_LIGHT}, "ITEM_LIGHT", {{UNUSED, UNUSED, {number, "HOURS OF LIGHT SET.\n\r\n\r"}}}},
    {{ITEM_SCROLL, ITEM_POTION, ITEM_PILL},
     "ITEM_SCROLL_POTION_PILL",
     {{SPELL_LEVEL,
       {spell, "SPELL TYPE 1 SET.\n\r\n\r"},
       {spell, "SPELL TYPE 2 SET.\n\r\n\r"},
       {spell, "SPELL TYPE 3 SET.\n\r\n\r"},
       {spell, "SPELL TYPE 4 SET.\n\r\n\r"}}}},
    {{ITEM_WAND, ITEM_STAFF},
     "ITEM_STAFF_WAND",
     {{SPELL_LEVEL,
       {number, "TOTAL NUMBER OF CHARGES SET.\n\r\n\r"},
       {number, "CURRENT NUMBER OF CHARGES SET.\n\r\n\r"},
       {spell, "SPELL TYPE SET.\n\r"}}}},
    {{ITEM_WEAPON},
     "ITEM_WEAPON",
     {{{named<weapon_class_names>, "WEAPON CLASS SET.\n\r\n\r"},
       DICE_COUNT,
       DICE_SIDES,
       {attack, "WEAPON TYPE SET.\n\r\n\r"},
       {toggled_if_known<weapon_flag_names>, "SPECIAL WEAPON TYPE TOGGLED.\n\r\n\r"}}}},
    {{ITEM_ARMOR},
     "ITEM_ARMOR",
     {{{number, "AC PIERCE SET.\n\r\n\r"},
       {number, "AC BASH SET.\n\r\n\r"},
       {number, "AC SLASH SET.\n\r\n\r"},
       {number, "AC EXOTIC SET.\n\r\n\r"}}}},
    {{ITEM_FURNITURE},
     "ITEM_FURNITURE",
     {{{number, "NUMBER OF PEOPLE SET.\n\r\n\r"},
       {number, "MAX WEIGHT SET.\n\r\n\r"},
       {toggled_if_known<furniture_flag_names>, "FURNITURE FLAGS TOGGLED.\n\r\n\r"},
       {number, "HEAL BONUS SET.\n\r\n\r"},
       {number, "MANA BONUS SET.\n\r\n\r"}}}},
    {{ITEM_CONTAINER, ITEM_GOLEM_BAG},
     "ITEM_CONTAINER",
     {{{number, "WEIGHT CAPACITY SET.\n\r\n\r"},
       {toggled<container_flag_names>, "CONTAINER TYPE SET.\n\r\n\r"},
       {number, "CONTAINER KEY SET.\n\r\n\r"},
       {number, "CONTAINER MAX WEIGHT SET.\n\r"},
       {number, "WEIGHT MULTIPLIER SET.\n\r\n\r"}}}},
    {{ITEM_DRINK}, "ITEM_DRINK", {{LIQUID_TOTAL, LIQUID_LEFT, LIQUID, POISON}}},
    {{ITEM_FOOD},
     "ITEM_FOOD",
     {{{number, "HOURS OF FOOD SET.\n\r\n\r"}, {number, "HOURS OF FULL SET.\n\r\n\r"}, UNUSED, POISON, QUEST_POINTS}}},
    {{ITEM_MONEY}, "ITEM_MONEY", {{{number, "GOLD AMOUNT SET.\n\r\n\r"}, {number, "SILVER AMOUNT SET.\n\r\n\r"}}}},
    {{ITEM_FOUNTAIN}, "ITEM_FOUNTAIN", {{LIQUID_TOTAL, LIQUID_LEFT, LIQUID}}},
    {{ITEM_PORTAL},
     "ITEM_PORTAL",
     {{{number, "CHARGES SET.\n\r\n\r"},
       {named<exit_flag_names>, "EXIT FLAGS SET.\n\r\n\r"},
       {named<portal_flag_names>, "PORTAL FLAGS SET.\n\r\n\r"},
       {number, "EXIT VNUM SET.\n\r\n\r"}}}},
    {{ITEM_QUIVER},
     "ITEM_QUIVER",
     {{{number, "NUMBER OF ARROWS SET.\n\r\n\r"}, {number, "VNUM OF ARROWS SET.\n\r\n\r"}, DICE_SIDES}}},
    {{ITEM_ARROW}, "ITEM_ARROW", {{UNUSED, DICE_COUNT, DICE_SIDES}}},
    {{ITEM_TOKEN}, "ITEM_TOKEN", {{QUEST_POINTS}}},
    {{ITEM_GOLEM_PART}, "", {{{named<golem_part_names>, "GOLEM PART SET\n\r\n\r"}}}},
    {{ITEM_SMITH_ORE}, "", {{{number, "Smithing Progress set (must be 0, never change)\n\r\n\r"}}}},
    {{ITEM_SHEATH}, "", {{{number, "SHEATH SLOTS SET\n\r\n\r"}}}},
};

// Null for an item type that no row lists. The result points into the constant table, so it stays
// valid and is not to be freed.
const type_rules* rules_of(int item_type)
{
    for (const type_rules& rules : value_table)
        if (item_type != 0 && std::ranges::count(rules.item_types, item_type) > 0)
            return &rules;
    return nullptr;
}

// Empty when the vnum may lock a container.
std::string_view key_refusal(int vnum)
{
    // Vnum 0 passes without a lookup, which lets a builder take the key off a container again.
    if (vnum == 0)
        return "";
    const obj_index* key = get_obj_index(vnum);
    if (!key)
        return "THERE IS NO SUCH ITEM.\n\r\n\r";
    // The vnum must belong to a prototype that is itself a key, not just to an existing object.
    return key->item_type == ITEM_KEY ? "" : "THAT ITEM IS NOT A KEY.\n\r\n\r";
}

using object_values = std::array<int, OBJECT_VALUE_COUNT>;

// Gives "none" in place of a name when the number has no skill behind it, so empty spell slots can
// be printed.
std::string_view spell_name(int sn)
{
    return skill_name_or(sn, "none");
}

// Checks the row before indexing, so a stored number outside the table prints as "unknown". Works
// for any table whose rows have a name.
std::string_view row_name(const auto& table, int row)
{
    return has_row(table, row) ? table[row].name : "unknown";
}

std::string_view yes_or_no(int value)
{
    return value != 0 ? "Yes" : "No";
}

std::string light_values(const object_values& value)
{
    // Both -1 and 999 count as infinite and are shown as -1. Any other number is printed as it is,
    // so 24 gives [24].
    if (value[2] == -1 || value[2] == 999)
        return "{D[{Yv2{D]{Y Light:  Infinite[-1]\n\r";
    return format_text("{D[{Yv2{D]{Y Light:  {D[{W%d{D]\n\r{x", value[2]);
}

std::string scroll_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Level:  {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Spell:  {W%s\n\r{x"
                       "{D[{Yv2{D]{Y Spell:  {W%s\n\r{x"
                       "{D[{Yv3{D]{Y Spell:  {W%s\n\r{x"
                       "{D[{Yv4{D]{Y Spell:  {W%s\n\r{x",
                       value[0], spell_name(value[1]), spell_name(value[2]), spell_name(value[3]),
                       spell_name(value[4]));
}

std::string wand_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Level:          {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Charges Total:  {D[{W%d{D]\n\r{x"
                       "{D[{Yv2{D]{Y Charges Left:   {D[{W%d{D]\n\r{x"
                       "{D[{Yv3{D]{Y Spell:          {W%s\n\r{x",
                       value[0], value[1], value[2], spell_name(value[3]));
}

// Takes the spell as a separate argument because it is a field of the prototype and not part of
// the value array.
std::string weapon_values(const object_values& value, int weapon_spell)
{
    std::string text = format_text("{D[{Yv0{D]{Y Weapon class:   {W%s\n\r{x"
                                   "{D[{Yv1{D]{Y Number of dice: {D[{W%d{D]\n\r{x"
                                   "{D[{Yv2{D]{Y Type of dice:   {D[{W%d{D]\n\r{x"
                                   "{D[{Yv3{D]{Y Type:           {W%s\n\r{x"
                                   "{D[{Yv4{D]{Y Special type:   {W%s\n\r{x",
                                   flag_bits_to_names(weapon_class_names, value[0]), value[1], value[2],
                                   row_name(attack_table, value[3]), flag_bits_to_names(weapon_flag_names, value[4]));
    // The line is left out unless the weapon has a spell number above 0.
    if (weapon_spell > 0)
        append_format(text, "{D[{Yv5{D]{Y Spell:          {W%s\n\r{x", spell_name(weapon_spell));
    return text;
}

std::string armor_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Ac pierce       {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Ac bash         {D[{W%d{D]\n\r{x"
                       "{D[{Yv2{D]{Y Ac slash        {D[{W%d{D]\n\r{x"
                       "{D[{Yv3{D]{Y Ac exotic       {D[{W%d{D]\n\r{x",
                       value[0], value[1], value[2], value[3]);
}

std::string furniture_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Max people:      {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Max weight:      {D[{W%d{D]\n\r{x"
                       "{D[{Yv2{D]{Y Furniture Flags: {W%s\n\r{x"
                       "{D[{Yv3{D]{Y Heal bonus:      {D[{W%d{D]\n\r{x"
                       "{D[{Yv4{D]{Y Mana bonus:      {D[{W%d{D]\n\r{x",
                       value[0], value[1], flag_bits_to_names(furniture_flag_names, value[2]), value[3], value[4]);
}

std::string container_values(const object_values& value)
{
    // Looked up anew at each showing. If no prototype has that vnum, the name reads "none" while
    // the stored number is still printed beside it.
    const obj_index* key = get_obj_index(value[CONTAINER_KEY_VALUE]);
    return format_text("{D[{Yv0{D]{Y Weight:     {D[{W%d kg{D]\n\r{x"
                       "{D[{Yv1{D]{Y Flags:      {D[{W%s{D]\n\r{x"
                       "{D[{Yv2{D]{Y Key:     %s {D[{W%d{D]\n\r{x"
                       "{D[{Yv3{D]{Y Capacity    {D[{W%d{D]\n\r{x"
                       "{D[{Yv4{D]{Y Weight Mult {D[{W%d{D]\n\r{x",
                       value[0], flag_bits_to_names(container_flag_names, value[1]),
                       key ? key->short_descr.view() : "none", value[2], value[3], value[4]);
}

std::string drink_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Liquid Total: {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Liquid Left:  {D[{W%d{D]\n\r{x"
                       "{D[{Yv2{D]{Y Liquid:       {W%s\n\r{x"
                       "{D[{Yv3{D]{Y Poisoned:     {W%s\n\r{x",
                       value[0], value[1], row_name(liquid_table, value[2]), yes_or_no(value[3]));
}

// Has no poison line, unlike a drink: the fountain row of value_table defines only the first three
// values.
std::string fountain_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Liquid Total: {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Liquid Left:  {D[{W%d{D]\n\r{x"
                       "{D[{Yv2{D]{Y Liquid:\t    {W%s\n\r{x",
                       value[0], value[1], row_name(liquid_table, value[2]));
}

// Skips v2, which the food row marks as UNUSED, so the printed labels jump from v1 to v3 and the
// arguments leave out value[2].
std::string food_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Food hours:\t{D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Full hours:\t{D[{W%d{D]\n\r{x"
                       "{D[{Yv3{D]{Y Poisoned:\t\t{W%s\n\r{x"
                       "{D[{Yv4{D]{Y Quest Points:\t{D[{W%d{D]\n\r{x",
                       value[0], value[1], yes_or_no(value[3]), value[4]);
}

std::string portal_values(const object_values& value)
{
    return format_text("{D[{Yv0{D]{Y Charges:        {D[{W%d{D]\n\r{x"
                       "{D[{Yv1{D]{Y Exit Flags:     {W%s\n\r{x"
                       "{D[{Yv2{D]{Y Portal Flags:   {W%s\n\r{x"
                       "{D[{Yv3{D]{Y Goes to (vnum): {D[{W%d{D]\n\r{x",
                       value[0], flag_bits_to_names(exit_flag_names, value[1]),
                       flag_bits_to_names(portal_flag_names, value[2]), value[3]);
}

std::string quiver_values(const object_values& value)
{
    return format_text("[v0] Number of Arrows:     %d\n\r"
                       "[v1] Vnum of Arrows:       %d\n\r"
                       "[v2] Type of Dice:         %d\n\r"
                       "[v3] Spell:                %s\n\r",
                       value[0], value[1], value[2], spell_name(value[3]));
}

std::string arrow_values(const object_values& value)
{
    return format_text("[v1] Number of Dice:       %d\n\r"
                       "[v2] Type of Dice:         %d\n\r"
                       "[v3] Spell:                %s\n\r",
                       value[1], value[2], spell_name(value[3]));
}

// Groups the item types in the same way as value_table. A type without a case gives an empty text,
// and show_obj_values then sends nothing.
std::string values_text(const obj_index& obj)
{
    // Refers to the prototype's own array, so a listing made right after a setter ran shows the
    // new number.
    const object_values& value = obj.value;
    switch (obj.item_type) {
    case ITEM_LIGHT:
        return light_values(value);
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        return scroll_values(value);
    case ITEM_WAND:
    case ITEM_STAFF:
        return wand_values(value);
    case ITEM_WEAPON:
        return weapon_values(value, obj.weapon_spell);
    case ITEM_ARMOR:
        return armor_values(value);
    case ITEM_FURNITURE:
        return furniture_values(value);
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        return container_values(value);
    case ITEM_DRINK:
        return drink_values(value);
    case ITEM_FOUNTAIN:
        return fountain_values(value);
    case ITEM_FOOD:
        return food_values(value);
    case ITEM_MONEY:
        return format_text("{D[{Yv0{D]{Y Gold:   {D[{W%d{D]\n\r{x", value[0]);
    case ITEM_PORTAL:
        return portal_values(value);
    case ITEM_QUIVER:
        return quiver_values(value);
    case ITEM_ARROW:
        return arrow_values(value);
    case ITEM_TOKEN:
        return format_text("{D[{Yv0{D]{Y Quest Points:\t{D[{W%d{D]\n\r{x", value[0]);
    case ITEM_GOLEM_PART:
        return format_text("{D[{Yv0{D]{Y Golem Part:   {W%s\n\r{x", flag_bits_to_names(golem_part_names, value[0]));
    case ITEM_SMITH_ORE:
        return format_text("{D[{Yv0{D]{Y Smithing Progress (must be 0):   {W%d\n\r{x", value[0]);
    default:
        return "";
    }
}

} // namespace

// For a weapon and "v1 3", rules_of gives the weapon row, index 1 holds DICE_COUNT, its setter
// stores 3 in obj.value[1], and the builder gets the done text followed by the full listing.
bool set_obj_value(character& ch, obj_index& obj, int which, std::string_view argument)
{
    const type_rules* rules = rules_of(obj.item_type);
    // A type without rules has nothing to set: the answer is true, with no message and no change.
    if (!rules)
        return true;

    // Must come before the setter, which stores at once. The setter parses the same argument with
    // to_number again, so the vnum that was checked is the one stored.
    if ((obj.item_type == ITEM_CONTAINER || obj.item_type == ITEM_GOLEM_BAG) && which == CONTAINER_KEY_VALUE)
        if (const std::string_view refusal = key_refusal(to_number(argument)); !refusal.empty())
            return refuse(refusal, ch);

    // An index without a row, such as the -1 from oedit_value, falls back to UNUSED. Both arms are
    // constant objects of static storage, so the reference stays valid.
    const value_rule& rule = has_row(rules->values, which) ? rules->values[which] : UNUSED;
    // The null test comes first for two reasons: a missing setter is not called, and obj.value is
    // not indexed with a number outside its range, since such an index has UNUSED as its rule.
    if (!rule.set || !rule.set(obj.value[which], argument)) {
        if (!rules->help_topic.empty())
            do_help(ch, rules->help_topic);
        return obj.item_type == ITEM_SHEATH;
    }

    text_to_char(rule.done, ch);
    // Prints all values of the type and not only the changed one, so the builder sees the result
    // in context.
    show_obj_values(ch, obj);
    return true;
}

void show_obj_values(const character& ch, const obj_index& obj)
{
    if (const std::string text = values_text(obj); !text.empty())
        text_to_char(text, ch);
}
