/*
 * Runs the world's periodic work from one table of periods and functions. Each call of
 * pulse_update is one pulse: it goes through the table from top to bottom, runs the routines whose
 * period divides the pulse count, and then advances the count.
 */
#include "server/scheduler.hpp"

#include "core/core.hpp"
#include "core/storage/resets.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/information/rankings.hpp"
#include "gameplay/information/weather.hpp"
#include "gameplay/objects/object_tick.hpp"
#include "gameplay/talk/jukebox.hpp"
#include "gameplay/trade/auction.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/progression/character_tick.hpp"
#include "mechanics/specials/mobile_activity.hpp"
#include "scripting/sleeping_programs.hpp"
#include "staff_tools/admin/timed_reboot.hpp"

namespace {

constexpr int PULSE_AREA = 480;
constexpr int PULSE_MUSIC = 24;
constexpr int PULSE_MOBILE = 16;
constexpr int PULSE_WAR = 120;
constexpr int PULSE_AUCTION = 80;
constexpr int PULSE_REBOOT = 64;
constexpr int PULSE_ARENA = 120;
constexpr int EVERY_PULSE = 1;

void announce_tick()
{
    wiznet_broadcast("{WTICK!{x", nullptr, nullptr, WIZNET_TICKS, {}, 0);
}

struct periodic_routine {
    int period; // pulses
    void (*run)();
};

// Routines that fall on the same pulse run in this order.
constexpr periodic_routine SCHEDULE[] = {
    {PULSE_AREA, age_areas},
    {PULSE_AREA, quest_tick},
    {PULSE_MUSIC, music_tick},
    {PULSE_MOBILE, mobile_activity},
    {PULSE_VIOLENCE, fight_update},
    {PULSE_TICK, announce_tick},
    {PULSE_TICK, weather_update},
    {PULSE_TICK, character_tick},
    {PULSE_TICK, object_tick},
    {PULSE_WAR, war_tick},
    {PULSE_WAR, raid_tick},
    {PULSE_AUCTION, auction_tick},
    {PULSE_REBOOT, timed_reboot_tick},
    {PULSE_ARENA, honor_circle_tick},
    {EVERY_PULSE, aggression_check},
    {EVERY_PULSE, resume_sleeping_progs},
    {EVERY_PULSE, write_statlist_once_a_pulse},
};

// Counts from 0, which every period divides, so the first pulse runs the whole table unless a
// shutdown is requested.
int64_t pulses_done = 0;

} // namespace

void pulse_update()
{
    // On pulse 48 music_tick (48 = 2 x 24) runs before mobile_activity (48 = 3 x 16), while
    // auction_tick waits for pulse 80. The shutdown flag is read again for each row, so a routine
    // that sets it keeps the later ones from running; the count and tail_hook still follow.
    for (const periodic_routine& routine : SCHEDULE)
        if (pulses_done % routine.period == 0 && !shutdown_requested)
            routine.run();
    ++pulses_done;
    tail_hook();
}
