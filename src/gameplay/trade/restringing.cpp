/*
 * Lets a player replace the texts of a carried object for quest points. The request lasts between
 * commands in the player's pcdata, as the chosen object and three queued texts. The first command
 * picks the object, later ones queue texts, and accepting copies them to the object and takes the
 * price. The FIELDS table ties each typed field name to its queued text and to the object's text,
 * and the helpers loop over it.
 */
#include "gameplay/trade/restringing.hpp"

#include "core/core.hpp"

namespace {

// The success message in confirm_request spells the amount out, so a new price must be changed
// there too.
constexpr int RESTRING_PRICE = 100; // quest points

// An empty text counts as not queued: an object without a name could never be handled again.
struct restring_field {
    std::string_view name;
    // Pointers to members, so that one loop can read the text from any player and write it to any
    // object.
    shared_text pcdata::*queued;
    shared_text object::*replaced;
    format_for<std::string_view> shown;
    format_for<std::string_view> confirmation;
};

// A row added here becomes part of the completeness test, the display, the clearing and the final
// copy at once.
constexpr restring_field FIELDS[] = {
    {"name", &pcdata::restring_name, &object::name, "{WName:{x %s\n\r", "{WName queued as{x %s\n\r"},
    {"short", &pcdata::restring_short, &object::short_descr, "{WShort:{x %s\n\r",
     "{WShort description queued as{x %s\n\r"},
    {"long", &pcdata::restring_long, &object::description, "{WLong:{x %s\n\r", "{WLong description queued as{x %s\n\r"},
};

auto texts_queued(const pcdata& request)
{
    return std::ranges::count_if(FIELDS, [&](const restring_field& field) { return !(request.*field.queued).empty(); });
}

bool is_complete(const pcdata& request)
{
    return texts_queued(request) == std::ssize(FIELDS);
}

// The reference to a destroyed object is null, but the texts meant for it remain.
bool has_lost_its_object(const character& ch)
{
    // The outermost container is asked for its carrier, so an object inside a carried bag still
    // counts as held.
    object* obj = ch.pcdata->restring_obj;
    return obj ? outermost_container(*obj).carrier != &ch : texts_queued(*ch.pcdata) > 0;
}

void show_request(const character& ch)
{
    for (const restring_field& field : FIELDS)
        format_to_char(ch, field.shown, ch.pcdata->*field.queued);
}

void open_request(character& ch, std::string_view name)
{
    if (name.empty())
        return text_to_char("Syntax:\n\r"
                            "  restring <object>\n\r"
                            "  restring <field> <string>\n\r"
                            "    fields: name short long\n\r"
                            "  restring accept\n\r",
                            ch);

    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        return text_to_char("Nothing like that in heaven or earth.\n\r", ch);
    ch.pcdata->restring_obj = obj;
    format_to_char(ch, "{WNow restringing %s\n\r", obj->short_descr);
}

// Object and texts must be cleared together. Texts left behind with a null object would make
// has_lost_its_object report a loss at the next command.
void close_request(character& ch, std::string_view reason)
{
    ch.pcdata->restring_obj = nullptr;
    for (const restring_field& field : FIELDS)
        ch.pcdata->*field.queued = empty_string;
    text_to_char(reason, ch);
}

void queue_text(character& ch, const restring_field& field, std::string_view text)
{
    ch.pcdata->*field.queued = text;
    format_to_char(ch, field.confirmation, text);
}

// Nothing is written or charged until the points suffice and all three texts are queued; an
// incomplete request is only shown again.
void confirm_request(character& ch, object& obj)
{
    if (ch.quest_points < RESTRING_PRICE)
        return text_to_char("{RYou do not have the required QP's{x\n\r", ch);
    if (!is_complete(*ch.pcdata))
        return show_request(ch);

    for (const restring_field& field : FIELDS)
        obj.*field.replaced = ch.pcdata->*field.queued;
    ch.quest_points -= RESTRING_PRICE;
    text_to_char("{WObject restrung!!\n\r", ch);
    text_to_char("{G100{B QP's{W have been subtracted from your person.{x\n\r", ch);
}

} // namespace

void do_restring(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    // Comes before any parsing, so the object used further down is known to be with the character.
    if (has_lost_its_object(ch))
        return close_request(ch, "You do not have that item.\n\r");

    const std::string action = replace_tildes(peel_argument(argument));
    const std::string text = replace_tildes(peel_argument(argument));
    object* obj = ch.pcdata->restring_obj;
    // No object, and no texts either after the test above, means a new request; the first word is
    // then an object's name and not an action.
    if (!obj)
        return open_request(ch, action);
    if (action.empty())
        return show_request(ch);

    // Accepting usually comes without a text, so the player sees the queued texts before they are
    // applied. A field name without a text goes on to queue_text and empties that field.
    if (text.empty())
        show_request(ch);
    // Field names are tried before the commands, so they win where a word could mean both.
    if (const int row = row_by_name(FIELDS, action); row >= 0)
        queue_text(ch, FIELDS[row], text);
    else if (is_prefix(action, "confirm") || is_prefix(action, "accept"))
        confirm_request(ch, *obj);
    else if (is_prefix(action, "cancel") && is_complete(*ch.pcdata))
        close_request(ch, "{WRestring Data Cleared.\n\r");
    else
        show_request(ch);
}
