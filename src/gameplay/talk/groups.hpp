#pragma once

#include "core/world/records.hpp"

void add_follower(character& ch, character& master);
// Makes a mobile in the owner's room its charmed follower and its one pet.
void add_pet(character& pet, character& owner);
void stop_follower(character& ch);
bool in_same_group(const character* a, const character* b);

void do_follow(character& ch, std::string_view argument);
void do_group(character& ch, std::string_view argument);
void do_gtell(character& ch, std::string_view argument);
void do_order(character& ch, std::string_view argument);
void do_split(character& ch, std::string_view argument);
