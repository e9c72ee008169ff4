/*
 * Casts attack, blessing, healing and travel spells and checks what they do to hit points, affects
 * and whereabouts. Most victims have hit points to spare, so that damage can be measured without a
 * death. Where a saving throw or another roll can stop a spell, the cast is repeated until it
 * takes hold, and state that a try may have changed is set back in between. Flags, weather and
 * alignment are written straight into the world before a cast. What bystanders read is checked
 * through heard(), emptied beforehand where earlier output would blur the result.
 */
#include "mechanics/magic/magic_test.hpp"

#include "mechanics/combat/fight_state.hpp"

namespace {

class Spells : public magic_test {
protected:
    // The least and the most that many casts take from a victim who is whole before each.
    std::pair<int, int> damage_range(int sn, int level, character& ch, character& victim)
    {
        int least = INT_MAX;
        int most = 0;
        for (int cast = 0; cast < 1500; ++cast) {
            victim.hp = victim.max_hp;
            // The caster is restored too, since a breath's damage depends on her hit points and
            // the victim may strike back.
            ch.hp = ch.max_hp;
            release(sn, level, ch, victim);
            least = std::min(least, victim.max_hp - victim.hp);
            most = std::max(most, victim.max_hp - victim.hp);
        }
        return {least, most};
    }
};

TEST_F(Spells, DamageStaysWithinEachSpellsBounds)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    guard.level = 50;

    // The ranges are compared for equality, so the casts have to reach both ends and not pass
    // them. Fireball does no damage at level 14, nor at a level below zero.
    const struct {
        int sn, level;
        std::pair<int, int> range;
    } cases[] = {
        {sn_burning_hands, 60, {12, 96}}, {sn_fireball, 14, {0, 0}},     {sn_fireball, -5, {0, 0}},
        {sn_magic_missile, 50, {3, 28}},  {sn_cause_light, 12, {5, 12}}, {sn_general_purpose, 50, {12, 100}},
        {sn_harm, 50, {50, 100}},         {sn_earthquake, 10, {12, 26}},
    };
    for (const auto& [sn, level, range] : cases)
        EXPECT_EQ(damage_range(sn, level, ann, guard), range) << skill_table[sn].name;
}

TEST_F(Spells, AlignmentDecidesWhomHolyAndUnholySpellsHurt)
{
    // 350 and -350 are the first values that count as good and evil. Dispel evil from an evil
    // caster turns on the caster, and demonfire does so unless the caster is evil. With a neutral
    // caster, dispel evil hurts nobody when the victim stands at -349.
    const struct {
        int sn, caster, victim;
        bool caster_hurt, victim_hurt;
    } cases[] = {
        {sn_dispel_evil, 0, -350, false, true},   {sn_dispel_evil, 0, -349, false, false},
        {sn_dispel_evil, 0, 350, false, false},   {sn_dispel_evil, -350, -350, true, false},
        {sn_dispel_good, 0, 350, false, true},    {sn_dispel_good, 350, 350, true, false},
        {sn_demonfire, -349, 0, true, false},     {sn_demonfire, -350, 0, false, true},
        {sn_ray_of_truth, -350, 0, true, false},  {sn_ray_of_truth, 0, 349, false, false},
        {sn_ray_of_truth, 0, -1000, false, true},
    };
    auto& ann = mage("Ann");
    for (const auto& [sn, caster, victim, caster_hurt, victim_hurt] : cases) {
        auto& guard = sturdy_guard();
        // Held in a stupor, it takes damage but never answers.
        guard.position = POSITION_STUNNED;
        guard.damage = {};
        guard.alignment = victim;
        ann.alignment = caster;
        ann.hp = STURDY;

        release(sn, 50, ann, guard);
        // Ann may lose up to 20 without it counting as the spell's doing, while for the guard a
        // single point is enough.
        EXPECT_EQ(ann.hp < STURDY - 20, caster_hurt) << skill_table[sn].name << ' ' << caster << ' ' << victim;
        EXPECT_EQ(guard.hp < STURDY, victim_hurt) << skill_table[sn].name << ' ' << caster << ' ' << victim;
        // Each case makes its own guard, so the old one has to leave the room first.
        extract_char(guard, true);
    }
}

TEST_F(Spells, ARayOfTheHighestLevelDoesNotOverflow)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    // An utterly evil victim and a level of 30000 make the sums very large. A result that wrapped
    // round could come out small or negative; the guard's death shows that the ray took all of its
    // 30000 hit points.
    guard.alignment = -1000;
    release(sn_ray_of_truth, 30000, ann, guard);
    EXPECT_FALSE(guard.valid);
}

TEST_F(Spells, EnergyDrainFeedsTheCasterOrOverwhelmsTheWeak)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    guard.mana = guard.move = 100;
    // Silence means that the guard resisted, so the first cast with any text is the one that
    // drained.
    ASSERT_TRUE(eventually([&] { return !release(sn_energy_drain, 50, ann, guard).empty(); }));
    // What the guard loses Ann gains, even above her maximum. Its mana and movement together fall
    // from 200 to 100.
    EXPECT_EQ(ann.hp - STURDY, STURDY - guard.hp);
    EXPECT_EQ(guard.mana + guard.move, 100);

    // A victim this weak loses one more than the caster's own hit points: 500 + 1 = 501.
    guard.level = 2;
    ann.hp = 500;
    guard.hp = STURDY;
    ASSERT_TRUE(eventually([&] { return !release(sn_energy_drain, 50, ann, guard).empty(); }));
    EXPECT_EQ(guard.hp, STURDY - 501);
}

TEST_F(Spells, ASpellEndsWhenItsVictimsAnswerKillsTheCaster)
{
    auto& ann = mage("Ann");
    auto& guard = slayer();
    // slayer() makes its guard immune to magic, which would get in the way here. A high
    // saving_throw makes resisting harder, as curses add to it and blessings take from it.
    guard.imm_flags = {};
    guard.affected_by.set(AFF_BLIND | AFF_CURSE);
    guard.saving_throw = 1000;

    for (const auto& [sn, sequel] : {std::pair{sn_colour_spray, "colour spray"}, {sn_holy_word, "You feel drained."}}) {
        std::string output;
        ASSERT_TRUE(eventually([&, sn = sn] {
            // A fight or a death in the last try may leave Ann elsewhere or off her feet, so each
            // try starts by putting her back in the hall, standing and at peace.
            clear_fighting(ann, true);
            relocate_char(ann, &room(HALL));
            ann.position = POSITION_STANDING;
            // Opposed alignments make holy word strike the guard, which gives it something to
            // answer.
            ann.alignment = 1000;
            guard.alignment = -1000;
            guard.hp = STURDY;
            output = release(sn, 50, ann, guard);
            return output.find("KILLED") != output.npos;
        }));
        // The sequel is text from a later part of the spell, which must not run for a dead caster.
        // The guard's full hit points show that its answer came before any damage was taken off.
        EXPECT_THAT(output, Not(HasSubstr(sequel)));
        EXPECT_EQ(guard.hp, STURDY);
    }
}

TEST_F(Spells, CallLightningNeedsAStormAndStrikesOnlyTheOtherKind)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    auto& distant = player("Cid", {.room = GARDEN});
    auto& guard = sturdy_guard();

    // The spell needs rain and an open sky: clouds alone are refused here, and at the end the
    // indoors flag is refused in spite of the rain.
    weather_state.sky = SKY_CLOUDY;
    EXPECT_EQ(release(sn_call_lightning, 50, ann), "You need bad weather.\n\r");
    weather_state.sky = SKY_RAINY;
    release(sn_call_lightning, 50, ann);
    // Ann's lightning hits the mobile and passes over Bob, a fellow player, while Cid in the
    // garden sees just the flash.
    EXPECT_LT(guard.hp, STURDY);
    EXPECT_EQ(bob.hp, 100);
    EXPECT_EQ(heard(distant), "Lightning flashes in the sky.\n\r");

    room(HALL).room_flags.set(ROOM_INDOORS);
    EXPECT_EQ(release(sn_call_lightning, 50, ann), "You must be out of doors.\n\r");
}

TEST_F(Spells, ChainLightningBouncesUntilSpentGroundedOrFatal)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    const std::string output = release(sn_chain_lightning, 20, ann, guard);
    // The first strike lands on the guard, then the bolt goes to Ann and back twice. That makes
    // five strikes from 20 levels, which fits a loss of four levels for each.
    EXPECT_EQ(occurrences("struck by your own lightning", output), 2);
    EXPECT_EQ(occurrences("The bolt arcs to a guard!", output), 2);

    // The first strike kills the guard and leaves the bolt with Ann alone. It doesn't take the
    // same person twice in a row, so after one hit on her it grounds.
    guard.hp = 1;
    EXPECT_THAT(release(sn_chain_lightning, 20, ann, guard), HasSubstr("The bolt grounds out through your body."));

    // With 100 levels the bolt could go on for long, but it has to stop once it has killed its own
    // caster. The earlier guard is dead, so a new one takes its place.
    ann.hp = 1;
    EXPECT_EQ(occurrences("struck by your own", release(sn_chain_lightning, 100, ann, sturdy_guard())), 1);
}

TEST_F(Spells, HolyWordHelpsAlliesStrikesOppositesAndDrains)
{
    auto& ann = mage("Ann");
    auto& ally = player("Bob");
    auto& neutral = sturdy_guard();
    auto& foe = sturdy_guard();
    // Ann and Bob are just inside good and the foe just inside evil. The neutral guard keeps the
    // alignment it came with and must stay unhurt.
    ann.alignment = ally.alignment = 350;
    foe.alignment = -350;

    EXPECT_THAT(release(sn_holy_word, 50, ann), HasSubstr("You feel drained."));
    EXPECT_TRUE(has_affect_sn(ally, sn_frenzy) && has_affect_sn(ally, sn_bless));
    EXPECT_LT(foe.hp, STURDY);
    EXPECT_EQ(neutral.hp, STURDY);
    EXPECT_EQ(ann.move, 0);
    // The price is all movement and half the hit points, 30000 / 2 = 15000. The margin leaves room
    // for the foe's answer.
    EXPECT_NEAR(ann.hp, STURDY / 2, 200);
}

TEST_F(Spells, BreathsDrawOnHealthAndHitBystandersHalfAsHard)
{
    auto& ann = mage("Ann");
    auto& victim = sturdy_guard();
    auto& bystander = sturdy_guard();
    ann.hp = ann.max_hp = 400;
    victim.level = 0;
    bystander.level = -2;

    // At level 0 no dice are rolled: six times the root of 400.
    EXPECT_EQ(damage_range(sn_lightning_breath, 0, ann, victim), std::pair(120, 120));
    // Acid can be resisted for half, 60 of 120, whereas the two bounds of lightning are equal.
    EXPECT_EQ(damage_range(sn_acid_breath, 0, ann, victim), std::pair(60, 120));
    // The last acid cast left the victim hurt, so it is made whole before a single cast is
    // measured.
    victim.hp = STURDY;
    release(sn_frost_breath, 0, ann, victim);
    // Resisting halves the damage, and so does merely standing by: 120 or 60 for the target, 60 or
    // 30 for the other.
    EXPECT_THAT(STURDY - victim.hp, AnyOf(60, 120));
    EXPECT_THAT(STURDY - bystander.hp, AnyOf(30, 60));
    // The caster's health sets the strength of a breath but isn't spent by it.
    EXPECT_EQ(ann.hp, 400);
}

TEST_F(Spells, AMobilesFireStrikesItsOpponentAndItsGasSparesIt)
{
    auto& dragon = sturdy_guard();
    auto& opponent = sturdy_guard();
    set_fighting(dragon, opponent);
    set_fighting(opponent, dragon);

    // Gas comes first, while full hit points can still prove that the opponent was passed over. It
    // is given no target, and spares this mobile even though the two are fighting.
    release(sn_gas_breath, 20, dragon);
    EXPECT_EQ(opponent.hp, STURDY);
    release(sn_fire_breath, 20, dragon, opponent);
    EXPECT_LT(opponent.hp, STURDY);
}

TEST_F(Spells, AffectsScaleWithTheLevel)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    // Each spell has its own scale: haste lasts 32 / 4 = 8 hours, slow 18 / 2 = 9 and curse 40 * 2
    // = 80. The count is above 1 where a spell lays several affects at once.
    const struct {
        int sn, level, count, duration, location, modifier; // of the affect laid last
    } cases[] = {
        {sn_giant_strength, 17, 1, 17, APPLY_STRENGTH, 1},
        {sn_giant_strength, 25, 1, 25, APPLY_STRENGTH, 3},
        {sn_haste, 32, 1, 8, APPLY_DEXTERITY, 4},
        {sn_slow, 18, 1, 9, APPLY_DEXTERITY, -2},
        {sn_minsc_power, 40, 2, 20, APPLY_DAMROLL, 120},
        {sn_bless, 40, 2, 46, APPLY_SAVINGSPELL, -5},
        {sn_frenzy, 40, 3, 13, APPLY_AC, 30},
        {sn_curse, 40, 2, 80, APPLY_SAVINGSPELL, 5},
        {sn_weaken, 40, 1, 20, APPLY_STRENGTH, -8},
        {sn_faerie_fire, 40, 1, 40, APPLY_AC, 80},
        {sn_calm, 40, 2, 10, APPLY_DAMROLL, -2},
        {sn_chill_touch, 60, 1, 6, APPLY_STRENGTH, -1},
    };
    for (const auto& [sn, level, count, duration, location, modifier] : cases) {
        // Affects from the case before could make a spell refuse or swell the count, so each case
        // begins with none.
        strip_affects(guard);
        ASSERT_TRUE(lay(sn, level, ann, guard)) << skill_table[sn].name;
        // New affects go to the front of the list, so the first is the one laid last.
        const affect& last = *guard.affected.first();
        EXPECT_EQ(std::tuple(guard.affected.size(), last.duration, last.location, last.modifier),
                  std::tuple(count, duration, location, modifier))
            << skill_table[sn].name;
    }
}

TEST_F(Spells, BlessingsRefuseWhatIsAlreadyThereOrOpposed)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    EXPECT_EQ(release(sn_detect_magic, 50, ann, bob), "Ok.\n\r");
    EXPECT_EQ(release(sn_detect_magic, 50, ann, bob), "Bob can already detect magic.\n\r");

    // Either protection shuts out the other, though they are different spells.
    release(sn_protection_evil, 50, ann, ann);
    EXPECT_EQ(release(sn_protection_good, 50, ann, ann), "You are already protected.\n\r");
    // The flag alone, with no affect from the spell behind it, is enough for a refusal.
    ann.affected_by.set(AFF_FLYING);
    EXPECT_EQ(release(sn_fly, 50, ann, ann), "You are already airborne.\n\r");
    bob.alignment = -350;
    EXPECT_THAT(release(sn_frenzy, 50, ann, bob), HasSubstr("Your god doesn't seem to like Bob"));

    // Haste on someone slowed first has to lift the slowness, and the text compared below is what
    // a failed try says. Success leaves Ann neither slow nor fast; has() would be true for either
    // flag.
    ASSERT_TRUE(lay(sn_slow, 50, ann, ann));
    ASSERT_TRUE(eventually([&] { return release(sn_haste, 50, ann, ann) != "You feel momentarily faster.\n\r"; }));
    EXPECT_FALSE(ann.affected_by.has(AFF_SLOW | AFF_HASTE));
}

TEST_F(Spells, MassSpellsChooseTheirOwn)
{
    auto& ann = mage("Ann");
    auto& member = player("Bob");
    auto& stranger = player("Cid");
    auto& guard = mobile(GUARD);
    // This makes Bob one of Ann's group, while Cid stays outside it.
    member.leader = &ann;
    stranger.hp = stranger.move = guard.hp = 1;

    release(sn_mass_healing, 50, ann);
    // Healing reaches a player outside the group but not a mobile. Cid's movement rises by 50,
    // from 1 to 51, and the guard stays at 1.
    EXPECT_EQ(std::tuple(stranger.hp, stranger.move, guard.hp), std::tuple(100, 51, 1));

    release(sn_mass_invis, 50, ann);
    EXPECT_TRUE(member.affected_by.has(AFF_INVISIBLE) && !stranger.affected_by.has(AFF_INVISIBLE));
    ann.affected_by.set(AFF_HIDE);
    // Ann must come through the fog with both flags. It is cast until it has revealed Bob, so that
    // she is tested against a fog that works.
    ann.invis_level = 1;
    ASSERT_TRUE(eventually([&] {
        release(sn_faerie_fog, 100, stranger);
        return !member.affected_by.has(AFF_INVISIBLE);
    }));
    EXPECT_TRUE(ann.affected_by.has_all(AFF_INVISIBLE | AFF_HIDE));
}

TEST_F(Spells, CharmMakesAFollowerOutsideTheLawAndAnEnemyOfTheStronger)
{
    auto& ann = mage("Ann");
    auto& guard = sturdy_guard();
    // Level 19 is too weak for this guard, and the attempt turns it against Ann.
    release(sn_charm_person, 19, ann, guard);
    EXPECT_EQ(guard.fighting, &ann);

    room(HALL).room_flags.set(ROOM_LAW);
    // The guard may resist before the law is consulted, so the refusal can take several casts.
    EXPECT_TRUE(eventually([&] { return release(sn_charm_person, 50, ann, guard).starts_with("The mayor"); }));
    room(HALL).room_flags.clear(ROOM_LAW);

    ASSERT_TRUE(eventually([&] {
        clear_fighting(ann, true);
        // Casts the way an item does, so that the check below also covers what this path does
        // after the handler: it must not set the new follower fighting its master.
        obj_cast_spell(sn_charm_person, 50, ann, &guard, nullptr);
        return guard.affected_by.has(AFF_CHARM);
    }));
    EXPECT_EQ(std::tuple(guard.master, guard.leader, guard.fighting), std::tuple(&ann, &ann, nullptr));
}

TEST_F(Spells, SleepAndCalmPassOverTheUndead)
{
    auto& god = immortal("Zed");
    auto& ghoul = sturdy_guard();
    auto& guard = sturdy_guard();
    ghoul.act.set(ACT_UNDEAD);
    set_fighting(ghoul, guard);
    set_fighting(guard, ghoul);

    // A single cast at level 1 is relied on, as the caster is immortal. It ends the guard's side
    // of the fight, while the undead ghoul goes on.
    release(sn_calm, 1, god);
    EXPECT_EQ(std::tuple(ghoul.fighting, guard.fighting), std::tuple(&guard, nullptr));

    clear_fighting(ghoul, true);
    release(sn_sleep, 100, god, ghoul);
    EXPECT_FALSE(ghoul.affected_by.has(AFF_SLEEP));
    // The living guard can still resist, hence the retries.
    ASSERT_TRUE(eventually([&] { return release(sn_sleep, 100, god, guard) == "A guard goes to sleep.\n\r"; }));
    EXPECT_EQ(guard.position, POSITION_SLEEPING);
}

TEST_F(Spells, DispelMagicReachesFurtherThanCancellation)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    affect_add(ann, {.sn = sn_burst_of_speed, .duration = 5});
    // Set with no affect behind it, to show that dispel magic can take away even a bare flag.
    ann.affected_by.set(AFF_SANCTUARY);
    release(sn_fireshield, 1, ann, ann);
    // Drops what Bob saw of the fire shield, so that the empty string checked later speaks for the
    // cancellations alone.
    heard(bob);

    // Cancellation refuses to work on another player here. On Ann herself it takes off the shield
    // but leaves the speed and the sanctuary.
    EXPECT_EQ(release(sn_cancellation, 100, ann, bob), "You failed, try dispel magic.\n\r");
    for (int cast = 0; cast < 20; ++cast)
        release(sn_cancellation, 100, ann, ann);
    EXPECT_EQ(heard(bob), "");
    EXPECT_TRUE(has_affect_sn(ann, sn_burst_of_speed) && ann.affected_by.has(AFF_SANCTUARY));
    EXPECT_FALSE(has_affect_sn(ann, sn_fireshield));

    // The dice decide which cast lifts what, so the texts of all twenty are searched together.
    std::string seen;
    for (int cast = 0; cast < 20; ++cast)
        seen += release(sn_dispel_magic, 100, bob, ann);
    EXPECT_THAT(seen, AllOf(HasSubstr("Ann no longer has superhuman speed."), HasSubstr("around Ann's body vanishes."),
                            HasSubstr("Spell failed.")));
    EXPECT_FALSE(ann.affected_by.has(AFF_SANCTUARY));
}

TEST_F(Spells, CuresRestoreUpToTheMaximumAndLiftOnlyRealAilments)
{
    auto& ann = player("Ann");
    // Healing restores 100 points, so -1 becomes 99, and Ann must be brought back to her feet as
    // well.
    ann.hp = -1;
    ann.position = POSITION_STUNNED;
    release(sn_heal, 1, ann, ann);
    EXPECT_EQ(std::pair(ann.hp, ann.position), (std::pair<int, int>(99, POSITION_STANDING)));

    // 79 + 20 = 99 is one short of full, and the next 20 stop at the maximum of 100.
    ann.move = 79;
    EXPECT_EQ(release(sn_refresh, 20, ann, ann), "You feel less tired.\n\r");
    EXPECT_EQ(release(sn_refresh, 20, ann, ann), "You feel fully refreshed!\n\r");
    ann.mana = 0;
    release(sn_mrecover, 1, ann, ann);
    EXPECT_EQ(std::pair(ann.move, ann.mana), std::pair(100, 100));

    EXPECT_EQ(release(sn_cure_poison, 50, ann, ann), "You aren't poisoned.\n\r");
    // Poisons Ann for real, so that the spell which has just refused finds something to cure. The
    // cure can fail too, hence the retries.
    ASSERT_TRUE(lay(sn_poison, 50, ann, ann));
    EXPECT_TRUE(eventually([&] {
        return release(sn_cure_poison, 50, ann, ann) ==
               "You feel less sick.\n\rA warm feeling runs through your body.\n\r";
    }));
}

TEST_F(Spells, WardedRoomsStopTravelEachSpellInItsOwnWay)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob", {.room = ISLAND});
    // The first flags lie on Ann's room, the second on Bob's. A safe room on her side still lets a
    // portal open, and one that forbids recall still lets her summon.
    const struct {
        flags<room_flag> here, there;
        bool gate, portal, nexus, summon;
    } cases[] = {
        {{}, {}, true, true, true, true},
        {ROOM_SAFE, {}, false, true, false, false},
        {ROOM_NO_RECALL, {}, false, false, false, true},
        {ROOM_ARENA, {}, false, false, false, false},
        {{}, ROOM_SAFE, false, false, false, false},
        {{}, ROOM_SOLITARY, false, false, false, false},
        {{}, ROOM_GODS_ONLY, false, false, false, true},
    };
    for (const auto& each : cases) {
        // Assigning replaces the whole set, so no flag carries over from the case before.
        room(HALL).room_flags = each.here;
        room(ISLAND).room_flags = each.there;
        const auto works = [&](int sn) {
            // A gate moves Ann and a summons moves Bob, so both go back first. This also keeps the
            // results independent of the order in which the tuple's arguments are evaluated, which
            // C++ leaves open.
            relocate_char(ann, &room(HALL));
            relocate_char(bob, &room(ISLAND));
            return release(sn, 50, ann, {}, "bob") != "You failed.\n\r";
        };
        EXPECT_EQ(std::tuple(works(sn_gate), works(sn_portal), works(sn_nexus), works(sn_summon)),
                  std::tuple(each.gate, each.portal, each.nexus, each.summon))
            << each.here.bits() << ' ' << each.there.bits();
    }
}

TEST_F(Spells, AGateTakesThePetAndANexusLeadsBothWays)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob", {.room = ISLAND});
    // Gating Ann must carry along the mobile that this pointer names.
    ann.pet = &mobile(RAT);

    release(sn_nexus, 50, ann, {}, "bob");
    const object& out = *room(HALL).contents.first();
    const object& back = *room(ISLAND).contents.first();
    // value[3] holds the vnum of the room a portal leads to, so the one in the hall names the
    // island and the one on the island names the hall.
    EXPECT_EQ(std::tuple(out.value[3], back.value[3], out.timer, back.timer), std::tuple(ISLAND, HALL, 6, 6));
    EXPECT_THAT(heard(bob), HasSubstr("rises up from the ground."));

    // The island's name in the output means that Ann is shown her new surroundings on arrival.
    EXPECT_THAT(release(sn_gate, 50, ann, {}, "bob"), HasSubstr(room(ISLAND).name.str()));
    EXPECT_EQ(ann.pet->in_room, &room(ISLAND));
}

TEST_F(Spells, SummonAndTeleportRespectTheUnwillingAndTheReservedRooms)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob", {.room = ISLAND});
    // Level 7 is one too low to bring Bob and 8 is just enough, so the failure at 8 comes from his
    // refusal alone.
    EXPECT_EQ(release(sn_summon, 7, ann, {}, "bob"), "You failed.\n\r");
    bob.act.set(PLR_NOSUMMON);
    EXPECT_EQ(release(sn_summon, 8, ann, {}, "bob"), "You failed.\n\r");
    bob.act.clear(PLR_NOSUMMON);
    EXPECT_EQ(release(sn_summon, 8, ann, {}, "bob"), "Bob arrives suddenly.\n\r");

    // The highest vnum that still counts as reserved, to test the very edge. A summons from inside
    // fails, and teleport must not land there.
    room_index& reserved = new_room(ROOM_VNUM_LAST_RESERVED);
    relocate_char(ann, &reserved);
    EXPECT_EQ(release(sn_summon, 50, ann, {}, "bob"), "You failed.\n\r");

    room(GARDEN).room_flags.set(ROOM_BANK);
    std::string output;
    relocate_char(ann, &room(HALL));
    // Teleport picks its room by chance, so many casts give it time to meet a shielded destination
    // and to reach the island. The room is checked after each cast, as the next would hide a bad
    // landing.
    for (int cast = 0; cast < 200; ++cast) {
        output += release(sn_teleport, 50, ann, ann);
        ASSERT_THAT(ann.in_room, Not(AnyOf(&reserved, &room(GARDEN))));
    }
    EXPECT_THAT(output, AllOf(HasSubstr("destination was shielded"), HasSubstr(room(ISLAND).name.str())));
}

TEST_F(Spells, VentriloquismIsSilentlyCastAndUnheardByThePuppet)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob");
    auto& cid = player("Cid");
    // The whole command is typed here instead of calling the handler, so Ann has to know the
    // spell.
    teach(ann, sn_ventriloquate);

    // $n and %s would be filled in if the words were taken as a message pattern or a format
    // string, so they must reach Cid letter for letter. He reads either Bob's supposed words or
    // that someone makes him say them.
    type(ann, "cast ventriloquate bob $n owes 5%s");
    EXPECT_EQ(heard(bob), "");
    EXPECT_THAT(heard(cid), AnyOf("Bob says '$n owes 5%s'.\n\r", "Someone makes bob say '$n owes 5%s'.\n\r"));
}

TEST_F(Spells, ControlWeatherPushesThePressure)
{
    auto& ann = mage("Ann");
    // Starts level, so that the trend at the end is the spell's own push.
    weather_state.pressure_trend = 0;
    // A word that is neither better nor worse brings up the question, and still the closing Ok.
    EXPECT_EQ(release(sn_control_weather, 30, ann, {}, "sunny"), "Do you want it to get better or worse?\n\rOk.\n\r");
    // The capital shows that case doesn't matter. At level 30 the push has to be at least 10
    // downwards.
    release(sn_control_weather, 30, ann, {}, "Worse");
    EXPECT_LE(weather_state.pressure_trend, -10);
}

} // namespace
