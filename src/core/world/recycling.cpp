/*
 * Hands out the world's records from one pool per type and takes them back. The alloc functions
 * fetch a record and, where needed, fill in defaults, an id or a counter. The recyclers first give
 * back what the record owns, which can lead from one to the next: a character returns its objects,
 * affects and note draft, a room its exits and resets. Records with editable texts pass through
 * recycle_editable, the others go straight to the pool.
 */
#include "core/world/recycling.hpp"

#include "core/core.hpp"
#include "core/net/line_editor.hpp"

#include <functional>

namespace {

int64_t last_player_id = 0;
int64_t last_mob_id = 0;

template <class T>
T& alloc()
{
    return pool_of<T>().alloc();
}

template <class T>
T& alloc_counted(int& counter)
{
    ++counter;
    return alloc<T>();
}

// Nothing lowers these counters when a record is recycled, so one that is used again must not count twice.
template <class T>
T& alloc_counted_once(int& counter)
{
    T& record = alloc<T>();
    // Set, not raised: with 10 made and one of them recycled, using that one again leaves the
    // counter at 10.
    counter = pool_of<T>().made();
    return record;
}

template <class T>
void recycle(T& record)
{
    pool_of<T>().recycle(record);
}

// For the records whose texts can be open in somebody's line editor.
template <class T>
void recycle_editable(T& record)
{
    // An editor holds the address of a text inside the record, so any address from its first byte
    // up to, but not including, its end counts as a match. std::less orders unrelated pointers
    // reliably, which a plain < does not promise.
    constexpr std::less<const void*> below;
    for (descriptor& d : descriptor_list)
        if (d.edit_string && !below(d.edit_string, &record) && below(d.edit_string, &record + 1))
            end_line_editor(d);
    recycle(record);
}

void set_placeholder_texts(auto& prototype)
{
    prototype.name = "no name";
    prototype.short_descr = "(no short description)";
    prototype.material = "unknown";
}

// Nobody may point at a record that is gone, and no list may hold it. Extraction has ended its fights and followings
// already; this is for whatever else recycles a character.
void forget_links(character& ch)
{
    ch.fighting = ch.master = ch.leader = nullptr;
    // first() is asked anew on each pass, so these loops end only because clearing the link also
    // takes that character off the list.
    while (character* attacker = ch.attackers.first())
        attacker->fighting = nullptr;
    while (character* follower = ch.followers.first())
        follower->master = nullptr;
    while (character* member = ch.members.first())
        member->leader = nullptr;
}

} // namespace

character& alloc_char()
{
    character& ch = alloc<character>();
    ch.logon_time = time_now;
    return ch;
}

void recycle_char(character& ch)
{
    // A second call must stop here, or mobile_count would fall twice for one mobile.
    if (!ch.valid)
        return;
    if (is_npc(ch))
        --mobile_count;

    // The link is cut on both sides before the pet is extracted, so that extraction cannot come
    // back to ch through it.
    if (character* pet = std::exchange(ch.pet, nullptr)) {
        pet->master = pet->leader = nullptr;
        extract_char(*pet, true);
    }
    forget_links(ch);

    // Taking off worn gear takes back its bonuses and can make the wielded weapon too heavy; the
    // pause keeps it from dropping out of the list in mid-loop.
    const weapon_check_pause keep_weapon{ch};
    for (object& obj : ch.carrying)
        extract_obj(obj);
    // Comes after the objects, because taking one off looks in ch.affected for the spell copies it
    // gave.
    recycle_all(ch.affected, recycle_affect);

    if (note* draft = std::exchange(ch.pnote, nullptr))
        recycle_note(*draft);
    if (ch.creation)
        recycle_creation_choices(*ch.creation);
    if (ch.pcdata)
        recycle_pcdata(*ch.pcdata);
    // The descriptor may have been recycled or given to another character by now, so it is cleared
    // only if it still points back at ch.
    if (descriptor* d = std::exchange(ch.desc, nullptr); d && d->valid && d->ch == &ch)
        d->ch = nullptr;
    ch.in_room = nullptr;
    recycle(ch);
}

pcdata& alloc_pcdata()
{
    return alloc<pcdata>();
}

void recycle_pcdata(pcdata& data)
{
    recycle(data);
}

creation_choices& alloc_creation_choices()
{
    return alloc<creation_choices>();
}

void recycle_creation_choices(creation_choices& choices)
{
    recycle(choices);
}

int64_t new_player_id()
{
    // Ids keep rising even within one second: at time 1000 two calls give 1000 and 1001, and a
    // call at 1005 gives 1005.
    return last_player_id = std::max(time_now, last_player_id + 1);
}

int64_t new_mob_id()
{
    return ++last_mob_id;
}

object& alloc_object()
{
    return alloc<object>();
}

void recycle_object(object& obj)
{
    // The contents are not touched here; extract_obj has extracted them before it calls this.
    jukebox_list.remove(obj);
    recycle_all(obj.affects, recycle_affect);
    recycle_all(obj.extra_descs, recycle_extra_desc);
    recycle_all(obj.keyring, discard_key_node);
    recycle(obj);
}

affect& alloc_affect(const affect& values)
{
    return alloc<affect>() = values;
}

void recycle_affect(affect& aff)
{
    recycle(aff);
}

extra_desc& alloc_extra_desc()
{
    return alloc<extra_desc>();
}

void recycle_extra_desc(extra_desc& extra)
{
    recycle_editable(extra);
}

key_node& alloc_key_node()
{
    return alloc<key_node>();
}

void discard_key_node(key_node& node)
{
    recycle(node);
}

obj_index& alloc_obj_index()
{
    obj_index& prototype = alloc_counted<obj_index>(obj_index_count);
    set_placeholder_texts(prototype);
    prototype.description = "(no description)";
    return prototype;
}

void recycle_obj_index(obj_index& prototype)
{
    // Key nodes point at their prototype, so every ring is searched first; a node left behind
    // would point at a record that the pool may hand out again.
    for (object& ring : object_list)
        for (key_node& node : ring.keyring)
            if (node.key == &prototype && ring.keyring.remove(node))
                discard_key_node(node);

    recycle_all(prototype.oprogs, recycle_prog_entry);
    recycle_all(prototype.affects, recycle_affect);
    recycle_all(prototype.extra_descs, recycle_extra_desc);
    recycle_editable(prototype);
}

mob_index& alloc_mob_index()
{
    mob_index& prototype = alloc_counted<mob_index>(mob_index_count);
    set_placeholder_texts(prototype);
    prototype.long_descr = "(no long description)\n\r";
    prototype.race = RACE_HUMAN;
    return prototype;
}

void recycle_mob_index(mob_index& prototype)
{
    recycle_all(prototype.mprogs, recycle_prog_entry);
    if (shop* trade = std::exchange(prototype.shop, nullptr)) {
        shop_list.remove(*trade);
        recycle_shop(*trade);
    }
    recycle_editable(prototype);
}

room_index& alloc_room_index()
{
    return alloc_counted<room_index>(room_count);
}

void recycle_room_index(room_index& room)
{
    recycle_all(room.rprogs, recycle_prog_entry);
    // A reference to the slot, so that the exchange empties room.exits itself and not a copy of
    // the pointer.
    for (room_exit*& exit : room.exits)
        if (exit)
            recycle_exit(*std::exchange(exit, nullptr));
    recycle_all(room.extra_descs, recycle_extra_desc);
    recycle_all(room.resets, recycle_reset);
    recycle_editable(room);
}

room_exit& alloc_exit()
{
    return alloc_counted_once<room_exit>(exit_count);
}

void recycle_exit(room_exit& exit)
{
    recycle_editable(exit);
}

reset& alloc_reset()
{
    return alloc_counted_once<reset>(reset_count);
}

void recycle_reset(reset& command)
{
    recycle(command);
}

shop& alloc_shop()
{
    return alloc_counted_once<shop>(shop_count);
}

void recycle_shop(shop& trade)
{
    recycle(trade);
}

area& alloc_area()
{
    area& region = alloc<area>();
    // The old count becomes the number: with 5 areas the new one gets vnum 5 and area5.are, and
    // the count becomes 6.
    region.vnum = area_count++;
    region.name = "New area";
    region.builders = "None";
    region.file_name = format_text("area%d.are", region.vnum);
    region.security = 1;
    region.flags = AREA_ADDED;
    // The first player to enter through char_to_room clears this and sets the area's age to 0.
    region.deserted = true;
    return region;
}

prog_code& alloc_prog_code()
{
    return alloc<prog_code>();
}

prog_entry& alloc_prog_entry()
{
    return alloc<prog_entry>();
}

void recycle_prog_entry(prog_entry& binding)
{
    recycle(binding);
}

help_area& alloc_help_area()
{
    return alloc<help_area>();
}

help_entry& alloc_help_entry()
{
    return alloc<help_entry>();
}

void recycle_help_entry(help_entry& help)
{
    recycle_editable(help);
}

note& alloc_note()
{
    return alloc<note>();
}

void recycle_note(note& item)
{
    recycle_editable(item);
}

descriptor& alloc_descriptor()
{
    return alloc<descriptor>();
}

void recycle_descriptor(descriptor& d)
{
    // A character may still hold a pointer to d after this, which is why recycle_char checks
    // d->valid.
    recycle(d);
}
