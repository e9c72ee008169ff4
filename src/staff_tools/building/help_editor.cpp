/*
 * Lets builders edit help entries in memory and reload a single entry from the area files. The
 * editor commands work on the entry the character has open; hedit_make creates one, links it at
 * the head of help_list and opens it. do_reload needs no open entry: it reads a fresh copy from
 * disk, then drops the entries with the same keywords and appends the copy. Both paths share
 * help_list, so a record has to leave it before it is recycled.
 */
#include "staff_tools/building/help_editor.hpp"

#include "core/core.hpp"
#include "core/storage/text_reader.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"

namespace {

// From the working directory, in the order in which they are searched.
constexpr const char* RELOADABLE_FILES[] = {"../area/help.are", "../area/vesk.are"};

// In a file, such keywords mark the end of the helps.
bool ends_help_section(std::string_view keywords)
{
    return keywords.starts_with('$');
}

// Keywords starting with '$' would pass for the end marker when read from a file, and read_entry
// would stop there and miss the entries behind them.
bool are_usable_keywords(std::string_view keywords)
{
    return !keywords.empty() && !ends_help_section(keywords);
}

bool hedit_show(character& ch, std::string_view)
{
    const help_entry& help = edited<help_entry>(ch);
    if (help.deleted)
        text_to_char("\n\nTHIS HELP IS MARKED FOR DELETION!\n\r", ch);
    else
        format_to_char(ch, "Level:       [%d]\n\rKeywords: %s\n\r\n\r%s\n\r", help.level, help.keyword, help.text);
    return false;
}

bool hedit_desc(character& ch, std::string_view argument)
{
    return edit_long_text(ch, argument, edited<help_entry>(ch).text, " Syntax: desc\n\r");
}

bool hedit_keywords(character& ch, std::string_view argument)
{
    if (!are_usable_keywords(argument))
        return refuse(" Syntax: keywords [keywords]\n\r", ch);
    edited<help_entry>(ch).keyword = argument;
    return confirm("Keyword(s) Set.\n\r", ch);
}

bool hedit_level(character& ch, std::string_view argument)
{
    return set_number(ch, argument, edited<help_entry>(ch).level, {"Level set.\n\r", "Syntax:  level [number]\n\r"});
}

// Flips a mark and leaves the entry in help_list; a second call takes the mark back. While it is
// set, hedit_show prints the deletion notice instead of the text.
bool hedit_delete(character& ch, std::string_view)
{
    bool& deleted = edited<help_entry>(ch).deleted;
    deleted = !deleted;
    return confirm(
        deleted ? "YOU HAVE MARKED THIS HELP DELETION!\n\r" : "YOU HAVE UNMARKED THIS HELP FOR DELETION!\n\r", ch);
}

constexpr olc_command_entry commands[] = {
    {"commands", list_olc_commands}, {"desc", hedit_desc}, {"keywords", hedit_keywords},
    {"level", hedit_level},          {"make", hedit_make}, {"show", hedit_show},
    {"delete", hedit_delete},        {"?", show_olc_help},
};

// Nothing when the file is damaged before the entry's end.
std::optional<help_entry> read_entry(const character& ch, text_reader& file, std::string_view keywords)
{
    if (fread_nonblank(file) != '#') {
        format_to_char(ch, "read_entry: # not in %s.\n\r", file.file_name());
        return std::nullopt;
    }
    // The search covers just the section that opens the file; another section name ends it without
    // a message.
    if (!same_text(fread_word(file), "HELPS"))
        return std::nullopt;

    for (help_entry help; !file.at_end();) {
        read_values(file, help.level, help.keyword);
        if (ends_help_section(help.keyword))
            break;
        // Entries that do not match have their text read too, since that moves the reader on to
        // the next level and keywords.
        help.text = fread_string(file);
        if (!file.failed() && same_text(help.keyword, keywords))
            return help;
    }
    return std::nullopt;
}

std::optional<help_entry> stored_entry(const character& ch, std::string_view keywords)
{
    for (const char* path : RELOADABLE_FILES) {
        std::optional<text_reader> file = open_text_file(path);
        if (!file)
            format_to_char(ch, "do_reload: couldn't open %s.\n\r", path);
        else if (std::optional<help_entry> help = read_entry(ch, *file, keywords))
            return help;
    }
    return std::nullopt;
}

void remove_help_entries(std::string_view keywords)
{
    for (help_entry& help : help_list) {
        if (!same_text(help.keyword, keywords))
            continue;
        // Editors and lists let go of the entry before it is recycled, or they would keep pointing
        // at a record that may be reused. The loop goes on after a match, so duplicates are
        // removed too.
        close_editors_on(help);
        help_list.remove(help);
        for (help_area& file : help_area_list)
            file.entries.remove(help);
        recycle_help_entry(help);
    }
}

} // namespace

const olc_command_table help_olc_commands = commands;

bool hedit_make(character& ch, std::string_view argument)
{
    if (!are_usable_keywords(argument))
        return refuse("Syntax: mpedit make [keyword(s)]\n\r", ch);
    help_entry& help = alloc_help_entry();
    help.keyword = argument;
    help_list.push_front(help);
    open_editor(ch, EDIT_HELP, &help);
    return confirm("New Help Entry Created.\n\r", ch);
}

void do_reload(character& ch, std::string_view argument)
{
    const std::string keywords = first_word(argument);
    if (keywords.empty())
        return text_to_char("Usage: reload <help-keyword>\n\r", ch);

    // The files are read before anything is removed, so a missing or damaged entry leaves the help
    // in the game as it was. Keywords that match nothing in the game count as not found, and no
    // file is opened.
    const bool in_game = help_list.find_if([&](const help_entry& help) { return same_text(help.keyword, keywords); });
    const std::optional<help_entry> stored = in_game ? stored_entry(ch, keywords) : std::nullopt;
    if (!stored)
        return format_to_char(ch, "Help entry %s not found.\n\r", keywords);

    remove_help_entries(keywords);
    help_list.push_back(alloc_help_entry() = *stored);
    format_to_char(ch, "entry %s updated.\n\r", stored->keyword);
}
