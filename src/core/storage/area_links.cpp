/*
 * Resolves by number what area files refer to before it may exist. During loading, check_later
 * collects lookups; once all files are read, check_forward_references runs them, and the fix
 * functions then walk the tables to fill in exit rooms and program code. A binding whose program
 * is not found ends the boot.
 */
#include "core/storage/area_links.hpp"

#include "core/core.hpp"

#include <vector>

namespace {

// Poses as the file being read, so that a late complaint names the place of the reference. It owns
// a copy of the file name because the reader is gone by then.
class forward_reference final : public log_context {
public:
    forward_reference(const text_reader& file, int vnum, void (*check)(int))
        : file_name_(file.file_name()), line_(file.line_number()), vnum_(vnum), check_(check)
    {
    }

    std::string_view file_name() const override { return file_name_; }
    int line_number() const override { return line_; }

    void check() const
    {
        // Puts this place in front for the length of the check, then restores the former context.
        const log_context* outer = std::exchange(file_being_read, this);
        check_(vnum_);
        file_being_read = outer;
    }

private:
    std::string file_name_;
    int line_;
    int vnum_;
    void (*check_)(int);
};

std::vector<forward_reference> forward_references;

void link_bindings(const list<prog_entry>& bindings, prog_owner_kind kind, format_for<int> not_found)
{
    for (prog_entry& binding : bindings) {
        const prog_code* program = get_prog_code(binding.vnum, kind);
        if (!program)
            exit_with_bug(not_found, binding.vnum);
        binding.code = program->code;
    }
}

} // namespace

void check_later(const text_reader& file, int vnum, void (*check)(int vnum))
{
    forward_references.emplace_back(file, vnum, check);
}

void check_forward_references()
{
    // Empties the shared list before the loop, so a second call checks nothing and an addition
    // during a check cannot disturb the iteration.
    for (const forward_reference& reference : std::exchange(forward_references, {}))
        reference.check();
}

void fix_exits()
{
    room_index_hash.for_each([](room_index& room) {
        bool has_way_out = false;
        for (room_exit* exit : room.exits) {
            if (exit && exit->to_vnum > 0) {
                exit->to_room = get_room_index(exit->to_vnum);
                has_way_out = true;
            }
        }
        // A room whose exits all lack a positive to_vnum counts as closed and is barred to mobiles
        // by this flag.
        if (!has_way_out)
            room.room_flags.set(ROOM_NO_MOB);
    });
}

void fix_mobprogs()
{
    mob_index_hash.for_each(
        [](mob_index& mob) { link_bindings(mob.mprogs, PROG_MOBILE, "Fix_mobprogs: code vnum %d not found."); });
}

void fix_objprogs()
{
    obj_index_hash.for_each(
        [](obj_index& obj) { link_bindings(obj.oprogs, PROG_OBJECT, "Fix_objprogs: code vnum %d not found."); });
}

void fix_roomprogs()
{
    room_index_hash.for_each(
        [](room_index& room) { link_bindings(room.rprogs, PROG_ROOM, "Fix_roomprogs: code vnum %d not found."); });
}
