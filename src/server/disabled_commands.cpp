/*
 * Keeps the list of commands that staff have switched off and mirrors it in a file, so that it
 * outlasts the process. do_disable works as a toggle: a listed row is enabled, an unlisted one
 * disabled, and either change rewrites the whole file at once. The interpreter asks
 * command_is_disabled before it runs a handler. Entries point into the command table, so the file
 * holds keywords, which read_disabled_list looks up again.
 */
#include "server/disabled_commands.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/text_reader.hpp"
#include "server/command_table.hpp"

#include <deque>

namespace {

constexpr std::string_view END_MARK = "END";

struct disabled_command {
    const command_entry* command;
    std::string disabled_by;
    // Taken from whoever disabled it: an entry made at trust 58 refuses 57 and yields to 58.
    int level; // the trust that it takes to enable it again
};

// Newest first.
std::deque<disabled_command> disabled_list;

// Wants the whole keyword, since an abbreviation could switch off the wrong command, and ignores
// trust, which disable checks itself.
const command_entry* command_by_keyword(std::string_view keyword)
{
    const auto row = std::ranges::find_if(command_table,
                                          [&](const command_entry& each) { return same_text(each.keyword, keyword); });
    return row == command_table.end() ? nullptr : &*row;
}

// Quotes a keyword that holds a blank or an apostrophe, so that fread_word takes it back as one
// word: ' is written as "'".
std::string as_one_word(std::string_view keyword)
{
    return keyword.find_first_of(" '") == keyword.npos ? std::string{keyword} : format_text("\"%s\"", keyword);
}

void write_disabled_list()
{
    // No file stands for an empty list, and read_disabled_list takes a missing one the same way.
    if (disabled_list.empty()) {
        remove_file(DISABLED_FILE);
        return;
    }

    std::string content;
    for (const disabled_command& entry : disabled_list)
        append_format(content, "%s %d %s\n", as_one_word(entry.command->keyword), entry.level, entry.disabled_by);
    append_format(content, "%s\n", END_MARK);
    if (!replace_file(DISABLED_FILE, content))
        log_bug("Could not open %s for writing", DISABLED_FILE.full());
}

void list_disabled(const character& ch)
{
    if (disabled_list.empty())
        return text_to_char("There are no commands disabled.\n\r", ch);

    text_to_char(
        "{RDisabled commands:\n\r{GCommand      {MLevel   {YDisabled by\n\r{D======================================={x\n\r",
        ch);
    for (const disabled_command& entry : disabled_list)
        format_to_char(ch, "{W%-12s {B%5d   {W%-12s\n\r", entry.command->keyword, entry.level, entry.disabled_by);
}

void enable(const character& ch, std::deque<disabled_command>::iterator entry)
{
    if (effective_trust(ch) < entry->level)
        return text_to_char("This command was disabled by a higher power.\n\r", ch);

    disabled_list.erase(entry);
    write_disabled_list();
    text_to_char("{WCommand {Genabled{x.\n\r", ch);
}

void disable(const character& ch, const command_entry& command)
{
    // A disabled command is refused before its handler runs, so nobody could enable anything
    // again.
    if (command.handler == do_disable)
        return text_to_char("You cannot disable the disable command.\n\r", ch);
    if (command.level > effective_trust(ch))
        return text_to_char("You dot have access to that command; you cannot disable it.\n\r", ch);

    disabled_list.push_front({&command, ch.name.str(), effective_trust(ch)});
    text_to_char("{WCommand {Rdisabled{x.\n\r", ch);
    write_disabled_list();
}

} // namespace

bool command_is_disabled(const command_entry& command)
{
    // Compares handlers, not rows, so a synonym of a listed keyword is refused too.
    return std::ranges::any_of(
        disabled_list, [&](const disabled_command& entry) { return entry.command->handler == command.handler; });
}

void read_disabled_list()
{
    disabled_list.clear();
    std::optional<text_reader> file = open_text_file(DISABLED_FILE);
    if (!file)
        return;

    file->vital = true;
    for (;;) {
        const std::string keyword = fread_word(*file);
        if (same_text(keyword, END_MARK))
            return expect_nothing_after(*file, END_MARK);
        const int level = fread_number(*file);
        const std::string disabled_by = fread_word(*file);
        // Tested after the last of the three reads, so a file cut off anywhere within an entry
        // ends here instead of looping on.
        if (disabled_by.empty())
            return file->fault("Load_disabled: the file ends without its %s.", END_MARK);

        // The level and name are already read, so skipping an unknown keyword leaves the reader at
        // the next entry.
        if (const command_entry* command = command_by_keyword(keyword))
            disabled_list.push_front({command, disabled_by, level});
        else
            log_bug("Skipping uknown command in %s file.", DISABLED_FILE.full());
    }
}

void do_disable(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return text_to_char("RETURN first.\n\r", ch);
    if (argument.empty())
        return list_disabled(ch);

    const command_entry* command = command_by_keyword(argument);
    if (!command)
        return text_to_char("No such command.\n\r", ch);

    // Looks for this very row: a synonym that shares the handler gets an entry of its own, and the
    // handler stays disabled until both are gone.
    const auto entry = std::ranges::find(disabled_list, command, &disabled_command::command);
    if (entry != disabled_list.end())
        enable(ch, entry);
    else
        disable(ch, *command);
}
