/*
 * Runs the editors for the scripts of mobiles, objects and rooms from one set of templates. The
 * prog_owner_kind picks the messages and edit mode from program_editors and the list that holds
 * the scripts. The do_ functions enter through enter_program_editor, which opens an existing
 * script after checking area and rights, or hands over to create_program. Once a script is open,
 * the command tables at the end supply the handlers, and these find the script through
 * edited<prog_code>.
 */
#include "staff_tools/building/program_editors.hpp"

#include "core/core.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"

namespace {

// What differs between the three editors: the mode to enter and the texts to send. The templates
// hold no wording of their own for these cases.
struct program_editor {
    edit_mode mode;
    std::string_view no_such_code;
    std::string_view no_rights;
    std::string_view syntax;
    std::string_view create_syntax;
    // Passed to claim_vnum on creation; its no_area text is also used when an existing script is
    // opened.
    creation_refusals create_refusals;
    std::string_view created;
    std::string_view none_at_all;
    std::string_view none_in_area;
};

// By prog_owner_kind.
constexpr program_editor program_editors[] = {
    {
        EDIT_MPCODE,
        "MPEdit : That vnum does not exist.\n\r",
        "MPEdit : Insufficient security to modify area.\n\r",
        "Syntax : mpedit [vnum]\n\r"
        "         mpedit create [vnum]\n\r",
        "Syntax : mpedit create [vnum]\n\r",
        {"MPEdit : Vnum is not assigned an area.\n\r", "MPEdit : Insufficient security to create MobProgs.\n\r",
         "MPEdit: Code vnum already exists.\n\r"},
        "MobProgram Code Created.\n\r",
        "No existing MobPrograms.\n\r",
        "No existing MobPrograms in this area.\n\r",
    },
    {
        EDIT_OPCODE,
        "OPEdit : That vnum does not exist.\n\r",
        "OPEdit : Insufficient security to modify area.\n\r",
        "Syntax : opedit [vnum]\n\r"
        "         opedit create [vnum]\n\r",
        "Syntax : opedit create [vnum]\n\r",
        {"OPEdit : Vnum is not assigned an area.\n\r", "OPEdit : Insufficient security to create ObjProgs.\n\r",
         "OPEdit: Code vnum already exists.\n\r"},
        "ObjProgram Code Created.\n\r",
        "No existing ObjPrograms.\n\r",
        "No existing ObjPrograms in this area.\n\r",
    },
    {
        EDIT_RPCODE,
        "RPEdit : That vnum does not exist.\n\r",
        "RPEdit : Insufficient security to modify area.\n\r",
        "Syntax : rpedit [vnum]\n\r"
        "         rpedit create [vnum]\n\r",
        "Syntax : rpedit create [vnum]\n\r",
        {"RPEdit : Vnum is not assigned an area.\n\r", "RPEdit : Insufficient security to create RoomProgs.\n\r",
         "RPEdit: Code vnum already exists.\n\r"},
        "RoomProgram Code Created.\n\r",
        "No existing RoomPrograms.\n\r",
        "No existing RoomPrograms in this area.\n\r",
    },
};

// Serves both the "create" word of the entry command and the "create" command inside an editor,
// where it moves the builder on to the new script.
template <prog_owner_kind Kind>
bool create_program(character& ch, std::string_view argument)
{
    const program_editor& editor = program_editors[Kind];
    const int vnum = to_number(argument);
    // Refuses 0 and negative numbers before any lookup is made.
    if (vnum <= 0)
        return refuse(editor.create_syntax, ch);
    // Claimed before anything is allocated, so a refusal leaves no half-made script behind.
    area* region = claim_vnum(ch, vnum, get_prog_code(vnum, Kind), editor.create_refusals);
    if (!region)
        return false;

    prog_code& program = alloc_prog_code();
    program.vnum = vnum;
    program.area = region;
    // Goes to the front, so the newest script comes first in list_programs.
    prog_code_list(Kind).push_front(program);
    open_editor(ch, editor.mode, &program);
    return confirm(editor.created, ch);
}

// Needs no Kind, as the script is reached through the edited record; the same holds for
// show_program.
bool edit_code(character& ch, std::string_view argument)
{
    return edit_long_text(ch, argument, edited<prog_code>(ch).code, "Syntax: code\n\r");
}

bool show_program(character& ch, std::string_view)
{
    const prog_code& program = edited<prog_code>(ch);
    format_to_char(ch, "Vnum:       [%d]\n\rCode:\n\r%s\n\r", program.vnum, program.code);
    return false;
}

// Gives '?' when no area covers the vnum, '*' when the builder may change the script, and a blank
// otherwise. The missing area is tested first because may_build needs a real one.
char rights_mark(const character& ch, const prog_code& program)
{
    const area* region = area_of_vnum(program.vnum);
    return !region ? '?' : may_build(ch, *region) ? '*' : ' ';
}

template <prog_owner_kind Kind>
bool list_programs(character& ch, std::string_view argument)
{
    const bool all = same_text(argument, "all");
    const area& here = *ch.in_room->area;

    std::string lines;
    int count = 0;
    // Without "all", only vnums within the range of the builder's current area are listed: in an
    // area from 3000 to 3099, script 3050 appears and 3150 does not. The first number on a line
    // counts the listed scripts and is not a vnum.
    for (const prog_code& program : prog_code_list(Kind))
        if (all || is_between(program.vnum, here.min_vnum, here.max_vnum))
            append_format(lines, "[%3d] (%c) %5d\n\r", ++count, rights_mark(ch, program), program.vnum);

    // Nothing was listed, so the text becomes the message that fits the chosen scope.
    if (count == 0)
        lines = all ? program_editors[Kind].none_at_all : program_editors[Kind].none_in_area;
    paged_text_to_char(lines, ch);
    return false;
}

// A variable template: each kind gets its own table, in which only "create" and "list" differ.
template <prog_owner_kind Kind>
constexpr olc_command_entry program_commands[] = {
    {"commands", list_olc_commands}, {"create", create_program<Kind>}, {"code", edit_code},
    {"show", show_program},          {"list", list_programs<Kind>},    {"?", show_olc_help},
};

// For "create 3050" the first word is peeled off and create_program receives "3050"; a plain
// "3050" opens the existing script.
template <prog_owner_kind Kind>
void enter_program_editor(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;
    const program_editor& editor = program_editors[Kind];
    const std::string word = peel_argument(argument);
    if (word == "create") {
        create_program<Kind>(ch, argument);
        return;
    }
    // Tested before to_number, so a word that is not a number shows the syntax and is not looked
    // up.
    if (!is_integer_text(word))
        return text_to_char(editor.syntax, ch);

    prog_code* program = get_prog_code(to_number(word), Kind);
    if (!program)
        return text_to_char(editor.no_such_code, ch);
    // The area is found from the vnum, and the rights are judged on that area. The editor opens
    // only after script, area and rights have all been confirmed, so a refusal leaves the
    // builder's current state alone.
    const area* region = area_of_vnum(program->vnum);
    if (!region)
        return text_to_char(editor.create_refusals.no_area, ch);
    if (!may_build(ch, *region))
        return text_to_char(editor.no_rights, ch);
    open_editor(ch, editor.mode, program);
}

} // namespace

// Each table uses the same kind as its do_ function, so "create" and "list" inside an editor work
// on the list that the script was opened from.
constinit const olc_command_table mpcode_olc_commands = program_commands<PROG_MOBILE>;
constinit const olc_command_table opcode_olc_commands = program_commands<PROG_OBJECT>;
constinit const olc_command_table rpcode_olc_commands = program_commands<PROG_ROOM>;

void do_mpedit(character& ch, std::string_view argument)
{
    enter_program_editor<PROG_MOBILE>(ch, argument);
}

void do_opedit(character& ch, std::string_view argument)
{
    enter_program_editor<PROG_OBJECT>(ch, argument);
}

void do_rpedit(character& ch, std::string_view argument)
{
    enter_program_editor<PROG_ROOM>(ch, argument);
}
