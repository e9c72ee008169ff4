/*
 * Checks what a builder typed for one field of a record, stores it and sends the reply. The
 * setters share one pattern: bad input ends in refuse with the field untouched, good input is
 * stored and ends in confirm, and the bool of either is passed straight on as the answer of the
 * sub-command. Long texts are handed to the line editor instead, so there true means that the
 * editor was opened. The extra descriptions of rooms and objects run through one function that
 * differs only in its texts, and claim_vnum is the gate that a new record passes before it is
 * made.
 */
#include "staff_tools/building/editor_fields.hpp"

#include "core/core.hpp"
#include "core/net/line_editor.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editors.hpp"

namespace {

// Counted without the extension. The refusal in typed_file_name spells the number out, so the two
// have to change together.
constexpr std::size_t MAX_FILE_NAME_LENGTH = 8;

struct extra_desc_texts {
    std::string_view syntax;
    std::string_view not_found;
    bool names_the_action; // without a keyword, only the syntax of the action that was typed is shown
};

constexpr extra_desc_texts ROOM_EXTRA_TEXTS{
    .syntax = "Syntax:  ed add [keyword]\n\r"
              "         ed edit [keyword]\n\r"
              "         ed delete [keyword]\n\r"
              "         ed format [keyword]\n\r",
    .not_found = "REdit:  Extra description keyword not found.\n\r",
    .names_the_action = false,
};

constexpr extra_desc_texts OBJECT_EXTRA_TEXTS{
    .syntax = "Syntax:  ed add [keyword]\n\r"
              "         ed delete [keyword]\n\r"
              "         ed edit [keyword]\n\r"
              "         ed format [keyword]\n\r",
    .not_found = "OEdit:  Extra description keyword not found.\n\r",
    .names_the_action = true,
};

// The action has to be typed in full, as it is compared word for word: "del" gets the syntax. A
// keyword that is already in the list does not stop "add", which puts the new description in
// front.
bool edit_extras(character& ch, std::string_view argument, list<extra_desc>& extras, const extra_desc_texts& texts)
{
    const std::string action = peel_argument(argument);
    const std::string keyword = peel_argument(argument);
    if (action != "add" && action != "edit" && action != "delete" && action != "format")
        return refuse(texts.syntax, ch);
    // For "ed add" without a keyword, the object editor answers with the one line "Syntax:  ed add
    // [keyword]", while the room editor falls through to the next check and shows all four lines.
    if (keyword.empty() && texts.names_the_action)
        return refuse(format_text("Syntax:  ed %s [keyword]\n\r", action), ch);
    if (keyword.empty())
        return refuse(texts.syntax, ch);

    if (action == "add") {
        // The description joins the list before the line editor opens, because the editor works on
        // the stored text itself.
        extras.push_front(alloc_extra_desc());
        extras.first()->keyword = keyword;
        sedit_start_append(ch, extras.first()->description);
        return true;
    }

    extra_desc* extra = extra_descr_lookup(keyword, extras);
    if (!extra)
        return refuse(texts.not_found, ch);
    if (action == "edit") {
        sedit_start_append(ch, extra->description);
        return true;
    }
    if (action == "format") {
        extra->description = wrap_string(extra->description);
        return confirm("Extra description formatted.\n\r", ch);
    }
    // Only "delete" is left here, since the check at the top let four actions through and the
    // other three have returned.
    delete_extra_desc(extras, *extra);
    return confirm("Extra description deleted.\n\r", ch);
}

} // namespace

bool refuse(std::string_view text, const character& ch)
{
    text_to_char(text, ch);
    return false;
}

bool confirm(std::string_view text, const character& ch)
{
    text_to_char(text, ch);
    return true;
}

// 40000 becomes 32767 and -40000 becomes -32768, while anything between the limits is kept.
int to_narrow_number(std::string_view text)
{
    return std::clamp<int>(to_number(text), INT16_MIN, INT16_MAX);
}

int narrow_number_or(std::string_view word, int fallback)
{
    return is_integer_text(word) ? to_narrow_number(word) : fallback;
}

// An empty argument counts as a syntax error, so a text cannot be cleared this way.
bool set_text(const character& ch, std::string_view argument, shared_text& field, const field_replies& replies)
{
    if (argument.empty())
        return refuse(replies.syntax, ch);
    field = argument;
    return confirm(replies.done, ch);
}

// With the default narrow width, 70000 is stored as 32767 and the builder gets the usual reply,
// without a word about the limit.
bool set_number(const character& ch, std::string_view argument, int& field, const field_replies& replies,
                number_width width)
{
    if (!is_integer_text(argument))
        return refuse(replies.syntax, ch);
    field = width == number_width::narrow ? to_narrow_number(argument) : to_number(argument);
    return confirm(replies.done, ch);
}

bool set_value(const character& ch, std::string_view argument, int& field, const flag_table& names,
               const field_replies& replies)
{
    // Kept in a local until it is known to be valid, so that FLAG_NOT_FOUND never reaches the
    // field.
    const int value = flag_names_to_bits(names, argument);
    if (value == FLAG_NOT_FOUND)
        return refuse(replies.syntax, ch);
    field = value;
    return confirm(replies.done, ch);
}

bool edit_long_text(character& ch, std::string_view argument, shared_text& field, std::string_view syntax)
{
    if (!argument.empty())
        return refuse(syntax, ch);
    sedit_start_append(ch, field);
    return true;
}

// "Haven" with the extension ".are" gives "haven.are". Allowing just letters and digits keeps dots
// and path separators out of the name. Whether the name is still free is not asked here.
std::string typed_file_name(const character& ch, std::string_view argument, std::string_view extension)
{
    // Has to be tested by itself, because the test for letters and digits holds for an empty word,
    // and the result would be a bare extension.
    if (argument.empty())
        text_to_char("Syntax:  filename [$file]\n\r", ch);
    else if (argument.size() > MAX_FILE_NAME_LENGTH)
        text_to_char("No more than eight characters allowed.\n\r", ch);
    else if (!std::ranges::all_of(argument, [](char c) { return is_letter(c) || is_digit(c); }))
        text_to_char("Only letters and numbers are valid.\n\r", ch);
    else
        return lower_case(argument).append(extension);
    return {};
}

bool edit_extra_descs(character& ch, std::string_view argument, room_index& room)
{
    return edit_extras(ch, argument, room.extra_descs, ROOM_EXTRA_TEXTS);
}

bool edit_extra_descs(character& ch, std::string_view argument, obj_index& prototype)
{
    return edit_extras(ch, argument, prototype.extra_descs, OBJECT_EXTRA_TEXTS);
}

// Editors are closed first, while the description still exists, as a line editor may be open on
// its text.
void delete_extra_desc(list<extra_desc>& extras, extra_desc& extra)
{
    close_editors_on(extra);
    extras.remove(extra);
    recycle_extra_desc(extra);
}

area* claim_vnum(const character& ch, int vnum, bool exists, const creation_refusals& refusals)
{
    // An area file may state a range that is wider than any vnum.
    area* region = is_between(vnum, 1, MAX_VNUM) ? area_of_vnum(vnum) : nullptr;
    // A missing area is tested first, so that region is not followed when it is null. The reply is
    // chosen in the same order: a builder without rights is told so even if the vnum is in use.
    if (!region || !may_build(ch, *region) || exists) {
        text_to_char(!region ? refusals.no_area : !may_build(ch, *region) ? refusals.no_rights : refusals.exists, ch);
        return nullptr;
    }
    // Comes after all refusals, so that a failed attempt marks and ties nothing.
    note_vnum_taken(*region, vnum);
    return region;
}
