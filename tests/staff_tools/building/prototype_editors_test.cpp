/*
 * Types editor commands as an immortal and compares the answers, and the records behind them, with
 * what is expected. One group covers the object, mobile and program editors, the other the
 * deletion of objects, mobiles and rooms. An open editor lasts from one typed line to the next, so
 * the order of lines within a test is part of its setup. The deletion tests first spread
 * references to a record (copies, resets, exits, open editors, programs), then delete it by vnum
 * and look for leftovers, and their teardown checks the whole world once more.
 */
#include "core/storage/resets.hpp"
#include "gameplay/talk/groups.hpp"
#include "gameplay/trade/auction.hpp"
#include "staff_tools/building/areas.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"
#include "support/world_checks.hpp"

using testing::EndsWith;

namespace {

// Shared fixture: the helpers type as Ann, who exists once SetUp has run. A derived fixture that
// overrides SetUp or TearDown has to call the one here, or Ann or the base cleanup is missing.
class builder_test : public game_test {
protected:
    // Only the start of an answer is compared, so a long listing can be recognised by its first
    // words; whatever follows them is not checked.
    struct exchange {
        std::string_view line;
        std::string_view answer_start;
    };

    void SetUp() override
    {
        // The base has to set up the game before a character can be put into it.
        game_test::SetUp();
        ann_ = &immortal("Ann");
    }

    character& ann() { return *ann_; }
    area& town() { return *room(HALL).area; }

    // Lines run in the order given, each on the editor state that the one before it left. A
    // mismatch reports the line and goes on, so later rows may fail as a consequence of the first.
    void expect_answers(std::initializer_list<exchange> exchanges)
    {
        for (const exchange& each : exchanges)
            EXPECT_THAT(type(ann(), each.line), StartsWith(each.answer_start)) << each.line;
    }

    // Answers are thrown away here, so a refused line goes unnoticed until a later check on the
    // record or the world misses its effect.
    void type_all(std::initializer_list<std::string_view> lines)
    {
        for (const std::string_view line : lines)
            type(ann(), line);
    }

private:
    character* ann_ = nullptr;
};

class ObjectEditor : public builder_test {};
class MobileEditor : public builder_test {};
class ProgramEditor : public builder_test {};

class Deleting : public builder_test {
protected:
    // Recycled records are out of bounds from the next pulse on.
    void TearDown() override
    {
        // Time has to pass before the check: only after a pulse does a leftover reference to a
        // recycled record count as out of bounds.
        pulses(PULSE_TICK);
        EXPECT_THAT(world_faults(), IsEmpty());
        game_test::TearDown();
    }

    // The list's elements are constant and end with the call, so each is copied into a reset from
    // alloc_reset, and that one is linked into the room. Order matters, because a put or give
    // reset depends on what comes before it.
    void add_resets(int vnum, std::initializer_list<reset> resets)
    {
        for (const reset& command : resets)
            add_room_reset(&room(vnum), alloc_reset() = command);
    }

    // Gives one letter per reset in room order, so a single string comparison checks both which
    // resets are left and their sequence.
    std::string reset_letters(int vnum)
    {
        std::string letters;
        for (const reset& command : room(vnum).resets)
            letters += command.command;
        return letters;
    }
};

TEST_F(ObjectEditor, RefusalsChangeNothing)
{
    type(ann(), "oedit 3020");
    // The rows near the end all get the same answer for different reasons: a word that v0 does not
    // take, a value number past v4, and a value without an argument.
    expect_answers({
        {"create x", "Syntax:  oedit create [vnum]\n\r"},
        {"create 20000", "OEdit:  That vnum is not assigned an area.\n\r"},
        {"create 3021", "OEdit:  Object vnum already exists.\n\r"},
        {"level high", "Syntax:  level [number]\n\r"},
        {"condition 101", "Syntax:  condition [number]\n\r"},
        {"type nothing", "Syntax:  type [flag]\n\r"},
        {"addaffect hp", "Syntax:  addaffect [location] [#xmod]\n\r"},
        {"addaffect none 1", "Valid affects are:\n\rnone "},
        {"addapply odd hp 1 fire", "Invalid apply type. Valid apply types are:\n\raffects "},
        {"addapply immune none 1 fire", "Valid applys are:\n\r"},
        {"addapply immune hp 1 blind", "Invalid bitvector type.\n\rValid bitvector types are:\n\rsummon "},
        {"addapply immune hp x fire", "Syntax:  addapply "},
        {"delaffect -1", "Only non-negative affect-numbers allowed.\n\r"},
        {"delaffect 0", "OEdit:  Non-existant affect.\n\r"},
        {"v0 exotic", "No help"},
        {"v5 armor", "No help"},
        {"v1", "No help"},
    });
    // The changed flag is what a successful edit would leave behind; it must still be clear after
    // the whole row of refusals.
    EXPECT_FALSE(town().flags.has(AREA_CHANGED));
}

TEST_F(ObjectEditor, ValuesMeanWhatTheTypeSays)
{
    type(ann(), "oedit create 3200");
    obj_index& obj = *get_obj_index(3200);
    // The return type is deduced as a plain array, so this hands back a copy of the values at that
    // moment, while obj itself goes on following the editor.
    const auto values_after = [&](std::initializer_list<std::string_view> lines) {
        type_all(lines);
        return obj.value;
    };

    // v1 is capped at 32767. The flags in v4 toggle: the first line sets flaming and sharp, the
    // second takes sharp off again, and flaming is left.
    EXPECT_EQ(values_after({"type weapon", "v0 dagger", "v1 99999", "v2 4", "v3 stab", "v4 flaming sharp", "v4 sharp"}),
              (std::array<int, 5>{WCLASS_DAGGER, 32767, 4, attack_by_name("stab"), WTYPE_FLAMING}));
    EXPECT_THAT(type(ann(), "v4 odd"),
                StartsWith("SPECIAL WEAPON TYPE TOGGLED.\n\r\n\r[v0] Weapon class:   dagger\n\r"));
    // Changing the type clears the old values, or the weapon's flaming bit would still stand in
    // v4. An unknown spell is stored as -1, not 0.
    EXPECT_EQ(values_after({"type pill", "v0 12", "v1 cure light", "v2 nonsense"}),
              (std::array<int, 5>{12, sn_cure_light, -1}));
    // For a drink an unknown v2 word ends as 0, unlike the pill's -1. v3 flips whatever word
    // follows it, so "no" turns 0 into 1, and v4 stays 0.
    EXPECT_EQ(values_after({"type drink", "v2 nonsense", "v3 no", "v4 1"}), (std::array{0, 0, 0, 1, 0}));
    // Here v1 replaces the flags where a weapon's v4 toggles them: after "door closed" a plain
    // "door" leaves just the door bit. Toggling would have left closed instead.
    EXPECT_EQ(values_after({"type portal", "v1 door closed", "v1 door", "v2 odd", "v3 3001"}),
              (std::array<int, 5>{0, EXIT_DOOR, 0, HALL}));
    EXPECT_EQ(values_after({"type container", "v1 closeable", "v2 3024"}),
              (std::array<int, 5>{0, CONTAINER_CLOSEABLE, KEY}));
    // Vnum 3020 is a sword and 5000 is no object, and both refusals must keep the key that was set
    // before.
    expect_answers({{"v2 3020", "THAT ITEM IS NOT A KEY."}, {"v2 5000", "THERE IS NO SUCH ITEM."}});
    EXPECT_EQ(obj.value[2], KEY);
}

TEST_F(ObjectEditor, ShowsWhatWasSet)
{
    // Several inputs are stored differently from how they are typed: the long description gets a
    // capital, a light value of 999 becomes -1 for infinite, and level 70000 is capped at 32767,
    // while cost keeps its 70000. "ed add" opens the text editor, which the "@" closes.
    type_all({"oedit create 3200", "name lamp", "short a Lamp", "long a Lamp is here.", "type light", "v2 999",
              "wear take hold", "extra glow", "level 70000", "cost 70000", "addaffect hp 5", "ed add wick", "@"});
    EXPECT_EQ(type(ann(), "show"), "Name:        [lamp]\n\rArea:        [    0] Town\n\rVnum:        [ 3200]\n\r"
                                   "Type:        [light]\n\rLevel:       [32767]\n\rWear flags:  [take hold]\n\r"
                                   "Extra flags: [glow]\n\rMaterial:    [unknown]\n\rCondition:   [  100]\n\r"
                                   "Weight:      [    0]\n\rCost:        [70000]\n\rEx desc kwd: [wick]\n\r"
                                   "Short desc:  a Lamp\n\rLong desc:\n\r     A Lamp is here.\n\r"
                                   "Original SHort:  a Lamp\n\rNumber Modifier Affects\n\r------ -------- -------\n\r"
                                   "[   0] 5        hp\n\r[v2] Light:  Infinite[-1]\n\r");
}

TEST_F(ObjectEditor, WearersGainAndLoseExactlyWhatTheAffectsGive)
{
    character& bob = player("Bob");
    // The helmet is worn before its prototype is edited, so the new bonuses have to reach Bob
    // through the edit and not through putting it on.
    wear(bob, HELMET, WEAR_LOC_HEAD);
    type_all({"oedit 3023", "addaffect hitroll 3", "addapply immune hp 10 fire"});
    // Bob starts with hitroll 0 and 100 hit points, so +3 and +10 give 3 and 110.
    EXPECT_EQ(std::tuple(bob.hitroll, bob.max_hp, bob.imm_flags.has(IMM_FIRE)), std::tuple(3, 110, true));

    // Affects count from 0, so with two of them number 2 is one past the end.
    expect_answers({{"delaffect 2", "No such affect.\n\r"}, {"delaffect 0", "Affect removed.\n\r"}});
    // The wearer is adjusted without being told.
    EXPECT_EQ(heard(bob), "");
    type(bob, "remove helmet");
    // Taking the helmet off subtracts just the affect that is left on it. The totals return to 0
    // and 100 only if delaffect had already taken its own share back from the wearer.
    EXPECT_EQ(std::tuple(bob.hitroll, bob.max_hp, bob.imm_flags.has(IMM_FIRE)), std::tuple(0, 100, false));
}

TEST_F(MobileEditor, ShapesANewMobile)
{
    EXPECT_EQ(type(ann(), "medit create 3200"), "Mobile Created.\n\rAct flag toggled.\n\r");
    const mob_index& mob = *get_mob_index(3200);
    // The dice lines try loose separators and numbers that are too large, and the second armor
    // line gives just one of the four values. Race is set twice on purpose, to see what the first
    // one leaves behind.
    type_all({"act npc", "long a Wolf waits.", "hitdice 3 d 10-5", "damdice 99999x2y99999", "armor 1 2 3 4", "armor 50",
              "position st sit", "race dragon", "race human", "clan red", "group 7", "imm acid"});
    // These refusals come after the good lines, so the checks below also prove that a refused line
    // stores nothing: "armor 9 x" must not leave a 9 in the first slot. The race "unique" is
    // listed but cannot be chosen. Group 7 shows this mobile because it was just put there.
    expect_answers({
        {"manadice 3d10", "Syntax:  manadice <number> d <type> + <bonus>\n\r"},
        {"hitdice 0d4+1", "Syntax:  hitdice "},
        {"armor 9 x", "Syntax:  ac "},
        {"position default dead", "Syntax:  position "},
        {"size tiny", "Syntax: size [size]\n\r"},
        {"race unique", "Syntax:  race [race]\n\r"},
        {"race ?", "Available races are:\n\r unique          human           "},
        {"spec nothing", "MEdit: No such special function.\n\r"},
        {"group show 7", "[ 3200] no name\n\r"},
        {"group show 8", "No mobs in that group.\n\r"},
    });

    // The dragon's act flags are still there after the change to human, and ACT_NPC is still set
    // after the "act npc" line.
    EXPECT_EQ(mob.act, act_word{ACT_NPC | ACT_NO_QUEST} | race_table[race_by_name("dragon")].act);
    EXPECT_TRUE(mob.parts.has(PART_SCALES));
    EXPECT_EQ(mob.long_descr, "A Wolf waits.\n\r");
    // In "3 d 10-5" the minus counts as a separator and not as a sign, so the bonus is 5.
    EXPECT_EQ(mob.hit_dice, (std::array{3, 10, 5}));
    EXPECT_EQ(mob.dam_dice, (std::array{32767, 2, 32767}));
    // The single value of "armor 50" replaced the first of 1 2 3 4 and left the others.
    EXPECT_EQ(mob.armor, (std::array{50, 2, 3, 4}));
    EXPECT_THAT(type(ann(), "show"), AllOf(HasSubstr("Start pos:\t[sitting]"), HasSubstr("Imm:         [acid]"),
                                           HasSubstr("Hit dice:    [ 3d10 +   5] Damage"), HasSubstr("Clan:  ")));
    // Without a name the command clears the clan that was set above.
    expect_answers({{"clan", "They are now clanless.\n\r"}});
}

TEST_F(MobileEditor, AShopIsAssignedBeforeItIsSet)
{
    type(ann(), "medit 3021");
    // The first two rows have to come before "shop a", which is short for assign, since they show
    // what happens while there is no shop. Slots for the types run from 0 to 4, so slot 5 is
    // refused.
    expect_answers({
        {"shop remove", "MEdit:  Debes crear un shop primero (shop assign).\n\r"},
        {"shop hours 6 20", "MEdit:  Debes crear"},
        {"shop a", "New shop assigned to mobile.\n\r"},
        {"shop assign", "Mob already has a shop assigned to it.\n\r"},
        {"shop hours 6", "Syntax:  shop hours [#xopening] [#xclosing]\n\r"},
        {"shop hours 6 20", "Shop hours set.\n\r"},
        {"shop profit 120 80", "Shop profit set.\n\r"},
        {"shop type 5 food", "MEdit:  May sell 5 items max.\n\r"},
        {"shop type 0 odd", "MEdit:  That type of item is not known.\n\r"},
        {"shop type 1 food", "Shop type set.\n\r"},
    });
    EXPECT_THAT(type(ann(), "show"), HasSubstr("purchaser: 120%\n\r  Markdown for seller:  80%\n\r"
                                               "  Hours: 6 to 20.\n\r  [   1] food\n\r"));
    // A shop hangs on its mobile and is also linked at the end of the global list; removing it has
    // to undo both.
    EXPECT_EQ(shop_list.last(), get_mob_index(GUARD)->shop);
    expect_answers({{"shop remove", "Mobile is no longer a shopkeeper.\n\r"}});
    EXPECT_TRUE(shop_list.empty());
}

TEST_F(ProgramEditor, CreatesListsAndRefuses)
{
    // Program 9000 lies outside the town, so the plain list does not name it, and creating it does
    // not mark the town as changed. The syntax and vnum errors leave nothing behind either.
    expect_answers({
        {"opedit", "Syntax : opedit [vnum]\n\r         opedit create [vnum]\n\r"},
        {"opedit create 0", "Syntax : opedit create [vnum]\n\r"},
        {"rpedit 5", "RPEdit : That vnum does not exist.\n\r"},
        {"mpedit create 20000", "MPEdit : Vnum is not assigned an area.\n\r"},
        {"mpedit create 9000", "MobProgram Code Created.\n\r"},
        {"list", "No existing MobPrograms in this area.\n\r"},
        {"create 9000", "MPEdit: Code vnum already exists.\n\r"},
        {"code now", "Syntax: code\n\r"},
    });
    EXPECT_FALSE(town().flags.has(AREA_CHANGED));
    type(ann(), "create 3799");
    EXPECT_TRUE(town().flags.has(AREA_CHANGED));

    // With security 0 Ann can build only where she is named as a builder, which is now the town.
    // The star in the full list marks the program she may edit, 3799, and 9000 is refused.
    ann().pcdata->security = 0;
    town().builders = "Ann";
    expect_answers({
        {"list all", "[  1] (*)  3799\n\r[  2] ( )  9000\n\r"},
        {"mpedit 9000", "MPEdit : Insufficient security to modify area.\n\r"},
        {"create 9001", "MPEdit : Insufficient security to create MobProgs.\n\r"},
    });
}

TEST_F(ProgramEditor, BindingsFollowTheCodeWhenTheLinkIsLost)
{
    mobile(GUARD);
    character& bob = player("Bob");
    // The last lines reopen the program, clear its text with ".c" and write a new one without the
    // closing "@", so the text editor is still open when the link drops.
    type_all({"mpedit create 10", "code", "say old", "@", "medit 3021", "addmprog 10 speech hello", "mpedit 10", "code",
              ".c", "say new"});
    // Unfinished text does not run: the binding still uses the stored code.
    EXPECT_THAT(type(bob, "say hello"), HasSubstr("old"));
    drop_link(ann());
    // After the pulse the text that was left open counts as the program's code, and the guard's
    // existing binding has to speak the new words, not keep the old ones.
    pulses(1);
    EXPECT_THAT(type(bob, "say hello"), HasSubstr("new"));
}

// Objects already in the world listen, and stop listening, as their prototype's bindings say from then on.
TEST_F(ProgramEditor, ObjectsInTheWorldHearAsTheirPrototypeNowSays)
{
    character& bob = player("Bob");
    // The sword and the key are in the world before anything is bound to their prototypes, one on
    // the floor and one carried, so the bindings must reach existing copies.
    object* sword = &place(SWORD);
    give(bob, KEY);
    give(bob, BREAD);
    type_all({"opedit create 3700", "code", "obj echo The sword hums.", "@", "opedit create 3701", "code",
              "obj echo The key rattles.", "@", "oedit 3020", "addoprog 3700 act drops", "oedit 3024",
              "addoprog 3701 speech hello"});
    EXPECT_THAT(type(bob, "drop bread"), HasSubstr("The sword hums."));
    EXPECT_THAT(type(bob, "say hello"), HasSubstr("The key rattles."));

    // The key's prototype, 3024, was the last one opened, so this takes away its speech binding
    // and leaves the sword's alone.
    type(ann(), "deloprog 0");
    // The counts tell how many objects in the world listen for a trigger; with the key's binding
    // gone, no speech listener may remain.
    EXPECT_EQ(listening_object_count.speech, 0);
    EXPECT_THAT(type(bob, "say hello"), Not(HasSubstr("rattles")));

    // Leaving the world must lower the count as well, and a sword placed afterwards has to be
    // counted from its prototype's binding.
    extract_obj(*sword);
    EXPECT_EQ(listening_object_count.act, 0);
    place(SWORD);
    // Bob has to hold the bread again, or there is no drop for the sword to notice.
    type(bob, "get bread");
    EXPECT_THAT(type(bob, "drop bread"), HasSubstr("The sword hums."));
    type(bob, "get bread");
    type_all({"oedit 3020", "deloprog 0"});
    EXPECT_EQ(listening_object_count.act, 0);
    EXPECT_THAT(type(bob, "drop bread"), Not(HasSubstr("hums")));
}

// Mobiles are offered what happens in their room as their prototype's bindings now say, and only while in the world.
TEST_F(ProgramEditor, MobilesInTheWorldSeeAsTheirPrototypeNowSays)
{
    character& bob = player("Bob");
    character* rat = &mobile(RAT);
    give(bob, BREAD);
    type_all({"mpedit create 3700", "code", "mob echo The rat squeaks.", "@", "medit 3020", "addmprog 3700 act drops"});
    // The rat was there before the binding, so adding it has to count the rat at once.
    EXPECT_EQ(acting_mobile_count, 1);
    EXPECT_THAT(type(bob, "drop bread"), HasSubstr("The rat squeaks."));

    extract_char(*rat, true);
    EXPECT_EQ(acting_mobile_count, 0);
    rat = &mobile(RAT);
    mobile(RAT);
    // Two new rats are loaded after one was extracted, so the count follows the copies in the
    // world and not the bindings.
    EXPECT_EQ(acting_mobile_count, 2);
    type(bob, "get bread");
    EXPECT_THAT(type(bob, "drop bread"), HasSubstr("The rat squeaks."));

    type_all({"medit 3020", "delmprog 0"});
    // One deletion on the prototype silences both rats.
    EXPECT_EQ(acting_mobile_count, 0);
    type(bob, "get bread");
    EXPECT_THAT(type(bob, "drop bread"), Not(HasSubstr("squeaks")));
}

// So do they for being handled and for being walked past or up to, each binding in turn.
TEST_F(ProgramEditor, ObjectsInTheWorldAreHandledAndPassedAsTheirPrototypeNowSays)
{
    character& bob = player("Bob");
    mobile(GUARD);
    give(bob, KEY);
    type_all({"opedit create 3700", "code", "obj echo The key rattles.", "@"});
    struct row {
        std::string_view binding, command;
    };
    // The rows build on each other: the key is dropped, picked up, then carried towards the north
    // exit. The exit trigger has to stop that step, because the next row gives the key to the
    // guard, who is in the hall. The guard then holds the key when Bob walks back in.
    for (const auto& [binding, command] :
         {row{"drop all", "drop key"}, row{"get all", "get key"}, row{"exall 0", "north"},
          row{"give all", "give key guard"}, row{"greet 100", "south"}}) {
        type_all({"oedit 3024", format_text("addoprog 3700 %s", binding)});
        // Bob has to leave first, so that going south brings him into the room where the key is.
        // By now the exit binding is gone, and north lets him through.
        if (command == "south")
            type(bob, "north");
        EXPECT_THAT(type(bob, command), HasSubstr("The key rattles.")) << binding;
        // Without this the previous binding could produce the expected text for the next row.
        type(ann(), "deloprog 0");
    }
    EXPECT_EQ(bob.in_room, &room(HALL));
}

TEST_F(Deleting, Refusals)
{
    expect_answers({
        {"oedit delete", "Syntax:  oedit delete [vnum]\n\r"},
        {"medit delete rat", "That is not a number.\n\r"},
        {"redit delete 99999", "No such room.\n\r"},
        {"redit delete 3054", "That vnum is needed by the game.\n\r"},
    });
    // The right to build is checked against the area of the vnum given, so Ann loses it here even
    // though the mobile exists.
    ann().pcdata->security = 0;
    expect_answers({{"medit delete 3020", "MEdit:  Vnum in an area you cannot build in.\n\r"}});
}

TEST_F(Deleting, AnObjectTakesItsCopiesResetsAndEditorsAlong)
{
    character& bob = immortal("Bob");
    // One bag lies inside another and Bob carries a third. The nested one must be counted and
    // extracted exactly once, which makes the 3 in the answer below.
    obj_into_obj(*create_object(get_obj_index(BAG), 0), place(BAG));
    give(bob, BAG);
    key_node& node = alloc_key_node();
    // The key ring refers to the prototype directly and not to a copy, so extracting the bags
    // would not clear it; the deletion has to do so itself.
    node.key = get_obj_index(BAG);
    object& ring = give(bob, KEY);
    ring.keyring.push_front(node);
    // The first two resets name the bag, as the object loaded and as the container filled, and
    // both must go. The third loads bread on its own and stays.
    add_resets(9001, {{.command = RESET_OBJECT, .param1 = BAG, .param3 = 9001},
                      {.command = RESET_PUT, .param1 = BREAD, .param3 = BAG},
                      {.command = RESET_OBJECT, .param1 = BREAD, .param3 = 9001}});
    type(bob, "oedit 3021");
    // Bob is in the middle of a text that belongs to the record being deleted, so both the text
    // and the editor have to close.
    type(bob, "ed add seam");

    EXPECT_EQ(type(ann(), "oedit delete 3021"), "Removed object vnum ^C3021^x and ^C2^x resets.\n\r"
                                                "^C3^x occurences of the object were extracted from the mud.\n\r");
    EXPECT_EQ(heard(bob), "That record has been deleted.\n\r");
    EXPECT_THAT(type(bob, "inventory"), AllOf(HasSubstr("a key"), Not(HasSubstr("bag"))));
    EXPECT_TRUE(ring.keyring.empty());
    EXPECT_EQ(reset_letters(9001), "O");
    // The removed resets stood in another area's room. That area must be written together with the
    // town, or its file would still name the deleted object.
    EXPECT_EQ(areas_to_save_with(town()).back(), room(9001).area);
}

TEST_F(Deleting, AMobileTakesOnlyItsOwnResetsAlong)
{
    // Give and put resets belong to the mobile or object loaded before them. Deleting the rat
    // takes the first three: its own, the bag it is given, and the bread put in that bag. The
    // second, identical put follows a bag loaded into the room and stays, which leaves O, P, M and
    // G.
    add_resets(GARDEN, {{.command = RESET_MOBILE, .param1 = RAT, .param3 = GARDEN},
                        {.command = RESET_GIVE, .param1 = BAG},
                        {.command = RESET_PUT, .param1 = BREAD, .param3 = BAG},
                        {.command = RESET_OBJECT, .param1 = BAG, .param3 = GARDEN},
                        {.command = RESET_PUT, .param1 = BREAD, .param3 = BAG},
                        {.command = RESET_MOBILE, .param1 = GUARD, .param3 = GARDEN},
                        {.command = RESET_GIVE, .param1 = KEY}});
    character& bob = player("Bob");
    mobile(RAT);
    // Bob's reference to the second rat, in another room, must read as null once that rat is
    // extracted.
    bob.quest_giver = mobile(RAT, CELLAR);
    type_all({"medit 3020", "shop assign"});

    // Ann deletes the record that she is editing herself, so her own editor closes first and the
    // report follows.
    EXPECT_EQ(type(ann(), "delete 3020"), "That record has been deleted.\n\r"
                                          "Removed mobile vnum ^C3020^x and ^C3^x resets.\n\r"
                                          "^C2^x mobiles were extracted from the mud.\n\r");
    EXPECT_EQ(reset_letters(GARDEN), "OPMG");
    EXPECT_EQ(bob.quest_giver.get(), nullptr);
    EXPECT_TRUE(shop_list.empty());
}

// Extracting a copy can set off a program at once, when a pet fades away or a weapon grows too heavy and falls. What
// the program asks for by number is gone by then, and what it copies from a copy that it reaches goes too.
TEST_F(Deleting, ProgramsSetOffByTheExtractionLeaveNoCopy)
{
    character& watcher = mobile(GUARD);
    // The guard answers what it sees with a load by number, or by making Bob buy a key, while the
    // deletion is still under way.
    bind_program(*watcher.mob_index, TRIGGER_ACT, "fades away", "mob mload 3020\n\r");
    bind_program(*watcher.mob_index, TRIGGER_ACT, "drops", "mob oload 3024\n\rmob force bob buy key\n\r");
    character& pet = mobile(RAT);
    // When a pet's owner is extracted the pet fades away, and that message sets off the first
    // program.
    add_pet(pet, mobile(RAT));

    new_mobile_type(20000, "keeper").shop = &alloc_shop();
    object& stock = give(mobile(20000), KEY);
    // The keeper's stock is copied when it is sold, so a purchase makes a new key from one that is
    // about to be deleted. Bob's 10 gold covers the price of 5.
    stock.extra_flags.set(EXTRA_INVENTORY);
    stock.cost = 5;
    character& bob = player("Bob", {.gold = 10});
    object& sword = give(bob, SWORD);
    {
        const object_change heavier{sword};
        sword.weight = 200;
    }
    object& gauntlets = give(bob, KEY);
    // Bob can hold a sword of weight 200 only with this strength bonus, so the gauntlets go on
    // first. They are a key themselves: deleting the key prototype takes the strength away, the
    // sword falls, and "drops" sets off the second program.
    affect_add_object(gauntlets, {.where = WHERE_OBJECT, .location = APPLY_STRENGTH, .modifier = 10});
    equip_char(bob, gauntlets, WEAR_LOC_HANDS);
    equip_char(bob, sword, WEAR_LOC_WIELDED);
    // Kept for comparing addresses only: after the deletion the vnums no longer find these
    // records.
    const mob_index* rat = get_mob_index(RAT);
    const obj_index* key = get_obj_index(KEY);

    EXPECT_THAT(type(ann(), "medit delete 3020"), EndsWith("^C2^x mobiles were extracted from the mud.\n\r"));
    type(ann(), "oedit delete 3024");
    EXPECT_EQ(char_list.count_if([&](const character& ch) { return ch.mob_index == rat; }), 0);
    EXPECT_EQ(object_list.count_if([&](const object& obj) { return obj.obj_index == key; }), 0);
    EXPECT_EQ(sword.in_room, &room(HALL));
    // The purchase really took place, so the zero count of keys above means that the bought copy
    // was extracted too.
    EXPECT_THAT(heard(bob), HasSubstr("You buy a key"));
    // Loading by number fails during the deletion because the vnum is already gone from the index,
    // and the program reports it.
    expect_bug("Mpmload: bad mob index (3020) from mob 3021");
    expect_bug("Mpoload - Bad vnum arg from vnum 3021.");
}

TEST_F(Deleting, ARoomIsEmptiedAndUnlinked)
{
    character& bob = player("Bob", {.room = GARDEN});
    character& idler = player("Cid", {.room = ROOM_VNUM_VOID});
    // Cid idles in the void and would return to the garden, so his stored way back has to be
    // cleared as well.
    idler.pre_void_room = room(GARDEN);
    mobile(GUARD, GARDEN);
    place(SWORD, GARDEN);
    type(bob, "kill guard");
    // Ann makes an exit from another area into the garden, then moves her editor to the garden and
    // adds an extra description and a reset. The three exits in the report are this one, the
    // hall's north exit and the garden's own south exit.
    type_all({"redit 9001", "up room 3002", "redit 3002", "ed add weeds", "@", "resets 1 obj 3020 room"});

    EXPECT_THAT(type(ann(), "delete 3002"),
                AllOf(HasSubstr("Moving you out of the room you are deleting.\n\r"),
                      HasSubstr("vnum ^C3002^x, 1 resets, 1 extra descriptions and 3 exits.\n\r"
                                "^C1^x objects and ^C1^x mobiles were extracted from the room.\n\r")));
    EXPECT_THAT(heard(bob), HasSubstr("This room is being deleted. Moving you somewhere safe.\n\r"));
    // Staff and players are moved to different rooms, and Bob is moved although he is fighting.
    EXPECT_EQ(std::pair(ann().in_room->vnum, bob.in_room->vnum), std::pair(3, ROOM_VNUM_ALTAR));
    EXPECT_EQ(room(HALL).exits[DIR_NORTH], nullptr);
    EXPECT_EQ(room(9001).exits[DIR_UP], nullptr);
    EXPECT_EQ(idler.pre_void_room.get(), nullptr);
}

// A program set off while the room is emptied may fill it again: it loads into the room of its owner, and brings
// back whom it names.
TEST_F(Deleting, ARoomThatProgramsRefillIsEmptiedAgain)
{
    character& watcher = mobile(GUARD, GARDEN);
    // The program runs in the room being emptied and adds a rat and a sword, fetches Bob back, and
    // tries to send Ann to 3002 by number.
    bind_program(*watcher.mob_index, TRIGGER_ACT, "fades away",
                 "mob mload 3020\n\rmob oload 3020 1 room\n\rmob transfer bob\n\rmob transfer ann 3002\n\r");
    character& pet = mobile(RAT, GARDEN);
    add_pet(pet, mobile(RAT, GARDEN));
    character& bob = player("Bob", {.room = GARDEN});

    // Four mobiles are the guard, the two rats from the setup and the rat the program loaded; the
    // one object is the loaded sword. A single pass over the room would miss what arrived behind
    // it.
    EXPECT_THAT(type(ann(), "redit delete 3002"),
                EndsWith("^C1^x objects and ^C4^x mobiles were extracted from the room.\n\r"));
    EXPECT_EQ(bob.in_room->vnum, ROOM_VNUM_ALTAR);
    // The room could no longer be found by number when the program asked for it, so Ann was not
    // moved, and the expected bug line below records this.
    EXPECT_EQ(ann().in_room, &room(HALL));
    EXPECT_EQ(get_room_index(GARDEN), nullptr);
    expect_bug("Mptransfer - No such location from vnum 3021.");
}

TEST_F(Deleting, APlayerWhoIsStillLoggingInArrivesSomewhereSafe)
{
    character& bob = player("Bob", {.room = GARDEN});
    bob.pcdata->password = "secret";
    give(bob, SWORD);
    // Quitting stores Bob with the garden as his room and the sword in his inventory, and both are
    // about to be deleted.
    type(bob, "quit");
    descriptor& d = connect();
    type(d, "n");
    type(d, "Bob");
    type(d, "secret");

    // The password has been accepted but the login is not finished, so Bob is loaded without being
    // in a room; a search of the rooms would not find him.
    type_all({"redit delete 3002", "oedit delete 3020"});
    pulses(1);
    type(d, "");
    ASSERT_EQ(d.connected, CONN_PLAYING);
    EXPECT_EQ(d.ch->in_room->vnum, ROOM_VNUM_ALTAR);
    EXPECT_TRUE(d.ch->carrying.empty());
}

TEST_F(Deleting, AnAuctionOfTheObjectEndsWithARefund)
{
    character& bob = player("Bob");
    character& cid = player("Cid", {.gold = 500});
    give(bob, SWORD);
    type(bob, "auction sword");
    type(cid, "auction bid 200");
    // The bid is taken from Cid at once, 500 - 200 = 300, so ending the auction has to pay it
    // back.
    ASSERT_EQ(cid.gold, 300);

    type(ann(), "oedit delete 3020");
    EXPECT_EQ(cid.gold, 500);
    EXPECT_EQ(auction_item.get(), nullptr);
    // The sword belonged to the auction at that point; it must be extracted and not handed back to
    // the seller.
    EXPECT_TRUE(bob.carrying.empty());
}

} // namespace
