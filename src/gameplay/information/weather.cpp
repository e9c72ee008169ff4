/*
 * Moves the game clock and the weather on by one step per call. weather_update runs three stages
 * in a fixed order: the clock sets the month, the month sets the level that pressure drifts
 * towards, and pressure decides the sky. All state lives in the shared game_time and
 * weather_state.
 */
#include "gameplay/information/weather.hpp"

#include "core/core.hpp"

namespace {

constexpr int HOURS_PER_DAY = 24;
constexpr int DAYS_PER_MONTH = 35;
constexpr int MONTHS_PER_YEAR = 17;

struct change_of_light {
    int hour;
    sunlight_state sunlight;
    std::string_view text;
};

constexpr change_of_light CHANGES_OF_LIGHT[] = {
    {5, SUN_DAY, "{YThe day has begun.{x\n\r"},
    {6, SUN_RISING, "{rThe sun rises in the east.{x\n\r"},
    {19, SUN_SETTING, "{yThe sun slowly disappears in the west.{x\n\r"},
    {20, SUN_DARK, "{DThe night has begun.{x\n\r"},
};

void tell_those_outdoors(std::string_view text)
{
    for (const descriptor& d : descriptor_list)
        if (const character* ch = playing_character(d))
            if (ch->in_room && !ch->in_room->room_flags.has(ROOM_INDOORS) && is_awake(*ch))
                text_to_char(text, *ch);
}

// Units count from 0, so hours run from 0 to 23. Calls must go from the smallest unit up, so that
// one carry can set off the next.
void carry_over(int& unit, int limit, int& next_unit)
{
    if (unit < limit)
        return;
    unit = 0;
    ++next_unit;
}

void advance_clock()
{
    ++game_time.hour;
    // Compared before the day rolls over: midnight is 24 at this point, and a row for hour 0 would
    // never match.
    for (const change_of_light& change : CHANGES_OF_LIGHT) {
        if (change.hour == game_time.hour) {
            weather_state.sunlight = change.sunlight;
            tell_those_outdoors(change.text);
        }
    }
    carry_over(game_time.hour, HOURS_PER_DAY, game_time.day);
    carry_over(game_time.day, DAYS_PER_MONTH, game_time.month);
    carry_over(game_time.month, MONTHS_PER_YEAR, game_time.year);
}

// The pressure is drawn towards a level that is lower in the second half of the year.
void drift_pressure()
{
    const int seasonal_level = is_between(game_time.month, 9, 16) ? 985 : 1015;
    // At 1000 in month 3 the pull is upwards, by 2 to 8, and the dice below add between -10 and
    // 10. The limits then hold the move to 12 a tick.
    int64_t change = (weather_state.pressure <= seasonal_level ? 2 : -2) * roll_dice(1, 4);
    change += roll_dice(2, 6);
    change -= roll_dice(2, 6);

    weather_state.pressure_trend = std::clamp(saturate(weather_state.pressure_trend + change), -12, 12);
    weather_state.pressure = std::clamp(weather_state.pressure + weather_state.pressure_trend, 960, 1040);
}

bool one_in_four()
{
    return random_bits(2) == 0;
}

// Moves one step at most per call. At 985 a cloudless sky always clouds over, while a cloudy one
// turns to rain one time in four.
int next_sky(int sky, int pressure)
{
    switch (sky) {
    case SKY_CLOUDLESS:
        return pressure < 990 || (pressure < 1010 && one_in_four()) ? SKY_CLOUDY : sky;
    case SKY_CLOUDY:
        if (pressure < 970 || (pressure < 990 && one_in_four()))
            return SKY_RAINY;
        return pressure > 1030 && one_in_four() ? SKY_CLOUDLESS : sky;
    case SKY_RAINY:
        if (pressure < 970 && one_in_four())
            return SKY_LIGHTNING;
        return pressure > 1030 || (pressure > 1010 && one_in_four()) ? SKY_CLOUDY : sky;
    case SKY_LIGHTNING:
        return pressure > 1010 || (pressure > 990 && one_in_four()) ? SKY_RAINY : sky;
    default:
        log_bug("Weather_update: bad sky %d.", sky);
        return SKY_CLOUDLESS;
    }
}

} // namespace

void weather_update()
{
    advance_clock();
    drift_pressure();
    weather_state.sky = next_sky(weather_state.sky, weather_state.pressure);
}
