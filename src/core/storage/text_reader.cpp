/*
 * Holds a whole file in memory and parses numbers, flag words, strings and words from it. The
 * fread functions move one shared position by peek and get, and most skip leading blanks through
 * at_end. A fault that does not end the program moves the position to the end, so loops in callers
 * meet END_OF_FILE and stop by themselves. The reader in use is also reachable through
 * file_being_read, which nested readers save and restore.
 */
#include "core/storage/text_reader.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"

namespace {

// Far beyond any time stamp, and small enough that a further digit or part cannot overflow.
constexpr int64_t LONG_NUMBER_LIMIT = INT64_MAX / 16;

// The end is tested before the cast, since as a char it could pass for a byte of the file.
bool next_is(const text_reader& file, bool (*is_kind)(char))
{
    return file.peek() != text_reader::END_OF_FILE && is_kind(static_cast<char>(file.peek()));
}

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

bool take(text_reader& file, char wanted)
{
    if (file.peek() != wanted)
        return false;
    file.get();
    return true;
}

// Digits beyond the limit are still consumed, so no tail of a long number is left to be read as
// the next value. The limit times 10 plus 9 must fit the type.
int64_t append_digits(text_reader& file, int64_t value, int64_t limit)
{
    while (next_is(file, is_digit))
        value = std::min(value * 10 + (file.get() - '0'), limit);
    return value;
}

shared_text keep_text(std::string_view text)
{
    return shared_text{share_boot_text(text, boot_in_progress)};
}

} // namespace

text_reader::text_reader(std::string name, std::string content)
    : name_(std::move(name)), content_(std::move(content)), outer_(std::exchange(file_being_read, this))
{
}

// A reader that got through the whole file without a fault has found it whole again.
text_reader::~text_reader()
{
    if (!failed_ && at_end())
        note_file_damaged(name_, false);
    // Gives the place back to the enclosing reader, so nested readers have to end in the reverse
    // order of their start.
    file_being_read = outer_;
}

int text_reader::get()
{
    // At the end the position stays where it is, so get may be called again and answers
    // END_OF_FILE each time.
    const int character = peek();
    if (character != END_OF_FILE)
        ++position_;
    if (character == '\n')
        ++line_;
    return character;
}

void text_reader::unget(int character)
{
    // After END_OF_FILE there is nothing to give back, and after a fault the position has to stay
    // at the end.
    if (character == END_OF_FILE || failed_)
        return;
    --position_;
    if (character == '\n')
        --line_;
}

// Skips blanks as a side effect, and callers here use it for that.
bool text_reader::at_end()
{
    while (next_is(*this, is_space))
        get();
    return peek() == END_OF_FILE;
}

void text_reader::report_fault(std::string_view text)
{
    // Only the first fault of a file is logged; later ones follow from it. During boot, or with
    // vital set, it ends the program unless forgiving is set.
    if (failed_)
        return;
    log_bug_text(text);
    note_file_damaged(name_, true);
    if ((boot_in_progress || vital) && !forgiving)
        std::exit(1);
    failed_ = true;
    position_ = content_.size();
}

std::optional<text_reader> open_text_file(const std::string& path)
{
    std::optional<std::string> content = read_file(path);
    if (!content)
        return std::nullopt;
    // Built in place because the constructor stores its own address in file_being_read, which a
    // move would leave pointing at the old object.
    return std::optional<text_reader>{std::in_place, path, std::move(*content)};
}

void expect_nothing_after(text_reader& file, std::string_view end_mark)
{
    if (!file.at_end())
        file.fault("The file goes on after its %s.", end_mark);
}

int fread_nonblank(text_reader& file)
{
    return file.at_end() ? text_reader::END_OF_FILE : file.get();
}

int fread_past_comments(text_reader& file)
{
    int character;
    while ((character = fread_nonblank(file)) == '*')
        fread_skip_line(file);
    return character;
}

// Answers 0 without taking the character if it is not among the letters, so a caller can use the
// result as its loop condition.
char take_letter(text_reader& file, std::string_view letters)
{
    if (file.at_end() || letters.find(static_cast<char>(file.peek())) == letters.npos)
        return 0;
    return static_cast<char>(file.get());
}

int fread_number(text_reader& file)
{
    return saturate(fread_long_number(file));
}

// Adds parts joined by bars: 1|2|4 gives 7 and 5|-2 gives 3. The sum is clamped after each part,
// so adding one more cannot overflow.
int64_t fread_long_number(text_reader& file)
{
    int64_t sum = 0;
    do {
        const bool negative = !file.at_end() && !take(file, '+') && take(file, '-');
        if (!next_is(file, is_digit)) {
            file.fault("Fread_number: bad format.");
            return 0;
        }
        const int64_t part = append_digits(file, 0, LONG_NUMBER_LIMIT);
        sum = std::clamp(sum + (negative ? -part : part), -LONG_NUMBER_LIMIT, LONG_NUMBER_LIMIT);
    } while (take(file, '|'));
    take(file, ' ');
    return sum;
}

// Letters are added, so a repeated one counts twice; a minus sign negates its own part and all that follow it.
flag_bits fread_bits(text_reader& file)
{
    flag_bits sum = 0;
    bool negative = false;
    do {
        if (!file.at_end() && take(file, '-'))
            negative = !negative;
        flag_bits letters = 0;
        while (next_is(file, is_letter))
            letters += flag_letter_value(static_cast<char>(file.get()));
        // A part may be letters or digits: AB gives 1 + 2 = 3 and A|4 gives 5. One with neither
        // counts 0 and is no fault.
        const auto part = static_cast<flag_bits>(append_digits(file, letters, UINT32_MAX));
        sum += negative ? -part : part;
    } while (take(file, '|'));
    take(file, ' ');
    return sum;
}

// A to Z are bits 0 to 25 and a to f bits 26 to 31; any other letter adds nothing.
flag_bits flag_letter_value(char letter)
{
    if (is_upper(letter))
        return 1u << (letter - 'A');
    return is_between(letter, 'a', 'f') ? 1u << (26 + letter - 'a') : 0;
}

shared_text fread_string(text_reader& file)
{
    std::string text;
    for (int c = fread_nonblank(file); c != '~'; c = file.get()) {
        if (c == text_reader::END_OF_FILE) {
            file.fault("Fread_string: EOF");
            return {};
        }
        // Carriage returns in the file are dropped and one is added after each newline, so both
        // styles of line end load as the same text.
        if (c == '\n')
            text += "\n\r";
        else if (c != '\r')
            text += static_cast<char>(c);
    }
    return keep_text(text);
}

shared_text fread_line_string(text_reader& file)
{
    constexpr int END_BYTE = 255;

    std::string text;
    for (int c = fread_nonblank(file); !is_line_end(static_cast<char>(c)); c = file.get()) {
        if (c == text_reader::END_OF_FILE || c == END_BYTE) {
            file.fault("Fread_string_eol  EOF");
            return {};
        }
        text += static_cast<char>(c);
    }
    return keep_text(text);
}

std::string fread_rest_of_line(text_reader& file)
{
    std::string text;
    while (next_is(file, [](char c) { return !is_line_end(c); }))
        text += static_cast<char>(file.get());
    // Takes every line end that follows, so empty lines are passed over as well.
    while (next_is(file, is_line_end))
        file.get();
    return text;
}

void fread_skip_line(text_reader& file)
{
    fread_rest_of_line(file);
}

std::string fread_word(text_reader& file)
{
    if (file.at_end())
        return {};

    const char quote = take(file, '\'') ? '\'' : take(file, '"') ? '"' : '\0';
    std::string word;
    // A closing quote is consumed, while the blank after a plain word is left unread. Quotes allow
    // blanks inside: 'acid blast' is one word. The length is tested before adding, so a word of
    // exactly MAX_WORD_LENGTH is accepted.
    while (file.peek() != text_reader::END_OF_FILE && !(quote ? take(file, quote) : next_is(file, is_space))) {
        if (word.size() == MAX_WORD_LENGTH) {
            file.fault("Fread_word: word too long.");
            return {};
        }
        word += static_cast<char>(file.get());
    }
    return word;
}
