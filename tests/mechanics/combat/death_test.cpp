/*
 * Kills characters through the real combat code and checks what death leaves behind: position,
 * experience, money, corpse, tombstone, counters, and the state of wars and raids. Most tests
 * build a small cast with the fixture's helpers, call slay, then read the records and the text
 * each player heard. The kill and all its consequences run inside that one call, so everything a
 * test depends on has to be set before it. The Levels tests at the end skip combat and feed
 * add_experience directly.
 */
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/progression/levels.hpp"
#include "support/game_test.hpp"

namespace {

// Goes through damage with far more than the cast's hit points, so the whole death sequence runs
// rather than a shortcut. Killer and victim may be the same character.
void slay(character& killer, character& victim)
{
    damage(killer, victim, 100000, sn_fireball, DAM_FIRE, false);
}

// Gives null when nothing in the list matches, which tests use to show that a corpse is absent. It
// looks at the given list alone, not inside containers.
object* find_vnum(const content_list& objects, int vnum)
{
    return objects.find_if([&](const object& obj) { return obj.obj_index->vnum == vnum; });
}

} // namespace

class Death : public game_test {};

TEST_F(Death, PositionFollowsHitPoints)
{
    character& ann = player("Ann");
    // The steps run in order on one character. The bands are 0 to -2, -3 to -5, -6 to -10, and -11
    // for dead; the closing 1 starts from the dead position and must bring Ann back to standing.
    const std::pair<int, int> steps[] = {{0, POSITION_STUNNED}, {-2, POSITION_STUNNED}, {-3, POSITION_INCAP},
                                         {-5, POSITION_INCAP},  {-6, POSITION_MORTAL},  {-10, POSITION_MORTAL},
                                         {-11, POSITION_DEAD},  {1, POSITION_STANDING}};
    for (const auto& [hp, position] : steps) {
        ann.hp = hp;
        set_position_from_hp(ann);
        EXPECT_EQ(ann.position, position) << hp;
    }

    character& ida = immortal("Ida");
    slay(ida, ida);
    EXPECT_EQ(ida.hp, 1);
}

TEST_F(Death, ANewCharacterFightsKillsLootsAndLevels)
{
    character& ann = player("Ann", {.level = 1});
    ann.act.set(PLR_AUTOLOOT | PLR_AUTOSAC);
    // One point short of two levels' cost, so whatever the rat yields is enough to raise Ann a
    // level.
    ann.exp = 2 * level_exp_cost(ann, 40) - 1;
    teach(ann, sn_sword, 60);
    wear(ann, SWORD, WEAR_LOC_WIELDED);
    character& rat = mobile(RAT);
    rat.gold = 3;
    object& bread = give(rat, BREAD);

    attack_round(ann, rat, ATTACK_TYPE_NONE);
    // The bound of 50 rounds keeps a fight that never ends from hanging the test; normally the
    // loop stops when Ann has no opponent left.
    for (int round = 0; round < 50 && ann.fighting; ++round)
        fight_update();

    EXPECT_THAT(heard(ann), AllOf(HasSubstr("A rat is DEAD!!"), HasSubstr("You receive 80 experience points."),
                                  HasSubstr("You raise a level!!")));
    EXPECT_FALSE(rat.valid);
    // Looting has to come before the sacrifice: the bread and the 3 gold reach Ann although the
    // corpse is already gone from the hall.
    EXPECT_EQ(bread.carrier, &ann);
    EXPECT_EQ(ann.gold, 3);
    EXPECT_EQ(find_vnum(room(HALL).contents, OBJ_VNUM_NPC_CORPSE), nullptr);
    EXPECT_EQ(ann.pcdata->gstats[GSTAT_MKILLS], 1);
    EXPECT_EQ(get_mob_index(RAT)->killed, 1);
}

TEST_F(Death, ExperienceIsWorkedOutByHand)
{
    // The divisor is the sum of the levels present less one, with a pet counting half: 10 + 20 + 9
    // / 2 - 1 = 33, and 1600 / 33 gives 48. All divisions drop the remainder, so 80 / 9 gives 8.
    const struct {
        int level, victim_level, friend_level, pet_level, expected;
    } cases[] = {
        {10, 20, 0, 0, 177}, // 10 * (320 / 2) / 9
        {10, 1, 0, 0, 8},    // 10 * (16 / 2) / 9
        {11, 1, 0, 0, 0},    // ten levels below
        {10, 23, 0, 0, 204}, // 10 * (368 / 2) / 9
        {10, 24, 0, 0, 222}, // the top, 400
        {10, 20, 20, 0, 55}, // 10 * 160 / 29
        {10, 20, 20, 9, 48}, // 10 * 160 / 33
    };
    int vnum = 5000;
    for (const auto& each : cases) {
        // Each case plays in a room of its own, 5001 to 5007, so nobody left over from an earlier
        // case stands beside the new Ann.
        new_room(++vnum);
        character& ann = player("Ann", {.room = vnum, .level = each.level});
        if (each.friend_level)
            player("Bob", {.room = vnum, .level = each.friend_level}).leader = &ann;
        character& pet = mobile(RAT, vnum);
        // A pet is present in every case; at level 0 it adds nothing to the divisor.
        pet.level = each.pet_level;
        pet.leader = &ann;
        character& guard = mobile(GUARD, vnum);
        guard.level = each.victim_level;

        // Comparing the difference lets whatever experience Ann starts with drop out.
        const int before = ann.exp;
        slay(ann, guard);
        EXPECT_EQ(ann.exp - before, each.expected);
    }
}

TEST_F(Death, AHeroGainsOnlyFromItsEqualsEvenWithoutHitPoints)
{
    character& ann = player("Ann", {.level = LEVEL_HERO});
    slay(ann, mobile(GUARD));
    EXPECT_THAT(heard(ann), Not(HasSubstr("exp")));

    // With a maximum of zero the gain must still be worked out. The bounds follow from the formula
    // below: 1250 * 101 / 100 is 1262 and 1600 * 101 / 100 is 1616.
    ann.max_hp = 0;
    character& champion = mobile(GUARD);
    champion.level = LEVEL_HERO;
    champion.max_hp = 1000;
    slay(ann, champion);
    EXPECT_TRUE(is_between(ann.pcdata->hero_exp, 1262, 1616)); // (250 to 600, + 1000) * 101 / 100
}

TEST_F(Death, APlayerLeavesACorpseAndATombstoneAndWakesInTheTemple)
{
    // Ida stands on the island, away from the killing, so the line she hears can only have come
    // over the wiznet.
    character& ida = immortal("Ida", ISLAND);
    ida.wiznet = WIZNET_ON | WIZNET_DEATHS;
    character& ann = player("Ann", {.room = GARDEN, .gold = 10});
    const int level_floor = ann.exp;
    // Death takes half of what lies above the starting value: of these 300 points, 150 remain.
    ann.exp += 300;
    ann.pcdata->skill_points = 7;
    affect_add(ann, {.sn = sn_sanctuary, .duration = 9, .bitvector = AFF_SANCTUARY});
    object& helmet = wear(ann, HELMET, WEAR_LOC_HEAD);
    object& locker = give(ann, OBJ_VNUM_LOCKER);
    object& disc = wear(ann, OBJ_VNUM_FLOATING_DISC, WEAR_LOC_FLOATING);
    // The flag makes the disc perish with its wearer. The key inside must then drop into the room
    // instead of vanishing with its container.
    disc.extra_flags.set(EXTRA_ROTDEATH);
    object& key = *create_object(get_obj_index(KEY), 0);
    obj_into_obj(key, disc);
    character& guard = mobile(GUARD, GARDEN);
    // A dollar sign introduces codes such as $n in game messages. The name must come through
    // unchanged both on the tombstone and in the wiznet line.
    guard.short_descr = "a $5 guard";
    character& neighbour = player("Bob");

    slay(guard, ann);

    EXPECT_EQ(ann.in_room->vnum, HALL);
    EXPECT_EQ(ann.position, POSITION_RESTING);
    EXPECT_EQ(ann.hp, 1);
    EXPECT_TRUE(ann.affected.empty());
    EXPECT_EQ(ann.exp, level_floor + 150);
    EXPECT_EQ(ann.pcdata->skill_points, 0);
    EXPECT_EQ(ann.gold, 10);
    EXPECT_EQ(guard.fighting, nullptr);
    EXPECT_EQ(guard.mob_index->kills, 1);

    // Asserted rather than expected, because the next lines read through this pointer.
    ASSERT_NE(helmet.container, nullptr);
    EXPECT_EQ(helmet.container->short_descr.view(), "the corpse of Ann");
    EXPECT_EQ(helmet.container->owner.view(), "Ann");
    EXPECT_EQ(locker.in_room, guard.in_room);
    EXPECT_EQ(key.in_room, guard.in_room);
    EXPECT_FALSE(disc.valid);

    EXPECT_THAT(find_obj_of_index(get_obj_index(OBJ_VNUM_TOMBSTONE))->description.str(),
                HasSubstr("Slain by: a $5 guard"));
    EXPECT_THAT(heard(ida), HasSubstr("Ann got toasted by a $5 guard at The Garden [room 3002]"));
    EXPECT_THAT(heard(neighbour), HasSubstr("You hear someone's death cry."));
}

TEST_F(Death, AGuildMembersCorpseGoesToTheMorgueWithHalfTheMoney)
{
    // The odd amount shows where the remainder goes: 11 / 2 puts 5 gold in the corpse and leaves 6
    // with Ann. Unlike the corpse of a player without a clan, this one bears no owner.
    character& ann = player("Ann", {.gold = 11, .silver = 4});
    ann.clan = 1;
    slay(mobile(GUARD), ann);

    const object* corpse = find_vnum(room(get_guild(1).morgue).contents, OBJ_VNUM_PC_CORPSE);
    ASSERT_NE(corpse, nullptr);
    EXPECT_TRUE(corpse->owner.empty());
    EXPECT_EQ(corpse->contents.first()->value[1], 5);
    EXPECT_EQ(ann.gold, 6);
    EXPECT_EQ(ann.silver, 2);
}

TEST_F(Death, OnlyKillingAnotherPlayerIsAPlayerKill)
{
    character& ann = player("Ann");
    // Killer and victim are one player, so nothing may be counted. The counters are still zero
    // afterwards, and the ones found later come from Bob's death alone.
    slay(ann, ann);
    EXPECT_EQ(ann.pcdata->pk_kills, 0);
    EXPECT_EQ(ann.pcdata->gstats[GSTAT_PKILLS], 0);

    character& bob = player("Bob");
    bob.act.set(PLR_THIEF);
    ann.clan = 1;
    slay(ann, bob);
    EXPECT_EQ(ann.pcdata->pk_kills, 1);
    EXPECT_EQ(ann.pcdata->gstats[GSTAT_PKILLS], 1);
    EXPECT_EQ(bob.pcdata->pk_deaths, 1);
    EXPECT_EQ(bob.slain_by.view(), "Ann");
    EXPECT_FALSE(bob.act.has(PLR_THIEF));
}

TEST_F(Death, AKillerMayBeGoneWithItsVictim)
{
    character& rat = mobile(RAT);
    // The rat is removed by its own death, so code that runs after the kill cannot go on using the
    // killer.
    slay(rat, rat);
    EXPECT_FALSE(rat.valid);

    character& ann = player("Ann");
    character& pet = mobile(GUARD);
    // The tie is set from both sides. When Ann dies her pet goes too, although it is the killer
    // whose blow is still being worked out.
    ann.pet = &pet;
    pet.master = &ann;
    slay(pet, ann);
    EXPECT_FALSE(pet.valid);
    EXPECT_EQ(ann.hp, 1);
}

TEST_F(Death, AWorldWithoutCorpsesOrCemeteryStillLetsAPlayerDie)
{
    // Without the corpse's index and the cemetery rooms, neither corpse nor tombstone can be made.
    // Two bug lines are expected for that, and the sword, having no corpse to go into, falls where
    // Ann died.
    obj_index_hash.remove(*get_obj_index(OBJ_VNUM_PC_CORPSE));
    for (int vnum = ROOM_VNUM_FIRST_CEMETERY; vnum <= ROOM_VNUM_LAST_CEMETERY; ++vnum)
        room_index_hash.remove(room(vnum));
    character& ann = player("Ann", {.room = GARDEN});
    object& sword = give(ann, SWORD);
    slay(mobile(GUARD, GARDEN), ann);

    expect_bug("no cemetery room");
    expect_bug("Create_object");
    EXPECT_THAT(heard(ann), Not(HasSubstr("tombstone")));
    EXPECT_EQ(ann.in_room->vnum, HALL);
    EXPECT_EQ(sword.in_room, &room(GARDEN));
}

TEST_F(Death, AWarFighterKeepsItsArmourHoweverItFalls)
{
    war_active = true;
    war_type = 1;
    war_fighter_count = 10;
    character& ida = immortal("Ida", GARDEN);
    // Three entry points into death, each with the room in which the fighter wakes. Each one takes
    // a fighter off the count, so 10 becomes 7.
    const std::pair<void (*)(character&, character&), int> deaths[] = {
        {slay, ROOM_VNUM_WAR_EXIT}, {kill_outright, ROOM_VNUM_WAR_EXIT}, {finish_kill, HALL}};
    for (const auto& [kill, wakes_in] : deaths) {
        character& ann = player("Ann", {.room = GARDEN});
        ann.plr2 = PLR2_WAR | PLR2_SINGLE_WAR;
        wear(ann, HELMET, WEAR_LOC_HEAD);
        // Copied once the helmet is on, so equality afterwards means that its protection still
        // counts.
        const auto armor = ann.armor;
        // Has to exist before the kill. It reports the life as ended even though the player's
        // record lives on and is read below.
        const life_watch life{ann};
        kill(ida, ann);

        EXPECT_TRUE(life.ended());
        EXPECT_FALSE(is_arena(ann));
        EXPECT_EQ(ann.in_room->vnum, wakes_in);
        EXPECT_EQ(ann.armor, armor);
    }
    EXPECT_EQ(war_fighter_count, 7);
    EXPECT_EQ(find_vnum(room(GARDEN).contents, OBJ_VNUM_PC_CORPSE), nullptr);
}

TEST_F(Death, TheLastRaidersDeathEndsTheRaid)
{
    raid_active = true;
    raid_raiding_clan = 1;
    raid_defending_clan = 2;
    // With a single raider standing, this one death brings the raiders to zero, which ends the
    // raid and sends the defender to the guild's hall. It does not count as a player kill.
    raid_raiders_standing = raid_defenders_standing = 1;
    character& raider = player("Ann", {.room = get_guild(2).maze[1], .sex = SEX_FEMALE});
    character& defender = player("Bob", {.room = get_guild(2).maze[1]});
    raider.clan = 1;
    raider.plr2 = PLR2_RAIDER;
    defender.clan = 2;
    defender.plr2 = PLR2_DEFENDER;
    set_fighting(raider, defender);
    slay(defender, raider);

    EXPECT_THAT(heard(defender), HasSubstr("Ann was killed in the raid, she is a disgrace to the Red!"));
    EXPECT_FALSE(raid_active);
    EXPECT_EQ(defender.in_room->vnum, get_guild(2).hall);
    EXPECT_EQ(defender.pcdata->pk_kills, 0);
}

class Levels : public game_test {};

TEST_F(Levels, OneGainCanBringSeveralLevelsWithTheirPointsAndTitle)
{
    character& ann = player("Ann", {.level = 28, .char_class = CLASS_MAGE, .sex = SEX_FEMALE});
    // Equal bounds take the chance out of the class's roll, so each of the three levels brings
    // exactly 61 hit points: 100 + 3 * 61 = 283.
    class_table[CLASS_MAGE].hp_min = class_table[CLASS_MAGE].hp_max = 8;
    ann.perm_stat = {13, 3, 4, 13, 18}; // a mana roll of 2, 1 practice, 3 more hit points
    add_experience(ann, 3 * level_exp_cost(ann, 40));

    EXPECT_EQ(ann.level, 31);
    EXPECT_THAT(heard(ann), HasSubstr("You gain 61 hit points, 27 mana, 6 move, and 1 practice."));
    EXPECT_EQ(ann.max_hp, 100 + 3 * 61);
    EXPECT_EQ(ann.pcdata->perm_hp, ann.max_hp);
    EXPECT_EQ(ann.train, 3);
    EXPECT_EQ(ann.pcdata->title.view(), " the Witch");
}

TEST_F(Levels, ExperienceHasAFloorAndLevelsEndAtHero)
{
    character& ann = player("Ann");
    ann.plr2.set(PLR2_NOAUTOTITLE);
    // The extreme values would overflow a plain addition. The loss stops at the cost of one level
    // and does not lower the level already reached; the gain stops at hero.
    add_experience(ann, INT_MIN);
    EXPECT_EQ(ann.exp, level_exp_cost(ann, 40));
    EXPECT_EQ(ann.level, 10);

    add_experience(ann, INT_MAX);
    EXPECT_EQ(ann.level, LEVEL_HERO);
    EXPECT_TRUE(ann.pcdata->title.empty());
}
