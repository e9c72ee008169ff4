#pragma once

#include "core/world/records.hpp"

// A colour code is this mark and the character after it.
constexpr char COLOUR_MARK = '{';

// Never true of a mobile, in whose act word the bit means something else.
bool wants_colour(const character& ch);

// What a terminal is sent for one code.
std::string_view translate_colour(char code);

// Appends the text with each code translated or, without colour, left out.
void expand_colour(std::string& out, std::string_view text, bool colour);

// Expands a text that arrives in pieces exactly as expand_colour would expand it whole: a mark that ends one piece
// takes the first character of the next as its code. The expansion gathers in a buffer of its own, so that a short
// piece or a code costs no call into the string; `finish` hands it over.
class colour_expander final : public format_sink {
public:
    colour_expander(std::string& out, bool colour) : out_(out), colour_(colour) {}
    colour_expander(const colour_expander&) = delete;
    colour_expander& operator=(const colour_expander&) = delete;

    void append(std::string_view piece) override;
    // Reads the format's own text once, for its marks and its conversions together.
    std::string_view append_up_to_conversion(std::string_view format) override;
    // Where the text ends: a mark that nothing followed resets the colour.
    void finish();

private:
    // Searches the piece for each mark, as a long one seldom has many.
    void append_long(const char* at, const char* end);
    // Within the buffer's room: a short piece is read a word at a time, with no call into the library.
    void append_short(const char* at, const char* end);
    void put(const char* bytes, std::size_t count);
    void put_code(char code);
    // Where the buffer is known to have room for any sequence past `used`; answers where the bytes then end.
    std::size_t put_code_in_room(std::size_t used, char code);
    // Kept out of line: the draw is rare, and inlined it would weigh down every loop that puts a code.
    [[gnu::noinline]] std::size_t put_random_code(std::size_t used);
    void spill();

    static constexpr std::size_t BUFFER_SIZE = 1024;

    std::string& out_;
    bool colour_;
    bool mark_pending_ = false;
    std::size_t used_ = 0;
    char buffer_[BUFFER_SIZE];
};

// Where the text starts to show: past the codes at its front that print nothing.
std::size_t past_leading_colour(std::string_view text);
