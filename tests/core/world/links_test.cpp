#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "support/game_test.hpp"
#include "support/world_checks.hpp"

namespace {

class Links : public game_test {};

// Whoever still fights a character that leaves stands down, and nobody else, however each came to fight it or stopped.
TEST_F(Links, ACharacterThatLeavesStandsDownOnlyThoseStillFightingIt)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    auto& cid = player("Cid");
    auto& guard = mobile(GUARD);
    auto& rat = mobile(RAT);
    auto& other_rat = mobile(RAT);
    for (character* fighter : {&ann, &bob, &cid, &guard, &other_rat})
        set_fighting(*fighter, rat);

    ann.fighting = &guard;      // turned on somebody else
    clear_fighting(bob, false); // stopped of its own accord
    extract_char(other_rat, true);
    set_fighting(bob, guard);

    extract_char(rat, true);
    EXPECT_EQ(ann.fighting, &guard);
    EXPECT_EQ(bob.fighting, &guard);
    EXPECT_EQ(std::tuple(cid.fighting, cid.position), std::tuple(nullptr, POSITION_STANDING));
    EXPECT_EQ(std::tuple(guard.fighting, guard.position), std::tuple(nullptr, guard.default_pos));
    EXPECT_THAT(world_faults(), IsEmpty());
}

// Followers hear of the parting in the order of the world, newest first, not in the order they began to follow.
TEST_F(Links, ALeaderThatLeavesReleasesItsFollowersInTheOrderOfTheWorld)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    auto& cid = player("Cid");
    auto& dan = player("Dan");
    auto& eve = player("Eve");
    auto& fay = player("Fay");
    auto& rat = mobile(RAT);
    for (character* follower : {&cid, &fay, &dan, &rat, &bob})
        add_follower(*follower, ann);
    eve.leader = &ann; // in the group without following
    type(fay, "follow self");
    extract_char(rat, true);

    EXPECT_THAT(type(ann, "quit"),
                HasSubstr("Dan stops following you.\n\rCid stops following you.\n\rBob stops following you.\n\r"));
    for (character* follower : {&bob, &cid, &dan, &fay})
        EXPECT_EQ(std::tuple(follower->master, follower->leader), std::tuple(nullptr, nullptr))
            << follower->name.view();
    EXPECT_EQ(eve.leader, &eve);
    EXPECT_THAT(world_faults(), IsEmpty());
}

// A player's file may hold two things worn at one place: taking one off leaves the other found there.
TEST_F(Links, WhatIsWornAtAPlaceIsFoundThereUntilTheLastThingThereComesOff)
{
    auto& ann = player("Ann");
    object& bread = give(ann, BREAD);
    object& sword = wear(ann, SWORD, WEAR_LOC_WIELDED);
    std::array<object*, 2> helmets{};
    for (object*& helmet : helmets) {
        helmet = create_object(get_obj_index(HELMET), 0);
        helmet->wear_loc = WEAR_LOC_HEAD;
        obj_into_char(*helmet, ann);
    }
    EXPECT_EQ(get_obj_at_wear_loc(ann, WEAR_LOC_NONE), &bread);
    EXPECT_EQ(get_obj_at_wear_loc(ann, WEAR_LOC_HOLD), nullptr);

    unequip_char(ann, *helmets[1]);
    EXPECT_EQ(get_obj_at_wear_loc(ann, WEAR_LOC_HEAD), helmets[0]);
    extract_obj(*helmets[0]);
    EXPECT_EQ(get_obj_at_wear_loc(ann, WEAR_LOC_HEAD), nullptr);
    EXPECT_EQ(get_obj_at_wear_loc(ann, WEAR_LOC_WIELDED), &sword);
    EXPECT_THAT(world_faults(), IsEmpty());
}

} // namespace
