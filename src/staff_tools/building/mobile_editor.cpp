/*
 * Lets builders create, change and display mobile prototypes. A command is looked up in the table
 * near the end, fetches the open record through edited_mobile, and passes one field by reference
 * to a shared helper that parses the argument, stores the value and replies. Fields with rules of
 * their own, such as dice, armor, race and clan, are parsed here and written once the input has
 * passed its checks. medit_create has to register a record and make it the edited one before the
 * other commands can work on it. medit_show prints the whole record in sections and changes
 * nothing.
 */
#include "staff_tools/building/mobile_editor.hpp"

#include "core/core.hpp"
#include "mechanics/specials/specials.hpp"
#include "staff_tools/building/bindings.hpp"
#include "staff_tools/building/deleting.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"
#include "staff_tools/building/shop_editor.hpp"

namespace {

constexpr int NAMES_PER_LINE = 3;

// Relies on the character having a mobile open; medit_create sets that record before it calls
// medit_act, which comes through here.
mob_index& edited_mobile(const character& ch)
{
    return edited<mob_index>(ch);
}

// The field goes by reference, so set_text does both the check and the store. In the pair of
// replies the text for success comes first and the syntax second.
bool medit_name(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited_mobile(ch).name, {"Name set.\n\r", "Syntax:  name [string]\n\r"});
}

bool medit_short(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited_mobile(ch).short_descr,
                    {"Short description set.\n\r", "Syntax:  short [string]\n\r"});
}

bool medit_material(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited_mobile(ch).material, {"Material set.\n\r", "Syntax:  material [string]\n\r"});
}

bool medit_long(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  long [string]\n\r", ch);
    // The line end is stored as part of the text, and medit_show prints the field without adding
    // one. "a guard stands here." becomes "A guard stands here." plus the line end.
    edited_mobile(ch).long_descr = capitalize_first(argument) + "\n\r";
    return confirm("Long description set.\n\r", ch);
}

bool medit_desc(character& ch, std::string_view argument)
{
    return edit_long_text(ch, argument, edited_mobile(ch).description, "Syntax:  desc    - line edit\n\r");
}

bool medit_level(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited_mobile(ch).level, {"Level set.\n\r", "Syntax:  level [number]\n\r"});
}

bool medit_alignment(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited_mobile(ch).alignment,
                      {"Alignment set.\n\r", "Syntax:  alignment [number]\n\r"});
}

bool medit_hitroll(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited_mobile(ch).hitroll, {"Hitroll set.\n\r", "Syntax:  hitroll [number]\n\r"});
}

// Wealth asks for the wide number form, unlike the other numeric fields set in this editor;
// medit_show prints it as a long to match.
bool medit_wealth(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited_mobile(ch).wealth, {"Wealth set.\n\r", "Syntax:  wealth [number]\n\r"},
                      number_width::wide);
}

// Sex is a single value picked from a name table, so a new one replaces the old, whereas the flag
// commands toggle bits.
bool medit_sex(character& ch, std::string_view argument)
{
    return set_value(ch, argument, edited_mobile(ch).sex, sex_type_names,
                     {"Sex set.\n\r", "Syntax: sex [sex]\n\rType '? sex' for a list of flags.\n\r"});
}

bool medit_size(character& ch, std::string_view argument)
{
    return set_value(ch, argument, edited_mobile(ch).size, size_type_names,
                     {"Size set.\n\r", "Syntax: size [size]\n\rType '? size' for a list of sizes.\n\r"});
}

bool medit_act(character& ch, std::string_view argument)
{
    mob_index& mob = edited_mobile(ch);
    const bool toggled =
        toggle_flags(ch, argument, mob.act, act_flag_names,
                     {"Act flag toggled.\n\r", "Syntax: act [flag]\n\rType '? act' for a list of flags.\n\r"});
    // Put back after each toggle, whatever its result, so a builder cannot turn the NPC bit off. A
    // new record also gets the bit here, through the call at the end of medit_create.
    mob.act.set(ACT_NPC);
    return toggled;
}

// The flag commands from here through medit_teach differ in field, name table and replies alone.
// Naming a flag that is already set clears it, and unlike medit_act they force no bit of their
// own.
bool medit_affect(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited_mobile(ch).affected_by, affect_flag_names,
        {"Affect flag toggled.\n\r", "Syntax: affect [flag]\n\rType '? affect' for a list of flags.\n\r"});
}

bool medit_aff2(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited_mobile(ch).affected_by2, affect2_flag_names,
        {"Affect2 flag toggled.\n\r", "Syntax: affect2 [flag]\n\rType '? affect2' for a list of flags.\n\r"});
}

bool medit_form(character& ch, std::string_view argument)
{
    return toggle_flags(ch, argument, edited_mobile(ch).form, form_flag_names,
                        {"Form toggled.\n\r", "Syntax: form [flags]\n\rType '? form' for a list of flags.\n\r"});
}

bool medit_part(character& ch, std::string_view argument)
{
    return toggle_flags(ch, argument, edited_mobile(ch).parts, part_flag_names,
                        {"Parts toggled.\n\r", "Syntax: part [flags]\n\rType '? part' for a list of flags.\n\r"});
}

bool medit_imm(character& ch, std::string_view argument)
{
    return toggle_flags(ch, argument, edited_mobile(ch).imm_flags, imm_flag_names,
                        {"Immunity toggled.\n\r", "Syntax: imm [flags]\n\rType '? imm' for a list of flags.\n\r"});
}

bool medit_res(character& ch, std::string_view argument)
{
    return toggle_flags(ch, argument, edited_mobile(ch).res_flags, res_flag_names,
                        {"Resistance toggled.\n\r", "Syntax: res [flags]\n\rType '? res' for a list of flags.\n\r"});
}

bool medit_vuln(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited_mobile(ch).vuln_flags, vuln_flag_names,
        {"Vulnerability toggled.\n\r", "Syntax: vuln [flags]\n\rType '? vuln' for a list of flags.\n\r"});
}

bool medit_off(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited_mobile(ch).off_flags, off_flag_names,
        {"Offensive behaviour toggled.\n\r", "Syntax: off [flags]\n\rType '? off' for a list of flags.\n\r"});
}

bool medit_teach(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited_mobile(ch).teach_flags, teach_flag_names,
        {"Teaching ability toggled.\n\r", "Syntax: teach [flags]\n\rType '? teach' for a list of flags.\n\r"});
}

bool medit_damtype(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  damtype [damage message]\n\rFor a list of weapon damtypes, type '? weapon'.\n\r", ch);
    edited_mobile(ch).dam_type = attack_by_name(argument);
    return confirm("Damage type set.\n\r", ch);
}

bool medit_spec(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  spec [special function]\n\r", ch);
    // The word "none" is tested before the lookup, so it is not taken for a function name. It
    // stores null, which show_traits reads as no special and leaves out.
    if (same_text(argument, "none")) {
        edited_mobile(ch).spec_fun = nullptr;
        return confirm("Spec removed.\n\r", ch);
    }
    const spec_fun special = special_by_name(argument);
    // An unknown name is refused before the assignment, so the mobile keeps the special it had.
    if (!special)
        return refuse("MEdit: No such special function.\n\r", ch);
    edited_mobile(ch).spec_fun = special;
    return confirm("Spec set.\n\r", ch);
}

// Takes the next run of digits, and whatever stands before it, off the text.
std::string_view peel_digits(std::string_view& text)
{
    // Without a digit both iterators end up at the end of the text: the result is empty, the rest
    // is empty, and so are the results of later calls. The views point into the caller's text,
    // which has to outlive them.
    const auto first = std::ranges::find_if(text, is_digit);
    const auto end = std::find_if_not(first, text.end(), is_digit);
    text = {end, text.end()};
    return {first, end};
}

// Reads three numbers and skips whatever stands between them, so "3d8+20" and "3 8 20" both give
// 3, 8 and 20. The dice are written only when all three are there. to_bonus picks how the bonus is
// converted: hit and mana dice use to_number, damage dice to_narrow_number.
bool set_dice(const character& ch, std::string_view argument, std::array<int, 3>& dice, const field_replies& replies,
              int (*to_bonus)(std::string_view))
{
    // Each call takes its number off the front of the argument, so the order of these three
    // statements decides which number is the count, the sides and the bonus.
    const int count = to_narrow_number(peel_digits(argument));
    const int sides = to_narrow_number(peel_digits(argument));
    const std::string_view bonus = peel_digits(argument);
    // The bonus is tested for being absent, not for being zero: "2d6+0" is accepted, while "2d6"
    // and "0d6+1" get the syntax reply.
    if (count == 0 || sides == 0 || bonus.empty())
        return refuse(replies.syntax, ch);
    // Stored by position; show_figures reads the same slots through DICE_NUMBER, DICE_TYPE and
    // DICE_BONUS, so both orders have to agree.
    dice = {count, sides, to_bonus(bonus)};
    return confirm(replies.done, ch);
}

bool medit_hitdice(character& ch, std::string_view argument)
{
    return set_dice(ch, argument, edited_mobile(ch).hit_dice,
                    {"Hitdice set.\n\r", "Syntax:  hitdice <number> d <type> + <bonus>\n\r"}, to_number);
}

bool medit_manadice(character& ch, std::string_view argument)
{
    return set_dice(ch, argument, edited_mobile(ch).mana_dice,
                    {"Manadice set.\n\r", "Syntax:  manadice <number> d <type> + <bonus>\n\r"}, to_number);
}

bool medit_damdice(character& ch, std::string_view argument)
{
    return set_dice(ch, argument, edited_mobile(ch).dam_dice,
                    {"Damdice set.\n\r", "Syntax:  damdice <number> d <type> + <bonus>\n\r"}, to_narrow_number);
}

bool medit_armor(character& ch, std::string_view argument)
{
    // Works on a copy, so a bad word halfway leaves the armor of the mobile untouched. Types for
    // which no number is given keep their old value: "50 40" changes the first two and leaves the
    // other two.
    std::array armor = edited_mobile(ch).armor;
    // The first type is handled even when the argument is empty, which sends a bare command to the
    // syntax reply. From the second type on, running out of words ends the loop normally.
    for (int type = 0; type < ARMOR_TYPE_COUNT && (type == 0 || !argument.empty()); ++type) {
        const std::string word = peel_argument(argument);
        if (!is_integer_text(word))
            return refuse("Syntax:  ac [ac-pierce [ac-bash [ac-slash [ac-exotic]]]]\n\r"
                          "help MOB_AC  gives a list of reasonable ac-values.\n\r",
                          ch);
        armor[type] = to_narrow_number(word);
    }
    edited_mobile(ch).armor = armor;
    return confirm("Ac set.\n\r", ch);
}

// The first word picks the field and the rest names the position. A wrong first word and a wrong
// position share one syntax text.
bool medit_position(character& ch, std::string_view argument)
{
    constexpr std::string_view syntax =
        "Syntax:  position [start/default] [position]\n\rType '? position' for a list of positions.\n\r";
    mob_index& mob = edited_mobile(ch);
    const std::string word = peel_argument(argument);
    if (abbreviates(word, "default"))
        return set_value(ch, argument, mob.default_pos, position_type_names, {"Default position set.\n\r", syntax});
    if (abbreviates(word, "start"))
        return set_value(ch, argument, mob.start_pos, position_type_names, {"Start position set.\n\r", syntax});
    return refuse(syntax, ch);
}

// Works for any table whose rows have a name. A line break goes before rows 0, 3, 6 and so on, so
// seven names fill lines of 3, 3 and 1 below the heading.
std::string name_columns(std::string_view heading, const auto& table)
{
    std::string text{heading};
    for (int row = 0; row < std::ssize(table); ++row)
        append_format(text, "%s %-15s", row % NAMES_PER_LINE == 0 ? "\n\r" : "", table[row].name);
    return text + "\n\r";
}

bool medit_race(character& ch, std::string_view argument)
{
    if (argument.starts_with('?'))
        return refuse(name_columns("Available races are:", race_table), ch);
    const int row = race_by_name(argument);
    // Row 0 stands for "no such race" here, so the first row of race_table cannot be chosen by
    // name.
    if (row == 0)
        return refuse("Syntax:  race [race]\n\rType 'race ?' for a list of races.\n\r", ch);

    mob_index& mob = edited_mobile(ch);
    const race_entry& race = race_table[row];
    mob.race = row;
    // The bits of the race are added to those the mobile has, and none are cleared. After a change
    // from one race to another, the bits of the first remain until they are toggled off.
    mob.act.set(race.act);
    mob.affected_by.set(race.affected_by);
    mob.off_flags.set(race.off_flags);
    mob.imm_flags.set(race.imm_flags);
    mob.res_flags.set(race.res_flags);
    mob.vuln_flags.set(race.vuln_flags);
    mob.form.set(race.form);
    mob.parts.set(race.parts);
    return confirm("Race set.\n\r", ch);
}

bool medit_clan(character& ch, std::string_view argument)
{
    mob_index& mob = edited_mobile(ch);
    // Tested ahead of the guild names, so text accepted as "none" never reaches the lookup. Clan 0
    // means no clan, which is also why a lookup result of 0 counts as no match.
    if (is_prefix(argument, "none")) {
        mob.clan = 0;
        return confirm("They are now clanless.\n\r", ch);
    }
    if (const int clan = guild_by_name(argument); clan != 0) {
        mob.clan = clan;
        return confirm("Clan set.\n\r", ch);
    }
    if (argument.starts_with('?'))
        return refuse(name_columns("Available clans are:", guild_table), ch);
    return refuse("Syntax:  clan [clan]\n\rType 'clan ?' for a list of clans.\n\r", ch);
}

// Group 0 marks a mobile without a group, so asking for it is turned away instead of listing all
// the ungrouped ones.
void list_group(const character& ch, int group)
{
    if (group == 0)
        return text_to_char("Are you crazy?\n\r", ch);

    std::string lines;
    // Walks every vnum up to and including the highest one; numbers without a mobile give null and
    // are skipped. The lines are gathered first so that they can be paged as one text.
    for (int vnum = 0; vnum <= mob_index_hash.top(); ++vnum)
        if (const mob_index* mob = get_mob_index(vnum); mob && mob->group == group)
            append_format(lines, "[%5d] {W%s\n\r{x", vnum, mob->name);
    if (lines.empty())
        return text_to_char("No mobs in that group.\n\r", ch);
    paged_text_to_char(lines, ch);
}

bool medit_group(character& ch, std::string_view argument)
{
    // An empty argument goes to set_number as well, whose syntax reply covers both forms of the
    // command.
    if (argument.empty() || is_integer_text(argument))
        return set_number(ch, argument, edited_mobile(ch).group,
                          {"Group set.\n\r", "Syntax: group [number]\n\r"
                                             "        group show [number]\n\r"});
    // The word has to be taken off first, as the second test looks at what is left: "show 12"
    // leaves "12", which is then listed. Listing changes no field, hence the false below.
    if (peel_argument_keep_case(argument) == "show" && is_integer_text(argument))
        list_group(ch, to_number(argument));
    return false;
}

bool medit_addmprog(character& ch, std::string_view argument)
{
    return add_binding(ch, argument, edited_mobile(ch));
}

bool medit_delmprog(character& ch, std::string_view argument)
{
    return delete_binding(ch, argument, edited_mobile(ch));
}

// Sizes and positions are single values, not sets of bits, so a row with exactly this value has to
// exist before the flag formatter is used; otherwise the answer is "unknown".
std::string value_name(const flag_table& names, int value)
{
    return std::ranges::count(names.rows, value, &flag_entry::bit) > 0 ? flag_bits_to_names(names, value) : "unknown";
}

// The area is read without a test, so a mobile has to have one; medit_create sets it before the
// record can be shown.
void show_identity(const character& ch, const mob_index& mob)
{
    // Indexed by the sex value, 0 giving "neutral" and 3 "random ". The padding to seven
    // characters keeps the columns after it in line, and has_row below catches values outside the
    // table.
    constexpr std::string_view sex_labels[] = {"neutral", "male   ", "female ", "random "};
    format_to_char(ch, "{YName:        {D[{W%s{D]{x\n\r{YArea:        {D[{W%5d{D] {W%s\n\r{x", mob.name, mob.area->vnum,
                   mob.area->name);
    format_to_char(ch, "{YAct:         {D[{W%s{D]{x\n\r", flag_bits_to_names(act_flag_names, mob.act));
    format_to_char(ch, "{YVnum:        {D[{W%5d{D]{y Sex:   {D[{W%s{D]   {YRace: {D[{W%s{D]{x\n\r", mob.vnum,
                   has_row(sex_labels, mob.sex) ? sex_labels[mob.sex] : "unknown", row_of(race_table, mob.race).name);
}

void show_figures(const character& ch, const mob_index& mob)
{
    const auto show_dice = [&](format_for<int, int, int> format, const std::array<int, 3>& dice) {
        format_to_char(ch, format, dice[DICE_NUMBER], dice[DICE_TYPE], dice[DICE_BONUS]);
    };
    format_to_char(ch,
                   "{YLevel:       {D[{W%2d{D]    {YAlign: {D[{W%4d{D]      {YHitroll: {D[{W%2d{D] "
                   "{YDam Type:    {D[{W%s{D]{x\n\r",
                   mob.level, mob.alignment, mob.hitroll, row_of(attack_table, mob.dam_type).name);
    if (mob.group != 0)
        format_to_char(ch, "{YGroup:       {D[{W%5d{D]{x\n\r", mob.group);
    // The three sets share one line: only the mana format ends it, so that one has to come last.
    show_dice("{YHit dice:    {D[{W%2ldd%-3ld+%4ld{D]{x ", mob.hit_dice);
    show_dice("{YDamage dice: {D[{W%2dd%-3d+%4d{D]{x", mob.dam_dice);
    show_dice("{YMana dice:   {D[{W%2dd%-3d+%4d{D]{x\n\r", mob.mana_dice);
}

void show_traits(const character& ch, const mob_index& mob)
{
    // The word is a template parameter, which lets one lambda print flag fields of different
    // types.
    const auto show_flags = [&](format_for<std::string_view> format, const flag_table& names, auto word) {
        format_to_char(ch, format, flag_bits_to_names(names, word));
    };
    show_flags("{YAffected by: {D[{W%s{D]{x\n\r", affect_flag_names, mob.affected_by);
    show_flags("{YSecondary Affects: {D[{W%s{D]{x\n\r", affect2_flag_names, mob.affected_by2);
    format_to_char(ch, "{YArmor:       {D[{YPierce: {W%d  {YBash: {W%d  {YSlash: {W%d  {YMagic: {W%d{D]{x\n\r",
                   mob.armor[ARMOR_PIERCE], mob.armor[ARMOR_BASH], mob.armor[ARMOR_SLASH], mob.armor[ARMOR_EXOTIC]);
    show_flags("{YForm:        {D[{W%s{D]{x\n\r", form_flag_names, mob.form);
    show_flags("{YParts:       {D[{W%s{D]{x\n\r", part_flag_names, mob.parts);
    show_flags("{YImm:         {D[{W%s{D]{W\n\r", imm_flag_names, mob.imm_flags);
    show_flags("{YRes:         {D[{W%s{D]{x\n\r", res_flag_names, mob.res_flags);
    show_flags("{YVuln:        {D[{W%s{D]{x\n\r", vuln_flag_names, mob.vuln_flags);
    show_flags("{YOff:         {D[{W%s{D]{x\n\r", off_flag_names, mob.off_flags);
    show_flags("{YTeach:         {D[{W%s{D]{x\n\r", teach_flag_names, mob.teach_flags);
    format_to_char(ch, "{YSize:        {D[{W%s{D]{x\n\r", value_name(size_type_names, mob.size));
    format_to_char(ch, "{YMaterial:    {D[{W%s{D]{x\n\r", mob.material);
    format_to_char(ch, "{YStart pos:\t{D[{W%s{D]{x\n\r", value_name(position_type_names, mob.start_pos));
    format_to_char(ch, "{YDefault pos:\t{D[{W%s{D]{x\n\r", value_name(position_type_names, mob.default_pos));
    format_to_char(ch, "{YWealth:      {D[{W%5ld{D]{x\n\r", mob.wealth);
    // The special and the clan get a line only when set; null and 0 mean that there is none.
    if (mob.spec_fun)
        format_to_char(ch, "{YSpec fun:    {D[{W%s{D]{x\n\r", special_name(mob.spec_fun));
    if (mob.clan != 0)
        format_to_char(ch, "{YClan:        {W[%s]\n\r", get_guild(mob.clan).name);
}

// The handlers for create and show are declared in the header, so the table can name them although
// their bodies follow it.
constexpr olc_command_entry commands[] = {
    {"alignment", medit_alignment},
    {"commands", list_olc_commands},
    {"create", medit_create},
    {"desc", medit_desc},
    {"level", medit_level},
    {"long", medit_long},
    {"name", medit_name},
    {"shop", medit_shop},
    {"short", medit_short},
    {"show", medit_show},
    {"spec", medit_spec},
    {"sex", medit_sex},
    {"act", medit_act},
    {"affect", medit_affect},
    {"aff2", medit_aff2},
    {"armor", medit_armor},
    {"form", medit_form},
    {"part", medit_part},
    {"imm", medit_imm},
    {"res", medit_res},
    {"vuln", medit_vuln},
    {"material", medit_material},
    {"off", medit_off},
    {"teach", medit_teach},
    {"size", medit_size},
    {"hitdice", medit_hitdice},
    {"manadice", medit_manadice},
    {"damdice", medit_damdice},
    {"race", medit_race},
    {"position", medit_position},
    {"wealth", medit_wealth},
    {"hitroll", medit_hitroll},
    {"damtype", medit_damtype},
    {"clan", medit_clan},
    {"group", medit_group},
    {"addmprog", medit_addmprog},
    {"delmprog", medit_delmprog},
    {"?", show_olc_help},
    {"version", olc_version},
    {"delete", medit_delete},
};

} // namespace

// With constinit the table is set up at compile time, so code that runs during the start-up of
// other files can already use it.
constinit const olc_command_table mobile_olc_commands = commands;

bool medit_create(character& ch, std::string_view argument)
{
    const int vnum = to_number(argument);
    // Zero is refused as a vnum, and so is an argument that converts to it.
    if (vnum == 0)
        return refuse("Syntax:  medit create [vnum]\n\r", ch);
    // The mobile already holding the vnum, if there is one, is passed in so that a taken number
    // can be refused. Nothing is allocated until the claim has succeeded, so a refusal leaves no
    // stray record.
    area* region =
        claim_vnum(ch, vnum, get_mob_index(vnum),
                   {"MEdit:  That vnum is not assigned an area.\n\r",
                    "MEdit:  Vnum in an area you cannot build in.\n\r", "MEdit:  Mobile vnum already exists.\n\r"});
    if (!region)
        return false;

    mob_index& mob = alloc_mob_index();
    // The number and the area are filled in before the record joins the hash, which is handed
    // nothing but the record itself.
    mob.vnum = vnum;
    mob.area = region;
    mob_index_hash.add(mob);
    // Has to come before the call to medit_act, which changes whatever record is being edited.
    ch.desc->olc_edit = &mob;
    text_to_char("Mobile Created.\n\r", ch);
    // Toggles no_quest on the new record, and medit_act adds the NPC bit on the way. Its result
    // becomes the result of the creation.
    return medit_act(ch, "no_quest");
}

bool medit_show(character& ch, std::string_view)
{
    mob_index& mob = edited_mobile(ch);
    show_identity(ch, mob);
    show_figures(ch, mob);
    show_traits(ch, mob);
    format_to_char(ch, "{YShort descr: {W%s\n\r{x{YLong descr:\n\r%s{x", mob.short_descr, mob.long_descr);
    format_to_char(ch, "{YDescription:{W\n\r%s{x", mob.description);
    // A shop is optional, so its section is printed only for mobiles that have one; the bindings
    // follow in either case.
    if (mob.shop)
        show_shop(ch, *mob.shop);
    show_bindings(ch, mob);
    return false;
}
