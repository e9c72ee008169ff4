/*
 * Replaces the texts of a character or an object from one typed line. do_string cuts off kind,
 * name and field, takes the rest of the line as the text, and hands it to the function for that
 * kind. That function either stores it or answers a complaint, which do_string sends to the actor.
 */
#include "staff_tools/admin/set_texts.hpp"

#include "core/core.hpp"
#include "gameplay/information/settings.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// Shared by all three functions, since an unknown field is answered with it as the complaint.
constexpr std::string_view SYNTAX = "Syntax:\n\r"
                                    "  string char <name> <field> <string>\n\r"
                                    "    fields: name short long desc title spec\n\r"
                                    "  string obj  <name> <field> <string>\n\r"
                                    "    fields: name short long extended\n\r";

// These two answer the complaint, if there is one.

std::string_view string_character(character& victim, std::string_view field, std::string_view text)
{
    victim.home_area = nullptr;
    // Fields may be shortened and the first match wins, so the order counts: "s" is short, and
    // spec needs at least "sp".
    if (is_prefix(field, "name")) {
        if (is_player(victim))
            return "Not on PC's.\n\r";
        victim.name = text;
    } else if (is_prefix(field, "description")) {
        victim.description = text;
    } else if (is_prefix(field, "short")) {
        victim.short_descr = text;
    } else if (is_prefix(field, "long")) {
        // The long description is stored with its line end, unlike the short one.
        victim.long_descr = format_text("%s\n\r", text);
    } else if (is_prefix(field, "title")) {
        if (is_npc(victim))
            return "Not on NPC's.\n\r";
        set_title(victim, text);
    } else if (is_prefix(field, "spec")) {
        if (is_player(victim))
            return "Not on PC's.\n\r";
        victim.spec_fun = special_by_name(text);
        if (!victim.spec_fun)
            return "No such spec fun.\n\r";
    } else {
        return SYNTAX;
    }
    // An empty view means success; do_string passes it on to text_to_char all the same.
    return {};
}

std::string_view string_object(object& obj, std::string_view field, std::string_view text)
{
    if (is_prefix(field, "name")) {
        obj.name = text;
    } else if (is_prefix(field, "short")) {
        obj.short_descr = text;
    } else if (is_prefix(field, "long")) {
        // The object's "long" goes into description and gets no line end added.
        obj.description = text;
    } else if (is_prefix(field, "ed") || is_prefix(field, "extended")) {
        // "ed" needs its own test, as it does not begin "extended".
        extra_desc& extra = alloc_extra_desc();
        // Peeled first, because the description is what remains: "blade It is sharp" gives the
        // keyword "blade" and the text "It is sharp" with a line end. The new entry goes in front
        // of the older ones, which stay.
        extra.keyword = peel_argument(text);
        extra.description = format_text("%s\n\r", text);
        obj.extra_descs.push_front(extra);
    } else {
        return SYNTAX;
    }
    return {};
}

} // namespace

void do_string(character& ch, std::string_view argument)
{
    // Owns the characters that text views, so it must outlive every use of text below.
    const std::string line = replace_tildes(argument);
    std::string_view text = line;
    const std::string kind = peel_argument(text);
    const std::string name = peel_argument(text);
    const std::string field = peel_argument(text);
    // After three peels text is the whole rest of the line, spaces included, and may not be empty;
    // a text cannot be blanked this way.
    if (kind.empty() || name.empty() || field.empty() || text.empty())
        return text_to_char(SYNTAX, ch);

    if (is_prefix(kind, "character") || is_prefix(kind, "mobile")) {
        if (character* victim = find_victim(ch, name))
            text_to_char(string_character(*victim, field, text), ch);
    } else if (is_prefix(kind, "object")) {
        if (object* obj = find_target_object(ch, name, "Nothing like that in heaven or earth.\n\r"))
            text_to_char(string_object(*obj, field, text), ch);
    } else {
        text_to_char(SYNTAX, ch);
    }
}
