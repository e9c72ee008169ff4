/*
 * Carries out the commands of the note boards. Each board's command hands its board number to
 * board_command, which picks an action by the first word, checks trust and passes on the rest of
 * the argument. Reading, listing and removing share the numbering of notes_to, which is built
 * afresh for each command and each reader. Writing works on the one draft that a character holds
 * in pnote: setting a subject or recipients starts it, edit fills in its text, and a successful
 * post hands it to the board.
 */
#include "gameplay/talk/notes.hpp"

#include "core/core.hpp"
#include "core/net/line_editor.hpp"
#include "gameplay/talk/note_spools.hpp"

#include <vector>

namespace {

constexpr int TRUST_TO_DELETE = 109;
constexpr int TRUST_TO_HEAR_OF_PENALTIES = 103;

// A reader's notes go by their place among these, from 0.
std::vector<note*> notes_to(const character& ch, int type)
{
    // These point at the board's own notes, not at copies, because note_remove and save_spool tell
    // notes apart by identity.
    std::vector<note*> visible;
    for (note& item : spool_of(type).notes)
        if (is_note_to(ch, item))
            visible.push_back(&item);
    return visible;
}

void show_note(character& ch, const note& item, int64_t number)
{
    format_to_char(
        ch,
        "{D[{M%3d{D] {G%s: {W%s\n\r{W%s\n\r{GTo: {W%s{x\n\r{D============================================================================={x\n\r",
        number, item.sender, item.subject, item.date, item.recipients);
    paged_text_to_char(item.text, ch);
    mark_note_read(ch, item);
}

void read_note(character& ch, std::string_view argument, int type)
{
    const std::vector<note*> visible = notes_to(ch, type);
    // An empty argument is a prefix as well, so the bare command shows the oldest unread note.
    if (is_prefix(argument, "next")) {
        const auto unread = std::ranges::find_if(visible, [&](const note* item) { return !note_is_hidden(ch, *item); });
        if (unread == visible.end())
            return format_to_char(ch, "You have no unread %s.\n\r", spool_of(type).name);
        // The distance from the start is the note's number in the list: an unread note in third
        // place is shown as 2.
        return show_note(ch, **unread, unread - visible.begin());
    }

    if (!same_text(argument, "all") && !is_integer_text(argument))
        return text_to_char("Read which number?\n\r", ch);
    const int number = to_number(argument); // "all" starts at 0
    if (!has_row(visible, number))
        return format_to_char(ch, "There aren't that many %s.\n\r", spool_of(type).name);
    show_note(ch, *visible[number], number);
}

void list_notes(character& ch, std::string_view, int type)
{
    const std::vector<note*> visible = notes_to(ch, type);
    if (visible.empty())
        return text_to_char(spool_of(type).nothing_to_list, ch);
    // Notes already read are counted too, so that the numbers match those that read and remove
    // accept.
    for (int number = 0; const note* item : visible)
        format_to_char(ch, "{D[{M%3d%s{D] {G%s: {W%s{x\n\r", number++, note_is_hidden(ch, *item) ? " " : "N",
                       item->sender, item->subject);
}

void remove_numbered(character& ch, std::string_view argument, int type, bool for_everybody)
{
    if (!is_integer_text(argument))
        return text_to_char(for_everybody ? "Note delete which number?\n\r" : "Note remove which number?\n\r", ch);

    // Numbers shift after a removal: once note 2 is gone from this reader's view, the former 3
    // answers to 2.
    const std::vector<note*> visible = notes_to(ch, type);
    const int number = to_number(argument);
    if (!has_row(visible, number))
        return format_to_char(ch, "There aren't that many %s.", spool_of(type).name);
    if (!note_remove(ch, *visible[number], for_everybody))
        return text_to_char("Could not open the file!\n\r", ch);
    text_to_char("Ok.\n\r", ch);
}

void remove_note(character& ch, std::string_view argument, int type)
{
    remove_numbered(ch, argument, type, false);
}

void delete_note(character& ch, std::string_view argument, int type)
{
    remove_numbered(ch, argument, type, true);
}

void catch_up(character& ch, std::string_view, int type)
{
    // A note is hidden when its stamp is not later than this mark, so everything posted up to now
    // counts as read.
    ch.pcdata->*spool_of(type).last_read = time_now;
}

void note_attach(character& ch, int type)
{
    // A draft in progress is kept whatever its board, which is why fill_in_draft compares the type
    // after calling this.
    if (ch.pnote)
        return;
    ch.pnote = &alloc_note();
    ch.pnote->type = type;
    ch.pnote->sender = ch.name;
}

void edit_draft(character& ch, std::string_view, int)
{
    // Edit does not start a draft itself; the subject or to action has to come first.
    if (!ch.pnote)
        return text_to_char("Set the subject and to list first please (help note for assistance)", ch);
    if (ch.desc)
        sedit_start_append(ch, ch.pnote->text);
}

// The field is a template argument, so that each instance is a plain function that fits the run
// pointer of BOARD_ACTIONS.
template <shared_text note::*Field>
void fill_in_draft(character& ch, std::string_view argument, int type)
{
    note_attach(ch, type);
    if (ch.pnote->type != type)
        return text_to_char("You already have a different note in progress.\n\r", ch);
    ch.pnote->*Field = argument;
    text_to_char("Ok.\n\r", ch);
}

void clear_draft(character& ch, std::string_view, int)
{
    // The pointer is cleared before the note is recycled, so the character never holds a recycled
    // note. Without a draft this does nothing but answer.
    if (note* draft = std::exchange(ch.pnote, nullptr))
        recycle_note(*draft);
    text_to_char("Ok.\n\r", ch);
}

// Null, with the reason told, unless the character is writing for this board.
note* draft_for(const character& ch, int type)
{
    // One draft serves all boards, so a draft for another board is refused here rather than shown
    // or posted on the wrong one.
    if (ch.pnote && ch.pnote->type == type)
        return ch.pnote;
    text_to_char(ch.pnote ? "You aren't working on that kind of note.\n\r" : "You have no note in progress.\n\r", ch);
    return nullptr;
}

void show_draft(character& ch, std::string_view, int type)
{
    if (const note* draft = draft_for(ch, type)) {
        format_to_char(ch, "%s: %s\n\rTo: %s\n\r", draft->sender, draft->subject, draft->recipients);
        text_to_char(draft->text, ch);
    }
}

void post_draft(character& ch, std::string_view, int type)
{
    note* draft = draft_for(ch, type);
    if (!draft)
        return;
    if (draft->recipients.empty())
        return text_to_char("You need to provide a recipient (name, all, or immortal).\n\r", ch);
    if (draft->subject.empty())
        return text_to_char("You need to provide a subject.\n\r", ch);

    // A writer can be forced to post in the middle of editing.
    for (descriptor& d : descriptor_list)
        if (d.edit_string == &draft->text)
            end_line_editor(d);

    // A note that could not be written stays the writer's, to be posted again.
    draft->date = calendar_text(time_now);
    // The stamp is taken at posting and not when the draft was begun. A reader who caught up while
    // it was being written therefore still finds it unread.
    draft->date_stamp = time_now;
    if (!append_note(*draft))
        return text_to_char("Could not open the file!\n\r", ch);
    // The board's list has the note now, so the pointer is dropped without recycling it.
    ch.pnote = nullptr;
    text_to_char("You have posted your current note. Thank you.\n\r", ch);
}

// A reader's action needs no trust, a writer's needs the board's writer_trust, and a moderator's
// needs TRUST_TO_DELETE on every board.
enum class board_access { reader, writer, moderator };

struct board_action {
    std::string_view name;
    void (*run)(character& ch, std::string_view argument, int type);
    board_access access;
};

// An abbreviation picks the first that it fits, and no word at all reads.
constexpr board_action BOARD_ACTIONS[] = {
    {"read", read_note, board_access::reader},
    {"list", list_notes, board_access::reader},
    {"remove", remove_note, board_access::reader},
    {"delete", delete_note, board_access::moderator},
    {"catchup", catch_up, board_access::reader},
    {"edit", edit_draft, board_access::writer},
    {"subject", fill_in_draft<&note::subject>, board_access::writer},
    {"to", fill_in_draft<&note::recipients>, board_access::writer},
    {"clear", clear_draft, board_access::writer},
    {"show", show_draft, board_access::writer},
    {"post", post_draft, board_access::writer},
    {"send", post_draft, board_access::writer},
};

void board_command(character& ch, std::string_view argument, int type)
{
    if (is_npc(ch))
        return;

    const std::string word = peel_argument(argument);
    const int trust = effective_trust(ch);
    // Table order settles abbreviations: "re" gives read before remove, "c" gives catchup before
    // clear, and "s" gives subject before show and send. A moderator's row is passed over for
    // those below the trust, so at trust 108 "delete 3" fits no row at all.
    const auto action = std::ranges::find_if(BOARD_ACTIONS, [&](const board_action& row) {
        return is_prefix(word, row.name) && (row.access != board_access::moderator || trust >= TRUST_TO_DELETE);
    });
    if (action == std::end(BOARD_ACTIONS))
        return text_to_char("You can't do that.\n\r", ch);
    // Unlike a moderator's action, this one is matched first and then refused with its reason.
    // Trust 102 can read the news board, which asks for 103, but cannot write for it.
    if (action->access == board_access::writer && trust < spool_of(type).writer_trust)
        return format_to_char(ch, "You aren't high enough level to write %s.", spool_of(type).name);
    // Strings in the board files end with a tilde, so a typed one would cut the record short when
    // it is loaded again.
    action->run(ch, replace_tildes(argument), type);
}

} // namespace

void do_note(character& ch, std::string_view argument)
{
    board_command(ch, argument, NOTE_SPOOL_NOTE);
}

void do_idea(character& ch, std::string_view argument)
{
    board_command(ch, argument, NOTE_SPOOL_IDEA);
}

void do_penalty(character& ch, std::string_view argument)
{
    board_command(ch, argument, NOTE_SPOOL_PENALTY);
}

void do_news(character& ch, std::string_view argument)
{
    board_command(ch, argument, NOTE_SPOOL_NEWS);
}

void do_changes(character& ch, std::string_view argument)
{
    board_command(ch, argument, NOTE_SPOOL_CHANGES);
}

void do_unread(character& ch, std::string_view)
{
    if (is_npc(ch))
        return;

    const auto unread = [&](int type) { return count_unread(ch, spool_of(type)); };
    const auto verb = [](int count) { return count == 1 ? "is" : "are"; };
    const auto plural = [](int count) { return count == 1 ? "" : "s"; };

    std::string lines;
    // A count of zero is false and adds no line. One gives "There is 1 new news article waiting."
    // and three give "There are 3 new news articles waiting."
    if (const int count = unread(NOTE_SPOOL_NEWS))
        append_format(lines, "There %s %d new news article%s waiting.\n\r", verb(count), count, plural(count));
    if (const int count = unread(NOTE_SPOOL_CHANGES))
        append_format(lines, "There %s %d change%s waiting to be read.\n\r", verb(count), count, plural(count));
    if (const int count = unread(NOTE_SPOOL_NOTE))
        append_format(lines, "You have %d new note%s waiting.\n\r", count, plural(count));
    if (const int count = unread(NOTE_SPOOL_IDEA))
        append_format(lines, "You have %d unread idea%s to peruse.\n\r", count, plural(count));
    // Below this trust, unread penalties go unmentioned, and with nothing else unread the answer
    // is that there are no unread notes.
    if (const int count = unread(NOTE_SPOOL_PENALTY); count > 0 && effective_trust(ch) >= TRUST_TO_HEAR_OF_PENALTIES)
        append_format(lines, "%d %s been added.\n\r", count, count == 1 ? "penalty has" : "penalties have");
    text_to_char(lines.empty() ? "You have no unread notes.\n\r" : lines, ch);
}
