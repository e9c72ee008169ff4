/*
 * Checks the execute command for fighting forms and the create command for golems, from the first
 * refusal to the finished effect. Forms are tried against a mobile in Ann's room, and some tests
 * swap the form's handler in skill_table to force a death or an end of the fight in the middle of
 * it. Golems are made from a bag holding four parts with consecutive vnums, and the tests follow
 * these parts until they are used up. The last tests count how often the dead leave such parts
 * behind.
 */
#include "mechanics/classes/golems.hpp"
#include "mechanics/combat/damage.hpp"
#include "support/game_test.hpp"

#include <map>

namespace {

constexpr int GOLEM_BAG = 5000;

// The first of each set's four parts.
constexpr int HARPY = 10100;
constexpr int GOBLIN = 10108;
constexpr int DRAGON = 10116;

class Forms : public game_test {
protected:
    character& dancer()
    {
        character& ann = player("Ann", {.level = 20});
        teach(ann, sn_smiling_death);
        return ann;
    }
};

class Golems : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        new_object_type(GOLEM_BAG, "bag", ITEM_GOLEM_BAG, {100, 0, 0, 100, 100});
    }

    character& maker()
    {
        character& ann = player("Ann", {.level = 20});
        teach(ann, sn_create_golem);
        return ann;
    }

    // Fills a new bag with the parts that follow first_part in vnum order. A count below 4 gives
    // an incomplete set.
    object& bag_of_parts(character& ch, int first_part, int count = 4)
    {
        object& bag = give(ch, GOLEM_BAG);
        for (int part = 0; part < count; ++part)
            obj_into_obj(*create_object(get_obj_index(first_part + part), 0), bag);
        return bag;
    }
};

} // namespace

TEST_F(Forms, OpenTheFightAndWorkWhereMagicDoesNot)
{
    room(HALL).room_flags.set(ROOM_NOMAGIC);
    character& ann = dancer();
    character& bob = player("Bob");
    character& guard = mobile(GUARD);

    EXPECT_THAT(type(ann, "execute smiling guard"), HasSubstr("You flow into the moves of the Smiling Death Form!"));
    EXPECT_THAT(heard(bob), AllOf(HasSubstr("Ann swirls around"), Not(HasSubstr("utters"))));
    // A form costs 20 of her 100 mana. The guard's full hit points show that opening the fight did
    // not hurt him.
    EXPECT_EQ(std::tuple(ann.mana, ann.wait, guard.hp), std::tuple(80, 12, guard.max_hp));
    EXPECT_EQ(guard.fighting, &ann);

    teach(ann, sn_smiling_death, 1);
    // No victim is named, so the form goes to the one she is fighting. A failure costs half the
    // mana, 10 instead of 20.
    EXPECT_EQ(type(ann, "execute smiling"), "You lost your concentration.\n\r");
    EXPECT_EQ(ann.mana, 70);
}

TEST_F(Forms, OnlyTheRefusalForManaComesAfterTheOpeningBlow)
{
    character& ann = dancer();
    character& guard = mobile(GUARD);
    teach(ann, sn_armor);
    // One point short of the 20 that the form costs.
    ann.mana = 19;

    const std::pair<std::string_view, std::string_view> cases[] = {
        {"execute", "Execute which what where?\n\r"},
        {"execute armor", "You don't know the moves for that form.\n\r"},
        {"execute mantis guard", "You don't know the moves for that form.\n\r"},
        {"execute smiling", "Execute the form on whom?\n\r"},
        {"execute smiling nobody", "They aren't here.\n\r"},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_EQ(type(ann, line), answer);
    ann.position = POSITION_RESTING;
    EXPECT_EQ(type(ann, "execute smiling guard"), "You can't concentrate enough.\n\r");
    // None of the refusals so far may have started a fight. The one for mana comes later in the
    // command, when the guard has already been drawn in.
    EXPECT_EQ(guard.fighting, nullptr);

    ann.position = POSITION_STANDING;
    EXPECT_EQ(type(ann, "execute smiling guard"), "You don't have enough mana.\n\r");
    EXPECT_EQ(guard.fighting, &ann);
}

TEST_F(Forms, EndWithAVictimWhoLeavesOrDies)
{
    character& ann = dancer();
    mob_index& coward = new_mobile_type(5001, "coward");
    prog_entry& escape = alloc_prog_entry();
    escape.trigger = TRIGGER_KILL;
    // The phrase is a percentage chance, and 101 is above every roll, so the coward is sure to
    // leave as soon as he is attacked.
    escape.phrase = "101";
    escape.code = format_text("mob goto %d\n\r", ISLAND);
    coward.mprogs.push_back(escape);
    coward.trigger_flags.set(TRIGGER_KILL);

    mobile(coward.vnum);
    EXPECT_THAT(type(ann, "execute smiling coward"), Not(HasSubstr("You flow")));
    EXPECT_EQ(room(ISLAND).characters.size(), 1);
    // The victim left before the form began, so no mana is taken.
    EXPECT_EQ(ann.mana, 100);

    clear_fighting(ann, true);
    mobile(RAT);
    // The handler kills the rat outright, so whatever the command does after the form has to cope
    // with a dead victim and must not resume the fight.
    skill_table[sn_smiling_death].form_handler = [](int sn, int, character& ch, spell_target target) {
        damage(ch, *target.victim, 1000, sn, DAM_SLASH, false);
    };
    EXPECT_THAT(type(ann, "execute smiling rat"), HasSubstr("DEAD"));
    EXPECT_EQ(ann.fighting, nullptr);
}

TEST_F(Forms, AVictimLeftWithoutAnOpponentAttacks)
{
    character& ann = dancer();
    // The guard strikes back in earnest here, so Ann gets enough hit points to outlive him.
    ann.hp = ann.max_hp = 10'000;
    character& guard = mobile(GUARD);
    skill_table[sn_smiling_death].form_handler = [](int, int, character& ch, spell_target) {
        clear_fighting(ch, true);
    };
    type(ann, "execute smiling guard");
    EXPECT_EQ(guard.fighting, &ann);
}

TEST_F(Forms, AreListedWithTheirCost)
{
    EXPECT_EQ(type(player("Bob"), "forms"), "No spells found.\n\r");

    character& ann = dancer();
    teach(ann, sn_armor);
    teach(ann, sn_mantis_dance);
    // Level 30 is above Ann's 20, which hides the form from the plain list. The range from 20 to
    // 40 shows it, but without a price, and leaves out the form of level 1. The armor spell
    // appears in neither list, as it is no form.
    skill_table[sn_mantis_dance].skill_level[CLASS_WARRIOR] = 30;
    EXPECT_EQ(type(ann, "forms"), "\n\rLevel  1: smiling death        20 mana  \n\r");
    EXPECT_EQ(type(ann, "forms 20 40"), "\n\rLevel 30: mantis dance       n/a      \n\r");
}

TEST_F(Golems, AFullSetMakesAPetShapedByItsMakerAndItsKind)
{
    character& ann = maker();
    const object& bag = bag_of_parts(ann, HARPY);
    EXPECT_THAT(type(ann, "create harpy"),
                AllOf(HasSubstr("You get a harpy heart"), HasSubstr("the pieces for a garbage Golem!.")));

    ASSERT_NE(ann.pet, nullptr);
    character& golem = *ann.pet;
    EXPECT_EQ(std::tuple(golem.level, golem.hp, golem.master, golem.leader), std::tuple(20, 100, &ann, &ann));
    EXPECT_NEAR(golem.hitroll, 55, 1);
    EXPECT_NEAR(golem.damroll, 55, 1);
    EXPECT_NEAR(golem.armor[ARMOR_EXOTIC], 190, 1);
    EXPECT_EQ(golem.dam_type, 10);
    EXPECT_TRUE(bag.contents.empty());
    // Only the bag is left: the parts passed through her hands and were used up.
    EXPECT_EQ(ann.carrying.size(), 1);

    EXPECT_THAT(type(ann, "order golem say ready"), HasSubstr("ready"));
    EXPECT_EQ(type(ann, "create harpy"), "You already a companion.\n\r");
}

TEST_F(Golems, HitPointsFollowTheKindButNeverFallBelowOne)
{
    for (const auto& [first_part, hit_points] : {std::pair{DRAGON, 10'100}, {GOBLIN, 1}}) {
        // Each round needs a new Ann, since one who has a pet is refused another golem.
        character& ann = maker();
        bag_of_parts(ann, first_part);
        type(ann, "create golem");
        ASSERT_NE(ann.pet, nullptr);
        EXPECT_EQ(std::pair(ann.pet->hp, ann.pet->max_hp), std::pair(hit_points, hit_points));
    }
}

TEST_F(Golems, PartsAreUsedUpEvenWithFullHands)
{
    character& ann = maker();
    const object& bag = bag_of_parts(ann, HARPY);
    // Ann's hands are filled to the limit, so the parts cannot be picked up on their way out of
    // the bag.
    while (ann.carry_number < carry_count_max(ann))
        give(ann, KEY);

    EXPECT_THAT(type(ann, "create harpy"), HasSubstr("can't carry that many"));
    EXPECT_NE(ann.pet, nullptr);
    EXPECT_TRUE(bag.contents.empty());
    // The prototype's count of living objects is back at 0, so the heart was destroyed and not
    // just dropped somewhere.
    EXPECT_EQ(get_obj_index(HARPY)->active, 0);
}

TEST_F(Golems, NeedTheSkillABagAndEveryPart)
{
    character& ann = maker();
    EXPECT_THAT(type(ann, "create"), StartsWith("Syntax: create"));
    EXPECT_THAT(type(ann, "create goblin"), HasSubstr("you lack the required golem bag"));

    // Three goblin parts out of four. Asking for a harpy leaves them alone, but asking for a
    // goblin destroys them without making a golem.
    const object& bag = bag_of_parts(ann, GOBLIN, 3);
    EXPECT_THAT(type(ann, "create harpy"), HasSubstr("You lack the harpy nessecary"));
    EXPECT_THAT(type(ann, "create goblin"), HasSubstr("your components have been wasted"));
    EXPECT_TRUE(bag.contents.empty());
    EXPECT_EQ(ann.pet, nullptr);

    // Ann is level 20, so a skill that starts at 21 counts as unknown to her, however well it was
    // taught.
    skill_table[sn_create_golem].skill_level[CLASS_WARRIOR] = 21;
    EXPECT_EQ(type(ann, "create goblin"), "You don't know where to start.\n\r");
}

TEST_F(Golems, PartsDropAtTheirOdds)
{
    character& rat = mobile(RAT);
    std::map<int, int> drops;
    int total = 0;
    for (int death = 0; death < 100'000; ++death) {
        if (golem_component_drop(rat, room(HALL))) {
            object& part = *room(HALL).contents.first();
            ++drops[part.obj_index->vnum];
            ++total;
            // Each part is removed at once, so the first object in the hall is the one that just
            // dropped.
            extract_obj(part);
        }
    }
    // The two odds multiply to 15 in 101. The standard deviation over 100,000 deaths is about 112,
    // so a margin of 400 is rarely missed by chance.
    EXPECT_NEAR(total, 14'851, 400);       // 26 in 101, then 15 in 26
    EXPECT_NEAR(drops[10122], 2'490, 200); // half of the sets, a third of the parts
    EXPECT_NEAR(drops[10109], 379, 80);    // a fifth of the sets, 2 parts in 15
}

TEST_F(Golems, AWorldWithoutPartsDropsNone)
{
    for (int vnum = OBJ_VNUM_FIRST_GOLEM_PART; vnum <= OBJ_VNUM_LAST_GOLEM_PART; ++vnum)
        obj_index_hash.remove(*get_obj_index(vnum));
    character& rat = mobile(RAT);
    // At the usual odds about 15 of 100 deaths would drop a part, so the failing creation is all
    // but certain to be reached.
    for (int death = 0; death < 100; ++death)
        EXPECT_FALSE(golem_component_drop(rat, room(HALL)));
    expect_bug("Create_object");
}
