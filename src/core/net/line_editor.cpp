/*
 * Lets a character edit a shared text in place, one typed line at a time. While the descriptor's
 * edit_string points at the field, sedit takes a line as the end mark, a dot command or text to
 * append. Changes go into the field at once, so nothing is left to save when the editor closes.
 * Closing nulls that pointer, after relinking the program if the text was a program's code.
 */
#include "core/net/line_editor.hpp"

#include "core/core.hpp"

namespace {

// A text stays shorter than this.
constexpr std::size_t EDITOR_TEXT_LIMIT = 4604;

constexpr std::string_view EDITOR_HELP = "Sedit help (commands on blank line):   \n\r"
                                         ".r 'old' 'new'   - replace a substring \n\r"
                                         "                   (requires '', \"\") \n\r"
                                         ".h               - get help (this info)\n\r"
                                         ".s               - show string so far  \n\r"
                                         ".f               - (word wrap) string  \n\r"
                                         ".c               - clear string so far \n\r"
                                         ".ld <num>        - delete line number <num>\n\r"
                                         ".li <num> <str>  - insert <str> on line <num>\n\r"
                                         ".lr <num> <str>  - replace line <num> with <str>\n\r"
                                         "@                - end string          \n\r";

void open_editor(character& ch, shared_text& field, std::string_view banner)
{
    // An editor still open on this connection is closed first, so that a program in it is relinked
    // before edit_string moves to the new field.
    end_line_editor(*ch.desc);
    text_to_char(banner, ch);
    text_to_char("    Type .h on a new line for help\n\r"
                 " Terminate with a ~ or @ on a blank line.\n\r"
                 "-=======================================-\n\r",
                 ch);
    text_to_char(numbered_lines(field), ch);
    ch.desc->edit_string = &field;
}

// Calls `visit` with the program whose text is open in the editor, if it is one, and with that program's kind.
void with_edited_program(const descriptor& d, auto&& visit)
{
    // A program is recognised by the address of its code field and not by its text, so two
    // programs with equal text are not confused. For a field that is no program's, nothing is
    // visited.
    for (const prog_owner_kind kind : {PROG_MOBILE, PROG_OBJECT, PROG_ROOM})
        for (const prog_code& program : prog_code_list(kind))
            if (&program.code == d.edit_string)
                return visit(program, kind);
}

// Names each mobile, object or room that binds the program, by walking the whole index of that
// kind. It only reports; the relinking happens in end_line_editor. One that binds the program
// twice is named twice.
void report_bindings(const character& ch, const prog_code& program, prog_owner_kind kind)
{
    const auto report = [&](format_for<int> format, const list<prog_entry>& bindings, int owner_vnum) {
        for (const prog_entry& binding : bindings)
            if (binding.vnum == program.vnum)
                format_to_char(ch, format, owner_vnum);
    };

    if (kind == PROG_MOBILE)
        mob_index_hash.for_each([&](const mob_index& mob) { report("Arreglando mob %d.\n\r", mob.mprogs, mob.vnum); });
    else if (kind == PROG_OBJECT)
        obj_index_hash.for_each([&](const obj_index& obj) { report("Fixing object %d.\n\r", obj.oprogs, obj.vnum); });
    else
        room_index_hash.for_each(
            [&](const room_index& room) { report("Fixing room %d.\n\r", room.rprogs, room.vnum); });
}

void finish_text(character& ch)
{
    // The report has to come first, as end_line_editor clears the pointer by which the program is
    // found.
    with_edited_program(*ch.desc,
                        [&](const prog_code& program, prog_owner_kind kind) { report_bindings(ch, program, kind); });
    end_line_editor(*ch.desc);
}

void append_line(character& ch, shared_text& field, std::string_view line)
{
    // With 4600 bytes in the field, a line of 4 is refused. It is dropped and the editor closes as
    // if the end mark had been typed, keeping the text so far.
    if (field.size() + line.size() >= EDITOR_TEXT_LIMIT) {
        text_to_char("String too long, last line skipped.\n\r", ch);
        return finish_text(ch);
    }
    field = format_text("%s%s\n\r", field, line);
}

void store_change(const character& ch, shared_text& field, std::string_view changed, std::string_view answer)
{
    // A text already past the limit may still be changed as long as it does not grow: 5000 bytes
    // can be cut to 4900, but 4500 cannot become 4604. Unlike in append_line, a refusal leaves the
    // editor open.
    if (changed.size() >= EDITOR_TEXT_LIMIT && changed.size() > field.size())
        return text_to_char("String too long, last line skipped.\n\r", ch);
    field = changed;
    text_to_char(answer, ch);
}

void replace_part(const character& ch, shared_text& field, std::string_view old_part, std::string_view new_part)
{
    // An empty part would be found in every text, so it has to be caught before the search.
    if (old_part.empty())
        return text_to_char("usage:  .r \"old string\" \"new string\"\n\r", ch);
    if (field.view().find(old_part) == std::string_view::npos)
        return format_to_char(ch, "'%s' not found.\n\r", old_part);
    store_change(ch, field, replace_substring(field, old_part, new_part),
                 format_text("'%s' replaced with '%s'.\n\r", old_part, new_part));
}

// A line operation that finds no such line gives its text back unchanged.
void change_line(const character& ch, shared_text& field, std::string_view before, std::string_view after,
                 std::string_view answer)
{
    // Callers pass the text as it was before the line operation, so equal texts mean that no line
    // was touched.
    if (after == before)
        return text_to_char("No such line.\n\r", ch);
    store_change(ch, field, after, answer);
}

void run_dot_command(const character& ch, shared_text& field, std::string_view line)
{
    // Each peel takes its argument off the front of the line. From ".li 3 Some words" come ".li"
    // and "3", and the rest is the text to insert; for ".r" the rest still holds the new string.
    const std::string command = peel_argument(line);
    const std::string first = peel_quoted_argument(line);
    const int number = to_number(first);

    if (command == ".c") {
        store_change(ch, field, empty_string, "String cleared.\n\r");
    } else if (command == ".s") {
        text_to_char("String so far:\n\r", ch);
        text_to_char(numbered_lines(field), ch);
    } else if (command == ".r") {
        replace_part(ch, field, first, peel_quoted_argument(line));
    } else if (command == ".f") {
        field = wrap_string(field);
        text_to_char("String formatted.\n\r", ch);
    } else if (command == ".ld") {
        change_line(ch, field, field, delete_line(field, number), "Line deleted\n\r");
    } else if (command == ".li") {
        change_line(ch, field, field, insert_line(field, line, number), "Line inserted.\n\r");
    } else if (command == ".lr") {
        // The result is compared with the text that lacks the line, not with the field. Replacing
        // a line by the very same words would otherwise be answered with "No such line."
        const std::string without = delete_line(field, number);
        change_line(ch, field, without, insert_line(without, line, number), "Line replaced.\n\r");
    } else if (command == ".h") {
        text_to_char(EDITOR_HELP, ch);
    } else {
        text_to_char("SEdit:  Invalid dot command.\n\r", ch);
    }
}

} // namespace

void sedit_start_append(character& ch, shared_text& field)
{
    open_editor(ch, field, "-=======- Entering APPEND Mode -========-\n\r");
}

void sedit_start_edit(character& ch, shared_text& field)
{
    // The old text is gone before the editor opens, so the listing shows the emptied field and the
    // editor offers no way back.
    field = empty_string;
    open_editor(ch, field, "-========- Entering EDIT Mode -=========-\n\r");
}

void sedit(character& ch, std::string_view line)
{
    // Call this only while an editor is open, as the pointer is followed without a test.
    shared_text& field = *ch.desc->edit_string;
    // The first character alone decides: "@home" closes the editor too, and the rest of that line
    // is dropped.
    if (line.starts_with('~') || line.starts_with('@'))
        finish_text(ch);
    else if (line.starts_with('.'))
        run_dot_command(ch, field, replace_tildes(line));
    else
        append_line(ch, field, replace_tildes(line));
}

void end_line_editor(descriptor& d)
{
    if (!d.edit_string)
        return;
    // The program is looked up through edit_string, so this must run before the pointer is nulled.
    // Opening another editor, finishing the text and closing the connection all come through here,
    // so the program is relinked in each case.
    with_edited_program(d, relink_prog_code);
    d.edit_string = nullptr;
}
