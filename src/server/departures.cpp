/*
 * Ends a character's or object's part in whatever is under way before it is extracted: switches,
 * sleeping programs and the auction, and for players, while the game runs on, war, duel and raid.
 */
#include "core/core.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/trade/auction.hpp"
#include "scripting/sleeping_programs.hpp"
#include "staff_tools/admin/server_control.hpp"

void before_char_extracted(character& ch)
{
    end_switch_involving(ch);
    drop_sleeping_progs_of(ch);
    cancel_auction_involving(ch);
    // Nobody forfeits an event because the game closes.
    if (is_player(ch) && !shutdown_requested) {
        withdraw_from_war(ch);
        withdraw_from_duel(ch);
        withdraw_from_raid(ch);
    }
}

void before_obj_extracted(object& obj)
{
    cancel_auction_involving(obj);
}
