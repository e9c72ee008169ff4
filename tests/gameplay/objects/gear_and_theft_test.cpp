/*
 * Plays out theft, off-hand weapons, arrows, sheaths and key rings through typed commands, then
 * checks the answers together with the state of the objects and purses. The stealing tests share
 * one skilled thief made in SetUp, whereas the others create their own player. Objects the
 * standard test world lacks are built as new types from SPARE upward. Within a test the steps
 * often remove one obstacle at a time, so that the next refusal has a single cause.
 */
#include "support/game_test.hpp"

namespace {

// First vnum for types made by a single test; a second type in the same test takes SPARE + 1.
constexpr int SPARE = 20000;

class Stealing : public game_test {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the player and the skill added below need a world to
        // live in.
        game_test::SetUp();
        ann = &player("Ann", {.level = 20, .char_class = CLASS_THIEF});
        // Membership in a clan matters: without one the theft fails, as a later test shows.
        ann->clan = 1;
        teach(*ann, sn_steal);
    }

    // A sleeper never notices a master thief.
    character& sleeping_guard()
    {
        character& guard = mobile(GUARD);
        guard.position = POSITION_SLEEPING;
        return guard;
    }

    character* ann = nullptr;
};

class OffHand : public game_test {};
class Arrows : public game_test {};
class Sheaths : public game_test {};
class KeyRings : public game_test {};

TEST_F(Stealing, TakesOnlyWhatIsLooseAndWithinTheThiefsLevel)
{
    character& guard = sleeping_guard();
    wear(guard, HELMET, WEAR_LOC_HEAD);
    // Level 21 is one above Ann's 20, the lowest that is out of her reach.
    give(guard, BREAD).level = 21;
    give(guard, KEY).extra_flags.set(EXTRA_INVENTORY);
    const object& sword = give(guard, SWORD);

    EXPECT_EQ(type(*ann, "steal helmet guard"), "You can't find it.\n\r");
    EXPECT_EQ(type(*ann, "steal bread guard"), "You can't pry it away.\n\r");
    EXPECT_EQ(type(*ann, "steal key guard"), "You can't pry it away.\n\r");
    EXPECT_EQ(type(*ann, "steal sword guard"), "You pocket a sword.\n\rGot it!\n\r");
    EXPECT_EQ(sword.carrier, ann);
    // Success costs time as well: the thief has to wait as many beats as the skill's table entry
    // says.
    EXPECT_EQ(ann->wait, skill_table[sn_steal].beats);

    room(HALL).room_flags.set(ROOM_SAFE);
    EXPECT_THAT(type(*ann, "steal coins guard"), HasSubstr("They're in a safe room"));
}

TEST_F(Stealing, CoinsAreNeitherMadeNorLost)
{
    character& guard = sleeping_guard();
    guard.gold = guard.silver = INT_MAX;
    // Ann has room for just 5 more gold, so 5 is what leaves the guard, however large the share
    // would have been.
    ann->gold = INT_MAX - 5;
    EXPECT_THAT(type(*ann, "steal gold guard"), HasSubstr(" silver and 5 gold coins."));
    EXPECT_EQ(guard.gold, INT_MAX - 5);
    // The sum is taken in 64 bits, since silver made from nothing would overflow an int and hide
    // the mistake.
    EXPECT_EQ(int64_t{guard.silver} + ann->silver, INT_MAX);

    character& giant = mobile(RAT);
    // A share that grows with level would exceed the whole purse at 30000. The giant gets the
    // hundred that is there and the guard ends at 0, not below.
    giant.level = 30000;
    guard.gold = 100;
    type(giant, "steal coins guard");
    EXPECT_EQ(giant.gold, 100);
    EXPECT_EQ(guard.gold, 0);
}

TEST_F(Stealing, AGuildlessThiefWakesTheVictimAndIsAttacked)
{
    character& guard = sleeping_guard();
    ann->clan = 0;
    ann->affected_by.set(AFF_SNEAK);
    EXPECT_THAT(type(*ann, "steal coins guard"), AllOf(StartsWith("Oops."), HasSubstr("wakes and stands")));
    EXPECT_EQ(guard.fighting, ann);
    EXPECT_FALSE(ann->affected_by.has(AFF_SNEAK));
    // The victim is a mobile, so the failed attempt leads to a fight but not to the brand.
    // Sneaking is lost all the same.
    EXPECT_FALSE(ann->act.has(PLR_THIEF));
}

TEST_F(Stealing, RobbingAPlayerFarAboveOneBrandsTheThief)
{
    // Level 28 is eight above the thief and fails even against a sleeper; further down, 27 is
    // within reach and the theft succeeds.
    character& bob = player("Bob", {.level = 28, .gold = 1000});
    bob.position = POSITION_SLEEPING;
    bob.clan = 2;
    bob.act.set(PLR_PK | PLR_KILLER);
    ann->act.set(PLR_PK);
    EXPECT_THAT(type(*ann, "steal coins bob"), AllOf(HasSubstr("Bob yells"), HasSubstr("You are now a THIEF")));
    EXPECT_TRUE(ann->act.has(PLR_THIEF));
    // The brand is written to the player's file at once, without a save being typed.
    EXPECT_THAT(read_game_file("player/Ann"), Not(IsEmpty()));

    bob.level = 27;
    // The failed attempt woke Bob, so he has to be put back to sleep.
    bob.position = POSITION_SLEEPING;
    EXPECT_THAT(type(*ann, "steal coins bob"), StartsWith("Bingo!"));
}

TEST_F(OffHand, NeedsAFreeHandAndTheRightKindOfWeapon)
{
    auto& ann = player("Ann");
    new_object_type(SPARE, "dirk", ITEM_WEAPON);
    object& dirk = give(ann, SPARE);
    EXPECT_THAT(type(ann, "second dirk"), HasSubstr("need to wield a primary"));

    object& sword = wear(ann, SWORD, WEAR_LOC_WIELDED);
    set_bit(sword.value[4], WTYPE_TWOHANDS);
    EXPECT_THAT(type(ann, "second dirk"), HasSubstr("while wielding a two-handed one"));
    // Each obstacle is cleared before the next is set up, because an earlier check would otherwise
    // answer first.
    sword.value[4] = 0;

    object& held = wear(ann, BREAD, WEAR_LOC_HOLD);
    EXPECT_THAT(type(ann, "second dirk"), HasSubstr("shield or holding"));
    extract_obj(held);

    set_bit(dirk.value[4], WTYPE_DOMINANT_HAND);
    EXPECT_THAT(type(ann, "second dirk"), HasSubstr("Only Legionaires"));
    ann.char_class = CLASS_LEGIONARE;
    EXPECT_EQ(type(ann, "dual dirk"), "You wield a dirk in your off-hand.\n\r");
    EXPECT_EQ(dirk.wear_loc, WEAR_LOC_SECONDARY);
}

TEST_F(OffHand, IsRefusedWhenTheSwapDropsThePrimary)
{
    auto& ann = player("Ann");
    obj_index& club = new_object_type(SPARE, "club", ITEM_WEAPON);
    club.affects.push_front(alloc_affect({.duration = -1, .location = APPLY_STRENGTH, .modifier = 5}));
    // The limit is read before the club is worn, so the maul is one unit too heavy for Ann's own
    // strength. It is the club's bonus of 5 that lets her keep it.
    new_object_type(SPARE + 1, "maul", ITEM_WEAPON).weight = str_bonus_of(ann).wield * 10 + 1;
    wear(ann, SPARE, WEAR_LOC_SECONDARY);
    wear(ann, SPARE + 1, WEAR_LOC_WIELDED);

    const object& sword = give(ann, SWORD);
    // Making room for the sword takes off the club, the bonus goes with it, and the maul falls
    // from her hand. With no primary left the command has to stop, though it passed that check at
    // the start.
    EXPECT_THAT(type(ann, "second sword"), HasSubstr("need to wield a primary"));
    EXPECT_FALSE(is_worn(sword));
}

TEST_F(Arrows, TheLastOneIsNockedAndUsesUpTheQuiver)
{
    auto& ann = player("Ann");
    // The first value is the number of arrows left, the second the vnum of the arrow to make. No
    // such type exists yet, and the refused draw must not use up the single arrow.
    new_object_type(SPARE, "quiver", ITEM_QUIVER, {1, SPARE + 1});
    const object& quiver = wear(ann, SPARE, WEAR_LOC_WAIST);
    EXPECT_EQ(type(ann, "draw"), "ARROW VNUM NOT FOUND");

    new_object_type(SPARE + 1, "arrow", ITEM_ARROW).wear_flags.set(WEAR_NOCKED);
    // The message about running out comes with the last arrow, not in place of it: the arrow is
    // nocked and the empty quiver is destroyed.
    EXPECT_THAT(type(ann, "draw"), HasSubstr("out of arrows"));
    EXPECT_NE(get_obj_at_wear_loc(ann, WEAR_LOC_NOCKED), nullptr);
    EXPECT_FALSE(quiver.valid);
}

TEST_F(Arrows, ComeOutRibsFirstAndHurtByPlace)
{
    auto& ann = player("Ann");
    new_object_type(SPARE, "arrow", ITEM_ARROW, {0, 4, 1}).extra_flags = EXTRA_LODGED;
    // The arm's arrow is put on first and still comes out second, so the order goes by place and
    // not by time. The chest costs exactly 2 points, the arm between 6 and 12.
    object& in_arm = wear(ann, SPARE, WEAR_LOC_LODGE_ARM);
    in_arm.wear_flags.set(WEAR_LODGE_ARM);
    wear(ann, SPARE, WEAR_LOC_LODGE_RIB);

    // What a player does to a player, itself included, is halved.
    EXPECT_THAT(type(ann, "dislodge it"), HasSubstr("from your chest"));
    EXPECT_EQ(ann.hp, 98);
    EXPECT_THAT(type(ann, "dislodge it"), HasSubstr("from your arm"));
    EXPECT_TRUE(is_between(98 - ann.hp, 6, 12)) << ann.hp;
    // Pulled out, the arrow loses its lodging bits and becomes an ordinary object that can be
    // taken and held.
    EXPECT_EQ(in_arm.wear_flags, WEAR_TAKE | WEAR_HOLD);
    EXPECT_TRUE(in_arm.extra_flags.empty());
    EXPECT_THAT(type(ann, "dislodge it"), HasSubstr("nothing lodged"));
}

TEST_F(Sheaths, AreDescribedByWhatIsLeftInThem)
{
    auto& ann = player("Ann");
    // The original short description is the base from which the current one is rebuilt whenever
    // the contents change.
    new_object_type(SPARE, "scabbard", ITEM_SHEATH).orig_short = "a plain scabbard";
    const object& sheath = give(ann, SPARE);
    object& sword = give(ann, SWORD);
    give(ann, KEY);

    EXPECT_THAT(type(ann, "sheath scabbard in scabbard"), HasSubstr("into itself"));
    type(ann, "sheath sword in scabbard");
    type(ann, "sheath key in scabbard");
    // Both are inside, and the description names the key, which went in last. Once the key is out
    // it has to name the sword again.
    EXPECT_EQ(sheath.short_descr.view(), "a plain scabbard{x holding: a key");
    type(ann, "pull key from scabbard");

    // A refused pull changes nothing: the sword stays inside and the sheath goes on naming it.
    sword.wear_flags.clear(WEAR_TAKE);
    EXPECT_EQ(type(ann, "pull sword from scabbard"), "You can't take that.\n\r");
    EXPECT_EQ(sheath.short_descr.view(), "a plain scabbard{x holding: a sword");

    sword.wear_flags.set(WEAR_TAKE);
    EXPECT_THAT(type(ann, "pull sword from scabbard"), HasSubstr("ready to do battle"));
    EXPECT_EQ(sheath.short_descr.view(), "a plain scabbard");
    EXPECT_EQ(sword.carrier, &ann);
    EXPECT_FALSE(is_worn(sword));
}

TEST_F(KeyRings, HoldOneKeyOfEachKind)
{
    auto& ann = player("Ann");
    give(ann, new_object_type(SPARE, "keyring", ITEM_KEY).vnum);
    // The name alone does not make a ring: this object is a key by type and is not accepted as
    // one.
    EXPECT_THAT(type(ann, "keyring add keyring"), HasSubstr("go buy one"));
    extract_obj(*ann.carrying.first());

    give(ann, new_object_type(SPARE + 1, "hoop keyring", ITEM_TREASURE).vnum);
    give(ann, KEY);
    give(ann, KEY);
    EXPECT_EQ(type(ann, "keyring add hoop"), "That is not a key!\n\r");
    EXPECT_EQ(type(ann, "keyring add key"), "You added a key on your keyring.\n\r");
    EXPECT_EQ(type(ann, "keyring add key"), "You already have a key on your keyring.\n\r");
    // Adding turns the key object into an entry on the ring, so of two keys one remains. The
    // refused second attempt must not use that one up; removing the entry makes a new key, which
    // brings the count back to 2.
    EXPECT_EQ(get_obj_index(KEY)->active, 1);

    EXPECT_THAT(type(ann, "keyring remove gate"), HasSubstr("that key on your keyring"));
    EXPECT_THAT(type(ann, "keyring rem k"), HasSubstr("You removed a key"));
    EXPECT_EQ(type(ann, "keyring rem k"), "You don't have that key.\n\r");
    EXPECT_EQ(count_obj_of_index(get_obj_index(KEY), ann.carrying), 2);
}

TEST_F(KeyRings, AreUsedSittingButNotResting)
{
    auto& ann = player("Ann");
    give(ann, new_object_type(SPARE, "keyring", ITEM_TREASURE).vnum);
    give(ann, KEY);
    ann.position = POSITION_RESTING;
    EXPECT_EQ(type(ann, "keyring add key"), "Nah... You feel too relaxed...\n\r");
    ann.position = POSITION_SITTING;
    EXPECT_EQ(type(ann, "keyring add key"), "You added a key on your keyring.\n\r");
}

TEST_F(KeyRings, LoseAKeyWhosePrototypeIsDeleted)
{
    auto& ann = player("Ann");
    const object& ring = give(ann, new_object_type(SPARE, "keyring", ITEM_TREASURE).vnum);
    obj_index& latchkey = new_object_type(SPARE + 1, "latchkey", ITEM_KEY);
    give(ann, latchkey.vnum);
    type(ann, "keyring add latchkey");
    // Stops the test if the key never got onto the ring, as the final check would then pass
    // without proving anything.
    ASSERT_EQ(ring.keyring.size(), 1);

    obj_index_hash.remove(latchkey);
    // The ring's entry refers to the prototype itself. Recycling has to remove it from the rings,
    // or they would keep pointing at a freed type.
    recycle_obj_index(latchkey);
    EXPECT_TRUE(ring.keyring.empty());
}

} // namespace
