/*
 * Compares the lists, links and counters that the world maintains with what a fresh walk over its
 * records finds, and answers one line for each mismatch. world_faults makes a new inspection,
 * whose run goes through objects, characters, prototypes, rooms, areas and connections. The checks
 * report through require, which gathers faults and lets the walk go on. Rooms must come before
 * areas, because check_room adds up the players that the area check compares. Checks that follow
 * an object's or character's links first make sure that those links are live.
 */
#include "support/world_checks.hpp"

#include "core/core.hpp"
#include "gameplay/trade/auction.hpp"
#include "scripting/program_runner.hpp"
#include "scripting/sleeping_programs.hpp"

#include <map>

namespace {

class inspection {
public:
    std::vector<std::string> run()
    {
        for (const object& obj : object_list)
            check_object(obj);
        for (const character& ch : char_list)
            check_character(ch);
        require(in_order_of(jukebox_list, object_list, is_jukebox), "jukebox_list", "is not the world's jukeboxes");
        check_instances();
        check_counts();
        require(in_order_of(player_list, char_list, is_player), "player_list", "is not the world's players");
        room_index_hash.for_each([&](const room_index& room) { check_room(room); });
        // By now check_room has counted the players of every room. An area without an entry gets 0
        // from the map.
        for (const area& region : area_list)
            require(region.players == players_in_[&region], region.name, "miscounts its players");
        for (const descriptor& d : descriptor_list)
            check_connection(d);
        return faults_;
    }

private:
    // Records a fault when the condition is false, and never stops the caller; a check that cannot
    // go on has to return by itself.
    void require(bool sound, std::string_view subject, std::string_view fault)
    {
        if (!sound)
            faults_.push_back(format_text("%s %s", subject, fault));
    }

    // Null counts as live, since it points at no recycled record. Callers that need a link to be
    // set must test that separately.
    static bool is_live(const pooled* record) { return !record || record->valid; }

    // The part holds exactly those of the whole that `belongs` takes, in the same order.
    template <class T, class Part, class Whole>
    static bool in_order_of(const list<T, Part>& part, const list<T, Whole>& whole, bool (*belongs)(const T&))
    {
        // next is the member of the part that should turn up next. For a whole of A, b, C where b
        // does not belong, the part A, C passes: A matches, b is skipped, C matches and next ends
        // null. A part of C, A fails at A, a part of A alone fails at C, and a member left over at
        // the end fails the last test.
        const T* next = part.first();
        for (const T& each : whole) {
            if (!belongs(each))
                continue;
            if (next != &each)
                return false;
            next = part.after(*next);
        }
        return next == nullptr;
    }

    // Each prototype's instances are the objects of object_list that it made, in the same order.
    void check_instances()
    {
        // Holds, for each prototype, the latest of its objects met so far in the walk of
        // object_list.
        std::map<const obj_index*, const object*> last_seen;
        for (const object& obj : object_list) {
            const list<object, of_kind>& instances = obj.obj_index->instances;
            // first is true when the prototype had no entry yet. Its object must then head the
            // instance list; any later one must directly follow the object seen before it.
            const auto [seen, first] = last_seen.try_emplace(obj.obj_index, nullptr);
            const object* expected = first ? instances.first() : instances.after(*seen->second);
            require(expected == &obj, obj.name, "is out of place among its prototype's instances");
            seen->second = &obj;
        }
        obj_index_hash.for_each([&](const obj_index& prototype) {
            // Whatever follows the last object seen, or heads the list if none was seen, is an
            // instance that object_list lacks.
            const auto seen = last_seen.find(&prototype);
            const object* after_last =
                seen == last_seen.end() ? prototype.instances.first() : prototype.instances.after(*seen->second);
            require(!after_last, prototype.name, "has instances that are not in the world");
        });
    }

    // What the world counts for speed is what a walk of it finds.
    void check_counts()
    {
        listening_objects listeners;
        // Adds all of a prototype's instances to each kind it listens for: one with 3 instances
        // and both TRIGGER_ACT and TRIGGER_GET adds 3 to act and 3 to get. The sum relies on
        // active, which is itself compared with the instance list below.
        const auto count_kind = [&](const obj_index& prototype, trigger_flag kind, int listening_objects::*field) {
            if (prototype.trigger_flags.has(kind))
                listeners.*field += prototype.active;
        };
        obj_index_hash.for_each([&](const obj_index& prototype) {
            require(prototype.active == prototype.instances.size(), prototype.name, "miscounts its instances");
            count_kind(prototype, TRIGGER_ACT, &listening_objects::act);
            count_kind(prototype, TRIGGER_SPEECH, &listening_objects::speech);
            count_kind(prototype, TRIGGER_GET, &listening_objects::get);
            count_kind(prototype, TRIGGER_DROP, &listening_objects::drop);
            count_kind(prototype, TRIGGER_GIVE, &listening_objects::give);
            count_kind(prototype, TRIGGER_GRALL, &listening_objects::greet);
            count_kind(prototype, TRIGGER_EXALL, &listening_objects::exall);
        });
        for (int listening_objects::*field :
             {&listening_objects::act, &listening_objects::speech, &listening_objects::get, &listening_objects::drop,
              &listening_objects::give, &listening_objects::greet, &listening_objects::exall})
            require(listening_object_count.*field == listeners.*field, "the world", "miscounts its listening objects");

        int acting = 0;
        bool seated = false;
        for (const character& ch : char_list) {
            seated = seated || ch.furniture != nullptr;
            if (!ch.mob_index)
                continue;
            // has answers a truth value, so each mobile adds 0 or 1, however many act programs it
            // has.
            acting += ch.mob_index->trigger_flags.has(TRIGGER_ACT);
            // A mobile carries its own copy of its prototype's trigger flags, and the two must
            // agree bit for bit.
            require(ch.triggers.bits() == ch.mob_index->trigger_flags.bits(), ch.name,
                    "forgets its prototype's programs");
        }
        require(acting_mobile_count == acting, "the world", "miscounts its acting mobiles");
        // This holds one way only: if somebody sits, the link must know it, but it may still
        // answer true when nobody does.
        require(!seated || furniture_link::anywhere(), "the world", "forgets that somebody sits");
        // Counts the mobiles actually in the world by prototype. A prototype with none reads as 0
        // below, so its active count must be 0 as well.
        std::map<const mob_index*, int> mobiles;
        for (const character& ch : char_list)
            if (ch.mob_index)
                ++mobiles[ch.mob_index];
        require(mobile_count == char_list.count_if(is_npc), "the world", "miscounts its mobiles");
        // Between commands, no program runs but those that sleep, and each of them holds its unit.
        const int sleeping = sleeping_prog_list.count_if([](const sleeping_prog& sleeper) { return !sleeper.resumed; });
        require(prog_call_level == sleeping, "the world", "miscounts the programs in progress");
        mob_index_hash.for_each([&](const mob_index& prototype) {
            require(prototype.active == mobiles[&prototype], prototype.name, "miscounts its mobiles");
        });
    }

    // Each points at the character exactly when it is on the character's list of that kind.
    template <class Tag>
    void check_pointed_at(const character& ch, character_link<Tag> character::*link,
                          list<character, Tag> character::*pointers, std::string_view fault)
    {
        // Checks both directions: the character must be on its target's list, and everyone on its
        // own list must point back at it. A link changed without its list, or the reverse, shows
        // up as a fault.
        const character* target = ch.*link;
        require(!target || (target->*pointers).contains(ch), ch.name, fault);
        for (const character& each : ch.*pointers)
            require(each.*link == &ch, each.name, fault);
    }

    void check_object(const object& obj)
    {
        const bool links_live = is_live(obj.in_room) && is_live(obj.carrier) && is_live(obj.container);
        require(obj.valid && obj.obj_index->valid && links_live, obj.name, "points at a recycled record");
        // The checks below search the lists of the room, carrier and container, which mean nothing
        // once those records are recycled.
        if (!links_live)
            return;

        // places counts the links whose owner also lists the object, links the pointers that are
        // set. Since a place needs its link, equal totals mean that every link is backed by a
        // list. An object both carried and in a room has 2 of each and fails, as exactly 1 is
        // wanted. The item at auction must have none.
        const int places = (obj.in_room && obj.in_room->contents.contains(obj)) +
                           (obj.carrier && obj.carrier->carrying.contains(obj)) +
                           (obj.container && obj.container->contents.contains(obj));
        const int links = (obj.in_room != nullptr) + (obj.carrier != nullptr) + (obj.container != nullptr);
        require(places == links && places == (&obj == auction_item ? 0 : 1), obj.name, "is not in exactly one place");
        // Being worn is recorded on the object itself, so it must be cleared when the object
        // leaves its carrier.
        require(obj.carrier || !is_worn(obj), obj.name, "is worn by nobody");
        for (const key_node& node : obj.keyring)
            require(node.key->valid, obj.name, "holds a deleted key");
    }

    // Recomputes the three running totals from the carried objects. An object worn at location 3
    // sets bit 3 of places, which adds 8 to the mask.
    void check_load(const character& ch)
    {
        int64_t weight = 0;
        int count = 0;
        std::uint32_t places = 0;
        for (const object& obj : ch.carrying) {
            weight += obj_carry_weight(obj);
            count += obj_carry_count(obj);
            if (is_worn(obj))
                places |= std::uint32_t{1} << obj.wear_loc;
        }
        require(ch.carry_number == count, ch.name, "miscounts what it carries");
        require(ch.carry_weight == weight, ch.name, "misweighs what it carries");
        require(ch.worn_places == places, ch.name, "mistakes the places at which it wears something");
    }

    void check_character(const character& ch)
    {
        for (const pooled* link : std::initializer_list<const pooled*>{&ch, ch.master, ch.leader, ch.pet, ch.fighting,
                                                                       ch.furniture, ch.desc, ch.mob_index, ch.in_room})
            if (!is_live(link))
                return require(false, ch.name, "points at a recycled record");

        // The pet of a player who is still logging in waits nowhere.
        const bool waits = ch.master && !char_list.contains(*ch.master);
        require(waits || (ch.in_room && ch.in_room->characters.contains(ch)), ch.name, "is in no room");
        // A mobile has a prototype and no player data; a player has player data and no prototype.
        require(is_npc(ch) ? ch.mob_index && !ch.pcdata : ch.pcdata && !ch.mob_index, ch.name, "is half a mobile");
        // Link and back link must agree, though a character may have no connection at all.
        require(!ch.desc || ch.desc->ch == &ch, ch.name, "has somebody else's connection");
        require(!ch.furniture || ch.furniture->in_room == ch.in_room, ch.name, "sits on something elsewhere");
        check_load(ch);
        // All three relations are kept as a pointer on one side and a list on the other, so one
        // check serves fighting, following and grouping.
        check_pointed_at(ch, &character::fighting, &character::attackers, "is not among its opponent's attackers");
        check_pointed_at(ch, &character::master, &character::followers, "is not among its master's followers");
        check_pointed_at(ch, &character::leader, &character::members, "is not among its leader's members");
    }

    void check_room(const room_index& room)
    {
        int lights = 0;
        for (const character& ch : room.characters) {
            require(char_list.contains(ch), ch.name, "is in a room but not in the world");
            const object* light = get_obj_at_wear_loc(ch, WEAR_LOC_LIGHT);
            // Adds at most 1 for each character, for a lit light worn in the light slot. Lights
            // that are carried otherwise or lie in the room do not count.
            lights += light && is_lit_light(*light);
            // Kept for run, which compares the sums with each area's own count once all rooms are
            // done.
            players_in_[room.area] += is_player(ch);
        }
        require(room.light == lights, room.name, "miscounts its lights");
        // The room's list of mobiles must also keep the order of its list of characters.
        require(in_order_of(room.mobiles, room.characters, is_npc), room.name, "is wrong about its mobiles");
        const int programmed = room.mobiles.count_if([](const character& mob) { return !mob.triggers.empty(); });
        require(room.programmed_mobiles == programmed, room.name, "miscounts its mobiles with programs");
        // An empty slot means no exit that way. An exit may lead nowhere, but not to a recycled
        // room.
        for (const room_exit* exit : room.exits)
            require(!exit || (exit->valid && is_live(exit->to_room)), room.name, "has an exit to a deleted room");
    }

    void check_connection(const descriptor& d)
    {
        require(is_live(d.ch) && is_live(d.original) && is_live(d.snooper), d.host, "points at a recycled record");
        // Only a connection that is playing needs a character in the world; at any other stage it
        // may have none.
        require(d.connected != CONN_PLAYING || (d.ch && char_list.contains(*d.ch)), d.host, "plays nobody");
    }

    std::vector<std::string> faults_;
    std::map<const area*, int> players_in_;
};

} // namespace

// An empty answer means that no check found a fault. Each call starts with fresh tallies, so calls
// do not affect each other.
std::vector<std::string> world_faults()
{
    return inspection{}.run();
}
