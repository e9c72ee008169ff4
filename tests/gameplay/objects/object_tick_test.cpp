/*
 * Lets one object_tick() run over small scenes and checks where each object ends up and what its
 * carrier hears. A timer of 1 runs out on that single tick, so the outcome can be read straight
 * after it. Affects on objects are handled by the same tick.
 */
#include "gameplay/objects/object_tick.hpp"
#include "support/game_test.hpp"

class ObjectTick : public game_test {};

TEST_F(ObjectTick, OnlyAPlayersCorpseAndWhatFloatsLeaveTheirContents)
{
    character& ann = player("Ann");
    const auto key_in_decaying = [](object& holder) -> object& {
        holder.timer = 1;
        object& key = *create_object(get_obj_index(KEY), 0);
        obj_into_obj(key, holder);
        return key;
    };
    object& bag = give(ann, BAG);
    object& bagged_corpse = *create_object(get_obj_index(OBJ_VNUM_PC_CORPSE), 0);
    obj_into_obj(bagged_corpse, bag);
    object& in_bagged_corpse = key_in_decaying(bagged_corpse);
    object& in_carried_corpse = key_in_decaying(give(ann, OBJ_VNUM_PC_CORPSE));
    object& in_disc = key_in_decaying(wear(ann, OBJ_VNUM_FLOATING_DISC, WEAR_LOC_FLOATING));
    object& in_mobile_corpse = key_in_decaying(place(OBJ_VNUM_NPC_CORPSE));
    object_tick();

    // Contents move to wherever the holder was: the bag, Ann's inventory, or for the worn disc the
    // room she stands in. The key in the mobile's corpse goes with it.
    EXPECT_EQ(in_bagged_corpse.container, &bag);
    EXPECT_EQ(in_carried_corpse.carrier, &ann);
    EXPECT_EQ(in_disc.in_room, ann.in_room);
    EXPECT_FALSE(in_mobile_corpse.valid);
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("decays into dust."), HasSubstr("spilling its contents")));
}

TEST_F(ObjectTick, NothingDecaysOnACharacterThatIsStillLoggingIn)
{
    // alloc_char() is used instead of player(), so this character is not yet in play and both
    // timers must stay at 1.
    character& waiting = alloc_char();
    object& bag = give(waiting, BAG);
    object& bread = *create_object(get_obj_index(BREAD), 0);
    obj_into_obj(bread, bag);
    bag.timer = bread.timer = 1;
    object_tick();
    EXPECT_EQ(bag.timer, 1);
    EXPECT_EQ(bread.timer, 1);
}

TEST_F(ObjectTick, FanaticsFlameLeavesAWeaponWithItsTextAsItStands)
{
    character& ann = player("Ann");
    object& sword = give(ann, SWORD);
    affect_add_object(sword, {.sn = sn_fanatics_flame});
    object_tick();
    EXPECT_THAT(heard(ann), HasSubstr("$fanatic's flame$"));
    EXPECT_TRUE(sword.affects.empty());
}
