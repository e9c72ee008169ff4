/*
 * Steps the game clock over midnight at the end of a year and checks the calendar and who hears
 * the dawn.
 */
#include "gameplay/information/weather.hpp"
#include "support/game_test.hpp"

class Weather : public game_test {};

TEST_F(Weather, DawnIsSeenOutdoorsAndTheCalendarRollsOver)
{
    room(HALL).room_flags.set(ROOM_INDOORS);
    character& inside = player("Ann");
    character& outside = player("Bob", {.room = GARDEN});
    // Day 34 and month 16 are the last of their ranges, so the first update carries into both and
    // the year; five more reach hour 5.
    game_time = {.hour = 23, .day = 34, .month = 16, .year = 7};
    repeat(6, weather_update);

    EXPECT_THAT((std::array{game_time.hour, game_time.day, game_time.month, game_time.year}),
                testing::ElementsAre(5, 0, 0, 8));
    EXPECT_THAT(heard(outside), HasSubstr("The day has begun."));
    EXPECT_THAT(heard(inside), IsEmpty());
}
