/*
 * Repeats the mobiles' own turns and their aggression check until chance has had ample room, then
 * looks at where they went, what they took and whom they attacked.
 */
#include "mechanics/specials/mobile_activity.hpp"
#include "support/game_test.hpp"

class MobileActivity : public game_test {};

TEST_F(MobileActivity, MobilesScavengeWanderAndMayVanishByTheirOwnBehaviour)
{
    player("Ann", {.room = ISLAND});
    character& scavenger = mobile(RAT);
    scavenger.act.set(ACT_SCAVENGER | ACT_SENTINEL);
    place(BREAD);
    object& helmet = place(HELMET);
    place(SWORD);
    character& wanderer = mobile(RAT, GARDEN);
    character& homebody = mobile(RAT, GARDEN);
    // The hall is marked as indoors, so this rat may leave the garden for it while the outdoor one
    // may not.
    wanderer.act = ACT_NPC | ACT_INDOORS;
    homebody.act = ACT_NPC | ACT_OUTDOORS;
    room(HALL).room_flags.set(ROOM_INDOORS);
    character& ghost = mobile(RAT);
    // The mobile removes itself and still returns false, so the caller has to notice that it is
    // gone before going on with its turn.
    ghost.spec_fun = [](character& mob) {
        extract_char(mob, true);
        return false;
    };
    repeat(3000, mobile_activity);

    EXPECT_EQ(scavenger.carrying.last(), &helmet);
    EXPECT_NE(wanderer.in_room->vnum, GARDEN);
    EXPECT_EQ(homebody.in_room->vnum, GARDEN);
    EXPECT_FALSE(ghost.valid);
}

TEST_F(MobileActivity, AnAggressiveMobileSparesItsGuildAndAWimpyOneTheWakeful)
{
    character& ann = player("Ann");
    character& rat = mobile(RAT);
    rat.act.set(ACT_AGGRESSIVE);
    repeat(30, aggression_check);
    EXPECT_EQ(rat.fighting, nullptr);

    // Ann now belongs to another clan than the rat, so only her being awake still protects her.
    ann.clan = 1;
    rat.act.set(ACT_WIMPY);
    repeat(30, aggression_check);
    EXPECT_EQ(rat.fighting, nullptr);

    ann.position = POSITION_SLEEPING;
    repeat(30, aggression_check);
    EXPECT_EQ(rat.fighting, &ann);
}
