#include "gameplay/information/look.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "gameplay/movement/doors.hpp"
#include "gameplay/talk/jukebox.hpp"

namespace {

// The exit, if the character is to know of it.
const room_exit* obvious_exit(const character& ch, int door)
{
    const room_exit* exit = ch.in_room->exits[door];
    return exit && exit->to_room && can_access_room(ch, *exit->to_room) ? exit : nullptr;
}

// What the line shows of each exit, open and closed, put together once.
struct exit_piece {
    std::string open;
    std::string closed;
};

const std::array<exit_piece, DIRECTION_COUNT>& exit_pieces()
{
    static const std::array<exit_piece, DIRECTION_COUNT> pieces = [] {
        std::array<exit_piece, DIRECTION_COUNT> made;
        for (int door = 0; door < DIRECTION_COUNT; ++door) {
            made[door].open = std::string{" "}.append(direction_names[door]);
            made[door].closed = std::string{" {y<{x"}.append(direction_names[door]).append("{y>{x");
        }
        return made;
    }();
    return pieces;
}

void append_exit_line(std::string& out, const character& ch)
{
    // Room for the longest line, every exit closed, so that it grows once at most.
    constexpr std::size_t LONGEST = 128;
    out.reserve(out.size() + LONGEST);

    out += "{D[{DExits:{x";
    const std::size_t size_without_exits = out.size();
    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        const room_exit* exit = obvious_exit(ch, door);
        if (exit)
            out += exit->flags.has(EXIT_CLOSED) ? exit_pieces()[door].closed : exit_pieces()[door].open;
    }
    if (out.size() == size_without_exits)
        out += " none";
    out += "{D]{x\n\r";
}

void append_exit_table(std::string& out, const character& ch)
{
    out += is_immortal(ch) ? format_text("Obvious exits from room %d:\n\r", ch.in_room->vnum) : "Obvious exits:\n\r";
    const std::size_t size_without_exits = out.size();
    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        const room_exit* exit = obvious_exit(ch, door);
        if (!exit)
            continue;

        const room_index& target = *exit->to_room;
        const std::string direction = capitalize_word(direction_names[door]);
        const std::string_view name = room_is_unlit(target) ? "Too dark to tell" : target.name.view();
        if (exit->flags.has(EXIT_CLOSED))
            append_format(out, "{D[{x%-5s{D]{x - %s", direction, name);
        else
            append_format(out, " %-5s  - %s", direction, name);
        out += is_immortal(ch) ? format_text(" (room %d)\n\r", target.vnum) : "\n\r";
    }
    if (out.size() == size_without_exits)
        out += "None.\n\r";
}

bool sees_room_number(const character& ch, const area& region)
{
    if (is_immortal(ch) && (is_npc(ch) || has_holy_light(ch)))
        return true;
    if (is_npc(ch) || ch.desc->original)
        return false;

    const std::string_view builders = region.builders;
    return ch.pcdata->security >= region.security || builders.find(ch.name) != builders.npos ||
           builders.find("All") != builders.npos;
}

// The head of a look, expanded for either setting of colour as the program is built: the room's name, its number
// for those who may see it, its description unless the look is brief, and the exit line.
constexpr auto DESCRIBED_ROOM =
    expand_format<std::string_view, std::string_view, std::string_view, std::string_view>("{g%s{x%s{x\n\r{w  %s{x%s{g");
constexpr auto NAMED_ROOM = expand_format<std::string_view, std::string_view, std::string_view>("{g%s{x%s{x\n\r%s{g");

// A look reads the texts of a room, the rooms beyond its exits and the records of what lies and stands in it, nearly
// all of them cold in the cache. Asked for together before any is read, their waits overlap instead of coming one
// after another. Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void ask_for_rooms_beyond(const room_index& room)
{
    for (const room_exit* exit : room.exits) {
        if (exit && exit->to_room)
            prefetch_fields(exit->to_room->room_flags, exit->to_room->clan);
    }
}

void show_room(character& ch, bool on_arrival)
{
    const room_index& room = *ch.in_room;
    const bool brief = on_arrival && (is_npc(ch) || ch.comm.has(COMM_BRIEF));
    const bool running = !ch.desc->run_buffer.empty();
    const bool described = !brief && !running;
    const bool shows_exits = is_player(ch) && ch.act.has(PLR_AUTOEXIT);

    // The rooms beyond are the first to be read, and the furthest away: two links from here.
    if (shows_exits)
        ask_for_rooms_beyond(room);
    read_ahead_room(room);
    prefetch_text(room.name);
    if (described)
        prefetch_text(room.description);
    prefetch_fields(room.area->security, room.area->builders);
    if (ch.pcdata)
        prefetch_fields(ch.pcdata->security);

    // The exits first, and whether the room's number shows after them, so that what the latter reads of the area
    // comes in while the former waits for the rooms beyond. The exit line is kept from one look to the next, so that
    // it seldom allocates: nothing that runs here shows another room.
    static std::string exits;
    exits.clear();
    if (shows_exits) {
        exits += "\n\r";
        append_exit_line(exits, ch);
    }
    std::string number;
    if (sees_room_number(ch, *room.area))
        append_format(number, " ||{gRoom %d{x", room.vnum);
    // The name and the description go from the room straight into the output, without a copy on the way.
    if (described)
        format_to_char(ch, DESCRIBED_ROOM, room.name, number, room.description, exits);
    else
        format_to_char(ch, NAMED_ROOM, room.name, number, exits);
    show_object_list(room.contents, ch, false, false);
    text_to_char("{x{g", ch);
    show_room_occupants(room.characters, ch);
    text_to_char("{x", ch);
}

void look_in_drink(const character& ch, const object& drink)
{
    const int64_t capacity = drink.value[0];
    const int amount = drink.value[1];
    if (amount <= 0)
        return text_to_char("It is empty.\n\r", ch);

    const std::string_view level = amount < capacity / 4       ? "less than half-"
                                   : amount < capacity * 3 / 4 ? "about half-"
                                                               : "more than half-";
    format_to_char(ch, "It's %sfilled with  a %s liquid.\n\r", level, row_of(liquid_table, drink.value[2]).colour);
}

void look_in_quiver(const character& ch, const object& quiver)
{
    const int arrows = quiver.value[0];
    if (arrows <= 0)
        text_to_char("{WThe quiver is out of arrows.{x\n\r", ch);
    else if (arrows == 1)
        text_to_char("{WThe quiver has 1 arrow remaining in it.{x\n\r", ch);
    else
        format_to_char(ch, "{WThe quiver has %d arrows in it.{x\n\r", arrows);
}

void look_in(character& ch, std::string_view name)
{
    if (name.empty())
        return text_to_char("Look in what?\n\r", ch);

    object* obj = get_obj_here(ch, name);
    if (!obj)
        return text_to_char("You do not see that here.\n\r", ch);

    switch (obj->item_type) {
    case ITEM_CONTAINER:
    case ITEM_NPC_CORPSE:
    case ITEM_PC_CORPSE:
    case ITEM_GOLEM_BAG:
    case ITEM_SHEATH:
        if (has_bit(obj->value[1], CONTAINER_CLOSED))
            return text_to_char("It is closed.\n\r", ch);
        act("$p holds:", ch, obj, {}, TO_ACTOR);
        return show_object_list(obj->contents, ch, true, true);
    case ITEM_DRINK:
        return look_in_drink(ch, *obj);
    case ITEM_QUIVER:
        return look_in_quiver(ch, *obj);
    default:
        return text_to_char("That is not a container.\n\r", ch);
    }
}

// Counts the descriptions that answer to a name, and shows the one with the wanted number.
class description_search {
public:
    description_search(const character& viewer, counted_name wanted) : viewer_(viewer), wanted_(wanted) {}

    int matches() const { return matches_; }
    bool found() const { return is_between(wanted_.count, 1, matches_); }

    // Both answer whether there was a match.
    bool try_extras(const list<extra_desc>& extras)
    {
        const extra_desc* extra = extra_descr_lookup(wanted_.name, extras);
        if (extra && ++matches_ == wanted_.count)
            text_to_char(extra->description, viewer_);
        return extra != nullptr;
    }

    bool try_name(const object& obj)
    {
        const bool match = name_match(wanted_.name, obj.name);
        if (match && ++matches_ == wanted_.count)
            format_to_char(viewer_, "%s\n\r", obj.description);
        return match;
    }

private:
    const character& viewer_;
    counted_name wanted_;
    int matches_ = 0;
};

// False when nothing here answers to the name.
bool look_at_thing(const character& ch, counted_name wanted)
{
    description_search search{ch, wanted};

    // A carried object counts once, one on the floor once for each way in which it matches.
    for (const object& obj : ch.carrying)
        if (sees_obj(ch, obj) && !search.try_extras(obj.extra_descs) && !search.try_extras(obj.obj_index->extra_descs))
            search.try_name(obj);
    for (const object& obj : ch.in_room->contents) {
        if (!sees_obj(ch, obj))
            continue;
        search.try_extras(obj.extra_descs);
        search.try_extras(obj.obj_index->extra_descs);
        search.try_name(obj);
    }
    search.try_extras(ch.in_room->extra_descs);

    if (search.matches() == 0)
        return false;
    if (search.found())
        return true;

    if (search.matches() == 1)
        format_to_char(ch, "You only see one %s here.\n\r", wanted.name);
    else
        format_to_char(ch, "You only see %d of those here.\n\r", search.matches());
    return true;
}

void look_in_direction(character& ch, std::string_view word)
{
    const int door = direction_by_word(word);
    if (door < 0)
        return text_to_char("You do not see that here.\n\r", ch);

    const room_exit* exit = ch.in_room->exits[door];
    text_to_char(exit && !exit->description.empty() ? exit->description.view() : "Nothing special there.\n\r", ch);
    if (!exit || exit->keyword.empty() || exit->keyword.view().starts_with(' '))
        return;

    if (exit->flags.has(EXIT_CLOSED))
        act("The $d is closed.", ch, {}, exit->keyword, TO_ACTOR);
    else if (exit->flags.has(EXIT_DOOR))
        act("The $d is open.", ch, {}, exit->keyword, TO_ACTOR);
}

void count_coins(const character& ch, const object& pile)
{
    const int silver = pile.value[0];
    const int gold = pile.value[1];
    if (silver != 0 && gold != 0)
        format_to_char(ch, "There are %d gold and %d silver coins in the pile.\n\r", gold, silver);
    else if (silver == 1)
        text_to_char("Wow. One silver coin.\n\r", ch);
    else if (silver != 0)
        format_to_char(ch, "There are %d silver coins in the pile.\n\r", silver);
    else if (gold == 1)
        text_to_char("Wow. One gold coin.\n\r", ch);
    else if (gold != 0)
        format_to_char(ch, "There are %d gold coins in the pile.\n\r", gold);
    else
        text_to_char("Odd...there's no coins in the pile.\n\r", ch);
}

} // namespace

bool check_sight(character& ch)
{
    if (has_holy_light(ch) || !ch.affected_by.has(AFF_BLIND))
        return true;

    text_to_char("You can't see a thing!\n\r", ch);
    return false;
}

void do_look(character& ch, std::string_view argument)
{
    if (!ch.desc || !ch.in_room)
        return;
    if (ch.position < POSITION_SLEEPING)
        return text_to_char("You can't see anything but stars!\n\r", ch);
    if (ch.position == POSITION_SLEEPING)
        return text_to_char("You can't see anything, you're sleeping!\n\r", ch);
    if (!check_sight(ch))
        return;
    if (is_player(ch) && !has_holy_light(ch) && room_is_unlit(*ch.in_room)) {
        text_to_char("It is pitch black ... \n\r", ch);
        return show_room_occupants(ch.in_room->characters, ch);
    }

    const std::string word = peel_argument(argument);
    if (word.empty() || word == "auto")
        return show_room(ch, !word.empty());
    if (word == "i" || word == "in" || word == "on")
        return look_in(ch, first_word(argument));
    if (character* victim = get_char_room(ch, word))
        return show_char_closely(*victim, ch);
    if (!look_at_thing(ch, split_ordinal_name(word)))
        look_in_direction(ch, word);
}

void do_read(character& ch, std::string_view argument)
{
    do_look(ch, argument);
}

void do_examine(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Examine what?\n\r", ch);

    const life_watch life{ch};
    do_look(ch, name);

    const object* obj = life.ended() ? nullptr : get_obj_here(ch, name);
    if (!obj)
        return;

    switch (obj->item_type) {
    case ITEM_CONTAINER:
    case ITEM_DRINK:
    case ITEM_NPC_CORPSE:
    case ITEM_PC_CORPSE:
    case ITEM_GOLEM_BAG:
        return do_look(ch, format_text("in %s", argument));
    case ITEM_MONEY:
        return count_coins(ch, *obj);
    case ITEM_JUKEBOX:
        return do_play(ch, "list");
    default:
        return;
    }
}

void do_exits(character& ch, std::string_view argument)
{
    if (!check_sight(ch))
        return;

    std::string text;
    if (same_text(argument, "auto"))
        append_exit_line(text, ch);
    else
        append_exit_table(text, ch);
    text_to_char(text, ch);
}

void do_scan(character& ch, std::string_view)
{
    constexpr int DISTANCE = 1;
    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        const room_exit* exit = ch.in_room->exits[door];
        if (!exit || !exit->to_room || exit->flags.has(EXIT_CLOSED))
            continue;

        std::string view = format_text("%d %s from here you see:\n\r", DISTANCE, direction_names[door]);
        if (list_visible_chars(ch, *exit->to_room, view) > 0)
            text_to_char(view, ch);
    }
}
