#pragma once

#include "core/hooks.hpp"

// What mobiles, objects and rooms have in common as owners of programs. A player who uses the mob command is a mobile
// owner too, without a prototype.

// One value for mobile, object and room programs, in that order.
template <class T>
using by_owner_kind = std::array<T, 3>;

bool owner_exists(prog_owner owner);
int owner_vnum(prog_owner owner);
const list<prog_entry>& owner_bindings(prog_owner owner);
ref<character>& owner_target(prog_owner owner);
int& owner_delay(prog_owner owner);

// An object is in its carrier's room. One in a container, or held by the auction, has none.
room_index* owner_room(prog_owner owner);

// Objects and rooms see everything.
bool owner_sees(prog_owner owner, const character& ch);
bool owner_sees(prog_owner owner, const object& obj);

// In the owner's room, among what it sees. A mobile finds its own belongings as well.
character* find_char_near(prog_owner owner, std::string_view name);
object* find_obj_near(prog_owner owner, std::string_view name);

// Logs the wording of the owner's kind with its vnum. Faults of programs never reach a player.
void log_owner_fault(prog_owner owner, const by_owner_kind<format_for<int>>& wordings);

// What one run of a program knows. Its own commands can take any of these out of the world; they are then missing.
struct prog_context {
    prog_context(int program, prog_owner its_owner, character* its_actor, act_arg extra1 = {}, act_arg extra2 = {})
        : vnum(program), owner(its_owner), actor(its_actor), first_obj(extra1.obj), second_obj(extra2.obj),
          victim(extra2.ch)
    {
    }

    int vnum;
    prog_owner owner;
    ref<character> actor;
    ref<object> first_obj;
    ref<object> second_obj;
    ref<character> victim;
};
