#pragma once

#include "core/base/flags.hpp"
#include "core/base/log.hpp"
#include "core/base/shared_text.hpp"
#include "core/base/words.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads every data file. While one lives, bug lines name its file and line.
//
// A format fault is logged. During boot, or in a `vital` file, it ends the process, unless the reader is `forgiving`.
// Otherwise the reader has `failed`: from then on it is at its end and every read gives nothing, so a loader only has
// to stop at the end and to look at `failed` once, before it uses what it read.
class text_reader final : public log_context {
public:
    static constexpr int END_OF_FILE = -1;

    text_reader(std::string name, std::string content);
    ~text_reader();
    text_reader(const text_reader&) = delete;
    text_reader& operator=(const text_reader&) = delete;

    std::string_view file_name() const override { return name_; }
    int line_number() const override { return line_; }

    int peek() const
    {
        return position_ < content_.size() ? static_cast<unsigned char>(content_[position_]) : END_OF_FILE;
    }
    int get();
    // What is left to read.
    std::string_view rest() const { return std::string_view{content_}.substr(position_); }
    // Puts back the character that `get` or fread_nonblank just gave.
    void unget(int character);

    // Skips blank space, and tells whether that was all that was left.
    bool at_end();
    bool failed() const { return failed_; }

    template <class... Args>
    void fault(format_for<Args...> format, const Args&... args)
    {
        report_fault(format_text(format, args...));
    }

    bool forgiving = false;
    // For the files that the boot reads after the areas: a fault ends the process as one in an area file does.
    bool vital = false;

private:
    void report_fault(std::string_view text);

    std::string name_;
    std::string content_;
    std::size_t position_ = 0;
    int line_ = 1;
    bool failed_ = false;
    const log_context* outer_;
};

// Empty when the file cannot be read, which is not reported.
std::optional<text_reader> open_text_file(const std::string& path);

// For the reader that has just passed a file's end mark: anything but blank space after it is a fault, since it would
// be lost at the next save.
void expect_nothing_after(text_reader& file, std::string_view end_mark);

int fread_nonblank(text_reader& file);
// The same, passing over lines that begin with "*".
int fread_past_comments(text_reader& file);
// Takes the next character that is not blank when it is one of these; otherwise it stays, and the answer is 0.
char take_letter(text_reader& file, std::string_view letters);
// Parts joined by "|" are added. Numbers that are too large stop at the limit.
int fread_number(text_reader& file);
std::int64_t fread_long_number(text_reader& file);
// Flag letters or a number.
flag_bits fread_bits(text_reader& file);
flag_bits flag_letter_value(char letter);
// Up to a tilde, with every line ended "\n\r".
shared_text fread_string(text_reader& file);
// Up to the end of the line.
shared_text fread_line_string(text_reader& file);
// Both pass over the line ends that follow, too.
std::string fread_rest_of_line(text_reader& file);
void fread_skip_line(text_reader& file);
// Plain or quoted; empty at the end of the file. A longer word is a fault.
constexpr std::size_t MAX_WORD_LENGTH = 255;
std::string fread_word(text_reader& file);

template <class... Enums>
void fread_flags(text_reader& file, flags<Enums...>& word)
{
    word = flags<Enums...>::from_bits(fread_bits(file));
}

// For keys and section names: the first row whose whole `name` is the word, case ignored; null for none.
auto entry_named(auto& table, std::string_view word) -> decltype(std::data(table))
{
    for (auto& row : table)
        if (same_text(row.name, word))
            return &row;
    return nullptr;
}

// A field, in the form that its type has in files.

inline void read_value(text_reader& file, int& number)
{
    number = fread_number(file);
}

inline void read_value(text_reader& file, std::int64_t& number)
{
    number = fread_long_number(file);
}

inline void read_value(text_reader& file, shared_text& text)
{
    text = fread_string(file);
}

template <class... Enums>
void read_value(text_reader& file, flags<Enums...>& word)
{
    fread_flags(file, word);
}

template <std::size_t Size>
void read_value(text_reader& file, std::array<int, Size>& numbers)
{
    for (int& number : numbers)
        read_value(file, number);
}

// Fields that follow each other in the file.
void read_values(text_reader& file, auto&... fields)
{
    (read_value(file, fields), ...);
}
