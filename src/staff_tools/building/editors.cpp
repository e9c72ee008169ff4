/*
 * Takes each line typed while an editor is open and settles whether it is a sub-command, an
 * ordinary command or the end of the session. The state is two fields of the connection: `editor`
 * holds the mode and `olc_edit` the record, and the mode alone tells which type the record has.
 * dispatch_editor finds the mode's row, asks for the builder's rights again, runs the handler and
 * marks the area or guild if the handler reports a change. Deleting a record goes through the same
 * two fields, to find the sessions that would be left pointing at it.
 */
#include "staff_tools/building/editors.hpp"

#include "core/core.hpp"
#include "core/net/line_editor.hpp"
#include "staff_tools/building/area_editor.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/guild_editor.hpp"
#include "staff_tools/building/help_editor.hpp"
#include "staff_tools/building/mobile_editor.hpp"
#include "staff_tools/building/object_editor.hpp"
#include "staff_tools/building/program_editors.hpp"
#include "staff_tools/building/room_editor.hpp"

#include <optional>

namespace {

constexpr int TOP_SECURITY = 9;
constexpr int KEYWORDS_PER_LINE = 5;

// The table is held by reference because a constexpr row can bind to an object defined in another
// source file, but could not copy its value at compile time.
struct editor_kind {
    edit_mode mode;
    std::string_view name; // in the prompt
    const olc_command_table& commands;
    std::string_view refusal;
};

// A mode without a row counts as no editor at all: open_kind answers null and dispatch_editor
// leaves the line to its caller.
constexpr editor_kind editor_kinds[] = {
    {EDIT_AREA, "AEdit", area_olc_commands, "AEdit:  Insufficient security to modify area.\n\r"},
    {EDIT_ROOM, "REdit", room_olc_commands, "REdit:  Insufficient security to modify room.\n\r"},
    {EDIT_OBJECT, "OEdit", object_olc_commands, "OEdit: Insufficient security to modify area.\n\r"},
    {EDIT_MOBILE, "MEdit", mobile_olc_commands, "MEdit: Insufficient security to modify area.\n\r"},
    {EDIT_MPCODE, "MPEdit", mpcode_olc_commands, "MPEdit: Insufficient security to modify code.\n\r"},
    {EDIT_HELP, "HEdit", help_olc_commands, HELP_EDITOR_REFUSAL},
    {EDIT_GUILD, " ", guild_olc_commands, "Insuffecient security to modify guild data"},
    {EDIT_OPCODE, "OPEdit", opcode_olc_commands, "OPEdit: Insufficient security to modify code.\n\r"},
    {EDIT_RPCODE, "RPEdit", rpcode_olc_commands, "RPEdit: Insufficient security to modify code.\n\r"},
};

// Null when no editor is open.
const editor_kind* open_kind(const character& ch)
{
    for (const editor_kind& kind : editor_kinds)
        if (ch.desc && ch.desc->editor == kind.mode)
            return &kind;
    return nullptr;
}

// What is being edited, as far as it is part of an area.
struct edited_place {
    // The two areas can differ only for programs; for the other records one area fills both roles.
    int vnum = 0;
    area* home = nullptr;     // whose file holds it
    area* governor = nullptr; // whose builders may change it
};

// Serves rooms and prototypes. A null record gives a place without a governor, which makes
// may_go_on close the editor.
edited_place place_of(const auto* record)
{
    return record ? edited_place{record->vnum, record->area, record->area} : edited_place{};
}

edited_place place_of(area* region)
{
    return region ? edited_place{region->vnum, region, region} : edited_place{};
}

// Rights follow the area whose vnums include the program, while the changed mark goes to the area
// that the program itself points to.
edited_place place_of(const prog_code* program)
{
    return program ? edited_place{program->vnum, program->area, area_of_vnum(program->vnum)} : edited_place{};
}

// Nothing for helps and guilds.
std::optional<edited_place> place_being_edited(const character& ch)
{
    // The casts below are unchecked, so `editor` and `olc_edit` must change together. A mode
    // paired with another type's record would be read as the wrong type.
    void* record = ch.desc ? ch.desc->olc_edit : nullptr;
    switch (ch.desc ? ch.desc->editor : EDIT_NONE) {
    case EDIT_AREA:
        return place_of(static_cast<area*>(record));
    case EDIT_ROOM:
        // The stored pointer is passed over here: after the builder walks, rights and marks
        // concern the room now stood in.
        return place_of(ch.in_room);
    case EDIT_OBJECT:
        return place_of(static_cast<const obj_index*>(record));
    case EDIT_MOBILE:
        return place_of(static_cast<const mob_index*>(record));
    case EDIT_MPCODE:
    case EDIT_OPCODE:
    case EDIT_RPCODE:
        return place_of(static_cast<const prog_code*>(record));
    // No value means that rights are tested in another way; a value with a null governor means
    // that the editor must close.
    default:
        return std::nullopt;
    }
}

// Rights can be lost at any time, so every line asks again. A record outside all areas is given up without a word.
bool may_go_on(const character& ch, const editor_kind& kind)
{
    const std::optional<edited_place> place = place_being_edited(ch);
    if (place && !place->governor)
        return false;

    const bool allowed = place                    ? may_build(ch, *place->governor)
                         : kind.mode == EDIT_HELP ? has_top_security(ch)
                                                  : ch.level >= GUILD_EDITOR_LEVEL;
    if (!allowed)
        text_to_char(kind.refusal, ch);
    return allowed;
}

// The sub-command may have closed the editor, or put a new record into it.
void mark_edited(const character& ch)
{
    // The place is looked up afresh instead of being handed on from the rights test. If the
    // handler closed the editor, the mode is EDIT_NONE and neither branch applies.
    if (const std::optional<edited_place> place = place_being_edited(ch); place && place->home)
        mark_changed(*place->home);
    else if (ch.desc && ch.desc->editor == EDIT_GUILD)
        edited<guild>(ch).flags.set(GUILD_MODIFIED);
}

void interpret_in_editor(character& ch, const editor_kind& kind, std::string_view line)
{
    // Only the copy is peeled. A word that is not in the table needs the whole line, so that "say
    // hello" reaches interpret_command complete and not as "hello".
    std::string_view rest = line;
    const std::string word = peel_argument(rest);
    // When rights are gone the line is dropped and the editor closes. "done" is compared before
    // the table is searched, so it cannot be abbreviated.
    if (!may_go_on(ch, kind) || word == "done")
        return leave_editor(ch);
    if (kind.mode == EDIT_AREA && aedit_toggle_flag(ch, word))
        return;

    const int row = row_by_name(kind.commands, word.empty() ? "show" : word);
    if (row < 0)
        return interpret_command(ch, line);
    if (kind.commands[row].handler(ch, rest))
        mark_edited(ch);
}

// Whether the field is one of the texts that go when the record does.

bool holds_text(const extra_desc& extra, const shared_text* field)
{
    // Addresses are compared, not contents, so an equal text in another record does not match. A
    // null field matches nothing.
    return field == &extra.description;
}

bool holds_text(const list<extra_desc>& extras, const shared_text* field)
{
    return extras.find_if([&](const extra_desc& extra) { return holds_text(extra, field); });
}

bool holds_text(const room_exit& exit, const shared_text* field)
{
    return field == &exit.description;
}

bool holds_text(const room_index& room, const shared_text* field)
{
    // A room takes its extra descriptions and exits along, so their texts count as its own.
    // Directions without an exit are null and skipped.
    return field == &room.description || holds_text(room.extra_descs, field) ||
           std::ranges::any_of(room.exits, [&](const room_exit* exit) { return exit && holds_text(*exit, field); });
}

bool holds_text(const obj_index& prototype, const shared_text* field)
{
    return holds_text(prototype.extra_descs, field);
}

bool holds_text(const mob_index& prototype, const shared_text* field)
{
    return field == &prototype.description;
}

bool holds_text(const help_entry& help, const shared_text* field)
{
    return field == &help.text;
}

// Must run while the record is intact and, for a room, while its builders still stand in it, since
// their editor is matched through in_room. For exits and extra descriptions the text is what
// matters, as editor_kinds has no mode for either.
void close_editors(const auto& record)
{
    for (descriptor& d : descriptor_list) {
        if (!d.ch)
            continue;
        // The room editor follows its builder, who may have walked on since it was opened.
        if (d.editor == EDIT_ROOM)
            d.olc_edit = d.ch->in_room;

        // Both answers are taken before anything is closed, because leave_editor clears olc_edit
        // and the message below still needs them.
        const bool on_record = d.olc_edit == &record;
        const bool on_text = holds_text(record, d.edit_string);
        if (on_text)
            end_line_editor(d);
        if (on_record)
            leave_editor(*d.ch);
        if (on_record || on_text)
            text_to_char("That record has been deleted.\n\r", *d.ch);
    }
}

} // namespace

bool dispatch_editor(descriptor& d)
{
    const editor_kind* kind = open_kind(*d.ch);
    if (kind)
        interpret_in_editor(*d.ch, *kind, replace_tildes(d.command_line));
    // True also when the line went on to interpret_command or closed the editor: either way it has
    // been dealt with. The pointer stays good because it points into the constant table.
    return kind != nullptr;
}

std::string editor_name(const character& ch)
{
    const editor_kind* kind = open_kind(ch);
    return std::string{kind ? kind->name : " "};
}

std::string editor_vnum(const character& ch)
{
    const std::optional<edited_place> place = place_being_edited(ch);
    return place ? std::to_string(place->vnum) : " ";
}

bool can_use_editors(const character& ch)
{
    return is_player(ch) && ch.desc;
}

bool may_build(const character& ch, const area& region)
{
    if (is_npc(ch) || (ch.desc && ch.desc->original))
        return false;
    const auto is_listed = [&](std::string_view name) { return find_builder(region.builders, name) != name.npos; };
    // One of the three is enough. The word "All" in the builders opens the area to whoever passed
    // the test above; pcdata is read only after mobiles were turned away there.
    return ch.pcdata->security >= region.security || is_listed(ch.name) || is_listed("All");
}

bool has_top_security(const character& ch)
{
    return is_player(ch) && ch.pcdata->security >= TOP_SECURITY;
}

std::size_t find_builder(std::string_view builders, std::string_view name)
{
    // A hit inside a longer word is passed over and the search resumes one character on. For "Ann"
    // in "Annabel Ann", the hit at 0 is followed by the letter 'a', so the next at 8 is tried; it
    // follows a space and ends the text, and 8 is returned.
    for (std::size_t at = 0; (at = builders.find(name, at)) != builders.npos; ++at) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !is_letter(builders[at - 1])) && (end == builders.size() || !is_letter(builders[end])))
            return at;
    }
    return builders.npos;
}

void open_editor(character& ch, edit_mode mode, void* record)
{
    // Needs a connection, which callers make sure of with can_use_editors. A session already open
    // is simply replaced.
    ch.desc->editor = mode;
    ch.desc->olc_edit = record;
}

void leave_editor(character& ch)
{
    open_editor(ch, EDIT_NONE, nullptr);
}

void close_editors_on(const room_index& room)
{
    close_editors(room);
}

void close_editors_on(const obj_index& prototype)
{
    close_editors(prototype);
}

void close_editors_on(const mob_index& prototype)
{
    close_editors(prototype);
}

void close_editors_on(const room_exit& exit)
{
    close_editors(exit);
}

void close_editors_on(const extra_desc& extra)
{
    close_editors(extra);
}

void close_editors_on(const help_entry& help)
{
    close_editors(help);
}

bool list_olc_commands(character& ch, std::string_view)
{
    // The guild editor prints nothing here. The answer is false because a listing changes no
    // record.
    if (const editor_kind* kind = open_kind(ch); kind && kind->mode != EDIT_GUILD)
        print_keyword_columns(ch, kind->commands);
    return false;
}

void print_keyword_columns(const character& ch, olc_command_table table)
{
    std::vector<std::string> cells;
    // Names are padded or cut to 15 characters, so the five cells of a line add up to 75.
    for (const olc_command_entry& command : table)
        cells.push_back(format_text("%-15.15s", command.name));
    text_to_char(in_columns(cells, KEYWORDS_PER_LINE), ch);
}
