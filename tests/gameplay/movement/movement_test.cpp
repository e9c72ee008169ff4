/*
 * Walks characters through a small world by typed commands and checks where they end up, what they
 * and the bystanders are told, and what it cost them. The movement_test fixture supplies pets,
 * followers and freshly made objects, and the suites derived from it cover walking, doors,
 * positions, recall and portals. Many tests are a single story in which a later line depends on
 * the state left by the earlier ones, so their order matters. Speedwalks are worked off by pulses,
 * so those tests run the clock before looking at the result.
 */
#include "gameplay/events/raids.hpp"
#include "gameplay/movement/portals.hpp"
#include "gameplay/movement/walking.hpp"
#include "support/game_test.hpp"

#include <set>

namespace {

class movement_test : public game_test {
protected:
    // Links both sides by hand: the pet points to its owner as master and leader, and the owner
    // points back. It is created in the room the owner is in at the time of the call, so move the
    // owner first.
    character& pet_of(character& owner)
    {
        character& pet = mobile(RAT, owner.in_room->vnum);
        pet.act.set(ACT_PET);
        pet.affected_by.set(AFF_CHARM);
        pet.master = pet.leader = &owner;
        owner.pet = &pet;
        return pet;
    }

    // Sets just the master, so the new player follows the leader without being given that leader
    // as head of a group. The leader must already stand in a room.
    character& follower_of(character& leader, std::string_view name)
    {
        character& follower = player(name, {.room = leader.in_room->vnum});
        follower.master = &leader;
        return follower;
    }

    // The number is raised before use, so the first type made here gets 101. That leaves 100 free
    // for the tests that call new_object_type themselves.
    object& place_new(std::string_view keyword, int item_type, std::array<int, 5> values)
    {
        return place(new_object_type(++last_vnum_, keyword, item_type, values).vnum);
    }

    // Each line is typed in turn, and must get just that answer.
    void expect_answers(character& ch, std::initializer_list<std::pair<std::string_view, std::string_view>> dialogue)
    {
        // The whole output has to match, not a part of it, so a stray extra message also fails the
        // line.
        for (const auto& [line, answer] : dialogue)
            EXPECT_EQ(type(ch, line), std::string{answer} + "\n\r") << line;
    }

private:
    int last_vnum_ = 100;
};

class Walking : public movement_test {};
class Doors : public movement_test {};
class Positions : public movement_test {};
class Recall : public movement_test {};
class Portals : public movement_test {};

TEST_F(Walking, BothRoomsAreToldUnlessTheyCannotSeeTheWalker)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    auto& cid = player("Cid", {.room = GARDEN});

    EXPECT_THAT(type(ann, "n"), StartsWith("The Garden"));
    EXPECT_THAT(heard(bob), HasSubstr("Ann leaves north\n\r"));
    EXPECT_THAT(heard(cid), HasSubstr("Ann has arrived\n\r"));

    // heard hands over what has gathered since it was last asked, so the lines from the first walk
    // do not disturb the check for silence.
    ann.affected_by.set(AFF_INVISIBLE);
    type(ann, "s");
    EXPECT_THAT(heard(bob) + heard(cid), IsEmpty());

    // DIRECTION_COUNT is the first value past the last direction. It is passed to do_move directly
    // because a typed direction would not produce it.
    do_move(ann, DIRECTION_COUNT, false);
    expect_bug("bad door 6");
}

// Where the walker leaves only mobiles behind or meets only mobiles, one that staff are switched into is still told.
TEST_F(Walking, AMobileThatStaffAreSwitchedIntoSeesTheWalker)
{
    auto& ann = player("Ann");
    auto& rat = mobile(RAT, GARDEN);
    type(immortal("Zed"), "switch rat");

    type(ann, "n");
    EXPECT_THAT(heard(rat), HasSubstr("Ann has arrived\n\r"));
    type(ann, "s");
    EXPECT_THAT(heard(rat), HasSubstr("Ann leaves south\n\r"));
}

// Each cost is pinned from both sides: one point less is refused, and the exact amount leaves
// zero. With a city behind her, a mountain costs 4, or 2 in haste. The sector numbers 99 and -3
// are out of range and must still yield a cost.
TEST_F(Walking, TheCostDependsOnBothSectorsAndOnSpeed)
{
    const struct {
        int sector;
        flags<affect_flag> affects;
        int cost;
    } cases[] = {
        {SECTOR_MOUNTAIN, {}, 4},
        {SECTOR_MOUNTAIN, AFF_HASTE, 2},
        {SECTOR_AIR, AFF_FLYING | AFF_SLOW, 6},
        {99, {}, 4},
        {-3, {}, 1},
    };

    auto& ann = player("Ann");
    room(HALL).sector_type = SECTOR_CITY;
    for (const auto& each : cases) {
        // The last walk of the round before ended in the garden, so Ann is put back where the next
        // one starts.
        relocate_char(ann, &room(HALL));
        room(GARDEN).sector_type = each.sector;
        ann.affected_by = each.affects;
        ann.move = each.cost - 1;
        EXPECT_EQ(type(ann, "north"), "You are too exhausted.\n\r");
        ann.move = each.cost;
        type(ann, "north");
        EXPECT_EQ(ann.move, 0) << each.sector;
    }
}

TEST_F(Walking, AirAndDeepWaterStopOnlyUnequippedPlayers)
{
    auto& ann = player("Ann");
    room(GARDEN).sector_type = SECTOR_AIR;
    expect_answers(ann, {{"north", "You can't fly."}});
    // Mobiles are not held to the rule: the rat crosses the air with neither wings nor spell.
    auto& rat = mobile(RAT);
    do_move(rat, DIR_NORTH, false);
    EXPECT_EQ(rat.in_room->vnum, GARDEN);

    room(GARDEN).sector_type = SECTOR_NOSWIM;
    expect_answers(ann, {{"north", "You need a boat to go there."}});
    // Carrying the boat is enough; it does not have to be worn or held.
    give(ann, new_object_type(100, "raft", ITEM_BOAT).vnum);
    EXPECT_THAT(type(ann, "north"), StartsWith("The Garden"));
}

TEST_F(Walking, ClosedDoorsYieldToPassDoorOrTrust)
{
    auto& ann = player("Ann");
    expect_answers(ann, {{"east", "The door is closed."}, {"up", "Alas, you cannot go that way."}});

    ann.affected_by.set(AFF_PASS_DOOR);
    // The flag is put on the cellar's side alone. Each side of a door has its own flags, so Ann
    // passes through eastward and is stopped on the way back.
    room(CELLAR).exits[DIR_WEST]->flags.set(EXIT_NOPASS);
    EXPECT_THAT(type(ann, "east"), StartsWith("The Cellar"));
    expect_answers(ann, {{"west", "The door is closed."}});
    // Trust lets her through although the door is still closed and EXIT_NOPASS is still set; her
    // level has not changed.
    ann.trust = 103;
    EXPECT_THAT(type(ann, "west"), StartsWith("The Hall"));
}

TEST_F(Walking, TheHeldStayAndPayNothing)
{
    auto& ann = player("Ann");
    for (const affect2_flag hold : {AFF2_FORTIFY, AFF2_SHIELD_WALL, AFF2_HOLD_PERSON}) {
        // Assigning instead of adding drops the previous hold, so each of the three has to stop
        // her by itself.
        ann.affected_by2 = hold;
        EXPECT_THAT(type(ann, "north"), Not(HasSubstr("Garden")));
    }
    ann.affected_by2 = {};

    raid_active = true;
    auto& bob = player("Bob");
    ann.plr2.set(PLR2_RAIDER);
    bob.plr2.set(PLR2_DEFENDER);
    // Bob is the defender who holds Ann here. He may walk out himself, and once he has, her next
    // refusal comes from the garden and no longer from him.
    expect_answers(ann, {{"north", "You cannot leave this room while a defender is present."}});
    EXPECT_THAT(type(bob, "north"), HasSubstr("The Garden"));

    // The flags are set after Bob has gone in. He alone fills a solitary room, so Ann is turned
    // away, and he in turn is not let out during the raid.
    room(GARDEN).room_flags.set(ROOM_SOLITARY | ROOM_MORGUE);
    expect_answers(ann, {{"north", "That room is private right now."}});
    expect_answers(bob, {{"south", "Wait till the raid is over, then you can leave."}});
    // None of the refused steps in this test may have cost her a movement point.
    EXPECT_EQ(ann.move, ann.max_move);
}

TEST_F(Walking, FollowersComeAlongIfTheyCan)
{
    auto& ann = player("Ann");
    auto& pet = pet_of(ann);
    auto& bob = follower_of(ann, "Bob");
    auto& cid = follower_of(bob, "Cid");
    auto& dee = follower_of(ann, "Dee");
    // Both sit, yet they behave differently: the pet gets up and comes along, while the player Dee
    // is left behind. Cid follows Bob, not Ann, and arrives because Bob's own step takes him
    // along.
    pet.position = dee.position = POSITION_SITTING;

    type(ann, "north");
    EXPECT_THAT((std::array{pet.in_room, bob.in_room, cid.in_room}), testing::Each(&room(GARDEN)));
    EXPECT_EQ(dee.in_room->vnum, HALL);

    // Either setting alone would not show the rule: it is an aggressive pet entering a room under
    // the law that is turned back, and it stays in the garden.
    pet.act.set(ACT_AGGRESSIVE);
    room(HALL).room_flags.set(ROOM_LAW);
    EXPECT_THAT(type(ann, "south"), HasSubstr("You can't bring a rat into the city."));
    EXPECT_EQ(pet.in_room->vnum, GARDEN);
}

TEST_F(Walking, ARoomWithoutMagicStripsTheWalkerAndNoNamesake)
{
    auto& ann = player("Ann");
    // Anna's name begins with Ann's and she is already in the garden, so a search there by name
    // could strip her in Ann's place.
    auto& anna = player("Anna", {.room = GARDEN});
    for (character* each : {&ann, &anna})
        affect_add(*each, {.sn = sn_sanctuary, .duration = 5, .bitvector = AFF_SANCTUARY});
    room(GARDEN).room_flags.set(ROOM_NOMAGIC);

    type(ann, "north");
    EXPECT_FALSE(ann.affected_by.has(AFF_SANCTUARY));
    EXPECT_TRUE(anna.affected_by.has(AFF_SANCTUARY));
}

TEST_F(Walking, GuildGuardsAttackStrangersUntilOneKills)
{
    auto& ann = player("Ann");
    ann.clan = 1;
    for (int guards = 0; guards < 8; ++guards) {
        auto& guard = mobile(GUARD, GARDEN);
        guard.clan = 1;
        guard.hitroll = guard.damroll = 1000;
    }
    // Ann shares the guards' clan, so the same eight that fall upon the rat let her pass.
    EXPECT_THAT(type(ann, "north"), Not(HasSubstr("attacks you")));

    auto& rat = mobile(RAT);
    do_move(rat, DIR_NORTH, false);
    EXPECT_FALSE(rat.valid);
    // One corpse and nobody left fighting show that the remaining guards stop once the rat is
    // dead. Without that stop, a later guard would strike at a character already taken out of the
    // world.
    EXPECT_EQ(room(GARDEN).contents.count_if([](const object& obj) { return obj.item_type == ITEM_NPC_CORPSE; }), 1);
    EXPECT_EQ(room(GARDEN).characters.count_if([](const character& ch) { return ch.fighting; }), 0);
}

TEST_F(Walking, ARaiderWhoWinsIsSentHomeBeforeAnyoneFollows)
{
    auto& ann = player("Ann", {.room = get_guild(1).threshold});
    auto& pet = pet_of(ann);
    // The chained assignment makes Ann's clan the raiding one. Together with the defending clan,
    // the stage and her place at guild 1's threshold, it turns her step north into the winning
    // one.
    ann.clan = raid_raiding_clan = 2;
    ann.plr2.set(PLR2_RAIDER);
    raid_defending_clan = 1;
    raid_active = true;
    raid_stage = RAID_STAGE_THRESHOLD;

    EXPECT_THAT(type(ann, "north"), Not(HasSubstr("The Red Temple")));
    EXPECT_EQ(ann.in_room->vnum, get_guild(2).hall);
    // The pet would normally come along. Ann has already been sent to her own hall when followers
    // are dealt with, so it stays at the threshold.
    EXPECT_EQ(pet.in_room->vnum, get_guild(1).threshold);
}

TEST_F(Walking, ASpeedwalkRunsUntilAStepFails)
{
    auto& ann = player("Ann");
    // A bad letter rejects the whole line, including the valid "3n" before it, and a count without
    // a direction after it is no path.
    expect_answers(ann, {{"speedwalk 3n x", "Invalid direction!"}, {"speedwalk 42", "No directions specified!"}});

    // Upper case and spaces are accepted, "oe" opens the east door that "e" then walks through,
    // and the trailing 3 has no direction left to count. The path runs to the garden, back to the
    // hall and into the cellar.
    type(ann, "speedwalk N s oe e3");
    pulses(12);
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("The Garden"), Not(HasSubstr("Nothing grows"))));
    EXPECT_EQ(ann.in_room->vnum, CELLAR);

    // The first step west leads to the hall and the second fails there. The rest of the run is
    // thrown away, so the "n" is not walked and Ann stays in the hall.
    type(ann, "speedwalk 2w n");
    pulses(12);
    EXPECT_EQ(ann.in_room->vnum, HALL);
    EXPECT_THAT(ann.desc->run_buffer, IsEmpty());
}

TEST_F(Walking, ARunnerWhoIsStoppedMayTypeAgain)
{
    auto& ann = player("Ann");
    // The huge count must be accepted without trouble. Ann falls asleep before the pulses run, so
    // the next step fails and empties the buffer, which frees her to type again.
    type(ann, "speedwalk 999999999n");
    ann.position = POSITION_SLEEPING;
    pulses(3);
    EXPECT_THAT(heard(ann), HasSubstr("In your dreams, or what?"));
    EXPECT_THAT(ann.desc->run_buffer, IsEmpty());
}

TEST_F(Doors, BothSidesOfADoorChangeTogether)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob", {.room = CELLAR});
    // There is no exit up, and the exit north has no door to open. The "$p" has to come back as
    // typed: it looks like a message code and would otherwise be replaced by an object's name.
    expect_answers(ann, {{"open up", "I see no door up here."},
                         {"open n", "You can't do that."},
                         {"open $p", "I see no $p here."},
                         {"lock door", "You lack the key."}});

    give(ann, KEY);
    expect_answers(ann, {{"lock east", "*Click*"}, {"lock east", "It's already locked."}});
    expect_answers(bob, {{"open west", "It's locked."}});
    expect_answers(ann, {{"unlock door", "*Click*"}, {"open door", "Ok."}, {"lock door", "It's not closed."}});
    EXPECT_THAT(heard(bob), HasSubstr("The door opens."));
    expect_answers(bob, {{"open west", "It's already open."}});

    // The cellar's west exit now leads to the island, so it is no longer the other side of the
    // hall's door. Closing the hall's door must then leave it open.
    room(CELLAR).exits[DIR_WEST]->to_room = &room(ISLAND);
    expect_answers(ann, {{"close door", "Ok."}});
    expect_answers(bob, {{"open west", "It's already open."}});
}

TEST_F(Doors, ContainersAndPortalsKeepTheirOwnBitsAndKeys)
{
    auto& ann = player("Ann");
    give(ann, KEY);
    give(ann, BAG);
    // The two kinds keep flags in the same slot but the key in different ones: value 2 for the
    // container, value 4 for the portal. The -1 in the other slot makes a lookup in the wrong
    // place fail.
    auto& chest = place_new("chest", ITEM_CONTAINER, {10, CONTAINER_CLOSEABLE, KEY, 0, -1});
    auto& gate = place_new("gate", ITEM_PORTAL, {0, EXIT_DOOR, -1, 0, KEY});

    expect_answers(ann, {{"close chest", "You close a chest."},
                         {"lock chest", "You lock a chest."},
                         {"close gate", "You close a gate."},
                         {"lock gate", "You lock a gate."},
                         {"close bag", "You can't do that."},
                         {"open key", "That's not a container."}});
    EXPECT_EQ(chest.value[1], (CONTAINER_CLOSEABLE | CONTAINER_CLOSED | CONTAINER_LOCKED).bits());
    EXPECT_EQ(gate.value[1], (EXIT_DOOR | EXIT_CLOSED | EXIT_LOCKED).bits());

    // EXIT_NOLOCK forbids locking but still allows unlocking, and EXIT_NOCLOSE likewise forbids
    // closing but allows opening. An object already locked or closed can thus be undone.
    set_bit(gate.value[1], EXIT_NOLOCK);
    expect_answers(ann, {{"unlock gate", "You unlock a gate."}, {"lock gate", "It can't be locked."}});
    set_bit(gate.value[1], EXIT_NOCLOSE);
    expect_answers(ann, {{"open gate", "You open a gate."}, {"close gate", "You can't do that."}});
}

TEST_F(Doors, AKeyOnTheKeyRingFits)
{
    auto& ann = player("Ann");
    // A ring stores the key's prototype, not a key object. Ann carries no loose key, so the lock
    // can turn only by way of the ring.
    key_node& node = alloc_key_node();
    node.key = get_obj_index(KEY);
    give(ann, new_object_type(100, "keyring", ITEM_TREASURE).vnum).keyring.push_back(node);

    EXPECT_THAT(type(ann, "lock door"), AllOf(StartsWith("After some searching"), HasSubstr("*Click*")));
}

TEST_F(Doors, PickingNeedsSkillNoStrongWatcherAndAPickableLock)
{
    auto& ann = player("Ann", {.level = 14});
    // A reference to the live flags of the door, so setting a bit below changes the door that Ann
    // then picks.
    auto& lock = room(HALL).exits[DIR_EAST]->flags;
    lock.set(EXIT_LOCKED);
    expect_answers(ann, {{"pick door", "You failed."}});

    teach(ann, sn_pick_lock);
    auto& guard = mobile(GUARD);
    expect_answers(ann, {{"pick door", "A guard is standing too close to the lock."}});
    // A sleeping guard no longer counts as a watcher, though it is still in the room.
    guard.position = POSITION_SLEEPING;
    expect_answers(ann, {{"pick door", "*Click*"}, {"pick door", "It's already unlocked."}});

    lock.set(EXIT_LOCKED | EXIT_PICKPROOF);
    expect_answers(ann, {{"pick door", "You failed."}});
    // The lock is still pickproof; an immortal's level overrides that.
    ann.level = LEVEL_IMMORTAL;
    expect_answers(ann, {{"pick door", "*Click*"}});
}

TEST_F(Positions, FurnitureIsKeptUntilOneStandsUp)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    // The first value is the number of users, so Ann alone fills the bench. It allows sitting on
    // and in, and the answer uses "on"; sleeping and standing have no flag and are refused.
    place_new("bench", ITEM_FURNITURE, {1, 0, (FURNITURE_SIT_ON | FURNITURE_SIT_IN | FURNITURE_REST_AT).bits()});

    expect_answers(ann, {{"sit bench", "You sit on a bench."},
                         {"rest", "You rest at a bench."},
                         {"sleep", "You can't sleep on that!"},
                         {"stand bench", "You can't seem to find a place to stand."}});
    EXPECT_THAT(heard(bob), AllOf(HasSubstr("Ann sits on a bench."), HasSubstr("Ann rests at a bench.")));
    expect_answers(bob, {{"sit bench", "There's no more room on a bench."}});
    // Standing up releases the bench. The bare "sit" that follows puts Ann on the ground and does
    // not take the bench again, so Bob finds room.
    expect_answers(ann, {{"stand", "You stand up."}, {"sit", "You sit down."}});
    expect_answers(bob, {{"sit bench", "You sit on a bench."}});
}

TEST_F(Positions, SleepersWakeUnlessEnchanted)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    place_new("bed", ITEM_FURNITURE, {1, 0, FURNITURE_SLEEP_IN});
    expect_answers(ann, {{"sleep bed", "You go to sleep in a bed."}, {"wake bob", "You are asleep yourself!"}});

    // Set by hand, the flag acts as the sleep spell: while it lasts, neither Ann nor anyone else
    // can wake her.
    ann.affected_by.set(AFF_SLEEP);
    expect_answers(ann, {{"wake", "You can't wake up!"}});
    expect_answers(bob, {{"wake ann", "You can't wake him!"}});

    ann.affected_by.clear(AFF_SLEEP);
    type(bob, "wake ann");
    EXPECT_THAT(heard(ann), HasSubstr("Bob wakes you.\n\rYou wake and stand up.\n\rThe Hall"));
    // Waking has to let go of the bed too, or it would stay occupied.
    EXPECT_EQ(ann.furniture, nullptr);
}

TEST_F(Positions, StealthLastsUntilVisibleAndAHiddenObjectForGood)
{
    auto& ann = player("Ann");
    teach(ann, sn_sneak);
    teach(ann, sn_hide);
    type(ann, "sneak");
    type(ann, "sneak");
    type(ann, "hide");
    EXPECT_TRUE(ann.affected_by.has_all(AFF_SNEAK | AFF_HIDE));
    // Sneaking twice and hiding once leave a single entry in the list, so repeated use does not
    // pile up affects.
    EXPECT_EQ(ann.affected.size(), 1);
    type(ann, "visible");
    EXPECT_TRUE(ann.affected_by.empty() && ann.affected.empty());

    auto& sword = give(ann, SWORD);
    // Hiding an object means letting it go into the room, so the flag that forbids dropping
    // forbids this as well.
    sword.extra_flags.set(EXTRA_NODROP);
    expect_answers(ann, {{"hide sword", "You can't let go of it."}});
    sword.extra_flags.clear(EXTRA_NODROP);
    type(ann, "hide sword");
    EXPECT_EQ(sword.in_room, ann.in_room);
    EXPECT_THAT(type(immortal("Zed"), "look"), Not(HasSubstr("sword")));
}

TEST_F(Recall, ThePetComesAlongToTempleAndHall)
{
    auto& ann = player("Ann", {.room = ISLAND});
    auto& pet = pet_of(ann);
    expect_answers(ann, {{"clanrecall", "You are completely lost."}});

    ann.clan = 1;
    type(ann, "clanrecall");
    EXPECT_EQ(pet.in_room->vnum, get_guild(1).hall);
    // The slash is a short form of recall. It leads to the temple, here the hall, and the pet
    // arrives after Ann has seen the room.
    EXPECT_THAT(type(ann, "/"), AllOf(StartsWith("The Hall"), HasSubstr("A rat appears in the room.")));
}

TEST_F(Recall, CursesAndSomeRoomsForbidIt)
{
    auto& ann = player("Ann", {.room = ISLAND});
    // The answers are not compared here. The check of her room at the end covers all the attempts,
    // since a single success would have taken her off the island.
    for (const room_flag flag : {ROOM_NO_RECALL, ROOM_ARENA, ROOM_HON_CIRC}) {
        room(ISLAND).room_flags = flag;
        type(ann, "recall");
    }
    room(ISLAND).room_flags = {};
    ann.affected_by.set(AFF_CURSE);
    EXPECT_THAT(type(ann, "recall"), HasSubstr("forsaken"));
    EXPECT_EQ(ann.in_room->vnum, ISLAND);
}

TEST_F(Recall, LeavingAFightCostsExperience)
{
    auto& ann = player("Ann", {.room = ISLAND});
    auto& rat = mobile(RAT, ISLAND);
    // The fight is linked in both directions by hand, so that the rat's own pointer can be seen to
    // be cleared when Ann leaves.
    ann.fighting = &rat;
    rat.fighting = &ann;
    ann.exp = 50000;

    EXPECT_THAT(type(ann, "recall"), HasSubstr("You lose 25 exps."));
    EXPECT_EQ(ann.exp, 50000 - 25);
    EXPECT_EQ(rat.fighting, nullptr);
}

TEST_F(Portals, WhoeverSpendsTheLastChargeMakesItFadeOnce)
{
    auto& ann = player("Ann");
    auto& bob = follower_of(ann, "Bob");
    auto& cid = follower_of(ann, "Cid");
    // Two charges for three travellers: Ann spends the first, Cid the second, and the gate is gone
    // before Bob's turn. He stays in the hall, sees it fade, and must not be told that he follows.
    auto& gate = place_new("gate", ITEM_PORTAL, {2, 0, 0, ISLAND});

    EXPECT_THAT(type(ann, "enter gate"), HasSubstr("somewhere else...\n\rThe Island"));
    EXPECT_EQ(cid.in_room->vnum, ISLAND);
    EXPECT_EQ(bob.in_room->vnum, HALL);
    EXPECT_FALSE(gate.valid);
    EXPECT_THAT(heard(bob), AllOf(testing::EndsWith("Cid steps into a gate.\n\rA gate fades out of existence.\n\r"),
                                  Not(HasSubstr("You follow"))));
}

TEST_F(Portals, DoorsCursesAndBadDestinationsKeepOneOut)
{
    auto& ann = player("Ann");
    // The destination is the room Ann stands in, which counts as leading nowhere. The closed flag
    // is checked before that, so it gives the first answer.
    auto& gate = place_new("gate", ITEM_PORTAL, {0, EXIT_CLOSED, 0, HALL});
    expect_answers(ann, {{"enter gate", "You can't seem to find a way in."}});
    gate.value[1] = 0;
    expect_answers(ann, {{"enter gate", "A gate doesn't seem to go anywhere."}});

    gate.value[3] = ISLAND;
    ann.affected_by.set(AFF_CURSE);
    EXPECT_THAT(type(ann, "enter gate"), StartsWith("Something prevents you"));
    // The first flag lets a cursed player pass, the second takes the gate along to the island, and
    // the third gives the plain wording without "somewhere else".
    gate.value[2] = (PORTAL_NO_CURSE | PORTAL_GO_WITH | PORTAL_NORMAL_EXIT).bits();
    EXPECT_THAT(type(ann, "enter gate"), StartsWith("You enter a gate.\n\rThe Island"));
    EXPECT_EQ(gate.in_room->vnum, ISLAND);
}

TEST_F(Portals, RandomRoomsAreNeverSecludedOrWithoutAWayOut)
{
    auto& ann = player("Ann");
    constexpr room_flag unfair[] = {ROOM_SAFE,  ROOM_PRIVATE,  ROOM_SOLITARY, ROOM_LAW,
                                    ROOM_ARENA, ROOM_HON_CIRC, ROOM_GODS_ONLY};
    // With seven flags spread by room number, each room has one that rules it out. The draw then
    // has to end and fall back on the room Ann is in.
    room_index_hash.for_each([&](room_index& each) { each.room_flags = unfair[each.vnum % std::size(unfair)]; });
    EXPECT_EQ(random_room(ann), ann.in_room);

    room(GARDEN).room_flags = room(ISLAND).room_flags = {};
    std::set<int> drawn;
    // Two rooms are left to draw from. Forty draws make it all but certain that both turn up,
    // while a single wrong room would already fail the comparison.
    for (int draw = 0; draw < 40; ++draw)
        drawn.insert(random_room(ann)->vnum);
    EXPECT_EQ(drawn, (std::set{GARDEN, ISLAND}));

    // A destination of -1 is chosen on entry and written back into the portal, so its value
    // afterwards must equal the room Ann landed in.
    auto& gate = place_new("gate", ITEM_PORTAL, {0, 0, 0, -1});
    type(ann, "enter gate");
    EXPECT_THAT(gate.value[3], AllOf(ann.in_room->vnum, AnyOf(GARDEN, ISLAND)));
}

} // namespace
