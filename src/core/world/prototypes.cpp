/*
 * Finds prototypes, rooms and programs by vnum, and passes an edited program on to the triggers
 * bound to it. The kind of owner picks both the program list to search and the table whose records
 * are updated.
 */
#include "core/world/prototypes.hpp"

#include "core/core.hpp"

namespace {

template <class T>
T* look_up(const vnum_table<T>& table, int vnum, format_for<int> boot_fault)
{
    T* record = table.find(vnum);
    // Fatal only while booting; once the game runs, the caller has to deal with the null.
    if (!record && boot_in_progress)
        exit_with_bug(boot_fault, vnum);
    return record;
}

template <class T>
void relink(const vnum_table<T>& owners, list<prog_entry> T::*bindings, const prog_code& program)
{
    // Each binding holds its own copy of the text, so without this walk it would go on with the
    // old one. An owner with two bindings to the program has both updated.
    owners.for_each([&](T& owner) {
        for (prog_entry& binding : owner.*bindings)
            if (binding.vnum == program.vnum)
                binding.code = program.code;
    });
}

} // namespace

mob_index* get_mob_index(int vnum)
{
    return look_up(mob_index_hash, vnum, "Get_mob_index: bad vnum %d.");
}

obj_index* get_obj_index(int vnum)
{
    return look_up(obj_index_hash, vnum, "Get_obj_index: bad vnum %d.");
}

room_index* get_room_index(int vnum)
{
    return look_up(room_index_hash, vnum, "Get_room_index: bad vnum %d.");
}

list<prog_code>& prog_code_list(prog_owner_kind kind)
{
    return kind == PROG_MOBILE ? mpcode_list : kind == PROG_OBJECT ? opcode_list : rpcode_list;
}

prog_code* get_prog_code(int vnum, prog_owner_kind kind)
{
    return prog_code_list(kind).find_if([&](const prog_code& program) { return program.vnum == vnum; });
}

void relink_prog_code(const prog_code& program, prog_owner_kind kind)
{
    if (kind == PROG_MOBILE)
        relink(mob_index_hash, &mob_index::mprogs, program);
    else if (kind == PROG_OBJECT)
        relink(obj_index_hash, &obj_index::oprogs, program);
    else
        relink(room_index_hash, &room_index::rprogs, program);
}

extra_desc* extra_descr_lookup(std::string_view text, const list<extra_desc>& entries)
{
    return entries.find_if([&](const extra_desc& extra) { return name_match(text, extra.keyword); });
}
