// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"

// A weak definition gives way at link time to an ordinary one of the same name and parameters in
// another linked object file, with no duplicate symbol error. The parameter types are part of the
// linked name, so they must match the headers exactly; a changed one would make a separate
// overload that replaces nothing.
[[gnu::weak]] void quest_tick() {}
// While this body is the one linked, award_war_prize still calls it, but the winner's quest points
// do not change.
[[gnu::weak]] void award_quest_points(character& ch, int points) {}
[[gnu::weak]] void do_quest(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The war functions from here to do_war have ordinary definitions in wars.cpp.
[[gnu::weak]] bool is_arena(const character& ch)
{
    // An empty initialiser makes a bool false, so here nobody counts as fighting in a war.
    return {};
}
[[gnu::weak]] bool is_single_war_fighter(const character& ch)
{
    return {};
}
[[gnu::weak]] bool is_same_war_team(const character& ch, const character& other)
{
    return {};
}
[[gnu::weak]] void clear_war_flags(character& ch) {}
[[gnu::weak]] void war_tick() {}
[[gnu::weak]] void war_fighter_defeated(character& victor, character& fighter) {}
// Doing nothing matches what wars.cpp does for a character who is not in a war, so carry_off in
// raids.cpp can call it untested.
[[gnu::weak]] void withdraw_from_war(character& ch) {}
[[gnu::weak]] void do_petition(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_startwar(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_stopaff(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_stopwar(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_war(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] bool is_honor(const character& ch)
{
    return {};
}
[[gnu::weak]] void honor_circle_tick() {}
[[gnu::weak]] void age_duel_challenge() {}
[[gnu::weak]] void duellist_defeated(character& loser) {}
[[gnu::weak]] void withdraw_from_duel(character& ch) {}
[[gnu::weak]] void do_accept(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_challenge(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_decline(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_unchallenge(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The raid functions from here on have ordinary definitions in raids.cpp.
[[gnu::weak]] bool is_raider(const character& ch)
{
    return {};
}
[[gnu::weak]] bool is_raided(const character& ch)
{
    return {};
}
[[gnu::weak]] void raid_tick() {}
[[gnu::weak]] void raid_defenders_win() {}
[[gnu::weak]] void reset_raid() {}
[[gnu::weak]] void withdraw_from_raid(character& ch) {}
[[gnu::weak]] void do_raid(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void raid_raiders_win() {}
[[gnu::weak]] void note_raid_arrival(character& ch) {}
