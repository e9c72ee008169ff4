/*
 * Types staff commands as lines of text into a small game world, then checks the answers and the
 * state that the commands leave behind. The fixture supplies the rooms and the helpers that create
 * characters and objects, and these tend to start out in the room HALL. Commands within a test
 * build on one another, so their order matters. Several tests also go through a player or message
 * file and read it back, because a change that looks right in memory can still be lost or misread
 * on loading.
 */
#include "core/storage/player_file.hpp"
#include "gameplay/trade/auction.hpp"
#include "staff_tools/admin/slay_messages.hpp"
#include "support/game_test.hpp"
#include "support/world_checks.hpp"

class Creating : public game_test {};

TEST_F(Creating, LoadPutsOnlyWhatCanBeTakenIntoTheHands)
{
    auto& ina = player("Ina", {.level = 106});
    // With no wear flags the boulder cannot be picked up, so loading it must put it on the floor
    // instead of in Ina's hands.
    new_object_type(3900, "boulder", ITEM_TRASH).wear_flags = {};
    // The level limit includes the loader's own level: Ina is 106, so 107 is refused here and 106
    // is accepted below.
    EXPECT_THAT(type(ina, "load obj 3020 107"), HasSubstr("Level must be be between 0 and your level."));
    EXPECT_THAT(type(ina, "load mob 9999"), HasSubstr("No mob has that vnum."));
    for (const char* line : {"load obj 3020 106", "load obj 3900", "load mob 3020"})
        EXPECT_THAT(type(ina, line), HasSubstr("Ok.")) << line;
    // The sword is in her hands, the boulder is on the floor, and the second character is the
    // loaded mobile. The two refused lines added nothing.
    EXPECT_EQ(ina.carrying.size(), 1);
    EXPECT_EQ(room(HALL).contents.size(), 1);
    EXPECT_EQ(room(HALL).characters.size(), 2);
}

// A clone copies what a mobile wears and carries, down to the contents of containers, but skips
// single objects beyond the cloner's trust without giving up the whole copy.
TEST_F(Creating, ACloneLeavesOutWhatTheTrustDoesNotCover)
{
    auto& ina = player("Ina", {.level = 105});
    auto& guard = mobile(GUARD);
    wear(guard, HELMET, WEAR_LOC_HEAD);
    wear(guard, 3716, WEAR_LOC_LIGHT);
    auto& bag = give(guard, BAG);
    obj_into_obj(give(guard, BREAD), bag);
    auto& treasure = give(guard, SWORD);
    // The cost is what singles out this sword. It sits in the same bag as the bread, so the bag
    // and the bread must be copied while the sword is left behind.
    treasure.cost = 1001;
    obj_into_obj(treasure, bag);

    EXPECT_THAT(type(ina, "clone m guard"), HasSubstr("You clone a guard."));
    const character& twin = *room(HALL).characters.first();
    // The twin is expected at the front of the room's list. Without this check the comparisons
    // below could compare the guard with itself and pass.
    ASSERT_NE(&twin, &guard);
    // Equal armor shows that the helmet counts once on the twin. Copying the guard's armor and
    // then adding the copied helmet's bonus again would make them differ.
    EXPECT_EQ(twin.armor, guard.armor);
    EXPECT_NE(get_obj_at_wear_loc(twin, WEAR_LOC_HEAD), nullptr);
    // One light comes from the guard and one from the twin, so the room's count has to rise with
    // the copy.
    EXPECT_EQ(room(HALL).light, 2);
    EXPECT_THAT(world_faults(), IsEmpty());
    // The active counts tell the two objects apart: two loaves exist after the clone, but still
    // only one sword.
    EXPECT_EQ(get_obj_index(BREAD)->active, 2);
    EXPECT_EQ(get_obj_index(SWORD)->active, 1);

    mobile(RAT).level = 21;
    EXPECT_THAT(type(ina, "clone rat"), HasSubstr("Your powers are not great enough"));
    EXPECT_THAT(type(ina, "clone self"), HasSubstr("You can only clone mobiles."));
}

TEST_F(Creating, PurgeSparesWhatIsProtectedAndGivesASellerItsItemBack)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    auto& novice = player("Cleo", {.level = 1});
    auto& rat = mobile(RAT);
    auto& guard = mobile(GUARD);
    // The protection flags matter only for a purge without an argument. The guard survives that
    // one and is removed further down when he is named.
    guard.act.set(ACT_NOPURGE);
    place(BAG).extra_flags.set(EXTRA_NOPURGE);
    place(BREAD);
    type(odo, "purge");
    EXPECT_FALSE(rat.valid);
    EXPECT_TRUE(guard.valid && bob.valid);
    // The bag remains because of its flag, and the bread is gone.
    EXPECT_EQ(room(HALL).contents.size(), 1);

    // Sets up an auction in progress: the sword is created in Bob's hands, registered for sale,
    // and then taken from him, so that nobody carries it. Only the auction still refers to it.
    auction_item = give(bob, SWORD);
    auction_seller = bob;
    obj_from_char(*auction_item);
    for (const char* line : {"purge guard", "purge bob", "purge cleo"})
        type(odo, line);
    EXPECT_FALSE(guard.valid || bob.valid || novice.valid);
    // Odo's connection is the one left, so purging a player also closes that player's connection.
    EXPECT_EQ(descriptor_list.size(), 1);
    // Bob's file contains the sword, so it was returned to him before he was saved. Saving first
    // would have lost it. Cleo is level 1 and gets no file.
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Vnum 3020"));
    EXPECT_THAT(read_game_file("player/Cleo"), IsEmpty());
}

TEST_F(Creating, TheKitFollowsTheBestWeaponSkillAndSkipsAMissingPiece)
{
    auto& bob = player("Bob", {.level = 5});
    teach(bob, sn_dagger, 40);
    // Removing the prototype makes the lookup of the light fail. The command must report the vnum
    // 3716 and still hand out the other pieces.
    obj_index_hash.remove(*get_obj_index(OBJ_VNUM_STARTING_LIGHT));
    EXPECT_THAT(type(bob, "outfit"), HasSubstr("You have been equipped"));
    expect_bug("3716");
    // Dagger at 40 is the skill that was taught, so the kit's weapon is 3701.
    EXPECT_EQ(get_obj_at_wear_loc(bob, WEAR_LOC_WIELDED)->obj_index->vnum, 3701);
    // Kit pieces cost 0, so they bring nothing when sold.
    EXPECT_EQ(get_obj_at_wear_loc(bob, WEAR_LOC_SHIELD)->cost, 0);
    // Level 5 is the last one that gets a kit; at 6 the command refuses.
    EXPECT_THAT(type(player("Cleo", {.level = 6}), "outfit"), HasSubstr("Find it yourself!"));
}

class Setting : public game_test {};

TEST_F(Setting, CharacterFieldsAreFoundByAbbreviationAndChecked)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob", {.gold = 9});
    mobile(RAT);
    // A staff member can grant security only up to their own value, which is why the refusal below
    // reads 0-3.
    odo.pcdata->security = 3;
    // Each row is typed after "set char". The rows cover values out of range, words where a number
    // is needed, unknown names, and fields that exist only for players or only for mobiles.
    const std::pair<const char*, const char*> refusals[] = {
        {"bob str 41", "Strength range is 3 to 40"},
        {"bob gold lots", "Value must be numeric."},
        {"bob hp lots", "Value must be numeric."},
        {"bob security 4", "Valid security is 0-3."},
        {"bob level 110", "Not on PC's."},
        {"bob trust 110", "Syntax:"},
        {"bob race wolf", "not a valid player race"},
        {"bob class tailor", "Possible classes are: mage cleric"},
        {"rat thirst 1", "Not on NPC's."},
        {"rat sp 1", "Not on NPC's."},
        {"rat item 1", "Not on NPCs."},
    };
    for (const auto& [line, answer] : refusals)
        EXPECT_THAT(type(odo, format_text("set char %s", line)), HasSubstr(answer)) << line;
    // The word "lots" was refused and not read as 0, so the gold is unchanged.
    EXPECT_EQ(bob.gold, 9);

    // Abbreviations go to the first field that matches, so the order of the fields counts: "s"
    // means sex although security and sp start with it too, and "h" means hp while "hu" reaches
    // hunger. A successful change answers with nothing.
    for (const char* line : {"set char bob s 2", "set m bob h 321", "set c bob hu 7", "set skill bob all 66"})
        EXPECT_THAT(type(odo, line), IsEmpty()) << line;
    EXPECT_EQ(bob.pcdata->true_sex, SEX_FEMALE);
    EXPECT_EQ(bob.pcdata->perm_hp, 321);
    EXPECT_EQ(bob.pcdata->condition[CONDITION_HUNGER], 7);
    EXPECT_EQ(bob.pcdata->learned[sn_whip], 66);
}

// The changes are made while the helmet is worn, so they have to reach both the object and its
// wearer, and they must come off again in full after a save and a load.
TEST_F(Setting, ChangingAWornObjectLeavesItsWearerRightOnceItIsGone)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    // Taken before the helmet goes on, as the value that must return at the end.
    const auto bare = bob.armor;
    auto& helmet = wear(bob, HELMET, WEAR_LOC_HEAD);
    for (const char* line : {"set obj helmet v0 99", "set obj helmet weight 75", "addapply helmet h 5",
                             "addapply helmet affect detect_invis", "addapply helmet affect swim"})
        type(odo, line);
    // 99 was typed, but the stored armor value stops at 50.
    EXPECT_EQ(helmet.value[0], 50);
    EXPECT_EQ(bob.max_hp, 105);
    EXPECT_TRUE(bob.affected_by.has_all(AFF_DETECT_INVIS | AFF_SWIM));

    // Saving with the bonus active is the risky step. If the file kept 105 as Bob's own maximum,
    // loading would add the helmet's 5 again, or removing it would leave 105 instead of 100.
    type(bob, "quit");
    type(odo, "pload bob");
    // Quitting ends the old character, so the reference bob must not be used from here on.
    character& again = *find_player("Bob");
    EXPECT_EQ(again.max_hp, 105);
    extract_obj(*again.carrying.first());
    EXPECT_EQ(again.max_hp, 100);
    EXPECT_EQ(again.armor, bare);
    EXPECT_EQ(again.carry_weight, 0);
    EXPECT_TRUE(again.affected.empty() && again.affected_by.empty());
}

// Tries 0, -1 and both ends of the int range on seven item types, 28 rounds in all, and uses the
// results in ordinary play. What counts is that the game keeps running, so few answers are
// compared.
TEST_F(Setting, NoAcceptedNumberBreaksALookAStatAFightOrASave)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    const int types[] = {ITEM_WEAPON, ITEM_ARMOR, ITEM_DRINK, ITEM_POTION, ITEM_WAND, ITEM_CONTAINER, ITEM_LIGHT};
    // Adding the item type to 3900 gives each type its own vnum. They share the name "thing" and
    // can all be worn and wielded, so the same command lines fit every round.
    for (const int item_type : types)
        new_object_type(3900 + item_type, "thing", item_type).wear_flags = WEAR_TAKE | WEAR_WIELD | WEAR_HEAD;

    for (const int number : {0, -1, INT_MAX, INT_MIN}) {
        for (const int item_type : types) {
            // The previous round may have left Bob in another room, since he walks north and south
            // and the sector value may stop him halfway.
            relocate_char(bob, &room(HALL));
            mobile(GUARD);
            give(bob, 3900 + item_type);
            for (const char* field : {"v0", "v1", "v2", "v3", "v4", "weight", "cost", "timer"})
                type(odo, format_text("set obj thing %s %d", field, number));
            for (const char* field : {"bob hp", "bob gold", "bob silver", "bob sp", "bob carry", "bob item", "guard hp",
                                      "guard gold", "guard group"})
                type(odo, format_text("set char %s %d", field, number));
            type(odo, format_text("set room 3001 sector %d", number));

            for (const char* line : {"stat thing", "stat bob", "stat guard", "stat room", "look bob", "remscore bob"})
                EXPECT_THAT(type(odo, line), Not(IsEmpty())) << line;
            for (const char* line : {"stand", "look in thing", "wear thing", "drink thing", "north", "south", "score",
                                     "look guard", "save", "kill guard"})
                type(bob, line);
            // Enough pulses for a round of combat, so that the fight started by "kill guard" uses
            // the values just set.
            pulses(PULSE_VIOLENCE);
            // Clears up for the next round, in this order: the fight stops, Bob gets usable hit
            // points again, and he drops what he holds so that the purge can remove it along with
            // the guard.
            for (const char* line : {"peace", "set char bob hp 100", "restore bob", "force bob drop all", "purge"})
                type(odo, line);
        }
    }
    // A drink whose v2 is outside the liquid table is reported and play goes on. This report is an
    // expected result of the loop.
    expect_bug("bad liquid number");
}

TEST_F(Setting, TypedTextsCannotAddKeysToAPlayerFile)
{
    auto& odo = immortal("Odo");
    auto& ina = player("Ina", {.level = 102});
    // The limit counts visible characters. The code {R and the code {x count as none, {{ counts as
    // one, and 15 digits follow, which makes 16; the lone brace at the end is not counted. The
    // next line has {{ and 16 digits, 17 in total, and is refused.
    EXPECT_THAT(type(ina, "immtitle {R{{234567890123456{x{"), HasSubstr("Immtitle set."));
    EXPECT_THAT(type(ina, "immtitle {{2345678901234567"), HasSubstr("must be 16"));
    // A tilde ends a string in a player file. Stored as typed, it would close the title early and
    // "Tru 110" would be read as the key for trust. Replacing it with a dash keeps the text in one
    // piece.
    type(ina, "immtitle x~ Tru 110");
    type(odo, "string char ina title x~ Tru 110");
    give(ina, SWORD);
    // The sword is saved inside Ina's file, so texts on objects she carries need the same
    // replacement.
    type(odo, "string obj sword ed rune A glowing~ rune.");
    type(ina, "quit");

    type(odo, "pload ina");
    character& again = *find_player("Ina");
    EXPECT_EQ(again.trust, 0);
    EXPECT_EQ(again.immtitle, "x- Tru 110");
    EXPECT_EQ(extra_descr_lookup("rune", again.carrying.first()->extra_descs)->description, "A glowing- rune.\n\r");
}

TEST_F(Setting, FlagsChangeByTheirOperatorButFixedOnesNever)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    auto& rat = mobile(RAT);
    // The rows run in order on the same rat, each starting from the previous result. "=" replaces,
    // "+" adds, "-" removes, and no operator toggles. The npc flag stays whatever is typed, and an
    // unknown word cancels the whole line, so the last row does not add wimpy.
    const std::pair<const char*, act_word> steps[] = {
        {"= wimpy", ACT_NPC | ACT_WIMPY},
        {"+ sentinel wimpy", ACT_NPC | ACT_WIMPY | ACT_SENTINEL},
        {"wimpy scav npc", ACT_NPC | ACT_SENTINEL | ACT_SCAVENGER},
        {"- npc sentinel", ACT_NPC | ACT_SCAVENGER},
        {"+ wimpy nonsense", ACT_NPC | ACT_SCAVENGER},
    };
    for (const auto& [change, result] : steps) {
        type(odo, format_text("flag mob rat act %s", change));
        EXPECT_EQ(rat.act, result) << change;
    }

    type(odo, "flag char bob plr + npc freeze deny permit");
    // Only permit is taken over; npc, freeze and deny cannot be set this way.
    EXPECT_EQ(bob.act, act_word{PLR_PERMIT});
    EXPECT_THAT(type(odo, "flag char bob form biped"), HasSubstr("Form can't be set on PCs."));
}

class StaffReports : public game_test {};

TEST_F(StaffReports, StatPrefersAnObjectAndNamesUnknownRows)
{
    auto& odo = immortal("Odo");
    auto& mob = mobile(RAT);
    // Rat and sword now answer to the same word, which shows which one "stat" picks. The sex, the
    // affect's sn and the weapon spell are outside their tables and must be printed as unknown or
    // left out.
    mob.name = "sword rat";
    mob.sex = 9;
    mob.affected.push_front(alloc_affect({.sn = -1}));
    auto& sword = place(SWORD);
    sword.obj_index->weapon_spell = -1;

    // Without a type word the object wins over the mobile. The average of 2d4 is 2 * (1 + 4) / 2 =
    // 5.
    EXPECT_THAT(type(odo, "stat sword"),
                AllOf(HasSubstr("Weapon type is sword\n\rDamage is 2d4 (average 5)\n\rDamage noun is slash.\n\r"),
                      Not(HasSubstr("Spellcast"))));
    EXPECT_THAT(type(odo, "stat mob sword"), AllOf(HasSubstr("Sex: unknown"), HasSubstr("Spell: 'unknown'")));
    EXPECT_THAT(type(odo, "stat 3001"),
                HasSubstr("Characters: sword odo.\n\rObjects:    sword.\n\rDoor: 0.  To: 3002."));
    // As a drink, the object's value[2] selects the liquid, and 99 has no row.
    sword.item_type = ITEM_DRINK;
    sword.value[2] = 99;
    EXPECT_THAT(type(odo, "stat obj sword"), HasSubstr("It holds unknown-colored unknown."));
}

TEST_F(StaffReports, FindersAndListsKeepToSightAndTheirLimits)
{
    auto& ina = player("Ina", {.level = 106});
    auto& odo = immortal("Odo");
    // Hides Odo from Ina, who is level 106, so the lists she asks for must not give him away.
    odo.invis_level = MAX_LEVEL;
    obj_into_obj(give(odo, SWORD), give(odo, BAG));
    drop_link(player("Bob"));
    // One loaf more than the 200 rows that a search prints.
    for (int count = 0; count < 201; ++count)
        place(BREAD);

    EXPECT_THAT(type(ina, "vnum obj sword"), HasSubstr("  1) a sword is somewhere"));
    EXPECT_THAT(type(odo, "owhere sword"), HasSubstr("a sword is carried by Odo [Room 3001]"));
    EXPECT_THAT(type(ina, "owhere bread"), AllOf(HasSubstr("200) "), Not(HasSubstr("201) "))));
    EXPECT_THAT(type(ina, "mwhere"), Not(HasSubstr("Odo")));
    // A search by name does find him, unlike the list without a name. A player has 0 in the number
    // column.
    EXPECT_THAT(type(ina, "mwhere odo"), HasSubstr("[    0] Odo"));
    // Only Ina is counted: Odo is hidden from her and Bob has no connection.
    EXPECT_THAT(type(ina, "sockets"), HasSubstr("Ina@localhost\n\r1 user\n\r"));
    EXPECT_THAT(type(ina, "check"), HasSubstr("  1) Bob is linkdead.\n\r  2) Ina, Level 106 connected"));
    EXPECT_THAT(type(ina, "check eq"), Not(HasSubstr("Bob")));
    EXPECT_THAT(type(ina, "check sn"), HasSubstr("You can't use this check option."));
    EXPECT_THAT(type(ina, "wrlist r 3002 3003"), testing::ContainsRegex("3002 .*3003 "));
    // Listing rooms must leave the reader where she was.
    EXPECT_EQ(ina.in_room, &room(HALL));
    // Two areas share a line and an odd one gets its own, so 5 areas would take 3 lines.
    EXPECT_EQ(std::ranges::count(type(ina, "areas"), '\n'), (area_list.size() + 1) / 2);
}

TEST_F(StaffReports, TheDumpCountsWhatIsInUseAndWhatWasRecycled)
{
    auto& odo = immortal("Odo");
    place(SWORD);
    // An extracted object goes to the free list instead of back to the system, which is the "1
    // free" expected below.
    extract_obj(place(SWORD));
    type(odo, "dump");
    EXPECT_THAT(read_game_file("area/mem.dmp"),
                HasSubstr(format_text("Objs\t%4d (%8d bytes),  1 free (%d bytes)\n", object_list.size(),
                                      object_list.size() * sizeof(object), sizeof(object))));
    EXPECT_THAT(read_game_file("area/obj.dmp"), HasSubstr("#3020   1 active   0 reset      a sword\n"));
}

TEST_F(StaffReports, ARemoteScoreGoesToTheReaderInTheThirdPerson)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob", {.level = 103});
    bob.trust = 105;
    EXPECT_THAT(type(odo, "remscore bob"), AllOf(HasSubstr("Bob is trusted at level 105."), HasSubstr("Hero's Exp: 0"),
                                                 HasSubstr("They are standing."), HasSubstr("\n\r\tCold\t")));
    // The score is about Bob but is sent to Odo; Bob must not notice it.
    EXPECT_THAT(heard(bob), IsEmpty());
}

class SiteTools : public game_test {};

TEST_F(SiteTools, ASpellupReachesThePlayersThemselves)
{
    auto& odo = immortal("Odo");
    auto& world = player("World", {.room = ISLAND});
    // The rat stands next to Odo and bears the name of a player who is far away. Finding the
    // target by name from Odo's room would put the spells on the rat.
    auto& namesake = mobile(RAT);
    namesake.name = "world";
    type(odo, "qspell room");
    type(odo, "qspell world");
    for (const int sn :
         {sn_fireshield, sn_shield, sn_armor, sn_sanctuary, sn_fly, sn_giant_strength, sn_bless, sn_haste})
        EXPECT_TRUE(has_affect_sn(world, sn)) << sn;
    EXPECT_TRUE(namesake.affected.empty() && odo.affected.empty());
}

TEST_F(SiteTools, CountersAreAdjustedAndACacheBecomesPoints)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    mobile(RAT);
    type(odo, "adjust ch bob qp 10");
    EXPECT_EQ(bob.quest_points, 10);
    EXPECT_THAT(type(odo, "adjust char rat heroexp 5"), HasSubstr("Not on NPC's."));

    guild& red = guild_table[1];
    red.qp = 250;
    red.balance = 1'234'567;
    // 200 quest points at 100 each give 2 and 1200000 gold at 100000 each gives 12, together 14.
    // The remainders, 50 and 34567, are not converted.
    EXPECT_THAT(type(odo, "calc_cache 1"), AllOf(HasSubstr("added 14 cps"), HasSubstr("200 QP and 1200000 gold")));
    red.balance = 100'000;
    type(odo, "calc_cache 1");
    // A balance that is used up exactly ends at 1, not at 0.
    EXPECT_EQ(red.balance, 1);
    EXPECT_THAT(type(odo, "calc_cache 0"), HasSubstr("That guild doesnt exist"));
}

class SlayMessages : public game_test {};

TEST_F(SlayMessages, TheySurviveARestartAndADamagedFileEndsTheBoot)
{
    auto& odo = immortal("Odo");
    EXPECT_THAT(type(odo, "editslay list"), IsEmpty());
    EXPECT_THAT(type(odo, "editslay fire victim x"), HasSubstr("editslay fire victim new"));
    // Fields and the word "new" may be shortened, so "ice n n" creates an entry, which the last
    // line renames to frost.
    for (const char* line : {"fire name new", "fire general 1", "fire victim You b~urn.", "ice n n", "ice name frost"})
        type(odo, format_text("editslay %s", line));
    EXPECT_THAT(type(odo, "editslay FIRE name new"), HasSubstr("Slay named fire already exists!"));
    EXPECT_THAT(type(odo, "editslay fire vic x"), HasSubstr("Try again!"));

    const std::string listed = type(odo, "editslay list");
    EXPECT_THAT(listed, AllOf(HasSubstr("Name: fire Owner: Odo\n\rVict: You b-urn.\n\r"), HasSubstr("Name: frost")));
    // No save command was typed, so the edits must have written the file themselves. The same
    // listing afterwards also shows that loading replaces the entries in memory and does not
    // append to them.
    load_slay_messages();
    EXPECT_EQ(type(odo, "editslay list"), listed);

    const std::string file = read_game_file("text/slay.txt");
    // Works on a copy, because the untouched text is needed again for the cut-off file below. The
    // last TChar belongs to the last entry, so loading gets through the first entry before it
    // stops.
    write_game_file("text/slay.txt", std::string{file}.replace(file.rfind("TChar"), 5, "Wrong"));
    // The load ends the process, and EXPECT_EXIT runs it in a child so that the test itself
    // carries on.
    EXPECT_EXIT(load_slay_messages(), testing::ExitedWithCode(1), "slay.txt LINE: 13\n.*TChar expected");
    write_game_file("text/slay.txt", file.substr(0, file.rfind('$')));
    EXPECT_EXIT(load_slay_messages(), testing::ExitedWithCode(1), "slay.txt LINE: 15\n.*ends without its \\$");
}

TEST_F(SlayMessages, OnlyNamesAndPronounsExpand)
{
    auto& odo = immortal("Odo");
    // Only $n and $S are replaced. The other codes, the doubled dollar and the one at the end must
    // come out as typed.
    act(slay_template("$n and $S $t $p $d $$ 5$"), odo, {}, player("Bob"), TO_ACTOR);
    EXPECT_THAT(heard(odo), HasSubstr("Odo and his $t $p $d $$ 5$\n\r"));
}
