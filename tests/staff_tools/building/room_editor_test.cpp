/*
 * Works the room editor from a room on an island in the town: its fields, exits, programs and
 * resets, and the copying of whole vnum ranges. Commands are typed as an immortal, and the tests
 * compare the answers with the rooms, resets and prototypes in memory. A recurring concern is the
 * area on the other side of a change, which has to be marked or saved along with the one being
 * edited. Refusals are checked together with the state they must leave untouched.
 */
#include "staff_tools/building/areas.hpp"
#include "support/game_test.hpp"

namespace {

using testing::Contains;

// Another area's room.
constexpr int CIRCLE = ROOM_VNUM_HONOR_CIRCLE;

// Ann stands on the island, with the room editor open.
class RoomEditor : public game_test {
protected:
    // The editor opens on the room where Ann stands, so she has to be created on the island before
    // the command is typed.
    void SetUp() override
    {
        game_test::SetUp();
        ann = &immortal("Ann", ISLAND);
        edit("redit");
    }

    std::string edit(std::string_view line) { return type(*ann, line); }

    // Puts a program straight into the list for its kind, without an editor. It is not bound to
    // anything until a test does so, and its area follows from the vnum.
    void new_program(int vnum, prog_owner_kind kind, std::string_view code)
    {
        prog_code& program = alloc_prog_code();
        program.vnum = vnum;
        program.area = area_of_vnum(vnum);
        program.code = code;
        prog_code_list(kind).push_front(program);
    }

    // "M 3020 1 3004 1" for each.
    std::vector<std::string> island_resets()
    {
        std::vector<std::string> lines;
        for (const reset& each : room(ISLAND).resets)
            lines.push_back(
                format_text("%c %d %d %d %d", each.command, each.param1, each.param2, each.param3, each.param4));
        return lines;
    }

    character* ann = nullptr;
};

class ResetsCommand : public RoomEditor {};
class AreaCopy : public RoomEditor {};

TEST_F(RoomEditor, SetsAndShowsTheFields)
{
    // "mana 5 5" has one argument too many and leaves the rate at 100. "clan bl" is enough to find
    // Blue, and the room flags join the no_mob that the island already has. Each text is ended by
    // "@".
    for (const char* line : {"heal 150", "mana 5 5", "clan bl", "owner Bob", "room dark safe", "sector forest", "desc",
                             "Sand.", "@", "ed add Shell", "Pink.", "@", "ed add rock", "@"})
        edit(line);
    EXPECT_THAT(edit("show"),
                AllOf(HasSubstr("\n\rSand.\n\rName:"), HasSubstr("[forest]"), HasSubstr("[dark no_mob safe]"),
                      HasSubstr("Health rec: [150]\n\rMana rec  : [100]"), HasSubstr("[2] Blue"), HasSubstr("[Bob]"),
                      HasSubstr("Desc Kwds:  [rock shell]"), HasSubstr("Objects:    [none]")));
    EXPECT_THAT(edit("rlist"), HasSubstr("[ 3004] "));
    EXPECT_THAT(edit("olist weapon"), AllOf(HasSubstr("[ 3020] A sword"), Not(HasSubstr("A bag"))));
    EXPECT_EQ(edit("mlist unicorn"), "Mobile(s) not found in this area.\n\r");
}

TEST_F(RoomEditor, DigsAndFitsALockedDoorOnBothSides)
{
    EXPECT_EQ(edit("north dig 3100"), "Room created.\n\rTwo-way link established.\n\r");
    EXPECT_EQ(edit("north door closed locked"), "Exit flag toggled.\n\r");
    EXPECT_EQ(edit("north key 3024"), "Exit key set.\n\r");
    edit("north name Gate");
    edit("north exit_string 'Wades %s $n'");
    // Door flags apply to both sides of a two-way link, but the exit string typed above changes
    // only the near side: the far one keeps its own text.
    EXPECT_EQ(room(3100).exits[DIR_SOUTH]->base_flags, EXIT_DOOR | EXIT_CLOSED | EXIT_LOCKED);
    EXPECT_EQ(room(3100).exits[DIR_SOUTH]->exit_string, "leaves south");

    // Set on the current flags and not on the base flags, which the listing shows by writing it in
    // capitals.
    room(ISLAND).exits[DIR_NORTH]->flags.set(EXIT_HARD);
    EXPECT_THAT(edit(""), HasSubstr("-North to [ 3100] Key: [ 3024]  Exit flags: [door closed locked HARD]\n\r"
                                    "Kwds: [gate]\n\r     Exit String:  Wades %s $n\n\r"));
    EXPECT_EQ(edit("north delete"), "Exit unlinked.\n\r");
    EXPECT_EQ(room(3100).exits[DIR_SOUTH], nullptr);
}

TEST_F(RoomEditor, LeavesAFarExitAloneThatLeadsElsewhere)
{
    // The garden's south exit already leads to the hall, so a two-way link would have to overwrite
    // it and is refused. A one-way exit needs nothing on the far side.
    EXPECT_EQ(edit("north link 3002"), "REdit:  Remote side's exit already exists.\n\r");
    EXPECT_EQ(edit("north room 3002"), "One-way link established.\n\r");
    edit("north door");
    edit("north delete");
    ASSERT_NE(room(GARDEN).exits[DIR_SOUTH], nullptr);
    // Far exits are changed along with near ones only if they lead back. This one does not, so
    // neither the door nor the deletion may touch it.
    EXPECT_TRUE(room(GARDEN).exits[DIR_SOUTH]->base_flags.empty());

    // An exit to nowhere has no far side.
    EXPECT_EQ(edit("up room 77"), "REdit:  Cannot link to non-existant room.\n\r");
    // The refused line made no exit, so this one creates an exit without a destination, and the
    // deletion has to cope with that.
    EXPECT_EQ(edit("up door"), "Exit flag toggled.\n\r");
    EXPECT_EQ(edit("up delete"), "Exit unlinked.\n\r");
}

TEST_F(RoomEditor, MakingOrEndingAReferenceTiesTheAreas)
{
    area& town = *room(ISLAND).area;
    area& grounds = *area_of_vnum(9000);
    new_program(9000, PROG_ROOM, "mob echo Hello");
    // Some of these lines make a reference to the other area and some end one, by exit, by program
    // or by reset. Ending counts too, because the old file still holds the reference until it is
    // written again.
    for (const char* line : {"up dig 9500", "up room 3001", "down room 9500", "down delete", "addrprog 9000 greet 100",
                             "resets 1 obj 11055 room", "resets 1 delete"}) {
        edit(line);
        mark_changed(grounds);
        EXPECT_THAT(areas_to_save_with(grounds), Contains(&town)) << line;
        // Both areas are put back to a saved state after every line, so a tie found in the next
        // round comes from its own line.
        for (area* region : {&town, &grounds}) {
            region->flags.clear(AREA_CHANGED);
            note_area_written(*region);
        }
    }
}

TEST_F(RoomEditor, MarksTheOtherAreaThatItChanges)
{
    area& far = *room(CIRCLE).area;
    for (const char* line : {"up link 30000", "up door", "up delete"}) {
        // Cleared before each line, so that link, door and delete each have to mark the far area
        // by themselves.
        far.flags.clear(AREA_CHANGED);
        edit(line);
        EXPECT_TRUE(far.flags.has(AREA_CHANGED)) << line;
    }
    edit("create 9500");
    EXPECT_TRUE(room(9500).area->flags.has(AREA_CHANGED));

    // Lowers Ann's security and the town's together: she may still edit the island, but no longer
    // the area she tries to link to.
    room(ISLAND).area->security = ann->pcdata->security = 1;
    EXPECT_EQ(edit("up link 30000"), "REdit:  Cannot link to that area.\n\r");
}

TEST_F(RoomEditor, DeletingATextEndsOtherBuildersWorkOnIt)
{
    auto& bob = immortal("Bob", ISLAND);
    type(bob, "redit");
    // The west exit has to exist before its description can be edited and deleted in the second
    // pair.
    edit("west dig 3100");
    for (const auto& [opening, deleting] :
         {std::pair{"ed add shell", "ed delete shell"}, {"west desc", "west delete"}}) {
        type(bob, opening);
        edit(deleting);
        EXPECT_EQ(heard(bob), "That record has been deleted.\n\r");
        // Only the text is taken away from Bob. His room editor stays open, because the room
        // itself still exists.
        EXPECT_EQ(bob.desc->edit_string, nullptr);
        EXPECT_EQ(bob.desc->editor, EDIT_ROOM);
    }
}

TEST_F(RoomEditor, ATriggerStaysWhileAnyBindingHasIt)
{
    new_program(10, PROG_ROOM, "room echo Hello");
    EXPECT_EQ(edit("addrprog 11 speech hi"), "No such ROOMProgram.\n\r");
    // A file could not hold two triggers in one binding.
    EXPECT_THAT(edit("addrprog 10 'speech drop' hi"), StartsWith("Valid flags are:\n\ract "));
    edit("addrprog 10 speech First");
    edit("addrprog 10 speech 'Second One'");
    // New bindings go to the front, so the one added second is number 0. Phrases are stored in
    // lower case.
    EXPECT_THAT(edit("show"), HasSubstr("[    0]   10  SPEECH second one\n\r[    1]   10  SPEECH first\n\r"));

    EXPECT_EQ(edit("delrprog 2"), "No such rprog.\n\r");
    // Removes "second one"; the speech flag must survive because "first" still needs it. Once that
    // goes too, the flag has to be cleared.
    edit("delrprog 0");
    EXPECT_EQ(room(ISLAND).trigger_flags, TRIGGER_SPEECH);
    EXPECT_EQ(room(ISLAND).rprogs.first()->code, "room echo Hello");
    edit("delrprog 0");
    EXPECT_TRUE(room(ISLAND).trigger_flags.empty());
}

TEST_F(RoomEditor, WhatIsStockedComesBackAtTheNextReset)
{
    // The limit of 2 is the second value of the first reset below. The resets that follow hang on
    // this guard or on the bag, so the order of these commands is the order of the resets.
    EXPECT_THAT(edit("mreset 3021 2"), StartsWith("A guard (3021) has been loaded and added to resets."));
    EXPECT_THAT(edit("oreset 3020 guard wielded"), HasSubstr("loaded wielded of a guard (3021)"));
    edit("oreset 3024 guard none");
    edit("oreset 3021");
    edit("oreset 3022 bag");
    EXPECT_EQ(edit("oreset 3022 guard none"), "REdit:  Object already equipped.\n\r");
    EXPECT_EQ(edit("oreset 3022 guard head"), "A loaf of bread (3022) has wear flags: [take]\n\r");
    EXPECT_EQ(edit("oreset 3023 ann head"), "REdit:  That mobile isn't here.\n\r");
    EXPECT_EQ(edit("oreset 11055"), "REdit: No such object in this area.\n\r");
    // The refused commands in between must not appear here. Wielded is stored as 16, carried as
    // -1, and the bread names its bag, 3021.
    EXPECT_THAT(island_resets(), testing::ElementsAre("M 3021 2 3004 1", "E 3020 0 16 0", "G 3024 0 -1 0",
                                                      "O 3021 0 3004 0", "P 3022 -1 3021 1"));

    // Clears away the guard with all he carries, and then the bag, so what is found afterwards can
    // come only from the resets.
    extract_char(*get_char_room(*ann, "guard"), true);
    extract_obj(*room(ISLAND).contents.first());
    edit("redit 30000");
    edit("aedit 0");
    edit("reset");
    // The sword and the key come back with the guard, and one loaf comes back inside the bag.
    EXPECT_EQ(room(ISLAND).characters.first()->carrying.size(), 2);
    EXPECT_EQ(room(ISLAND).contents.first()->contents.size(), 1);
}

TEST_F(ResetsCommand, InsertsListsAndDeletesByPosition)
{
    // A mobile reset is listed with P when the room one vnum below is a pet shop.
    room(ISLAND - 1).room_flags.set(ROOM_PET_SHOP);
    // A position past the end, here 9, appends, and so does 0. The others insert at their place:
    // the rat goes in front of the bag, and the helmet between them, where it belongs to the rat.
    // The limit 99999 is capped at 32767.
    for (const char* line : {"resets 9 obj 3021 room", "resets 1 mob 3020 99999 2", "resets 2 obj 3023 head",
                             "resets 0 obj 3022 in 3021 -1 3", "resets 5 random 4"})
        EXPECT_THAT(edit(line), HasSubstr("eset added.")) << line;
    EXPECT_THAT(island_resets(), testing::ElementsAre("M 3020 32767 3004 2", "E 3023 0 6 0", "O 3021 0 3004 0",
                                                      "P 3022 -1 3021 3", "R 3004 4 0 0"));
    EXPECT_THAT(edit("resets"), AllOf(HasSubstr("[ 1] P[ 3020] a rat "), HasSubstr("[ 5] R[ 3004] Exits are random"),
                                      HasSubstr("[ 2] O[ 3023] a helmet      over the head       M[ 3020]")));

    room(ISLAND).area->flags.clear(AREA_CHANGED);
    EXPECT_EQ(edit("resets 6 delete"), "Reset not found.\n\r");
    // For deleting, 0 means the first reset, here the rat. The helmet then has no mobile in front
    // of it, and the listing says so.
    EXPECT_EQ(edit("resets 0 delete"), "Reset deleted.\n\r");
    EXPECT_TRUE(room(ISLAND).area->flags.has(AREA_CHANGED));
    EXPECT_THAT(edit("resets"), HasSubstr("[ 1] Give/Equip Object - No Previous Mobile\n\r"));
}

TEST_F(ResetsCommand, NeverAddsAResetThatNamesNothing)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"resets 1 mob 77", "That mob vnum does not exist.\n\r"},
        {"resets 1 mob 68556", "That mob vnum does not exist.\n\r"},
        {"resets 1 obj 77 inside 3021", "The vnum you supplied does not exist.\n\r"},
        {"resets 1 obj 77 room", "The vnum you supplied does not exist\n\r"},
        {"resets 1 obj 77 head", "The vnum you supplied does not exist.\n\r"},
        {"resets 1 obj 3022", "The second object you provided is not a container\n\r"},
        {"resets 1 obj 3022 light", "Resets: '? wear-loc'\n\r"},
        {"resets 1 random 7", "Invalid argument.\n\r"},
        {"resets", "No resets in this room.\n\r"},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_EQ(edit(line), answer) << line;
}

TEST_F(AreaCopy, CopiesRoomsWithTheirDoorsAndPrograms)
{
    new_program(10, PROG_ROOM, "room echo Hello");
    edit("redit 3001");
    edit("addrprog 10 speech hello");
    edit("east dig 9501");
    edit("redit 9501");
    edit("addrprog 10 drop all");
    edit("aedit 2");
    room(9501).area->flags.clear(AREA_CHANGED);

    // The target range ends the copying after three vnums although the source has eleven. 3001
    // lands on 9501, which was dug above and is overwritten; 3002 lands on 9502, which is created.
    EXPECT_EQ(edit("copy_area room 3000 3010 9500 9502"),
              "Copying rooms...Copying rooms...REdit:  Room vnum already exists.\n\r"
              "Copying rooms...Room created.\n\rCopying rooms...");
    const room_index& copy = room(9501);
    EXPECT_EQ(copy.name, room(HALL).name);
    // Exits are copied with their destination and not shifted into the new range: north leads to
    // the original garden, not to its copy at 9502.
    EXPECT_EQ(copy.exits[DIR_NORTH]->to_room, &room(GARDEN));
    EXPECT_TRUE(copy.exits[DIR_EAST]->base_flags.has(EXIT_DOOR));
    // Overwriting drops what the target had before: the way back made by digging, and its own drop
    // binding, whose trigger is gone as well.
    EXPECT_EQ(copy.exits[DIR_WEST], nullptr);
    EXPECT_EQ(copy.trigger_flags, TRIGGER_SPEECH);
    EXPECT_EQ(copy.rprogs.first()->code, "room echo Hello");
    EXPECT_TRUE(copy.area->flags.has(AREA_CHANGED));
    EXPECT_THAT(edit("show"), HasSubstr("circle.are"));
}

TEST_F(AreaCopy, OverwritingAWornPrototypeSwapsItsBonuses)
{
    get_obj_index(HELMET)->affects.push_front(alloc_affect({.location = APPLY_HITROLL, .modifier = 2}));
    obj_index& cap = new_object_type(103, "cap", ITEM_ARMOR);
    cap.affects.push_front(alloc_affect({.location = APPLY_HITROLL, .modifier = 7}));
    // Vnum 103 is where 3023, the helmet, lands when 3020 is copied to 100. Ann wears it with its
    // old bonus of 7.
    object& worn = wear(*ann, 103, WEAR_LOC_HEAD);

    edit("copy_area obj 3020 3029 100 109");
    EXPECT_EQ(get_obj_index(100)->value, get_obj_index(SWORD)->value);
    // The 7 is taken off and the 2 put on while the cap is worn. Otherwise the removal below would
    // subtract 2 from 7 and leave 5.
    EXPECT_EQ(ann->hitroll, 2);
    unequip_char(*ann, worn);
    EXPECT_EQ(ann->hitroll, 0);

    edit("copy_area mob 3020 3029 100 109");
    EXPECT_EQ(mobile(101).max_hp, 300);
    EXPECT_THAT(edit("mshow 101"), HasSubstr("a guard"));
}

TEST_F(AreaCopy, RefusesBadRangesAndForeignTargets)
{
    // The ranges fail for different reasons: 10 lies in both, 0 is below the lowest vnum, and the
    // last one ends far above 32767.
    for (const char* line : {"copy_area room 1 10 10 20", "copy_area mob 0 5 10 20", "copy_area obj 1 5 10 2000000000"})
        EXPECT_EQ(edit(line), "Ranges must lie within 1-32767 and must not overlap.\n\r") << line;
    EXPECT_THAT(edit("copy_area Room 1 2 3 4"), StartsWith("First argument must be"));

    room(ISLAND).area->security = ann->pcdata->security = 1;
    EXPECT_THAT(edit("copy_area room 3001 3002 30000 30001"), HasSubstr("you cannot build in"));
    // The name is unchanged, so the refusal came before anything was copied.
    EXPECT_EQ(room(CIRCLE).name, "The Honor Circle");
}

} // namespace
