#pragma once

#include "core/world/records.hpp"

// A name may carry an ordinal ("2.guard"); a search of several places counts afresh in each. A searcher finds only what
// it sees. Where a searcher and a room may be given, give exactly one.

character* get_char_room(character* searcher, room_index* room, std::string_view name);
character* get_char_anywhere(character* searcher, std::string_view name);

inline character* get_char_room(character& searcher, std::string_view name)
{
    return get_char_room(&searcher, nullptr, name);
}

// The player of exactly that name who is in the world, seen or not.
character* find_player(std::string_view name);

object* get_obj_in_list(const character& searcher, std::string_view name, const content_list& objects);
object* get_obj_inventory(const character& ch, std::string_view name, const character* viewer);
object* get_obj_equipped(const character& ch, std::string_view name, bool check_sight);
// The room, then the inventory, then the equipment.
object* get_obj_here(const character* searcher, const room_index* room, std::string_view name);
object* get_obj_anywhere(const character* searcher, std::string_view name);
// The newest of the prototype's objects in the world.
object* find_obj_of_index(const obj_index* prototype);

inline object* get_obj_inventory(const character& ch, std::string_view name)
{
    return get_obj_inventory(ch, name, &ch);
}

inline object* get_obj_here(const character& searcher, std::string_view name)
{
    return get_obj_here(&searcher, nullptr, name);
}
