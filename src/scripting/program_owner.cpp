/*
 * Lets callers treat mobiles, objects and rooms alike as owners of programs, by testing which
 * pointer of the prog_owner is set. The room is what remains when mobile and object are null, so
 * an owner must have one of the three.
 */
#include "scripting/program_owner.hpp"

#include "core/core.hpp"

namespace {

// For the fields that all three records have under one name.
decltype(auto) with_record(prog_owner owner, auto&& use)
{
    // The lambdas for target and delay return references, which decltype(auto) passes on, so that
    // callers can assign to the field itself.
    return owner.mob ? use(*owner.mob) : owner.obj ? use(*owner.obj) : use(*owner.room);
}

} // namespace

bool owner_exists(prog_owner owner)
{
    return with_record(owner, [](const pooled& record) { return record.valid; });
}

int owner_vnum(prog_owner owner)
{
    return owner.mob ? vnum_of(*owner.mob) : owner.obj ? owner.obj->obj_index->vnum : owner.room->vnum;
}

const list<prog_entry>& owner_bindings(prog_owner owner)
{
    // Static, because the caller gets a reference that must outlast the call. A player has no
    // prototype and so gets this empty list.
    static const list<prog_entry> none;
    if (owner.mob)
        return owner.mob->mob_index ? owner.mob->mob_index->mprogs : none;
    return owner.obj ? owner.obj->obj_index->oprogs : owner.room->rprogs;
}

ref<character>& owner_target(prog_owner owner)
{
    return with_record(owner, [](auto& record) -> ref<character>& { return record.prog_target; });
}

int& owner_delay(prog_owner owner)
{
    return with_record(owner, [](auto& record) -> int& { return record.prog_delay; });
}

room_index* owner_room(prog_owner owner)
{
    if (owner.obj)
        return owner.obj->carrier ? owner.obj->carrier->in_room : owner.obj->in_room;
    return owner.mob ? owner.mob->in_room : owner.room;
}

bool owner_sees(prog_owner owner, const character& ch)
{
    return !owner.mob || sees_char(*owner.mob, ch);
}

bool owner_sees(prog_owner owner, const object& obj)
{
    return !owner.mob || sees_obj(*owner.mob, obj);
}

character* find_char_near(prog_owner owner, std::string_view name)
{
    // For an object or room the search goes by the room, which can be null, and has no looker.
    return owner.mob ? get_char_room(*owner.mob, name) : get_char_room(nullptr, owner_room(owner), name);
}

object* find_obj_near(prog_owner owner, std::string_view name)
{
    return owner.mob ? get_obj_here(*owner.mob, name) : get_obj_here(nullptr, owner_room(owner), name);
}

void log_owner_fault(prog_owner owner, const by_owner_kind<format_for<int>>& wordings)
{
    log_bug(wordings[owner.kind], owner_vnum(owner));
}
