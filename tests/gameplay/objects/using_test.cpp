/*
 * Drives the item commands through type() and compares the exact replies with the state they leave
 * in objects and characters. The fixtures build on each other: the base one makes Ann and creates
 * item types on demand, and the magic one adds the skills and a spell that can be replaced. Most
 * scenes are sequences, where a command depends on what the one before it wore, drank or spent.
 * Item behaviour is set through the five value slots, whose meaning changes with the item type.
 */
#include "support/game_test.hpp"

namespace {

using testing::EndsWith;

class one_player : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        ann = &player("Ann");
    }

    // Each call registers a type of its own under the next vnum, starting at 20001, so two items
    // never share a type even with the same keyword. Slots not given in values are 0, and the
    // returned reference lets a test alter just this one object.
    object& carry(std::string_view keyword, int item_type, std::array<int, 5> values = {}, flags<wear_flag> worn = {})
    {
        new_object_type(++last_vnum_, keyword, item_type, values).wear_flags.set(worn);
        return give(*ann, last_vnum_);
    }

    character* ann = nullptr;

private:
    int last_vnum_ = 20000;
};

class FoodAndDrink : public one_player {};
class Wearing : public one_player {};

class MagicItems : public one_player {
protected:
    // The base SetUp must run first, because it creates the Ann who is taught here.
    void SetUp() override
    {
        one_player::SetUp();
        for (const int sn : {sn_scrolls, sn_staves, sn_wands})
            teach(*ann, sn);
    }

    // Slot 2 holds the charges and slot 3 the spell. The rod is put on through the real command,
    // so anything that would stop Ann from holding it, such as a higher level, has to be set after
    // this returns.
    object& hold(int item_type, int charges, int sn)
    {
        object& item = carry("rod", item_type, {20, 5, charges, sn}, WEAR_HOLD);
        type(*ann, "hold rod");
        return item;
    }

    // A spell that does nothing but this, and counts its casts.
    static int fake_spell(skill_target target, void (*effect)(character& caster, spell_target target))
    {
        // The handler below captures nothing, so it finds the effect through this static member.
        // The replacement goes into the shared sn_armor entry: items that already name sn_armor
        // cast the new effect too.
        effect_ = effect;
        skill_table[sn_armor].target = target;
        skill_table[sn_armor].spell_handler = [](int, int, character& caster, spell_target at) {
            ++casts;
            effect_(caster, at);
        };
        return sn_armor;
    }

    static inline int casts = 0;

private:
    static inline void (*effect_)(character&, spell_target) = nullptr;
};

constexpr int WHISKY = 5;

TEST_F(FoodAndDrink, DrinkingFollowsTheLiquid)
{
    auto& condition = ann->pcdata->condition;
    condition = {0, 0, 0, 0};
    // The slots are capacity, amount left, liquid and poison. The 3 units last for two drinks, so
    // the third finds the flask empty.
    object& flask = carry("flask", ITEM_DRINK, {10, 3, WHISKY, 1});
    EXPECT_EQ(type(*ann, "drink flask"), "You drink whisky from a flask.\n\rYou choke and gag.\n\r");
    EXPECT_THAT(condition, testing::ElementsAre(6, 0, 1, 0));
    EXPECT_EQ(affect_find_sn(ann->affected, sn_poison)->duration, 6);
    type(*ann, "drink flask");
    EXPECT_EQ(type(*ann, "drink flask"), "It is already empty.\n\r");

    // Liquid 36 is out of range: it is drunk as water, reported, and set back to 0. The amount
    // stays at 1, since a capacity of 0 is not drained.
    flask.value = {0, 1, 36};
    EXPECT_THAT(type(*ann, "drink flask"), StartsWith("You drink water"));
    expect_bug("Do_drink: bad liquid number 36.");
    EXPECT_THAT(flask.value, testing::ElementsAre(0, 1, 0, 0, 0));

    obj_to_floor(carry("well", ITEM_FOUNTAIN));
    EXPECT_THAT(type(*ann, "drink"), HasSubstr("Your thirst is quenched."));
    condition[CONDITION_DRUNK] = 11;
    EXPECT_THAT(type(*ann, "drink"), HasSubstr("*Hic*"));
}

TEST_F(FoodAndDrink, PouringMovesLiquidButNotPoison)
{
    object& flask = carry("flask", ITEM_DRINK, {10, 10, WHISKY, 1});
    // An empty cup takes on whatever is poured, so its 999 is never compared with the whisky. The
    // cup has room for 4 of the 10 units, which leaves 6 in the flask, and its poison slot stays
    // 0.
    object& cup = carry("cup", ITEM_DRINK, {4, 0, 999});
    EXPECT_EQ(type(*ann, "pour flask cup"), "You pour whisky from a flask into a cup.\n\r");
    EXPECT_THAT(cup.value, testing::ElementsAre(4, 4, WHISKY, 0, 0));
    EXPECT_EQ(flask.value[1], 6);
    EXPECT_EQ(type(*ann, "pour flask cup"), "A cup is already filled to the top.\n\r");

    // The well's liquid of -7 also counts as water. It is refused while the flask still holds 6
    // units of whisky; once emptied, the flask fills to 10 and loses its poison mark.
    obj_to_floor(carry("well", ITEM_FOUNTAIN, {0, 0, -7}));
    EXPECT_THAT(type(*ann, "fill flask"), HasSubstr("another liquid"));
    type(*ann, "pour flask out");
    EXPECT_EQ(type(*ann, "fill flask"), "You fill a flask with water from a well.\n\r");
    EXPECT_THAT(flask.value, testing::ElementsAre(10, 10, 0, 0, 0));

    auto& bob = player("Bob");
    // Pouring for a person goes into the container they hold, so the cup has to be in Bob's hand
    // and empty.
    obj_from_char(cup);
    obj_into_char(cup, bob);
    equip_char(bob, cup, WEAR_LOC_HOLD);
    cup.value[1] = 0;
    type(*ann, "pour flask bob");
    EXPECT_THAT(heard(bob), EndsWith("Ann pours you some water.\n\r"));
}

TEST_F(FoodAndDrink, OnlyStaffEatWhatIsNoFood)
{
    ann->pcdata->condition[CONDITION_HUNGER] = 0;
    // The pie's 41 leaves Ann too full for the pill that follows. An immortal is not bound by that
    // limit, nor by what counts as food.
    carry("pie", ITEM_FOOD, {41, 5});
    // The -1 names no spell and is passed over; sn_armor in the slot after it must still be cast.
    carry("pill", ITEM_PILL, {10, -1, sn_armor});
    give(*ann, SWORD);
    EXPECT_EQ(type(*ann, "eat sword"), "That's not edible.\n\r");
    EXPECT_EQ(type(*ann, "eat pie"), "You eat a pie.\n\rYou are no longer hungry.\n\r");
    EXPECT_EQ(type(*ann, "eat pill"), "You are too full to eat more.\n\r");
    ann->level = LEVEL_IMMORTAL;
    type(*ann, "eat pill");
    type(*ann, "eat sword");
    EXPECT_TRUE(has_affect_sn(*ann, sn_armor));
    EXPECT_TRUE(ann->carrying.empty());
}

TEST_F(FoodAndDrink, EnvenomTakesFoodAndEdgedWeapons)
{
    object& sword = give(*ann, SWORD);
    object& bread = give(*ann, BREAD);
    EXPECT_THAT(type(*ann, "envenom sword"), StartsWith("Are you crazy?"));
    teach(*ann, sn_envenom);
    type(*ann, "envenom bread");
    EXPECT_EQ(bread.value[3], 1);
    EXPECT_EQ(type(*ann, "envenom sword"), "You coat a sword with venom.\n\r");
    EXPECT_EQ(type(*ann, "envenom sword"), "A sword is already envenomed.\n\r");
    // Neither number outside the attack table nor a blunt attack passes as edged. The sword is
    // still envenomed here, so the reply also shows that the edge is checked before the venom.
    for (const int attack : {-1, attack_by_name("pound"), 999}) {
        sword.value[3] = attack;
        EXPECT_EQ(type(*ann, "envenom sword"), "You can only envenom edged weapons.\n\r");
    }
}

TEST_F(Wearing, WearAllFillsEveryPlaceAndTakesNothingOff)
{
    // Three copies outnumber even the places that come in pairs, so some items are left over.
    // Those must stay in the inventory without pushing out a worn one.
    for (int copy = 0; copy < 3; ++copy) {
        carry("lamp", ITEM_LIGHT);
        for (flag_bits bit = WEAR_FINGER; bit <= WEAR_NOCKED; bit <<= 1)
            carry("thing", ITEM_ARROW, {}, flags<wear_flag>::from_bits(bit));
    }
    EXPECT_THAT(type(*ann, "wear all"), Not(AnyOf(HasSubstr("stop using"), HasSubstr("can't"))));
    for (int location = 0; location < WEAR_LOC_COUNT; ++location)
        EXPECT_EQ(get_obj_at_wear_loc(*ann, location) != nullptr, location != WEAR_LOC_SECONDARY) << location;

    // A lodged arrow does not come off with the rest, which leaves exactly one worn item.
    get_obj_at_wear_loc(*ann, WEAR_LOC_LODGE_LEG)->extra_flags.set(EXTRA_LODGED);
    EXPECT_THAT(type(*ann, "remove all"), HasSubstr("dislodge the arrow"));
    EXPECT_EQ(ann->carrying.count_if(is_worn), 1);
}

TEST_F(Wearing, AThirdRingReplacesOneThatComesOff)
{
    carry("cursed", ITEM_JEWELRY, {}, WEAR_FINGER | WEAR_BODY).extra_flags.set(EXTRA_NOREMOVE);
    carry("band", ITEM_JEWELRY, {}, WEAR_FINGER);
    carry("signet", ITEM_JEWELRY, {}, WEAR_FINGER);
    type(*ann, "wear cursed");
    type(*ann, "wear band");
    // Both fingers are taken. The cursed ring is tried first and stays, then the band gives way
    // and the signet takes its finger.
    EXPECT_EQ(type(*ann, "wear signet"),
              "You can't remove a cursed.\n\rYou stop using a band.\n\rYou wear a signet on your right finger.\n\r");
}

TEST_F(Wearing, WieldingNeedsLevelStrengthAndHands)
{
    object& maul = carry("maul", ITEM_WEAPON, {WCLASS_MACE, 1, 1, 0, WTYPE_TWOHANDS}, WEAR_WIELD);
    carry("shield", ITEM_ARMOR, {}, WEAR_SHIELD);
    wear(*ann, SWORD, WEAR_LOC_WIELDED);
    type(*ann, "wear shield");
    maul.level = 11;
    EXPECT_EQ(type(*ann, "wield maul"), "You must be level 11 to use this object.\n\r");
    maul.level = 10;
    // The sword comes off before the weight is checked, so the refusal leaves Ann with nothing
    // wielded. That is why the next attempt only meets the shield.
    maul.weight = 131;
    EXPECT_EQ(type(*ann, "wield maul"), "You stop using a sword.\n\rIt is too heavy for you to wield.\n\r");
    maul.weight = 0;
    EXPECT_EQ(type(*ann, "wield maul"), "You need two hands free for that weapon.\n\r");
    // A large wielder may keep the shield beside a two-handed weapon. The skill of 86 decides the
    // wording of the second sentence.
    ann->size = SIZE_LARGE;
    teach(*ann, sn_mace, 86);
    EXPECT_EQ(type(*ann, "wield maul"), "You wield a maul.\n\rYou feel quite confident with a maul.\n\r");

    type(*ann, "remove all");
    wear(*ann, SWORD, WEAR_LOC_SECONDARY);
    EXPECT_THAT(type(*ann, "wield maul"), StartsWith("You cannot wield a two-handed item"));
    EXPECT_THAT(type(*ann, "wear shield"), StartsWith("You cannot use a shield"));
}

TEST_F(MagicItems, APotionThatKillsItsDrinkerCastsNoMore)
{
    const int sn = fake_spell(TARGET_SELF, [](character& caster, spell_target) { end_life(caster); });
    // All three slots hold the deadly spell, but the first cast ends the drinker's life and the
    // other two must be skipped. The potion is used up all the same.
    const object& potion = carry("potion", ITEM_POTION, {10, sn, sn, sn});
    type(*ann, "quaff potion");
    EXPECT_EQ(casts, 1);
    EXPECT_FALSE(potion.valid);
}

TEST_F(MagicItems, ASpellMayDestroyItsTargetOrTheItemItself)
{
    const int sn = fake_spell(TARGET_OBJECT, [](character&, spell_target at) { extract_obj(*at.obj); });
    give(*ann, SWORD);
    // Each scroll carries the spell three times, yet the first cast destroys the target, so each
    // scroll counts one cast. With the wand's single cast that makes 3. In the second command the
    // scroll is its own target.
    for (const char* command : {"recite scroll sword", "recite scroll scroll"}) {
        carry("scroll", ITEM_SCROLL, {10, sn, sn, sn});
        type(*ann, command);
    }
    hold(ITEM_WAND, 1, sn);
    EXPECT_EQ(type(*ann, "zap rod"), "You zap a rod with a rod.\n\r");
    EXPECT_EQ(casts, 3);
    EXPECT_TRUE(ann->carrying.empty());
}

TEST_F(MagicItems, AStaffReachesOneSideOfTheRoomUntilItIsSpent)
{
    auto& bob = player("Bob");
    auto& guard = mobile(GUARD);
    // Two charges cover three brandishes, because the one with an unusable spell costs nothing.
    object& staff = hold(ITEM_STAFF, 2, sn_identify);
    type(*ann, "brandish");
    expect_bug("Do_brandish: bad target");

    staff.value[3] = sn_armor;
    type(*ann, "brandish");
    EXPECT_TRUE(has_affect_sn(*ann, sn_armor) && has_affect_sn(bob, sn_armor) && !has_affect_sn(guard, sn_armor));

    // The staff still names sn_armor, so it now casts this effect. An attack spell reaches the
    // guard and spares Bob, the reverse of the armor spell, and the room's list must stand the
    // guard being extracted during the cast.
    fake_spell(TARGET_ATTACK, [](character&, spell_target at) { extract_char(*at.victim, true); });
    EXPECT_THAT(type(*ann, "brandish"), HasSubstr("Your a rod blazes bright and is gone."));
    EXPECT_TRUE(bob.valid && !guard.valid && !staff.valid);
}

TEST_F(MagicItems, AWandAboveItsUsersLevelWastesTheCharge)
{
    // The level is raised once the wand is in hand. The failed zap spends the only charge, so the
    // wand is destroyed without casting.
    hold(ITEM_WAND, 1, sn_armor).level = 11;
    EXPECT_THAT(type(*ann, "zap self"), HasSubstr("only smoke and sparks.\n\rYour a rod explodes into fragments."));
    EXPECT_FALSE(has_affect_sn(*ann, sn_armor));
    EXPECT_EQ(ann->wait, 32);
}

} // namespace
