#include "server/interpreter.hpp"

#include "core/base/prefetch.hpp"
#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "server/command_table.hpp"
#include "server/disabled_commands.hpp"
#include "server/socials.hpp"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr int KEYWORDS_PER_LINE = 6;

// While a forced or ordered line runs, the least building security of those behind it.
int givers_security = INT_MAX;

// By position, up to fighting.
constexpr std::array<std::string_view, POSITION_STANDING> POSITION_REFUSALS{
    "Lie still; you are DEAD.\n\r",
    "You are hurt far too bad for that.\n\r",
    "You are hurt far too bad for that.\n\r",
    "You are too stunned to do that.\n\r",
    "In your dreams, or what?\n\r",
    "Nah... You feel too relaxed...\n\r",
    "Better stand up first.\n\r",
    "No way!  You are still fighting!\n\r",
};

// A punctuation mark is a word by itself: "'hello". The line must not be empty or start with a blank.
std::string peel_command_word(std::string_view& line)
{
    const char first = line.front();
    if (is_letter(first) || is_digit(first))
        return peel_argument(line);
    line = skip_spaces(line.substr(1));
    return {first};
}

// A row of the index holds its keyword's letters itself. A word is compared with the rows of its first letter as they
// lie side by side, without a read of the table's rows or of the texts that they point at, and without a library call
// for each row: a word is seldom more than a few letters long.
struct keyword_row {
    std::array<char, KEYWORD_MOST> letters{};
    std::uint8_t size = 0;
    int level = 0;
    const command_entry* command = nullptr;

    bool fits(std::string_view word, bool whole_word_only) const
    {
        if (whole_word_only ? size != word.size() : size < word.size())
            return false;
        for (std::size_t at = 0; at < word.size(); ++at)
            if (letters[at] != word[at])
                return false;
        return true;
    }
};

// The rows of each first letter, in the order of the table, so that a word is compared only with rows that it can fit.
using rows_by_letter = std::array<std::vector<keyword_row>, UCHAR_MAX + 1>;

const rows_by_letter& command_rows_by_letter()
{
    static const rows_by_letter index = [] {
        rows_by_letter rows;
        for (const command_entry& command : command_table) {
            keyword_row& row = rows[static_cast<unsigned char>(command.keyword.front())].emplace_back();
            command.keyword.copy(row.letters.data(), command.keyword.size());
            row.size = static_cast<std::uint8_t>(command.keyword.size());
            row.level = command.level;
            row.command = &command;
        }
        return rows;
    }();
    return index;
}

const keyword_row* first_row_fitting(std::string_view word, int trust)
{
    // As abbreviations these two would never get past "mobdeaths" and "editslay".
    const bool whole_word_only = word == "mob" || word == "edit";

    for (const keyword_row& row : command_rows_by_letter()[static_cast<unsigned char>(word.front())])
        if (row.level <= trust && row.fits(word, whole_word_only))
            return &row;
    return nullptr;
}

// Players type the same few words over and over, and the row that one of them picks may lie far down the rows of its
// letter ("say" is the twentieth of the s's). So each short word keeps the first row that it fits whatever the trust:
// that row is the answer for every trust from its level up, and below that the rows are searched as before. A word
// that fits no row at all keeps that answer too, for every trust. The words are kept by their letters, packed into
// one number, in a small table where a word takes the place of the one before it with the same hash.
class found_rows {
public:
    static constexpr std::size_t MOST_LETTERS = sizeof(std::uint64_t);

    const command_entry* find(std::string_view word, int trust)
    {
        if (word.size() > MOST_LETTERS)
            return command_of(first_row_fitting(word, trust));

        std::uint64_t letters = 0;
        std::memcpy(&letters, word.data(), word.size());
        found& kept = kept_[(letters * HASH_FACTOR) >> (64 - SLOT_BITS)];
        if (kept.letters != letters || kept.size != word.size()) {
            kept.letters = letters;
            kept.size = static_cast<std::uint8_t>(word.size());
            kept.row = first_row_fitting(word, INT_MAX);
        }
        if (!kept.row || kept.row->level <= trust)
            return command_of(kept.row);
        return command_of(first_row_fitting(word, trust));
    }

private:
    static constexpr int SLOT_BITS = 6;
    static constexpr std::uint64_t HASH_FACTOR = 0x9e3779b97f4a7c15;

    struct found {
        std::uint64_t letters = 0;
        std::uint8_t size = 0; // 0 while the slot keeps no word
        const keyword_row* row = nullptr;
    };

    static const command_entry* command_of(const keyword_row* row) { return row ? row->command : nullptr; }

    std::array<found, std::size_t{1} << SLOT_BITS> kept_{};
};

found_rows rows_found;

const command_entry* find_command(std::string_view word, int trust)
{
    return rows_found.find(word, trust);
}

// An alias would have its owner run the script's line later on, by typing something harmless.
bool is_barred_to_scripts(const command_entry& command)
{
    return command.level >= LEVEL_IMMORTAL || command.keyword == "delete" || command.keyword == "alias";
}

void log_command(character& ch, std::string_view line)
{
    const std::string entry = format_text("Log %s: %s", ch.name, line);
    wiznet_broadcast(act_format("%s", entry), &ch, nullptr, WIZNET_SECURE, {}, effective_trust(ch));
    log_line(entry);
    append_plain_line(COMMAND_LOG_FILE, entry);
}

void show_to_watchers(character& ch, std::string_view line, command_log mode)
{
    if (mode == COMMAND_LOG_ALWAYS || log_all_on || (is_player(ch) && ch.act.has(PLR_LOG)))
        log_command(ch, line);
    if (ch.desc && ch.desc->snooper)
        queue_to_descriptor(*ch.desc->snooper, format_text("%% %s\n\r", line));
}

void run_handler(character& ch, const command_entry& command, std::string_view argument, std::string_view shown_line)
{
    // Taken beforehand and kept: the command may run others, and may be the end of its character.
    last_command.begin(ch, shown_line);
    command.handler(ch, argument);
    last_command.end();
    tail_hook();
}

void list_commands(const character& ch, bool for_staff)
{
    const int trust = effective_trust(ch);
    std::vector<std::string> keywords;
    for (const command_entry& row : command_table)
        if (row.show && row.level <= trust && (row.level >= LEVEL_HERO) == for_staff)
            keywords.push_back(format_text("%-12s", row.keyword));
    text_to_char(in_columns(keywords, KEYWORDS_PER_LINE), ch);
}

} // namespace

void command_note::kept_text::keep(std::string_view text)
{
    if (is_boot_text(text)) {
        lasting_ = text;
        copy_.clear();
    } else {
        lasting_ = {};
        copy_ = text;
    }
}

void command_note::take(const character& ch, std::string_view shown_line)
{
    const room_index* room = ch.in_room;
    taken_ = true;
    finished_ = false;
    vnum_ = vnum_of(ch);
    name_.keep(display_name(ch));
    room_vnum_ = room ? room->vnum : 0;
    room_name_.keep(room ? room->name.view() : "(not in a room)");
    line_ = shown_line;
}

std::string command_note::text() const
{
    if (!taken_)
        return {};
    return format_text("%s[%5d] %s in [%5d] %s: %s", finished_ ? "(Finished) " : "", vnum_, name_.view(), room_vnum_,
                       room_name_.view(), line_);
}

void command_notes::begin(const character& ch, std::string_view shown_line)
{
    if (under_way_.size() == depth_)
        under_way_.emplace_back();
    under_way_[depth_].take(ch, shown_line);
    latest_ = depth_++;
}

void command_notes::end()
{
    latest_ = --depth_;
    under_way_[latest_].finish();
}

std::ostream& operator<<(std::ostream& out, const command_notes& notes)
{
    return out << notes.text();
}

const command_entry* command_for_line(const character& ch, std::string_view line)
{
    line = skip_spaces(line);
    return line.empty() ? nullptr : find_command(peel_command_word(line), effective_trust(ch));
}

void refuse_for_position(const character& ch)
{
    text_to_char(row_of(POSITION_REFUSALS, ch.position), ch);
}

void interpret_command(character& ch, std::string_view line)
{
    // The crash note reads the name and the room's, which have seldom been read since the character's last command:
    // they are asked for now, to arrive while the command is being found.
    prefetch_text(display_name(ch));
    if (ch.in_room)
        prefetch_fields(ch.in_room->name);

    // A copy, because the command may change or release the text that it came from.
    const std::string own_line{skip_spaces(line)};
    if (own_line.empty())
        return;

    ch.affected_by.clear(AFF_HIDE);
    if (is_player(ch) && ch.act.has(PLR_FREEZE))
        return text_to_char("You're totally frozen!\n\r", ch);

    std::string_view argument = own_line;
    const std::string word = peel_command_word(argument);
    const command_entry* command = find_command(word, effective_trust(ch));
    if (command && script_depth > 0 && is_barred_to_scripts(*command))
        return log_bug("Interpret: a script may not make %s run '%s'.", ch.name, command->keyword);

    const command_log log_mode = command ? command->log : COMMAND_LOG_DEFAULT;
    const std::string_view shown_line = log_mode == COMMAND_LOG_NEVER ? empty_string : own_line;
    show_to_watchers(ch, shown_line, log_mode);

    if (!command) {
        if (!run_social(ch, word, argument))
            text_to_char("Huh?\n\r", ch);
    } else if (command_is_disabled(*command)) {
        text_to_char("{WThis command has been temporarily {Rdisabled{W.{x\n\r", ch);
    } else if (ch.position < command->position) {
        refuse_for_position(ch);
        // Typed lines wait behind a speedwalk, so a runner who is attacked or put to sleep could do nothing about it.
        if (ch.desc)
            clear_speedwalk(*ch.desc);
    } else {
        run_handler(ch, *command, argument, shown_line);
    }
}

void invoke_command(character& ch, command_handler handler, std::string_view argument)
{
    handler(ch, std::string{argument});
}

void interpret_for(const character& giver, character& ch, std::string_view line)
{
    const int outer = std::exchange(givers_security, is_player(giver) ? grantable_security(giver) : 0);
    interpret_command(ch, line);
    givers_security = outer;
}

int grantable_security(const character& player)
{
    return std::min(player.pcdata->security, givers_security);
}

void do_commands(character& ch, std::string_view)
{
    list_commands(ch, false);
}

void do_wizhelp(character& ch, std::string_view)
{
    list_commands(ch, true);
}
