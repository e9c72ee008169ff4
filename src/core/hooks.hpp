#pragma once

#include "core/net/act.hpp"
#include "core/world/records.hpp"

// Includes point down. These are the few things that a folder calls in one above it.

// server
void interpret_command(character& ch, std::string_view line);
// Runs a line that `giver` forced on `ch` or ordered it to run.
void interpret_for(const character& giver, character& ch, std::string_view line);
// The building security that a player may hand out just now: its own, but no more than that of whoever makes it act.
int grantable_security(const character& player);
// Runs a handler on a copy of the argument, for an argument that the command might change or release.
void invoke_command(character& ch, command_handler handler, std::string_view argument);
// Tells every part of the game that keeps a character or object in mind that it is about to leave the world.
void before_char_extracted(character& ch);
void before_obj_extracted(object& obj);

// mechanics
void clear_fighting(character& ch, bool both);
bool roll_spell_save(int level, character& victim, int damage_class);
int level_exp_cost(const character& ch, int points);
spec_fun special_by_name(std::string_view name);

// gameplay
void dismiss_pet(character& ch);
void release_followers(character& ch);
void update_top_stats(character& ch, bool remove_only);

// scripting. Callers of the first five test the owner's trigger_flags first. Any of them can kill.

// The mobile, object or room that a program belongs to.
struct prog_owner {
    prog_owner(character& owner) : kind(PROG_MOBILE), mob(&owner) {}
    prog_owner(object& owner) : kind(PROG_OBJECT), obj(&owner) {}
    prog_owner(room_index& owner) : kind(PROG_ROOM), room(&owner) {}

    prog_owner_kind kind;
    character* mob = nullptr;
    object* obj = nullptr;
    room_index* room = nullptr;
};

inline bool has_trigger(const character& ch, flags<trigger_flag> kinds)
{
    return ch.triggers.has(kinds);
}

inline bool has_trigger(const object& obj, flags<trigger_flag> kinds)
{
    return obj.obj_index->trigger_flags.has(kinds);
}

inline bool has_trigger(const room_index& room, flags<trigger_flag> kinds)
{
    return room.trigger_flags.has(kinds);
}

void act_trigger(std::string_view text, prog_owner owner, character& actor, act_arg extra1, act_arg extra2,
                 trigger_flag kind);
bool percent_trigger(prog_owner owner, character* actor, act_arg extra1, act_arg extra2, trigger_flag kind);
void bribe_trigger(character& mob, character& actor, int64_t silver);
void give_trigger(prog_owner owner, character& actor, object& item, trigger_flag kind);
void hpcnt_trigger(character& mob, character& actor);
// True when a program took the event, and the move is off.
bool exit_trigger(character& actor, int door, prog_owner_kind owners);
void greet_trigger(character& actor, prog_owner_kind owners);
void regex_trigger(std::string_view text, character& mob, character& actor);

// staff_tools

// In the text, $N is `ch`, who is not told, and $p is `obj`. The level has no effect.
void wiznet_broadcast(act_template text, character* ch, object* obj, flags<wiznet_flag> wanted,
                      flags<wiznet_flag> unless, int min_level);
bool site_is_banned(std::string_view host, flags<ban_flag> types);
std::string editor_name(const character& ch);
std::string editor_vnum(const character& ch);
