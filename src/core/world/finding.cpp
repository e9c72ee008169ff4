#include "core/world/finding.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"

namespace {

// What a search by name reads of an object beyond its links: its name, whether it is worn, and what sight looks at;
// and where it lies and its prototype, which whoever found it reads first. Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void read_ahead_search(const object& obj)
{
    prefetch_fields(obj.obj_index, obj.name, obj.wear_loc, obj.extra_flags, obj.value);
}

// Sight reads too many fields of a character to ask for them ahead: its links are asked for alone.
[[gnu::always_inline]] inline void read_ahead_search(const character&) {}

// The name is compared first: it is the cheaper test, and seeing a sneaker costs a random draw.
// The records are cold, and each is reached through the link of the one before. The next one is asked for while this
// one is tested, so that its lines come in during the test instead of one after another behind it; the first, before
// the walk begins.
template <class T, class Tag>
T* find_by_name(const list<T, Tag>& records, std::string_view text, auto&& counts)
{
    const counted_name wanted = split_ordinal_name(text);
    int seen = 0;
    if (const T* first = records.first())
        read_ahead_search(*first);
    return records.find_if([&](const T& record) {
        if (const T* next = records.after(record)) {
            prefetch_fields(static_cast<const list_node<Tag>&>(*next));
            read_ahead_search(*next);
        }
        return name_match(wanted.name, record.name) && counts(record) && ++seen == wanted.count;
    });
}

// What sight reads of the viewer comes in with the first record. Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void read_ahead_viewer(const character* viewer)
{
    if (viewer)
        read_ahead_sight(*viewer);
}

// Without a viewer, everything is seen.
bool seen_by(const character* viewer, const character& ch)
{
    return !viewer || sees_char(*viewer, ch);
}

bool seen_by(const character* viewer, const object& obj)
{
    return !viewer || sees_obj(*viewer, obj);
}

template <class T, class Tag>
T* find_seen(const list<T, Tag>& records, std::string_view text, const character* viewer)
{
    read_ahead_viewer(viewer);
    return find_by_name(records, text, [&](const T& record) { return seen_by(viewer, record); });
}

object* find_carried(const character& ch, std::string_view name, bool worn, const character* viewer)
{
    read_ahead_viewer(viewer);
    return find_by_name(ch.carrying, name,
                        [&](const object& obj) { return is_worn(obj) == worn && seen_by(viewer, obj); });
}

} // namespace

character* get_char_room(character* searcher, room_index* room, std::string_view name)
{
    if (same_text(split_ordinal_name(name).name, "self"))
        return searcher;
    if (searcher && room) {
        log_bug("get_char_room received multiple types (ch/room)");
        return nullptr;
    }
    if (searcher)
        room = searcher->in_room;
    return room ? find_seen(room->characters, name, searcher) : nullptr;
}

character* get_char_anywhere(character* searcher, std::string_view name)
{
    if (character* near = searcher ? get_char_room(*searcher, name) : nullptr)
        return near;
    return find_by_name(char_list, name, [&](const character& ch) { return ch.in_room && seen_by(searcher, ch); });
}

character* find_player(std::string_view name)
{
    return player_list.find_if([&](const character& ch) { return same_text(ch.name, name); });
}

object* get_obj_in_list(const character& searcher, std::string_view name, const content_list& objects)
{
    return find_seen(objects, name, &searcher);
}

object* get_obj_inventory(const character& ch, std::string_view name, const character* viewer)
{
    return find_carried(ch, name, false, viewer);
}

object* get_obj_equipped(const character& ch, std::string_view name, bool check_sight)
{
    return find_carried(ch, name, true, check_sight ? &ch : nullptr);
}

object* get_obj_here(const character* searcher, const room_index* room, std::string_view name)
{
    if (searcher && room) {
        log_bug("get_obj_here received a ch and a room");
        return nullptr;
    }
    if (searcher)
        room = searcher->in_room;

    object* obj = room ? find_seen(room->contents, name, searcher) : nullptr;
    if (!obj && searcher)
        obj = get_obj_inventory(*searcher, name);
    if (!obj && searcher)
        obj = get_obj_equipped(*searcher, name, true);
    return obj;
}

object* get_obj_anywhere(const character* searcher, std::string_view name)
{
    object* near = searcher ? get_obj_here(*searcher, name) : nullptr;
    return near ? near : find_seen(object_list, name, searcher);
}

object* find_obj_of_index(const obj_index* prototype)
{
    return prototype ? prototype->instances.first() : nullptr;
}
