#pragma once

#include "core/world/records.hpp"

#include <vector>

// Newest first.
inline list<character, in_world> char_list;
inline list<object, in_world> object_list;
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
