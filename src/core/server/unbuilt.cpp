// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "core/server/boot.hpp"
#include "core/server/game_loop.hpp"
#include "core/server/hot_restart.hpp"
#include "core/server/interpreter.hpp"
#include "core/server/login.hpp"
#include "core/server/scheduler.hpp"

// Empty, so a caller goes on with the state it had before; a strong definition wins over this one
// when both are linked.
[[gnu::weak]] void boot_db() {}
[[gnu::weak]] void run_game_pass() {}
[[gnu::weak]] void pulse_update() {}
[[gnu::weak]] void nanny(descriptor& d, std::string_view line) {}
[[gnu::weak]] void copyover_recover() {}
// Leaves the argument unread and has one fixed reply, as have the other do_ functions here, so an
// empty argument gets the same answer.
[[gnu::weak]] void do_copyover(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void substitute_alias(descriptor& d, std::string_view line) {}
[[gnu::weak]] void read_disabled_list() {}
[[gnu::weak]] void do_alia(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_alias(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_commands(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_disable(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_unalias(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wizhelp(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Returns without a reply and does not pass the line on to invoke_command.
[[gnu::weak]] void interpret_command(character& ch, std::string_view line) {}
// The handler is not called, so a do_ function passed in here does not run and its reply is not
// sent.
[[gnu::weak]] void invoke_command(character& ch, command_handler handler, std::string_view argument) {}
