// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "scripting/inspection.hpp"
#include "scripting/program_runner.hpp"

// A weak definition yields at link time to an ordinary one with the same name and parameter types.
// Where the types differ, the two are separate functions and the weak one stays in use.
[[gnu::weak]] void resume_sleeping_progs() {}
[[gnu::weak]] void drop_sleeping_progs_of(character& ch) {}
// Callers get an empty name for each trigger, not a null result to test for.
[[gnu::weak]] std::string_view trigger_name(flag_bits trigger)
{
    return {};
}
// This command and the six like it leave the world as it is and answer the one who typed them.
[[gnu::weak]] void do_mob(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_mpdump(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_mpstat(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_opdump(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_opstat(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rpdump(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rpstat(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void act_trigger(std::string_view text, prog_owner owner, character& actor, act_arg extra1,
                               act_arg extra2, trigger_flag kind)
{
}
// False reads as "no binding passed", so a caller goes on as if the owner had no program.
[[gnu::weak]] bool percent_trigger(prog_owner owner, character* actor, act_arg extra1, act_arg extra2,
                                   trigger_flag kind)
{
    return {};
}
[[gnu::weak]] void bribe_trigger(character& mob, character& actor, int64_t silver) {}
[[gnu::weak]] void give_trigger(prog_owner owner, character& actor, object& item, trigger_flag kind) {}
[[gnu::weak]] void hpcnt_trigger(character& mob, character& actor) {}
// False means that nothing bars the way, so with this definition in use programs stop nobody from
// leaving.
[[gnu::weak]] bool exit_trigger(character& actor, int door, prog_owner_kind owners)
{
    return {};
}
[[gnu::weak]] void greet_trigger(character& actor, prog_owner_kind owners) {}
[[gnu::weak]] void regex_trigger(std::string_view text, character& mob, character& actor) {}
