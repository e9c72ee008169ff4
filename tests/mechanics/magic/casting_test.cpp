/*
 * Exercises spells by each of their routes: typed by a player, released by an object, and thrown
 * by a wielded weapon, along with saving throws and dispelling. The Casting tests check exact
 * messages, mana and delay, and read a player's text right after each step because reading it also
 * empties it. EverySpell then runs every real spell in the table over many casters, targets and
 * levels, clearing the stage before each run. Its last test compares a snapshot of Ann's values
 * before, during and after each lasting spell.
 */
#include "mechanics/magic/magic_test.hpp"

#include "core/net/connection.hpp"
#include "core/storage/player_file.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/weapon_spells.hpp"

namespace {

class Casting : public magic_test {
protected:
    // The spell is stored on the sword's index, so every sword of that kind carries it, and a test
    // can change it while the weapon stays in hand.
    object& wield_spell(character& ch, int sn)
    {
        get_obj_index(SWORD)->weapon_spell = sn;
        return wear(ch, SWORD, WEAR_LOC_WIELDED);
    }
};

TEST_F(Casting, ARefusalCostsNeitherManaNorTime)
{
    auto& ann = mage("Ann");
    player("Bob");
    wear(ann, HELMET, WEAR_LOC_HEAD);
    for (const int sn : {sn_fireball, sn_curse, sn_armor, sn_bless, sn_identify, sn_stone_skin, sn_kick, sn_heal})
        teach(ann, sn);
    // Puts the spell one level out of Ann's reach. Though taught, it must be answered just like a
    // spell she never learned, and so must kick, which is no spell at all.
    skill_table[sn_heal].skill_level[CLASS_MAGE] = 51;

    // The helmet is worn, not carried, which is why both bless and identify fail to find it.
    const std::pair<const char*, const char*> cases[] = {
        {"cast", "Cast which what where?"},
        {"cast sanctuary", "You don't know any spells of that name."},
        {"cast heal", "You don't know any spells of that name."},
        {"cast kick", "You don't know any spells of that name."},
        {"cast reserved", "You don't know any spells of that name."},
        {"cast fireball", "Cast the spell on whom?"},
        {"cast fireball nobody", "They aren't here."},
        {"cast fireball bob", "Not on that target."},
        {"cast curse", "Cast the spell on whom or what?"},
        {"cast curse bob", "Not on that target."},
        {"cast curse nothing", "You don't see that here."},
        {"cast armor nobody", "They aren't here."},
        {"cast bless helmet", "You don't see that here."},
        {"cast stone bob", "You cannot cast this spell on another."},
        {"cast identify", "What should the spell be cast upon?"},
        {"cast identify helmet", "You are not carrying that."},
    };
    // Nothing is reset between the lines, so the single look at Ann's mana further down covers
    // every refusal, and the look at her wait does the same for time.
    for (const auto& [line, refusal] : cases)
        EXPECT_THAT(type(ann, line), HasSubstr(refusal)) << line;

    ann.position = POSITION_FIGHTING;
    EXPECT_THAT(type(ann, "cast armor"), HasSubstr("You can't concentrate enough."));
    ann.position = POSITION_STANDING;
    room(HALL).room_flags.set(ROOM_NOMAGIC);
    EXPECT_THAT(type(ann, "cast armor"), HasSubstr("But nothing happens."));
    // Lifted again so that the next attempt gets as far as the check for mana.
    room(HALL).room_flags.clear(ROOM_NOMAGIC);
    EXPECT_EQ(ann.mana, 1000);

    ann.mana = 4;
    EXPECT_THAT(type(ann, "cast armor"), HasSubstr("You don't have enough mana."));
    EXPECT_EQ(ann.wait, 0);
}

TEST_F(Casting, ACastIsSpokenPaidAndLaggedAndWeakerForAWarrior)
{
    auto& ann = player("Ann", {.level = 20});
    auto& warrior = player("Bob");
    auto& stranger = mage("Cid");
    teach(ann, sn_cure_light);
    teach(ann, sn_armor);
    skill_table[sn_armor].skill_level[CLASS_WARRIOR] = 20;

    EXPECT_EQ(type(ann, "cast armor bob"), "Bob is protected by your magic.\n\r");
    EXPECT_EQ(ann.mana, 50);
    EXPECT_EQ(ann.wait, 12);
    // Three quarters of the caster's level: 20 * 3 / 4 = 15.
    EXPECT_EQ(warrior.affected.first()->level, 15);
    EXPECT_THAT(heard(warrior), HasSubstr("Ann utters the words, 'armor'."));
    // Bob hears the spell's real name, while the mage, being of another class than Ann, hears it
    // scrambled.
    EXPECT_THAT(heard(stranger), HasSubstr("Ann utters the words, 'abrazak'."));

    type(ann, "cast 'cure light'");
    // The second spell costs 8, and 50 - 8 = 42. Its name has two words and needs the quotes to be
    // read as one.
    EXPECT_EQ(ann.mana, 42);
    EXPECT_THAT(heard(stranger), HasSubstr("'judicandus dies'"));
}

TEST_F(Casting, LostConcentrationCostsHalfAndStillProvokes)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    // A failure is a matter of chance, so the cast is repeated until one comes. Peace, skill and
    // mana are put back each time because an earlier try may have succeeded.
    ASSERT_TRUE(eventually([&] {
        clear_fighting(ann, true);
        teach(ann, sn_fireball, 1);
        ann.mana = 100;
        return type(ann, "cast fireball guard").starts_with("You lost your concentration.");
    }));
    // The failed cast took 12 of the 100 mana, half the price, and the guard fights back all the
    // same.
    EXPECT_EQ(ann.mana, 88);
    EXPECT_EQ(guard.fighting, &ann);
}

TEST_F(Casting, RepeatsPayAgainSilentlyAndSpareTheListedSpells)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    give(ann, SWORD);
    for (const int sn : {sn_cure_light, sn_armor, sn_identify, sn_second_cast, sn_third_cast})
        teach(ann, sn);

    // Both repeats depend on chance, so the test tries until all three casts happen together.
    // Reading Bob's text inside the loop throws away what he heard in earlier tries and leaves
    // only the last one to count.
    ASSERT_TRUE(eventually([&] {
        ann.mana = 100;
        heard(bob);
        return occurrences("You feel better!", type(ann, "cast 'cure light'")) == 3;
    }));
    // Each repeat pays in full, 24 mana in all, but the words are uttered only once.
    EXPECT_EQ(ann.mana, 100 - 3 * 8);
    EXPECT_EQ(occurrences("utters", heard(bob)), 1);

    // A repeated armor would complain that the spell is already there, and a repeated identify
    // would describe the sword twice. These spells are not repeated even though Ann knows both
    // extra casts.
    EXPECT_THAT(type(ann, "cast armor"), Not(HasSubstr("already")));
    EXPECT_EQ(occurrences("Object '", type(ann, "cast identify sword")), 1);
}

TEST_F(Casting, ACasterKilledByItsOwnSpellIsNeitherStruckNorRepeats)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard(ROOM_VNUM_ALTAR);
    relocate_char(ann, &room(ROOM_VNUM_ALTAR));
    for (const int sn : {sn_demonfire, sn_second_cast})
        teach(ann, sn);
    // The spell turns on its caster, and one hit point makes that fatal. Anything that still
    // followed, such as a second cast, a curse or a blow to the guard, would show in the checks
    // below.
    ann.hp = 1;

    const std::string output = type(ann, "cast demonfire guard");
    EXPECT_EQ(occurrences("The demons turn upon you!", output), 1);
    EXPECT_THAT(output, AllOf(HasSubstr("KILLED"), Not(HasSubstr("concentrate")), Not(HasSubstr("cursed"))));
    EXPECT_FALSE(ann.affected_by.has(AFF_CURSE));
    EXPECT_EQ(guard.fighting, nullptr);
}

TEST_F(Casting, ObjectsChooseTheirTargetByTheRow)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    auto& sword = give(ann, SWORD);
    const auto cast = [&](int sn, character* victim, object* obj) {
        obj_cast_spell(sn, 20, ann, victim, obj);
        return heard(ann);
    };

    EXPECT_EQ(cast(sn_fireball, nullptr, &sword), "You can't do that.\n\r");
    EXPECT_EQ(cast(sn_identify, &bob, nullptr), "You can't do that.\n\r");
    EXPECT_THAT(cast(sn_fireball, &bob, nullptr), HasSubstr("Something isn't right..."));
    EXPECT_THAT(cast(sn_curse, &bob, nullptr), HasSubstr("Somehting isn't right..."));
    // Without a victim the spell falls back on the one using the object, and the sword passed
    // along is ignored.
    EXPECT_THAT(cast(sn_armor, nullptr, &sword), HasSubstr("You feel someone protecting you."));
    // Given both, the spell goes to the character; the object is chosen only when there is no
    // victim.
    EXPECT_THAT(cast(sn_bless, &bob, &sword), HasSubstr("You grant Bob"));
    EXPECT_THAT(cast(sn_bless, nullptr, &sword), HasSubstr("glows with a holy aura"));
    EXPECT_EQ(cast(sn_axe, nullptr, nullptr), "That's not a spell!\n\r");
    // All three numbers leave Ann without a message, but only the one beyond the table is reported
    // as a bug.
    EXPECT_EQ(cast(0, nullptr, nullptr) + cast(-1, nullptr, nullptr) + cast(210, nullptr, nullptr), "");
    expect_bug("Obj_cast_spell: bad sn 210.");
    EXPECT_EQ(ann.mana, 1000);
}

TEST_F(Casting, SavesFollowLevelsThrowAndImmunityButAreNeverCertain)
{
    auto& guard = mobile(GUARD);
    // With 10000 rolls the share near one half strays by about 0.5 points as a standard deviation,
    // so a tolerance of 1.5 allows three of them.
    const auto percent_saved = [&](int level) {
        int saves = 0;
        for (int roll = 0; roll < 10000; ++roll)
            saves += roll_spell_save(level, guard, DAM_FIRE);
        return saves / 100.0;
    };

    guard.saving_throw = -10;
    EXPECT_NEAR(percent_saved(20), 69, 1.5);
    // Four levels more on the spell cost twenty points, five for each level.
    EXPECT_NEAR(percent_saved(24), 49, 1.5);
    // The extreme levels must neither overflow nor make the outcome certain: a small chance
    // remains on both sides.
    EXPECT_NEAR(percent_saved(INT_MAX), 4, 1);
    EXPECT_NEAR(percent_saved(INT_MIN), 94, 1);
    // Set last, because immunity overrides the chance altogether, even against the highest level.
    guard.imm_flags.set(IMM_FIRE);
    EXPECT_EQ(percent_saved(INT_MAX), 100);
}

TEST_F(Casting, AnAffectThatResistsDispellingIsWornDown)
{
    auto& ann = mage("Ann");
    affect_add(ann, {.sn = sn_armor, .level = 100, .duration = 5});

    int resisted = 0;
    // Every failed attempt takes one level off the affect, so 100 becomes 99 and then 98. This is
    // also what lets a dispel of level 1 succeed in the end.
    while (!try_dispel(1, ann, sn_armor))
        EXPECT_EQ(ann.affected.first()->level, 100 - ++resisted);
    EXPECT_GT(resisted, 0);
    EXPECT_EQ(heard(ann), "You feel less armored.\n\r");
}

TEST_F(Casting, AWeaponsSpellReachesEveryoneOfTheKindItsRowNames)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    auto& first = sturdy_guard();
    auto& second = sturdy_guard();
    auto& sword = wield_spell(ann, sn_cause_critical);

    weapon_spell(ann, sword);
    EXPECT_EQ(occurrences("suffused with mana", heard(ann)), 2);
    // The larger of the two values is below the starting one, so both guards were hurt. Bob, a
    // player, was not.
    EXPECT_LT(std::max(first.hp, second.hp), STURDY);
    EXPECT_EQ(bob.hp, 100);

    sword.obj_index->weapon_spell = sn_armor;
    weapon_spell(ann, sword);
    EXPECT_TRUE(has_affect_sn(ann, sn_armor) && has_affect_sn(bob, sn_armor) && !has_affect_sn(first, sn_armor));

    // Bless has a kind of target that a weapon cannot supply, so the call ends in a bug line
    // instead of a spell.
    sword.obj_index->weapon_spell = sn_bless;
    weapon_spell(ann, sword);
    expect_bug("weapon_spell: bad target for sn 3.");
}

TEST_F(Casting, AWeaponFallsSilentWhenItsWielderDies)
{
    auto& ann = mage("Ann");
    auto& spared = sturdy_guard();
    slayer();

    // Ann is killed while the weapon is still working through the room. It has to stop there, so
    // the other guard never receives the spell.
    weapon_spell(ann, wield_spell(ann, sn_faerie_fire));
    EXPECT_THAT(heard(ann), HasSubstr("KILLED"));
    EXPECT_FALSE(spared.affected_by.has(AFF_FAERIE_FIRE));
}

// Rests on the sanitizers and on the fixture's watch for bug lines.
class EverySpell : public magic_test {
protected:
    // Rows without a handler, or with the empty one, are skills or gaps and are left out.
    static std::vector<int> spells()
    {
        std::vector<int> found;
        for (int sn = 0; sn < SKILL_TABLE_SIZE; ++sn)
            if (skill_table[sn].spell_handler && skill_table[sn].spell_handler != spell_null)
                found.push_back(sn);
        return found;
    }

    // Removes every mobile and every object in the world, including what the players carry, so
    // references to them from an earlier round must not be used afterwards. Each player passed in
    // needs a live connection, since its output buffer is emptied too.
    void clear_stage(std::initializer_list<character*> players)
    {
        for (character& ch : char_list)
            if (is_npc(ch))
                extract_char(ch, true);
        for (object& obj : object_list)
            extract_obj(obj);
        for (character* ch : players) {
            clear_fighting(*ch, true);
            strip_affects(*ch);
            relocate_char(*ch, &room(GARDEN));
            ch->hp = ch->max_hp;
            ch->position = POSITION_STANDING;
            ch->desc->outbuf.clear();
        }
        reclaim_recycled_records();
    }

    // Collects the values a lasting spell can change, widened to one type so that numbers and flag
    // sets compare as a single list. Current hit points and mana are left out because they move
    // for other reasons.
    static std::vector<int64_t> values_of(const character& ch)
    {
        std::vector<int64_t> values{ch.max_hp,
                                    ch.max_mana,
                                    ch.max_move,
                                    ch.hitroll,
                                    ch.damroll,
                                    ch.saving_throw,
                                    ch.sex,
                                    ch.vres_fire,
                                    ch.vres_slash,
                                    ch.affected_by.bits(),
                                    ch.affected_by2.bits()};
        values.insert(values.end(), ch.armor.begin(), ch.armor.end());
        values.insert(values.end(), ch.mod_stat.begin(), ch.mod_stat.end());
        return values;
    }
};

TEST_F(EverySpell, SurvivesEveryCasterTargetAndLevel)
{
    constexpr int WAND = 900;
    constexpr int FLASK = 901;
    new_object_type(WAND, "wand", ITEM_WAND, {10, 5, 2, sn_armor});
    new_object_type(FLASK, "flask", ITEM_DRINK, {10, 0, -1});
    auto& ann = mage("Ann");
    auto& bob = mage("Bob");
    // Both players carry the flag so that harmful spells aimed from one at the other are not
    // turned away for lack of it.
    ann.act.set(PLR_PK);
    bob.act.set(PLR_PK);
    weather_state.sky = SKY_LIGHTNING;

    // Also the kinds that the row does not admit, as a program or a staff can supply them.
    const std::function<spell_target(character&)> targets[] = {
        [](character&) { return spell_target{}; },
        [](character& ch) -> spell_target { return ch; },
        [&](character&) -> spell_target { return bob; },
        [&](character&) -> spell_target { return mobile(RAT, GARDEN); },
        [&](character&) -> spell_target { return room(GARDEN); },
        [&](character& ch) -> spell_target { return give(ch, SWORD); },
        [&](character& ch) -> spell_target { return give(ch, HELMET); },
        [&](character& ch) -> spell_target { return give(ch, WAND); },
        [&](character& ch) -> spell_target { return give(ch, FLASK); },
    };

    // Two casters, four levels and nine targets make 72 casts for each spell.
    for (const int sn : spells())
        for (const int level : {1, 50, 101, -5})
            for (const bool by_mobile : {false, true})
                for (const auto& aim : targets) {
                    clear_stage({&ann, &bob});
                    mobile(RAT, ISLAND);
                    character& caster = by_mobile ? mobile(GUARD, GARDEN) : ann;
                    // A character's own level stays at 1 or more, while the spell still receives
                    // the -5.
                    caster.level = std::max(level, 1);
                    const spell_target target = aim(caster);

                    // Shared state that a spell may read for the name the caster typed. It names
                    // the rat placed on the island, away from the caster.
                    cast_target_text = "rat";
                    // Negative levels take the object's route, which passes on only a victim and
                    // an object, so a room arrives there as no target at all. The other levels are
                    // released directly, without the check on the kind of target.
                    if (level < 0)
                        obj_cast_spell(sn, level, caster, target.victim, target.obj);
                    else
                        release_spell(sn, level, caster, target);
                }
}

TEST_F(EverySpell, BearsTheMostExtremeLevels)
{
    auto& ann = mage("Ann");
    for (const int sn : spells())
        for (const int level : {INT_MAX, INT_MIN}) {
            clear_stage({&ann});
            auto& guard = sturdy_guard(GARDEN);
            guard.alignment = -1000;
            // The spell gets a character and an object together, so whichever kind its row asks
            // for is at hand.
            obj_cast_spell(sn, level, ann, &guard, &give(ann, SWORD));
        }
}

TEST_F(EverySpell, LeavesNoTraceOnceItsAffectsAreGone)
{
    auto& ann = mage("Ann");
    const auto before = values_of(ann);
    std::vector<int> lasting;

    for (const int sn : spells()) {
        clear_stage({&ann});
        // Often enough for the least likely spell to take hold, and for the others to be laid on top of themselves.
        for (int cast = 0; cast < (sn == sn_blindness ? 200 : 4); ++cast) {
            // Harmful spells are cast on Ann many times over, and she has to live through them
            // all.
            ann.hp = ann.max_hp;
            release(sn, 101, ann, ann);
        }
        // Spells that leave nothing behind have nothing to undo.
        if (ann.affected.empty())
            continue;
        lasting.push_back(sn);
        const auto under_spell = values_of(ann);

        // The affects must also survive the player file. A second Ann is loaded from it, has her
        // values worked out anew and must match the first.
        ASSERT_TRUE(save_char_obj(ann));
        descriptor& d = connect();
        ASSERT_EQ(load_char_obj(d, "Ann"), load_result::loaded);
        character& reloaded = *d.ch;
        recalc_char_stats(reloaded);
        EXPECT_EQ(values_of(reloaded), under_spell) << skill_table[sn].name;
        // A dispel may fail, so the loop keeps taking the first affect until the list is empty.
        while (const affect* aff = reloaded.affected.first())
            try_dispel(1000, reloaded, aff->sn);
        EXPECT_EQ(values_of(reloaded), before) << skill_table[sn].name;
        close_socket(d);

        // The first Ann loses the same affects by the other road, expiry at the next tick, and
        // must also return to her starting values.
        for (affect& aff : ann.affected)
            aff.duration = 0;
        ann.timer = 0;
        pulses(PULSE_TICK);
        EXPECT_EQ(values_of(ann), before) << skill_table[sn].name;
    }
    // Guards against a run in which no spell took hold and the comparisons above were all skipped.
    EXPECT_THAT(lasting, testing::IsSupersetOf({sn_armor, sn_blindness, sn_change_sex, sn_fireshield, sn_plague}));
}

} // namespace
