#pragma once

#include "core/world/records.hpp"

// The programs that are bound to a prototype or room, as the editors handle them. Whatever changes them keeps
// `trigger_flags` true and ties the owner's area to that of each program.
struct binding_owner {
    binding_owner(mob_index& mob) : binding_owner(PROG_MOBILE, mob, mob.mprogs) { mobile = &mob; }
    binding_owner(obj_index& obj) : binding_owner(PROG_OBJECT, obj, obj.oprogs) { prototype = &obj; }
    binding_owner(room_index& room) : binding_owner(PROG_ROOM, room, room.rprogs) {}

    prog_owner_kind kind;
    int vnum;
    area& region;
    list<prog_entry>& bindings;
    flags<trigger_flag>& trigger_flags;
    obj_index* prototype = nullptr; // for an object prototype, whose instances may listen
    mob_index* mobile = nullptr;    // for a mobile prototype, whose instances may listen

private:
    binding_owner(prog_owner_kind owner_kind, auto& record, list<prog_entry>& entries)
        : kind(owner_kind), vnum(record.vnum), region(*record.area), bindings(entries),
          trigger_flags(record.trigger_flags)
    {
    }
};

// The whole sub-commands "addmprog" and "delmprog", and their twins for objects and rooms.
bool add_binding(character& ch, std::string_view argument, binding_owner owner);
bool delete_binding(character& ch, std::string_view argument, binding_owner owner);

// The end of an editor's "show": heading and rows, or nothing without bindings.
void show_bindings(const character& ch, binding_owner owner);

// The target loses its own.
void copy_bindings(binding_owner source, binding_owner target);
