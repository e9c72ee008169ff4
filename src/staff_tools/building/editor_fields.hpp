#pragma once

#include "core/world/flag_tables.hpp"
#include "core/world/records.hpp"

// What the sub-commands of all editors are made of. Each that answers a bool answers as a sub-command does: true after
// it stored something and sent `done`, false after it sent `syntax` or another refusal.

// Both send the text; they answer false and true.
bool refuse(std::string_view text, const character& ch);
bool confirm(std::string_view text, const character& ch);

// Most numbers of a record are kept within 16 bits, so that no rule is ever fed an absurd one.
enum class number_width { narrow, wide };

// Like to_number, but it stops at the limits of 16 bits.
int to_narrow_number(std::string_view text);
// The same for a word that is a number, and the fallback for any other.
int narrow_number_or(std::string_view word, int fallback);

// Counted from 0; null when the list has no such element.
template <class Record>
Record* element_at(const list<Record>& records, int64_t index)
{
    return records.find_if([&](const Record&) { return index-- == 0; });
}

struct field_replies {
    std::string_view done;
    std::string_view syntax;
};

bool set_text(const character& ch, std::string_view argument, shared_text& field, const field_replies& replies);
bool set_number(const character& ch, std::string_view argument, int& field, const field_replies& replies,
                number_width width = number_width::narrow);
// By a name of a value table.
bool set_value(const character& ch, std::string_view argument, int& field, const flag_table& names,
               const field_replies& replies);

template <class... Enums>
bool toggle_flags(const character& ch, std::string_view argument, flags<Enums...>& word, const flag_table& names,
                  const field_replies& replies)
{
    const int bits = flag_names_to_bits(names, argument);
    if (bits == FLAG_NOT_FOUND)
        return refuse(replies.syntax, ch);
    word.toggle(flags<Enums...>::from_bits(static_cast<flag_bits>(bits)));
    return confirm(replies.done, ch);
}

// Opens the line editor on the field. There must be no argument.
bool edit_long_text(character& ch, std::string_view argument, shared_text& field, std::string_view syntax);

// The typed name with the extension added; empty, with the builder told why, unless it is a short plain word.
std::string typed_file_name(const character& ch, std::string_view argument, std::string_view extension);

// The whole "ed" sub-command.
bool edit_extra_descs(character& ch, std::string_view argument, room_index& room);
bool edit_extra_descs(character& ch, std::string_view argument, obj_index& prototype);
void delete_extra_desc(list<extra_desc>& extras, extra_desc& extra);

struct creation_refusals {
    std::string_view no_area;
    std::string_view no_rights;
    std::string_view exists;
};

// The area that a new record of that vnum joins, already marked changed; null, with the builder told why, for none.
area* claim_vnum(const character& ch, int vnum, bool exists, const creation_refusals& refusals);
