#pragma once

#include "core/world/character_rules.hpp"
#include "core/world/records.hpp"

#include <type_traits>
#include <vector>

inline list<character, in_players> player_list; // the players of char_list, in its order
inline list<object, as_jukebox> jukebox_list;   // the jukeboxes of object_list, in its order

// char_list and object_list: records enter only at the front, and are numbered as they do (`world_order`), so that
// the order of any two is known without a walk. A record's part of the list below is kept in step with it, and so is
// an object's place among the instances of its prototype.
template <class T, class Part, bool (*belongs)(const T&)>
class world_list : public list<T, in_world> {
    using whole = list<T, in_world>;

public:
    void push_front(T& item)
    {
        item.world_order = ++last_order_;
        whole::push_front(item);
        if (belongs(item))
            part().push_front(item);
        if constexpr (std::is_same_v<T, object>)
            item.obj_index->instances.push_front(item);
    }

    bool remove(T& item)
    {
        part().remove(item);
        if constexpr (std::is_same_v<T, object>)
            if (item.obj_index)
                item.obj_index->instances.remove(item);
        return whole::remove(item);
    }

    T* pop_front()
    {
        T* item = whole::first();
        if (item)
            remove(*item);
        return item;
    }

    void push_back(T&) = delete;
    void insert_before(T*, T&) = delete;

private:
    static list<T, Part>& part();

    int64_t last_order_ = 0;
};

template <>
inline list<character, in_players>& world_list<character, in_players, is_player>::part()
{
    return player_list;
}

inline bool is_jukebox(const object& obj)
{
    return obj.item_type == ITEM_JUKEBOX;
}

template <>
inline list<object, as_jukebox>& world_list<object, as_jukebox, is_jukebox>::part()
{
    return jukebox_list;
}

// Newest first.
inline world_list<character, in_players, is_player> char_list;
inline world_list<object, as_jukebox, is_jukebox> object_list;
inline list<descriptor> descriptor_list;
inline list<help_area> help_area_list;

// In the order read.
inline list<area> area_list;
inline list<shop> shop_list;
inline list<help_entry, in_world> help_list;

constexpr int SOCIAL_TABLE_SIZE = 256;
inline std::vector<social_entry> social_table;

struct game_calendar {
    int hour = 0;  // 0 to 23
    int day = 0;   // 0 to 34
    int month = 0; // 0 to 16
    int year = 0;
};

struct game_weather {
    int pressure = 0;
    int pressure_trend = 0;
    int sky = SKY_CLOUDLESS;
    int sunlight = SUN_DARK;
};

inline game_calendar game_time;
inline game_weather weather_state;

inline std::string boot_time_text; // ends in a line feed
inline bool boot_in_progress = false;
inline bool shutdown_requested = false;
inline bool log_all_on = false;
inline bool wizlock_on = false;
inline bool newlock_on = false;

// Figures of the staff memory report. The pools know the rest: pool_of<T>().made() and idle().
inline int mobile_count = 0;

// For each kind of event that is offered to whatever lies about or is carried, the objects on object_list whose
// prototype has a program of that kind. While one is zero, no object needs to be offered that event.
struct listening_objects {
    int act = 0;
    int speech = 0;
    int get = 0;
    int drop = 0;
    int give = 0;
    int greet = 0; // TRIGGER_GRALL, the only greeting an object has
    int exall = 0;
};
inline listening_objects listening_object_count;
// The mobiles on char_list whose prototype has an act program. While it is zero, no mobile needs to be offered what
// `act` tells a room.
inline int acting_mobile_count = 0;
inline int area_count = 0;
inline int room_count = 0;
inline int exit_count = 0;
inline int reset_count = 0;
inline int shop_count = 0;
inline int mob_index_count = 0;
inline int obj_index_count = 0;
inline int mob_index_new_count = 0;
inline int obj_index_new_count = 0;
inline int affect_count = 0;
inline int exdesc_count = 0;
inline int help_count = 0;
