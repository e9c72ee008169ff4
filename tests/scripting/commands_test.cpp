/*
 * Runs short scripts on behalf of a mobile, an object or a room and checks what their commands do
 * to people, things and places. The text that run gives back is what Ann has seen; seen reads the
 * text of the character passed to it, and reading empties it. Results are compared with that text
 * or with the records themselves, and faults are matched by their words with expect_bug. Steps in
 * one test build on the state that earlier ones left, so their order matters.
 */
#include "mechanics/magic/casting.hpp"
#include "scripting/script_test.hpp"

class ScriptCommands : public script_test {};

TEST_F(ScriptCommands, EchoesReachTheirAudienceWhoeverIsBorrowedToSpeak)
{
    object& bag = give(*ann, BAG);
    character& bob = player("Bob"); // the first occupant
    // Echo reaches both, echoat only the one named and echoaround the others, so Ann gets 1, 2 and
    // 5 and Bob gets 1, 3 and 4, whichever kind of owner speaks.
    for (const auto& [owner, word] :
         {std::pair<prog_owner, std::string>{*guard, "mob"}, {bag, "obj"}, {room(HALL), "room"}}) {
        EXPECT_EQ(run(owner, word + " echo 1\n" + word + " echoat ann 2\n" + word + " echoat bob 3\n" + word +
                                 " echoaround ann 4\n" + word + " echoaround bob 5"),
                  "1\n\r2\n\r5\n\r")
            << word;
        EXPECT_EQ(seen(bob), "1\n\r3\n\r4\n\r") << word;
    }
}

TEST_F(ScriptCommands, EchoedDollarsAreShownAndStillMatched)
{
    object& sword = place(SWORD);
    sword.short_descr = "a $t $p blade";
    // $O turns into the sword's description, whose own $t and $p must be shown as written and not
    // expanded again. The trigger phrase holds the same dollars and must still match.
    bind(room(HALL), TRIGGER_ACT, "a $t $p blade", "room gecho matched");
    EXPECT_EQ(run(*guard, "mob echo See $O.", sword), "See a $t $p blade.\n\rmatched\n\r");
}

TEST_F(ScriptCommands, FarEchoes)
{
    character& zed = immortal("Zed", GARDEN);
    bind(mobile(RAT, GARDEN), TRIGGER_ACT, "Boom", "mob gecho squeak");
    // Asound is heard by Zed in the garden and not in the hall itself. From the guard it leaves
    // the rat's trigger quiet; from the room it sets the trigger off, and the squeak reaches Ann
    // through gecho.
    EXPECT_EQ(run(*guard, "mob asound Boom"), "");
    EXPECT_EQ(seen(zed), "Boom\n\r");
    EXPECT_EQ(run(room(HALL), "room asound Boom"), "squeak\n\r");
    seen(zed);

    // Ann moves to a room in an area of its own, so the bag's zecho passes her by while its gecho
    // still arrives.
    new_room(9000).area = &alloc_area();
    relocate_char(*ann, &room(9000));
    EXPECT_EQ(run(place(BAG), "obj zecho near\nobj gecho far"), "far\n\r");
    EXPECT_EQ(seen(zed), "Obj echo> near\n\rObj echo> far\n\r");
}

TEST_F(ScriptCommands, LoadingAndDestroying)
{
    new_object_type(4000, "statue", ITEM_TRASH).wear_flags = {};
    run(*guard, "mob oload 3022\nmob oload 3022\nmob oload 3023 5 W\nmob oload 3023\nmob oload 3020 5 room\n"
                "mob oload 4000 5 w\nmob mload 3020");
    // The four are two of 3022 and two of 3023, one of them worn, for what is worn counts as
    // carried. On the floor lie the sword and the statue, whose type has no wear flags.
    EXPECT_EQ(guard->carrying.size(), 4);
    EXPECT_EQ(room(HALL).contents.size(), 2);
    EXPECT_TRUE(get_obj_at_wear_loc(*guard, WEAR_LOC_HEAD));

    // One of the two helmets goes, the worn one, and both breads: 4 - 1 - 2 leaves 1.
    run(*guard, "mob junk helmet\nmob junk all.bread");
    EXPECT_FALSE(get_obj_at_wear_loc(*guard, WEAR_LOC_HEAD));
    EXPECT_EQ(guard->carrying.size(), 1);

    mobile(RAT).act.set(ACT_NOPURGE);
    place(KEY).extra_flags.set(EXTRA_NOPURGE);
    // Without a name, purge spares Ann, the guard who runs it and whatever has the no-purge flag.
    // The flagged rat and key stay; the rat from mload goes.
    run(*guard, "mob purge");
    EXPECT_EQ(room(HALL).characters.size(), 3);
    EXPECT_EQ(room(HALL).contents.size(), 1);

    wear(*ann, HELMET, WEAR_LOC_HEAD);
    give(*ann, BREAD);
    give(*ann, SWORD);
    run(give(*ann, BAG), "obj remove ann 3023\nobj purge bread");
    EXPECT_EQ(ann->carrying.size(), 2);
    run(room(HALL), "room remove ann all");
    EXPECT_TRUE(ann->carrying.empty());
}

TEST_F(ScriptCommands, FaultsAreLoggedInTheOwnersWords)
{
    const struct {
        prog_owner owner;
        std::string_view line, bug;
    } faults[] = {
        {*guard, "mob oload 3020 21", "Mpoload - Bad level from vnum 3021."},
        {*guard, "mob mload 99999", "Mpmload: bad mob index (99999) from mob 3021"},
        {*guard, "mob cast reserved", "MpCast - No such spell"},
        {*guard, "mob", "Mob_interpret: invalid cmd from mob 3021: ''"},
        {place(KEY), "obj goto 9999", "Opgoto - No such location from vnum 3024."},
        {place(KEY), "obj vforce rat smile", "OpVforce - Non-number"},
        {room(HALL), "room oload 3020", "Rpoload - Bad syntax from vnum 3001."},
        {room(HALL), "room oload 3020 103", "Rpoload - Bad level"},
        {room(HALL), "room purge ann", "Rppurge - Purging a PC"},
        {room(HALL), "room damage ann 1 much", "RpDamage - Bad damage max"},
        {room(HALL), "room call 1", "RpCall: invalid prog"},
    };
    for (const auto& [owner, line, bug] : faults) {
        EXPECT_EQ(run(owner, line), "") << line;
        expect_bug(bug);
    }
}

TEST_F(ScriptCommands, TransfersMoveExactlyThoseChosen)
{
    character& annabel = player("Annabel", {.room = GARDEN});
    character& rat = mobile(RAT);
    rat.name = "rat 3003";
    rat.leader = ann;

    EXPECT_THAT(run(room(HALL), "room gtransfer ann 3004"), HasSubstr(room(ISLAND).name.str()));
    EXPECT_EQ(room(ISLAND).characters.size(), 2);
    // Here "all" means the players in the room that runs the command: the rat stays on the island
    // and Annabel in the garden.
    run(room(ISLAND), "room transfer all guard");
    EXPECT_EQ(ann->in_room, &room(HALL));
    EXPECT_EQ(rat.in_room, &room(ISLAND));
    EXPECT_EQ(annabel.in_room, &room(GARDEN));

    room(CELLAR).room_flags.set(ROOM_SOLITARY);
    // Annabel makes three in the hall. The solitary cellar then admits one of the two players, so
    // two remain there. 3003 must be read as the cellar's vnum although the rat has it as a
    // keyword.
    run(*guard, "mob transfer annabel\nmob transfer all 3003");
    EXPECT_EQ(room(CELLAR).characters.size(), 1);
    EXPECT_EQ(room(HALL).characters.size(), 2);
}

TEST_F(ScriptCommands, OwnersAndObjectsTravel)
{
    object& seat = place(BAG);
    guard->furniture = &seat;
    run(*guard, "mob at 3004 mob oload 3020 1 r");
    EXPECT_EQ(room(ISLAND).contents.size(), 1);
    EXPECT_EQ(guard->furniture, &seat);
    // The seat is destroyed while the outer "at" is still under way, so coming back must not put
    // the guard on it again.
    run(*guard, "mob at 3004 mob at 3001 mob purge bag");
    EXPECT_FALSE(guard->furniture);

    wear(*guard, HELMET, WEAR_LOC_HEAD);
    run(*guard, "mob otransfer helmet sword");
    run(give(*ann, KEY), "obj goto 3004");
    EXPECT_EQ(room(ISLAND).contents.size(), 3);

    for (int attempt = 0; attempt < 20 && guard->in_room == &room(HALL); ++attempt)
        run(*guard, "mob flee");
    EXPECT_EQ(guard->in_room, &room(GARDEN));
    run(*guard, "mob goto ann");
    EXPECT_EQ(guard->in_room, &room(HALL));
}

TEST_F(ScriptCommands, ForcingAllRespectsRankAndNamesDoNot)
{
    character& bob = player("Bob", {.level = 30});
    character& zed = immortal("Zed");
    // Stands the character up again as it answers, so that each check starts from a standing one.
    const auto rests = [](character& ch) { return std::exchange(ch.position, POSITION_STANDING) == POSITION_RESTING; };

    run(*guard, "mob force all rest");
    EXPECT_TRUE(rests(*ann) && !rests(bob) && !rests(*guard));
    run(room(HALL), "room force all rest");
    EXPECT_TRUE(rests(*ann) && rests(bob) && rests(*guard) && !rests(zed));
    bob.leader = &zed;
    // The key's "all" leaves Ann standing, while gforce reaches Bob and also his leader Zed, whom
    // the room's "all" had spared.
    run(place(KEY), "obj force all rest\nobj gforce bob rest");
    EXPECT_TRUE(!rests(*ann) && rests(bob) && rests(zed));

    character& twin = mobile(GUARD, ISLAND);
    run(*guard, "mob vforce 3021 rest");
    EXPECT_TRUE(rests(twin) && !rests(*guard));
}

TEST_F(ScriptCommands, NoRouteLeadsToStaffCommandsOrDeletion)
{
    character& zed = immortal("Zed");
    zed.level = MAX_LEVEL;
    ann->master = &zed;
    ann->affected_by.set(AFF_CHARM);

    // Zed has the top level and Ann is his charmed follower, yet each roundabout way must end at
    // the refusal: a group, a nested command, capitals, an alias or quotes.
    const std::pair<std::string_view, std::string_view> attempts[] = {
        {"room force zed trust ann 110", "Zed run 'trust'"},
        {"room gforce zed TRUST ann 110", "Zed run 'trust'"},
        {"room force zed mob at 3002 advance ann 110", "Zed run 'advance'"},
        {"room force zed alias look trust ann 110", "Zed run 'alias'"},
        {"room force guard mob force ann \"delete\"\nroom force ann delete", "Ann run 'delete'"},
        {"room force zed mob force ann delete", "Ann run 'delete'"},
    };
    for (const auto& [code, bug] : attempts) {
        run(room(HALL), code);
        expect_bug(bug);
    }
    EXPECT_EQ(effective_trust(*ann), 10);
    EXPECT_FALSE(ann->pcdata->confirm_delete);

    // A mobile that staff are switched into has their trust.
    type(zed, "switch guard");
    // The same switched guard is refused when a program gives the command and obeyed when it is
    // typed.
    run(*guard, "trust ann 110");
    expect_bug("run 'trust'");
    type(*guard, "trust ann 50");
    EXPECT_EQ(ann->trust, 50);
}

TEST_F(ScriptCommands, OnlyTopStaffTypeMobAndTheyCountAsVnumZero)
{
    character& zed = immortal("Zed");
    zed.trust = MAX_LEVEL - 1;
    // The echo shows that a player counts as having no clones and order 0. The stray else at the
    // end is there to log the vnum, 0.
    program(PROG_MOBILE, "if clones == 0\nand order == 0\nmob echo 1\nendif\nelse");
    type(zed, "mob call 1");
    EXPECT_EQ(seen(*ann), "");

    zed.trust = MAX_LEVEL;
    type(zed, "mob call 1");
    EXPECT_EQ(seen(*ann), "1\n\r");
    expect_bug("else without if, mob 0 prog 1");
}

TEST_F(ScriptCommands, CastingFindsTheKindOfTargetThatTheSpellTakes)
{
    object& sword = place(SWORD);
    // Armor with an unknown target falls back on the guard himself, while the missile aimed at
    // self must not hurt him.
    run(*guard, "mob cast armor ann\nmob cast armor nobody\nmob cast 'magic missile' self\nmob cast bless sword");
    EXPECT_TRUE(has_affect_sn(*ann, sn_armor));
    EXPECT_TRUE(has_affect_sn(*guard, sn_armor));
    EXPECT_EQ(guard->hp, guard->max_hp);
    EXPECT_TRUE(sword.extra_flags.has(EXTRA_BLESS));
    EXPECT_EQ(cast_target_text, "sword");
}

TEST_F(ScriptCommands, AttacksAndDamage)
{
    character& rat = mobile(RAT);
    run(give(*guard, KEY), "obj damage all 40 40");
    EXPECT_EQ(ann->hp, 80);
    EXPECT_EQ(guard->hp, guard->max_hp);
    EXPECT_FALSE(rat.valid);

    const life_watch life{*ann};
    // Without the word kill, even 9000 points leave Ann alive, at 40 of her 80. Her record is
    // still used after the real death, so the watch tells that she died.
    run(*guard, "mob damage ann 9000 9000");
    EXPECT_EQ(ann->hp, 40);
    run(*guard, "mob damage ann 9000 9000 kill");
    EXPECT_TRUE(life.ended());

    ann->hp = ann->max_hp = 10000;
    character& helper = mobile(RAT);
    run(*guard, "mob kill rat\nmob assist ann");
    EXPECT_FALSE(guard->fighting);
    // Flee must not get the guard out of this fight: he is still fighting Ann below.
    run(*guard, "mob kill ann\nmob flee");
    run(helper, "mob assist guard");
    EXPECT_EQ(guard->fighting, ann);
    EXPECT_EQ(helper.fighting, ann);
    run(*guard, "mob transfer ann 3004");
    EXPECT_FALSE(ann->fighting || guard->fighting || helper.fighting);
}

TEST_F(ScriptCommands, AttribIsAllOrNothingAndKeepsTheWearersArmourTrue)
{
    const auto bare = ann->armor;
    object& helmet = wear(*ann, HELMET, WEAR_LOC_HEAD);
    const int level = helmet.level;
    // The fields after the target are level, condition and five values; none keeps what was there.
    // So +5 makes 15 out of 10, and *3 makes 30 out of 10.
    run(helmet, "obj a worn none 10 +5 -4 *3 /2 none");
    const std::array<int, 5> values{15, 6, 30, 5, 0};
    EXPECT_EQ(helmet.value, values);
    EXPECT_EQ(helmet.level, level);
    EXPECT_EQ(helmet.condition, 10);
    EXPECT_EQ(ann->armor[ARMOR_PIERCE], bare[ARMOR_PIERCE] - 30);

    // The fault is in the last field, and the good ones before it must not be applied either.
    for (const auto& [last, bug] :
         {std::pair{"/0", "invalid modifier"}, {"%2", "invalid modifier"}, {"", "non-number"}}) {
        run(helmet, format_text("obj attrib guard 1 1 1 1 1 1 %s", last));
        expect_bug(bug);
    }
    EXPECT_EQ(helmet.value, values);
    type(*ann, "remove helmet");
    EXPECT_EQ(ann->armor, bare);
}
