/*
 * Rewrites a typed line by the player's prefix and aliases before the interpreter gets it, and
 * lets the player list, set and remove those aliases. The prefix goes on first, so the word looked
 * up as an alias may be the prefix's own. The same rewriting serves command_for_typed_line, which
 * looks up the command without running it or telling the player anything. Aliases lie in two
 * columns of pcdata, where one slot number joins a word to its substitution. The columns are
 * filled from the front without gaps, and the first empty word ends them; whatever changes them
 * must keep that so.
 */
#include "server/aliases.hpp"

#include "core/commands.hpp"
#include "core/core.hpp"

namespace {

constexpr std::size_t PREFIXED_LINE_LIMIT = 256; // not counting the blank between the two
constexpr std::size_t SUBSTITUTED_LINE_LIMIT = 255;
constexpr int NO_SLOT = -1;

// A switched immortal keeps its own aliases; a mobile has none.
pcdata* alias_owner(const character& ch)
{
    return ch.desc ? own_character(*ch.desc)->pcdata : ch.pcdata;
}

// In a full table the search runs to the end, and the count is then the size of the table.
int alias_count(const pcdata& data)
{
    return static_cast<int>(std::ranges::find_if(data.alias, &shared_text::empty) - data.alias.begin());
}

int slot_of(const pcdata& data, std::string_view word)
{
    for (int slot = 0; slot < alias_count(data); ++slot)
        if (same_text(data.alias[slot], word))
            return slot;
    return NO_SLOT;
}

// Without a typist, the line is only being looked at, and nobody is told anything.
void apply_prefix(std::string& line, std::string_view prefix, const character* typist)
{
    // A line that begins with "prefix" is left alone, or a player could not change or clear a
    // prefix that spoils their commands.
    if (prefix.empty() || is_prefix("prefix", line))
        return;
    // With a prefix of 100, a line of 156 still passes and gives 257 characters with the blank;
    // one of 157 goes on without the prefix.
    if (prefix.size() + line.size() > PREFIXED_LINE_LIMIT) {
        if (typist)
            text_to_char("Line to long, prefix not processed.\r\n", *typist);
        return;
    }
    line = format_text("%s %s", prefix, line);
}

void apply_alias(std::string& line, const pcdata& data, const character* typist)
{
    // The first slot tells whether there are aliases, since there are no gaps. Lines that begin
    // with the alias commands' own words pass unchanged, so no alias can shut a player out of
    // them.
    if (data.alias.front().empty() || is_prefix("alias", line) || is_prefix("una", line) || is_prefix("prefix", line))
        return;

    std::string_view rest = line;
    const std::string word = peel_argument(rest);
    const int slot = slot_of(data, word);
    // A blank or a quote mark in front keeps a word from being taken as an alias.
    if (slot == NO_SLOT || !is_prefix(word, line))
        return;

    // The result is not searched for aliases again, so an alias whose substitution begins with its
    // own word does not loop. With "k" standing for "kill", "k rat" becomes "kill rat".
    line = format_text("%s %s", data.alias_sub[slot], rest);
    if (line.size() > SUBSTITUTED_LINE_LIMIT) {
        if (typist)
            text_to_char("Alias substitution too long. Truncated.\r\n", *typist);
        line.resize(SUBSTITUTED_LINE_LIMIT);
    }
}

void list_aliases(const character& ch, const pcdata& data)
{
    if (alias_count(data) == 0)
        return text_to_char("You have no aliases defined.\n\r", ch);

    text_to_char("Your current aliases are:\n\r", ch);
    for (int slot = 0; slot < alias_count(data); ++slot)
        format_to_char(ch, "    %s:  %s\n\r", data.alias[slot], data.alias_sub[slot]);
}

void show_alias(const character& ch, const pcdata& data, std::string_view word)
{
    const int slot = slot_of(data, word);
    if (slot == NO_SLOT)
        return text_to_char("That alias is not defined.\n\r", ch);
    format_to_char(ch, "%s aliases to '%s'.\n\r", data.alias[slot], data.alias_sub[slot]);
}

void define_alias(const character& ch, pcdata& data, std::string_view word, std::string_view substitution)
{
    // Abbreviations such as "del" are refused too. An empty substitution would count as one, but
    // do_alias takes that as a request to show the alias.
    if (is_prefix(substitution, "delete") || is_prefix(substitution, "prefix"))
        return text_to_char("That shall not be done!\n\r", ch);

    // This comes before the limit is checked, so a player with a full table can still change an
    // alias.
    if (const int slot = slot_of(data, word); slot != NO_SLOT) {
        data.alias_sub[slot] = substitution;
        return format_to_char(ch, "%s is now realiased to '%s'.\n\r", word, substitution);
    }

    const int free_slot = alias_count(data);
    if (free_slot == ALIAS_LIMIT)
        return text_to_char("Sorry, you have reached the alias limit.\n\r", ch);
    data.alias[free_slot] = word;
    data.alias_sub[free_slot] = substitution;
    format_to_char(ch, "%s is now aliased to '%s'.\n\r", word, substitution);
}

// Prefix and aliases come from the player's own character, even while the connection plays another
// body.
std::string substituted_line(const descriptor& d, std::string_view line, const character* typist)
{
    const character& own = *own_character(d);
    std::string command{line};
    apply_prefix(command, own.prefix, typist);
    if (own.pcdata)
        apply_alias(command, *own.pcdata, typist);
    return command;
}

bool is_reserved(std::string_view word)
{
    // The player file holds an alias as a bare word.
    const bool needs_quotes = word.starts_with('\'') || word.starts_with('"') || std::ranges::any_of(word, is_space);
    // Any word that begins with "una" is refused because apply_alias would never replace it.
    return needs_quotes || word.starts_with("una") || word == "alias";
}

} // namespace

void substitute_alias(descriptor& d, std::string_view line)
{
    const character& own = *own_character(d);
    // Most lines have neither, and need no copy of their own.
    if (own.prefix.empty() && (!own.pcdata || own.pcdata->alias.front().empty()))
        return interpret_command(*d.ch, line);

    // The typist is the body being played, so that is where the warnings about length go.
    interpret_command(*d.ch, substituted_line(d, line, d.ch));
}

const command_entry* command_for_typed_line(const descriptor& d, std::string_view line)
{
    // The null typist keeps the two length warnings quiet, while the line is still shortened or
    // left without its prefix as it would be when run.
    return d.ch ? command_for_line(*d.ch, substituted_line(d, line, nullptr)) : nullptr;
}

void do_alia(character& ch, std::string_view)
{
    text_to_char("I'm sorry, alias must be entered in full.\n\r", ch);
}

void do_alias(character& ch, std::string_view argument)
{
    pcdata* data = alias_owner(ch);
    if (!data)
        return;

    const std::string without_tildes = replace_tildes(argument);
    std::string_view substitution = without_tildes;
    const std::string word = peel_argument(substitution);

    if (word.empty())
        list_aliases(ch, *data);
    else if (is_reserved(word))
        text_to_char("Sorry, that word is reserved.\n\r", ch);
    else if (substitution.empty())
        show_alias(ch, *data, word);
    else
        define_alias(ch, *data, word, substitution);
}

void do_unalias(character& ch, std::string_view argument)
{
    pcdata* data = alias_owner(ch);
    if (!data)
        return;

    const std::string word = first_word(argument);
    if (word.empty())
        return text_to_char("Unalias what?\n\r", ch);
    const int slot = slot_of(*data, word);
    if (slot == NO_SLOT)
        return text_to_char("No alias of that name to remove.\n\r", ch);

    // Both columns move down by one, so that words keep their substitutions and no gap is left.
    // Removing the first of a, b, c leaves b, c and, once the doubled last slot is cleared, an
    // empty one.
    for (auto* column : {&data->alias, &data->alias_sub}) {
        std::copy(column->begin() + slot + 1, column->end(), column->begin() + slot);
        column->back() = empty_string;
    }
    text_to_char("Alias removed.\n\r", ch);
}
