/*
 * Binds scripts to mobiles, rooms and objects that kill or purge a participant while the engine is
 * still in the middle of a blow, a death, a round or a tick. Each test starts that step once and
 * then counts corpses, kills and messages, so a step that carried on with someone already gone
 * would show as a second corpse or a late line. Echoes chain programs together: one program's text
 * sets off another through an act trigger.
 */
#include "gameplay/objects/object_tick.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/weapon_effects.hpp"
#include "mechanics/specials/mobile_activity.hpp"
#include "scripting/script_test.hpp"
#include "support/world_checks.hpp"

// Programs that kill or remove a fighter in the middle of the step that started them.
class FightPrograms : public script_test {
protected:
    // Every test also ends with a check of the whole world for inconsistencies. It runs before the
    // base class takes its own turn at cleaning up.
    void TearDown() override
    {
        EXPECT_THAT(world_faults(), IsEmpty());
        script_test::TearDown();
    }

    static bool blast(character& attacker, character& victim, int amount = 5000)
    {
        return damage(attacker, victim, amount, sn_fireball, DAM_FIRE, true);
    }

    // Counts what lies directly in the hall; objects inside other objects are not seen.
    auto corpses(int item_type)
    {
        int count = 0;
        for (const object& obj : room(HALL).contents)
            count += obj.item_type == item_type;
        return count;
    }
};

TEST_F(FightPrograms, AKillProgramThatEndsTheAttackerStopsTheBlow)
{
    bind(*guard, TRIGGER_KILL, "101", "mob damage $n 5000 5000 kill");
    // Both attackers are created before the first pass. Ann's death leaves the player corpse and
    // the rat's the other one, while the guard, never hit, is ready for the second pass.
    for (character* attacker : {ann, &mobile(RAT)}) {
        EXPECT_FALSE(blast(*attacker, *guard));
        EXPECT_EQ(guard->hp, guard->max_hp);
        EXPECT_EQ(guard->fighting, nullptr);
    }
    EXPECT_EQ(ann->fighting, nullptr);
    EXPECT_EQ(corpses(ITEM_PC_CORPSE), 1);
    EXPECT_EQ(corpses(ITEM_NPC_CORPSE), 1);
}

TEST_F(FightPrograms, ADyingMobileNeverDiesTwice)
{
    // Three kills overlap here: the blast, the forced attack by Ann, and the room's damage set off
    // by the echo. All but the first reach a guard who is already dying.
    bind(*guard, TRIGGER_DEATH, "101", "mob echo Again!\nmob force ann kill guard");
    bind(room(HALL), TRIGGER_ACT, "Again!", "room gecho once more\nroom damage guard 5000 5000 kill");
    // Taken beforehand, since the guard is gone by the time the counter is read.
    const mob_index& prototype = *guard->mob_index;

    EXPECT_TRUE(blast(*ann, *guard));
    // Proves that the nested program really ran; otherwise the single corpse below would mean
    // nothing.
    EXPECT_THAT(seen(*ann), HasSubstr("once more"));
    EXPECT_EQ(corpses(ITEM_NPC_CORPSE), 1);
    EXPECT_EQ(prototype.killed, 1);
    EXPECT_EQ(ann->pcdata->gstats[GSTAT_MKILLS], 1);
    EXPECT_EQ(ann->fighting, nullptr);
}

TEST_F(FightPrograms, AMobilePurgedWhileDyingLeavesNoCorpse)
{
    bind(*guard, TRIGGER_DEATH, "101", "mob echo Farewell");
    bind(room(HALL), TRIGGER_ACT, "Farewell", "room purge guard");
    // The blow still reports a kill, though the purge took the body before a corpse could be made.
    EXPECT_TRUE(blast(*ann, *guard));
    EXPECT_FALSE(guard->valid);
    EXPECT_EQ(corpses(ITEM_NPC_CORPSE), 0);
}

TEST_F(FightPrograms, ADeathProgramMayTakeTheKillerAlong)
{
    bind(*guard, TRIGGER_DEATH, "101", "mob damage $n 5000 5000 kill");
    EXPECT_TRUE(blast(*ann, *guard));
    EXPECT_EQ(corpses(ITEM_PC_CORPSE), 1);
    EXPECT_EQ(ann->fighting, nullptr);

    // This guard shares the prototype and so its program. He and the rat add two corpses to the
    // first guard's one, and Ann is the only one left in the hall.
    EXPECT_TRUE(blast(mobile(RAT), mobile(GUARD)));
    EXPECT_EQ(corpses(ITEM_NPC_CORPSE), 3);
    EXPECT_EQ(room(HALL).characters.size(), 1);
}

TEST_F(FightPrograms, AWielderKilledByTheDeathOfItsVictimDrawsNoLifeFromTheBlow)
{
    bind(*guard, TRIGGER_DEATH, "101", "mob damage $n 5000 5000 kill");
    object& sword = wear(*ann, SWORD, WEAR_LOC_WIELDED);
    sword.level = 1000;
    set_bit(sword.value[4], WTYPE_VAMPIRIC);
    set_fighting(*ann, *guard);
    // Already this low, the guard dies from the weapon's own effect, and his program then kills
    // Ann. Drained life credited after that would lift her above the 1 hit point she wakes with.
    guard->hp = -10;

    apply_weapon_effects(*ann, *guard, sword);
    EXPECT_EQ(corpses(ITEM_NPC_CORPSE), 1);
    EXPECT_EQ(corpses(ITEM_PC_CORPSE), 1);
    EXPECT_EQ(ann->hp, 1);
}

TEST_F(FightPrograms, ADeathCryIsHeardByTheRoomNextDoor)
{
    bind(room(GARDEN), TRIGGER_ACT, "death cry", "room gecho The crows rise.");
    blast(*ann, *guard);
    EXPECT_THAT(seen(*ann), HasSubstr("The crows rise."));
}

TEST_F(FightPrograms, AFightProgramThatKillsIsTheLastOfItsRound)
{
    // Enough hit points to leave Ann alive until the fight program strikes. After it neither the
    // guard's second trigger nor the room's may run.
    ann->hp = ann->max_hp = 500;
    bind(*guard, TRIGGER_FIGHT, "101", "mob damage $n 5000 5000 kill");
    bind(*guard, TRIGGER_HPCNT, "101", "mob gecho too late");
    bind(room(HALL), TRIGGER_FIGHT, "101", "room gecho too late");
    set_fighting(*guard, *ann);
    fight_update();
    EXPECT_THAT(seen(*ann), AllOf(HasSubstr("KILLED"), Not(HasSubstr("too late"))));
}

TEST_F(FightPrograms, AnIdleProgramMayBeTheEndOfItsOwner)
{
    bind(room(HALL), TRIGGER_ACT, "Begone", "room purge");
    for (const trigger_flag trigger : {TRIGGER_DELAY, TRIGGER_RANDOM}) {
        object& bread = place(BREAD);
        // Both run out on the same tick. The program purges the bread first, so its crumbling must
        // not be announced.
        bread.timer = bread.prog_delay = 1;
        // The flags sit on the shared index, so they are emptied to keep the trigger of the
        // previous pass from firing again.
        bread.obj_index->trigger_flags = {};
        bind(bread, trigger, "101", "obj echo Begone");
        object_tick();
        EXPECT_FALSE(bread.valid);
        EXPECT_THAT(seen(*ann), Not(HasSubstr("crumbles")));

        character& rat = mobile(RAT);
        rat.prog_delay = 1;
        rat.mob_index->trigger_flags = {};
        bind(rat, trigger, "101", "mob echo Begone");
        mobile_activity();
        EXPECT_FALSE(rat.valid);
    }
}
