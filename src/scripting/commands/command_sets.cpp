/*
 * Runs one line of a program for a mobile, an object or a room. Each entry point passes its owner
 * and its own error text to one interpreter, which looks the first word up in a shared table,
 * filtered by the kind of owner. A word that fits no row is logged with the owner's number.
 */
#include "scripting/commands/command_sets.hpp"

#include "core/core.hpp"
#include "scripting/commands/handlers.hpp"

namespace {

// The flags stand for mobile, object and room, in that order.
constexpr by_owner_kind<bool> ALL_OWNERS{true, true, true};
constexpr by_owner_kind<bool> MOBILES{true, false, false};
constexpr by_owner_kind<bool> OBJECTS{false, true, false};
constexpr by_owner_kind<bool> MOBILES_AND_OBJECTS{true, true, false};
constexpr by_owner_kind<bool> MOBILES_AND_ROOMS{true, false, true};

constexpr bool ANYWHERE = false;

struct script_command_entry {
    std::string_view keyword;
    script_command* handler;
    // Fields fill in order, so a row that sets needs_room must name its owners too, even when they
    // are ALL_OWNERS.
    by_owner_kind<bool> known_to = ALL_OWNERS;
    bool needs_room = true; // without one, the command does nothing
};

// An abbreviation picks the earliest row that its owner knows.
constexpr script_command_entry script_command_table[] = {
    {"asound", script_asound, MOBILES_AND_ROOMS},
    {"gecho", script_gecho, ALL_OWNERS, ANYWHERE},
    {"zecho", script_zecho},
    {"kill", script_kill, MOBILES},
    {"assist", script_assist, MOBILES},
    {"junk", script_junk, MOBILES},
    {"echo", script_echo},
    {"echoaround", script_echoaround},
    {"echoat", script_echoat},
    {"mload", script_mload},
    {"oload", script_oload},
    {"purge", script_purge},
    {"goto", script_goto, MOBILES_AND_OBJECTS},
    {"at", script_at, MOBILES},
    {"transfer", script_transfer, ALL_OWNERS, ANYWHERE},
    {"gtransfer", script_gtransfer},
    {"otransfer", script_otransfer},
    {"force", script_force},
    {"gforce", script_gforce},
    {"vforce", script_vforce, ALL_OWNERS, ANYWHERE},
    {"cast", script_cast, MOBILES},
    {"damage", script_damage},
    {"remember", script_remember, ALL_OWNERS, ANYWHERE},
    {"forget", script_forget, ALL_OWNERS, ANYWHERE},
    {"delay", script_delay, ALL_OWNERS, ANYWHERE},
    {"cancel", script_cancel, ALL_OWNERS, ANYWHERE},
    {"call", script_call, ALL_OWNERS, ANYWHERE},
    {"flee", script_flee, MOBILES},
    {"remove", script_remove},
    {"attrib", script_attrib, OBJECTS},
};

void interpret(prog_owner owner, std::string_view line, format_for<int, std::string_view> unknown)
{
    const std::string word = peel_argument(line);
    for (const script_command_entry& row : script_command_table) {
        // Rows closed to the owner are passed over before the word is compared: "at" from a mobile
        // runs at, but from an object it goes on to attrib.
        if (!row.known_to[owner.kind] || !abbreviates(word, row.keyword))
            continue;
        if (!row.needs_room || owner_room(owner))
            row.handler(owner, line);
        // A match ends the search even if the room was missing, so that case is not logged as
        // unknown. The owner is not used after its handler, which may have extracted it.
        return tail_hook();
    }
    log_bug(unknown, owner_vnum(owner), word);
}

} // namespace

void mob_interpret(character& mob, std::string_view line)
{
    interpret(mob, line, "Mob_interpret: invalid cmd from mob %d: '%s'");
}

void obj_interpret(object& obj, std::string_view line)
{
    interpret(obj, line, "Obj_interpret: invalid cmd from obj %d: '%s'");
}

void room_interpret(room_index& room, std::string_view line)
{
    interpret(room, line, "Room_interpret: invalid cmd from room %d: '%s'");
}

void do_mob(character& ch, std::string_view argument)
{
    // A character without a desc passes at once; one with a desc needs a trust of MAX_LEVEL, and
    // below that nothing happens and nothing is reported.
    if (!ch.desc || effective_trust(ch) >= MAX_LEVEL)
        mob_interpret(ch, argument);
}
