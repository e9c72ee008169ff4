/*
 * Sets the clock and the weather, then loads the world's files in the order in which they need
 * each other. The random numbers are seeded and the calendar set before the weather, which draws
 * on both. The flag boot_in_progress is up while classes, guilds and areas are read, and down
 * again before the objects are converted.
 */
#include "server/boot.hpp"

#include "core/core.hpp"
#include "core/storage/area_list.hpp"
#include "core/storage/files.hpp"
#include "core/storage/old_sections.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/resets.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/talk/jukebox.hpp"
#include "gameplay/talk/note_spools.hpp"
#include "mechanics/progression/class_files.hpp"
#include "server/disabled_commands.hpp"
#include "staff_tools/admin/bans.hpp"
#include "staff_tools/admin/slay_messages.hpp"

namespace {

// The moment at which the game's calendar began.
constexpr int64_t CALENDAR_EPOCH = 650336715;
// PULSE_TICK must be no less than PULSES_PER_SECOND: a smaller one makes this 0, and set_calendar
// divides by it.
constexpr int SECONDS_PER_GAME_HOUR = PULSE_TICK / PULSES_PER_SECOND;

void set_calendar()
{
    // A clock set before the epoch counts as hour 0.
    const int64_t hours = std::max<int64_t>(time_now - CALENDAR_EPOCH, 0) / SECONDS_PER_GAME_HOUR;
    const int64_t days = hours / 24;
    const int64_t months = days / 35;
    // Day and month count from 0. After 900 hours, 37 days have passed, so it is hour 12 of day 2
    // in month 1 of year 0.
    game_time = {saturate(hours % 24), saturate(days % 35), saturate(months % 17), saturate(months / 17)};
}

sunlight_state sunlight_at(int hour)
{
    if (hour < 5 || hour > 19)
        return SUN_DARK;
    return hour == 5 ? SUN_RISING : hour == 19 ? SUN_SETTING : SUN_DAY;
}

sky_state sky_at(int pressure)
{
    if (pressure <= 980)
        return SKY_LIGHTNING;
    if (pressure <= 1000)
        return SKY_RAINY;
    return pressure <= 1020 ? SKY_CLOUDY : SKY_CLOUDLESS;
}

void set_weather()
{
    const bool stormy_season = is_between(game_time.month, 7, 12);
    // In the stormy season the pressure is at most 1010, so the game cannot start under a
    // cloudless sky, which takes more than 1020.
    const int pressure = 960 + random_range(1, stormy_season ? 50 : 80);
    weather_state = {.pressure = pressure, .sky = sky_at(pressure), .sunlight = sunlight_at(game_time.hour)};
}

} // namespace

void boot_db()
{
    // A save of several files that was cut short is put right before a single file of it is read.
    if (!finish_interrupted_save())
        std::exit(1);

    boot_in_progress = true;
    random_init(time_now);
    set_calendar();
    set_weather();

    load_classes();
    fread_guilds(); // before the areas, which name guilds
    log_line("Loading...");
    load_area_files();
    boot_in_progress = false;

    convert_objects();
    age_areas();

    load_note_files();
    load_bans();
    load_slay_messages();
    append_plain_line(BOOT_MARK_FILE, "Done loading bans\n\r");
    load_music();
    read_disabled_list();
    reset_raid();
}
