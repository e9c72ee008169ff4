#pragma once

#include "core/world/relations.hpp"

// What walking and portals have in common once somebody has reached a new room.

// A life_watch that also ends when its character is no longer in the room where the watch began.
class presence_watch {
public:
    explicit presence_watch(character& ch) : life_(ch), ch_(ch), room_(ch.in_room) {}

    bool ended() const { return life_.ended() || ch_.in_room != room_; }

private:
    life_watch life_;
    const character& ch_;
    const room_index* room_;
};

// True for a follower of the leader who is on its feet. A charmed one is made to stand first.
bool rises_to_follow(character& follower, character& leader);

// Tells the follower that it follows, or both that the leader's new room is barred to it. True when it is to go.
bool sets_out_after(character& follower, character& leader);

bool is_barred_by_law(const character& ch, const room_index& room);

// A mobile's entry programs; for a player, the greetings of the room and of all that is in it.
void run_arrival_programs(character& ch);
