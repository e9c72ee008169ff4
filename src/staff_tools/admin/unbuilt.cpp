// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "staff_tools/admin/bans.hpp"
#include "staff_tools/admin/discipline.hpp"
#include "staff_tools/admin/loading.hpp"
#include "staff_tools/admin/moving.hpp"
#include "staff_tools/admin/offline_players.hpp"
#include "staff_tools/admin/reports.hpp"
#include "staff_tools/admin/server_control.hpp"
#include "staff_tools/admin/setting.hpp"
#include "staff_tools/admin/site_tools.hpp"
#include "staff_tools/admin/slay_messages.hpp"
#include "staff_tools/admin/staff_channel.hpp"
#include "staff_tools/admin/stat.hpp"
#include "staff_tools/admin/timed_reboot.hpp"

// A weak definition yields to an ordinary one of the same name and parameter types at link time,
// and serves only when there is none. Without the attribute, a second definition would be a
// duplicate symbol error. If the ordinary one sits in a static library, the linker does not fetch
// it merely to replace a weak one that it already has.
[[gnu::weak]] void do_wiznet(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Does nothing and returns nothing, so a caller cannot tell from the call that no bans were read.
[[gnu::weak]] void load_bans() {}
[[gnu::weak]] void do_allow(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_ban(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_permban(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The empty braces give a null pointer, whatever the text. A caller has to test the result before
// using it as a room. The searcher is not dereferenced here, so null is accepted for it.
[[gnu::weak]] room_index* resolve_location(character* searcher, std::string_view text)
{
    return {};
}
// Does not call `resolve_location`, so replacing that function alone changes nothing here.
[[gnu::weak]] void do_at(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_echo(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_goto(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pecho(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_poofin(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_poofout(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_smote(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Answers the actor only. No character changes room through this definition.
[[gnu::weak]] void do_transfer(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_violate(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_zecho(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Matches the declaration in `stat.hpp`. A definition with other parameter types would be an
// overload, and would leave this one in force.
[[gnu::weak]] void do_stat(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void end_switch_involving(character& ch) {}
[[gnu::weak]] void do_gecho(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_newlock(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_protect(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Replaced on its own: a definition of `do_reboot` does not cover this name.
[[gnu::weak]] void do_reboo(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Has no bearing on the timed reboot, which calls `close_game` directly and does not pass through
// this command.
[[gnu::weak]] void do_reboot(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_return(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Distinct from `do_shutdown` for the linker, so each of the two needs its own definition.
[[gnu::weak]] void do_shutdow(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Neither saves nor closes anything. The game keeps running after the answer.
[[gnu::weak]] void do_shutdown(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_snoop(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Leaves the actor's connection attached to the character it already has.
[[gnu::weak]] void do_switch(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wizlock(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_clone(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_load(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_outfit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Removes nothing, with or without an argument.
[[gnu::weak]] void do_purge(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_advance(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Sets no mark on any character, so nothing has to be undone once an ordinary definition takes
// over.
[[gnu::weak]] void do_deny(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_disconnect(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The argument is not passed on, so no other character is made to act.
[[gnu::weak]] void do_force(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_freeze(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_holylight(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_incognito(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_invis(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_log(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_nochannels(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_noemote(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_noshout(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_notell(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pardon(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_peace(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Independent of `do_prefix`, as the linker matches whole names only.
[[gnu::weak]] void do_prefi(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_prefix(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_restore(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_trust(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_flag(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Changes no record, so the actor gets the same answer for valid and invalid arguments.
[[gnu::weak]] void do_set(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_string(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_calc_cache(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_cteach(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_debug(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_mudsounds(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Loads no character and opens no file. The actor's argument is dropped.
[[gnu::weak]] void do_pload(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_punload(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_qstatus(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_showclass(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_weaplist(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_areas(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_check(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Writes no file. The only output is the line sent to the actor.
[[gnu::weak]] void do_dump(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_memory(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_mwhere(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_owhere(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sockets(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_vnum(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Leaves objects as they are, because the argument that would name one is not looked at.
[[gnu::weak]] void do_addapply(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_adjust(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_coding(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_immtitle(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_qspell(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_remscore(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_unanti(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_vorpalflag(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wrlist(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// When `timed_reboot.cpp` is linked in, its definition wins and the countdown runs. With this one,
// a tick has no effect.
[[gnu::weak]] void timed_reboot_tick() {}
// Yields to the definition in `timed_reboot.cpp`, as the tick handler does. The two share a
// countdown private to that file, so they should be replaced together.
[[gnu::weak]] void do_treboot(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Loads nothing and reports nothing, so start-up code can call it and carry on.
[[gnu::weak]] void load_slay_messages() {}
// Gives a value-initialised `act_text` whatever the input, an empty text included.
[[gnu::weak]] act_text slay_template(std::string_view text)
{
    return {};
}
[[gnu::weak]] void do_editslay(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Drops the message. With this definition, `report_deed` reaches nobody and neither does the
// notice that a reboot is waiting, though the latter is also logged through `log_bug`. The
// parameter types must stay in step with the header, or calls would bind to another function.
[[gnu::weak]] void wiznet_broadcast(act_template text, character* ch, object* obj, flags<wiznet_flag> wanted,
                                    flags<wiznet_flag> unless, int min_level)
{
}
// The empty braces give false, so each host counts as not banned, for any set of ban types.
[[gnu::weak]] bool site_is_banned(std::string_view host, flags<ban_flag> types)
{
    return {};
}
