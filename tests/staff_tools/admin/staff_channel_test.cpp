/*
 * Checks who receives wiznet notices and how the options are switched. The first test sends the
 * same notice to one listener under varying levels and options, and the second types the command
 * that changes those options. A notice arrives only if the channel is on, its own option is set
 * and the option to skip is not.
 */
#include "support/game_test.hpp"

class StaffChannel : public game_test {};

TEST_F(StaffChannel, ANoticeReachesOnlyImmortalsWhoAskedForIt)
{
    auto& actor = immortal("Odo");
    auto& listener = immortal("Ina");
    const struct {
        int level;
        flags<wiznet_flag> options;
        std::string_view hears;
    } cases[] = {
        {102, WIZNET_ON | WIZNET_PENALTIES, "Odo froze $p.\n\r"},
        {102, WIZNET_ON | WIZNET_PENALTIES | WIZNET_PREFIX, "--> Odo froze $p.\n\r"},
        {102, WIZNET_ON | WIZNET_PENALTIES | WIZNET_SECURE, ""},
        {102, WIZNET_PENALTIES, ""},
        {102, WIZNET_ON, ""},
        {101, WIZNET_ON | WIZNET_PENALTIES, ""},
    };
    actor.wiznet = WIZNET_ON | WIZNET_PENALTIES;
    // Trust is at the maximum throughout, so the refusal at level 101 comes from the level itself.
    // Sleeping does not keep a notice away.
    listener.trust = MAX_LEVEL;
    listener.position = POSITION_SLEEPING;

    for (const auto& [level, options, hears] : cases) {
        listener.level = level;
        listener.wiznet = options;
        // The inserted "$p" is plain text and must not be expanded as a code.
        wiznet_broadcast(act_format("$N froze %s.", "$p"), &actor, nullptr, WIZNET_PENALTIES, WIZNET_SECURE, MAX_LEVEL);
        EXPECT_EQ(skip_spaces(heard(listener)), hears) << options.bits();
    }
    // The actor has the right options too, but is left out of his own notice.
    EXPECT_THAT(heard(actor), IsEmpty());
}

TEST_F(StaffChannel, OptionsAreSwitchedByAbbreviationWithinTrust)
{
    auto& ina = player("Ina", {.level = 105});
    EXPECT_THAT(type(ina, "wiznet s"), HasSubstr("Wiznet status:\n\roff \n\r"));
    EXPECT_THAT(type(ina, "wiznet o"), HasSubstr("Welcome to Wiznet!"));
    EXPECT_THAT(type(ina, "wiznet pe"), HasSubstr("You will now see penalties on wiznet."));
    EXPECT_THAT(type(ina, "wiznet si"), HasSubstr("No such option."));
    EXPECT_THAT(type(ina, "wiznet status"), HasSubstr("Wiznet status:\n\ron penalties \n\r"));
    wiznet_broadcast(act_format("Odo froze a sword."), nullptr, nullptr, WIZNET_PENALTIES, {}, 0);
    EXPECT_THAT(heard(ina), HasSubstr("Odo froze a sword.\n\r"));
    EXPECT_THAT(type(ina, "wiznet sh"),
                HasSubstr("on prefix ticks logins links newbies spam deaths flags penalties saccing levels \n\r"));
    EXPECT_THAT(type(ina, "wiznet penalties"), HasSubstr("You will no longer see penalties on wiznet."));
    // The bare command switches the whole channel, here from on to off.
    EXPECT_THAT(type(ina, "wiznet"), HasSubstr("Signing off of Wiznet."));
    EXPECT_TRUE(ina.wiznet.empty());
}
