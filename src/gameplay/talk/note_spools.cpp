/*
 * Holds the notes of five boards in memory and mirrors each board in a text file. Loading expects
 * the keys in the order in which note_records writes them. Posting appends one record, while
 * removal and a shortened recipient list rewrite the file from memory. Memory changes after the
 * file does, or is put back when the write fails. Read marks are one timestamp per player and
 * board, so a note counts as unread by comparing stamps.
 */
#include "gameplay/talk/note_spools.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/text_reader.hpp"

namespace {

constexpr int64_t SECONDS_PER_DAY = 24 * 60 * 60;

// By note_spool.
spool spools[] = {
    {"notes", NOTE_FILE, &pcdata::last_note, "There are no notes for you.\n\r", 0, 14 * SECONDS_PER_DAY},
    {"ideas", IDEA_FILE, &pcdata::last_idea, "There are no ideas for you.\n\r", 0, 28 * SECONDS_PER_DAY},
    {"penalties", PENALTY_FILE, &pcdata::last_penalty, "There are no penalties for you.\n\r"},
    {"news", NEWS_FILE, &pcdata::last_news, "There is no news for you.\n\r", 103},
    {"changes", CHANGES_FILE, &pcdata::last_changes, "There are no changes for you.\n\r", 109},
};

// The keys are checked in sequence rather than looked up, so a record with its keys in another
// order is a fault.
void read_record(text_reader& file, std::string_view key, auto& field)
{
    if (same_text(fread_word(file), key))
        read_value(file, field);
    else
        file.fault("Load_notes: bad key word.");
}

note& read_note(text_reader& file, int type)
{
    note& item = alloc_note();
    item.type = type;
    read_record(file, "sender", item.sender);
    read_record(file, "date", item.date);
    read_record(file, "stamp", item.date_stamp);
    read_record(file, "to", item.recipients);
    read_record(file, "subject", item.subject);
    read_record(file, "text", item.text);
    return item;
}

void load_notes(int type)
{
    spool& board = spool_of(type);
    std::optional<text_reader> file = open_text_file(board.file);
    // A missing file is just an empty board. One that exists but will not open is flagged, which
    // makes save_spool refuse to overwrite it.
    board.file_unreadable = !file && file_exists(board.file);
    if (board.file_unreadable)
        log_bug("Load_notes: cannot read %s.", board.file.full());

    if (file)
        file->vital = true;
    while (file && !file->at_end()) {
        note& item = read_note(*file, type);
        // On the first board the limit is 14 * 86400 = 1209600 seconds, and a note of exactly that
        // age still stays. An expired note is dropped from memory here and leaves the file at the
        // next full rewrite.
        if (board.max_age != 0 && item.date_stamp < time_now - board.max_age)
            recycle_note(item);
        else
            board.notes.push_back(item);
    }
}

std::string note_records(const note& item)
{
    return format_text("Sender  %s\nDate    %s\nStamp   %ld\nTo      %s\nSubject %s\nText\n%s\n",
                       tilde_ended(item.sender), tilde_ended(item.date), item.date_stamp, tilde_ended(item.recipients),
                       tilde_ended(item.subject), tilde_ended(item.text));
}

// Without the note that is left out, if any.
bool save_spool(const spool& board, const note* left_out = nullptr)
{
    if (board.file_unreadable) {
        log_bug("Save_spool: %s was not read, and stays as it is.", board.file.full());
        return false;
    }

    std::string content;
    for (const note& item : board.notes)
        if (&item != left_out)
            content += note_records(item);
    return replace_file(board.file, content);
}

// The other names stay as they were typed, with the quotes that hold a guild's name together.
std::string recipients_without(std::string_view name, std::string_view recipients)
{
    std::string others;
    while (!recipients.empty()) {
        // The typed form of a word is what peel_argument took off the front. Without "Bob", the
        // list "Ann 'Red Hand' Bob" becomes "Ann 'Red Hand'".
        const std::string_view from_here = recipients;
        if (same_text(peel_argument(recipients), name))
            continue;
        if (!others.empty())
            others += ' ';
        others += trim_string(from_here.substr(0, from_here.size() - recipients.size()));
    }
    return others;
}

} // namespace

spool& spool_of(int type)
{
    return row_of(spools, type);
}

void load_note_files()
{
    for (int type = 0; type < std::ssize(spools); ++type)
        load_notes(type);
}

bool append_note(note& item)
{
    spool& board = spool_of(item.type);
    if (!append_to_file(board.file, note_records(item)))
        return false;
    board.notes.push_back(item);
    return true;
}

bool note_remove(const character& ch, note& item, bool for_everybody)
{
    spool& board = spool_of(item.type);
    const std::string others = recipients_without(ch.name, item.recipients);
    if (!for_everybody && !same_text(ch.name, item.sender) && !others.empty()) {
        // A reader reached through "all" or a guild is not listed by name, so there is nothing to
        // write.
        if (item.recipients == others)
            return true;
        // save_spool writes what memory holds, so the shorter list goes in first and this copy
        // restores it on failure.
        const std::string before = item.recipients.str();
        item.recipients = others;
        if (save_spool(board))
            return true;
        item.recipients = before;
        return false;
    }

    if (!board.notes.contains(item)) {
        log_bug("Note_remove: pnote not found.");
        return true;
    }
    // The file is written without the note while memory still has it, so a failed write needs no
    // undoing. Afterwards the note is recycled, and the caller must not use it again.
    if (!save_spool(board, &item))
        return false;
    board.notes.remove(item);
    recycle_note(item);
    return true;
}

bool is_note_to(const character& ch, const note& item)
{
    const auto names = [&](std::string_view word) { return name_match_exact(word, item.recipients); };
    return same_text(ch.name, item.sender) || names("all") || (is_immortal(ch) && names("immortal")) ||
           (is_in_guild(ch) && names(get_guild(ch.clan).name)) || names(ch.name);
}

bool note_is_hidden(const character& ch, const note& item)
{
    // The is_npc test comes first because it guards the use of pcdata.
    return is_npc(ch) || item.date_stamp <= ch.pcdata->*spool_of(item.type).last_read ||
           same_text(ch.name, item.sender) || !is_note_to(ch, item);
}

int count_unread(const character& ch, const spool& board)
{
    return board.notes.count_if([&](const note& item) { return !note_is_hidden(ch, item); });
}

void mark_note_read(character& ch, const note& item)
{
    if (is_npc(ch))
        return;
    int64_t& last_read = ch.pcdata->*spool_of(item.type).last_read;
    // Reading an older note must not move the mark back: with a mark of 500, a note stamped 300
    // leaves 500.
    last_read = std::max(last_read, item.date_stamp);
}
