#pragma once

#include "core/world/records.hpp"

constexpr int MAX_CLAN = 10;
constexpr int GUILD_RANK_COUNT = 6;

// What a guild's mortal leaders may do. The right to guild also lets them expel and re-admit, and the right to promote
// also lets them demote; the other two are kept, saved and edited, but nothing asks for them.
enum leader_right : int { MAY_GUILD, MAY_DEGUILD, MAY_PROMOTE, MAY_DEMOTE, LEADER_RIGHT_COUNT };

struct guild_member : pooled, list_node<> {
    shared_text name;
    int rank = 0;
    int level = 0;
    bool leader = false;
};

struct guild_rank {
    shared_text name;
    shared_text skill;
};

struct guild {
    ::flags<guild_flag> flags;
    shared_text name; // empty in an unused row
    shared_text who_name;
    shared_text file_name;
    list<guild_member> members;
    int hall = 0; // room vnums
    int morgue = 0;
    int temple = 0;
    int threshold = 0;
    int prep = 0;
    std::array<int, 3> maze{}; // its beginning, middle and end
    std::array<guild_rank, GUILD_RANK_COUNT> ranks;
    std::array<int, LEADER_RIGHT_COUNT> ml{};
    int balance = 0;
    int qp = 0;
    int clan_points = 0;
};

// Row 0 stands for no guild.
inline std::array<guild, MAX_CLAN> guild_table;

// Row 0 for a number that names no guild.
guild& get_guild(int number);

// A whole name wins over an abbreviation; 0 for neither.
int guild_by_name(std::string_view name);

guild_member* member_find(const guild& row, std::string_view name);

bool is_in_guild(const character& ch);
// True of two guildless characters, false of two members of an independent guild.
bool is_same_guild(const character& ch, const character& other);
bool is_guild_leader(const character& ch);
