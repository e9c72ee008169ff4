#pragma once

#include "core/base/words.hpp"
#include "core/storage/files.hpp"
#include "core/storage/text_reader.hpp"
#include "core/world/records.hpp"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <unordered_map>

// The records of a player's files are lines of a key and its values, closed by "End".

// Builds such a file. No text that it is given can end a value early: tildes become dashes.
class record_writer {
public:
    template <class... Args>
    void line(format_for<Args...> format, const Args&... args)
    {
        // Nearly every text is free of tildes, and is then written as it is, without a copy.
        if ((has_tilde(args) || ...))
            append_format(text_, format, without_tildes(args)...);
        else
            append_format(text_, format, args...);
    }

    template <class... Args>
    void line_if(bool wanted, format_for<Args...> format, const Args&... args)
    {
        if (wanted)
            line(format, args...);
    }

    // These leave out a number that is 0, an empty text and a word without bits.
    void optional(format_for<int> format, int number) { line_if(number != 0, format, number); }
    void optional(format_for<std::string_view> format, std::string_view text) { line_if(!text.empty(), format, text); }

    template <class... Enums>
    void optional(format_for<std::string_view> format, flags<Enums...> word)
    {
        line_if(!word.empty(), format, encode_flag_letters(word));
    }

    void numbers(std::string_view key, const auto& values)
    {
        text_ += key;
        for (const int value : values)
            line(" %d", value);
        text_ += '\n';
    }

    // Those whose skill has no name are left out, unless there is a skill to stand in for it.
    void affects(const list<affect>& affects, int stand_in_sn = -1);
    // Only those that `kept` takes.
    void affects(const list<affect>& affects, const std::function<bool(const affect&)>& kept);

    const std::string& text() const { return text_; }

private:
    void affect_line(const affect& aff, int stand_in_sn);

    template <class T>
    static bool has_tilde(const T& value)
    {
        if constexpr (format_kind_of<T>() == format_kind::text)
            return std::string_view{value}.find('~') != std::string_view::npos;
        else
            return false;
    }

    template <class T>
    static auto without_tildes(const T& value)
    {
        if constexpr (format_kind_of<T>() == format_kind::text)
            return replace_tildes(value);
        else
            return value;
    }

    std::string text_;
};

// Steps through the lines of one record, passing over comments.
class record_reader {
public:
    using key_names = std::initializer_list<std::string_view>;

    explicit record_reader(text_reader& source) : file(source) {}

    // False at "End". The end of the file comes before it only in a file that was cut short, which is a fault.
    bool next();

    // A record is read by offering each line to every key in turn, so most names differ from the line's in length or
    // first letter, and are told apart here before any call.
    bool is(key_names names) const
    {
        return std::ranges::any_of(names, [&](std::string_view name) {
            return name.size() == key_.size() && (name.empty() || to_lower(name[0]) == to_lower(key_[0])) &&
                   same_text(key_, name);
        });
    }

    // When the line's key is one of the names, reads a value into each field and answers true.
    bool read(key_names names, auto&... fields)
    {
        if (!is(names))
            return false;
        read_values(file, fields...);
        return true;
    }

    // The same for an affect, which joins the head of the list and is applied to nobody.
    bool read_affect(list<affect>& affects, std::string_view unknown_skill_bug);

    void skip_unknown(std::string_view bug);

    text_reader& file;

private:
    std::string key_;
};

// The row of a constant table (the skills, the talents) that a name in a file gives, each name looked up once: a
// player's files name some hundred of them, and each lookup walks its table. Only names that were found are kept, and
// no more than a few thousand.
class remembered_rows {
public:
    explicit remembered_rows(int (*lookup)(std::string_view name)) : lookup_(lookup) {}
    int operator()(const std::string& name);

private:
    int (*lookup_)(std::string_view name);
    std::unordered_map<std::string, int> rows_;
};

// Flag words that are stored as numbers are stored with a sign.
constexpr int signed_bits(flag_bits bits)
{
    return static_cast<int>(bits);
}
