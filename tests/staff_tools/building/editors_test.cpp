/*
 * Drives the building editors for areas, rooms, objects, mobiles, helps and guilds by typed lines.
 * An entry command opens an editor on the connection; later lines go to its sub-commands first and
 * to the game if none fits. The tests check rights on entry and on later lines, which areas get
 * marked as changed, and that a refused value leaves the record as it was. Sub-commands work on
 * the record opened last, so the order of lines matters.
 */
#include "staff_tools/building/editors.hpp"

#include "core/storage/area_list.hpp"
#include "staff_tools/building/areas.hpp"
#include "support/game_test.hpp"

namespace {

class Editors : public game_test {
protected:
    struct exchange {
        std::string_view line;
        std::string_view answer;
    };

    // Runs the lines in order and compares each complete answer, so additional text fails as well.
    // A later line may depend on what an earlier one changed.
    void expect_answers(character& ch, std::initializer_list<exchange> exchanges)
    {
        for (const exchange& each : exchanges)
            EXPECT_EQ(type(ch, each.line), each.answer) << each.line;
    }

    area& town() { return *room(HALL).area; }
};

class AreaEditor : public Editors {};
class HelpEditor : public Editors {};
class GuildEditor : public Editors {};

TEST_F(Editors, BuildersAreNamedByWholeWords)
{
    auto& ann = immortal("Ann");
    // Security 8 does not open the area by itself, so the result depends on the list of builders
    // alone.
    ann.pcdata->security = 8;
    // Names count as whole words and with their case: "Anna" does not admit Ann, "Allan" does not
    // contain All, and "ann all" matches neither. A comma separates words just as a space does.
    const std::pair<std::string_view, bool> cases[] = {
        {"Anna", false}, {"Allan", false}, {"ann all", false}, {"Anna,Ann", true}, {"Bob All", true},
    };
    for (const auto& [builders, allowed] : cases) {
        town().builders = builders;
        EXPECT_EQ(may_build(ann, town()), allowed) << builders;
    }
    // The list still reads "Bob All" from the last row, yet a mobile may not build.
    EXPECT_FALSE(may_build(mobile(RAT), town()));
}

TEST_F(Editors, LinesGoToSubCommandsAndThenToTheGame)
{
    auto& ann = immortal("Ann");
    type(ann, "edit ro");
    EXPECT_EQ(editor_name(ann) + editor_vnum(ann), "REdit3001");
    // An empty line shows the record being edited.
    EXPECT_THAT(type(ann, ""), HasSubstr("Vnum:       [ 3001]"));
    // "say" is no sub-command, so the line passes on to the game and works as usual.
    EXPECT_THAT(type(ann, "say hello"), HasSubstr("hello"));
    EXPECT_THAT(type(ann, "commands"), StartsWith("commands       create         desc           ed             format"
                                                  "         \n\rname "));
    // Looking and talking must not mark the area; only a real change may.
    EXPECT_FALSE(town().flags.has(AREA_CHANGED));

    // The room editor follows its user. After the step north, the name goes to the garden and not
    // to the hall where editing began.
    type(ann, "north");
    type(ann, "NA The ~Garden~");
    EXPECT_EQ(room(GARDEN).name, "The -Garden-");
    EXPECT_TRUE(town().flags.has(AREA_CHANGED));
    type(ann, "DONE");
    EXPECT_EQ(editor_name(ann) + editor_vnum(ann), "  ");
}

// The right to edit is checked again on each line, not just on entry, so an open editor cannot
// outlive the right to use it.
TEST_F(Editors, LosingTheRightClosesTheEditor)
{
    auto& ann = immortal("Ann");
    const exchange cases[] = {
        {"aedit", "AEdit:  Insufficient security to modify area.\n\r"},
        {"redit", "REdit:  Insufficient security to modify room.\n\r"},
        {"oedit 3020", "OEdit: Insufficient security to modify area.\n\r"},
        {"medit 3020", "MEdit: Insufficient security to modify area.\n\r"},
        {"edit help motd", "HEdit: Insufficient security to modify code\n\r"},
        {"edit guild 2", "Insuffecient security to modify guild data"},
    };
    for (const auto& [entry, refusal] : cases) {
        // Full rights are restored at the start of each pass, because the previous pass took them
        // away and the entry command needs them.
        ann.level = MAX_LEVEL;
        ann.pcdata->security = 9;
        type(ann, entry);
        ann.level = 107;
        ann.pcdata->security = 8;
        // The line must be refused with the editor's own message, and the editor must close as
        // well.
        EXPECT_EQ(type(ann, "name Changed"), refusal);
        EXPECT_EQ(ann.desc->editor, EDIT_NONE);
    }
}

TEST_F(Editors, EntryCommandsRefuseAndOpenNothing)
{
    auto& ann = immortal("Ann");
    ann.level = LEVEL_IMMORTAL;
    ann.pcdata->security = 1;
    expect_answers(ann, {
                            {"aedit", "Insufficent security to edit area.\n\r"},
                            {"aedit 77", "That area vnum does not exist.\n\r"},
                            {"aedit create", "AEdit : Insufficient security to create area.\n\r"},
                            {"redit 3002", "REdit : Insufficent security to edit room\n\r"},
                            {"redit create 5000", "REdit:  That vnum is not assigned an area.\n\r"},
                            {"redit create 100", "REdit:  Vnum in an area you cannot build in.\n\r"},
                            {"redit reset", "Insufficent security to modify target.\n\r"},
                            {"oedit 3020", "Insufficent security to modify object.\n\r"},
                            {"medit create 5000", "OEdit:  That vnum is not assigned an area.\n\r"},
                            {"medit", "MEdit:  There is no default mobile to edit.\n\r"},
                            {"edit help make secrets", "HEdit: Insufficient security to modify code\n\r"},
                            {"edit guild create", "Insuffecient security to edit guilds.\n\r"},
                        });
    EXPECT_EQ(ann.desc->editor, EDIT_NONE);
    // A refused "redit 3002" must not carry Ann into that room.
    EXPECT_EQ(ann.in_room, &room(HALL));

    auto& bob = immortal("Bob");
    // The editor state hangs on the connection, and Bob no longer has one. Each of these commands
    // has to cope with that and leave him where he is.
    drop_link(bob);
    for (const char* line :
         {"aedit create", "redit 3002", "oedit 3020", "hedit motd", "gedit", "copy_area room 1 9 11 19"})
        type(bob, line);
    EXPECT_EQ(bob.in_room, &room(HALL));
}

TEST_F(Editors, TheQuestionMarkListsWhatFieldsTake)
{
    auto& ann = immortal("Ann");
    type(ann, "aedit");
    // An unknown word brings up the list of topics.
    EXPECT_THAT(type(ann, "? zzz"), HasSubstr("Wear-loc   -Where mobile wears object.\n\r"));
    EXPECT_THAT(type(ann, "? s"), StartsWith("inside "));
    // Modified is a flag the game sets by itself, so it is not offered as a choice.
    EXPECT_THAT(type(ann, "? guild"), AllOf(HasSubstr("Immortal"), Not(HasSubstr("Modified"))));
    EXPECT_THAT(type(ann, "? spells o"), AllOf(HasSubstr("identify"), Not(HasSubstr("fireball"))));
    EXPECT_THAT(type(ann, "? spells all"), AllOf(HasSubstr("high explosive"), Not(HasSubstr("dodge"))));
    EXPECT_THAT(type(ann, "? liquid"), HasSubstr("\n\rName                 Color"));
}

// Tied areas have to be written together. A tie passes the need on only through areas that have
// unwritten changes, and it ends once both of its areas have been written.
TEST_F(Editors, TiesLastUntilBothAreasAreWritten)
{
    area& grounds = *area_of_vnum(9000);
    area& circle = *area_of_vnum(30000);
    mark_changed(town());
    tie_areas(town(), grounds);
    tie_areas(grounds, circle);
    mark_changed(circle);
    // Grounds is tied to town but has no change yet, so the chain stops there, although circle
    // beyond it has changed.
    EXPECT_THAT(areas_to_save_with(town()), testing::ElementsAre(&town()));

    mark_changed(grounds);
    // Clearing the flag does not make grounds count as written. That takes note_area_written, so
    // the chain now runs through to circle.
    grounds.flags.clear(AREA_CHANGED);
    EXPECT_THAT(areas_to_save_with(town()), testing::ElementsAre(&town(), &grounds, &circle));

    note_area_written(town());
    note_area_written(grounds);
    // Town and grounds are both written, so their tie is gone and a new change in grounds does not
    // concern town. Circle was not written, so its tie to grounds still holds.
    mark_changed(grounds);
    EXPECT_THAT(areas_to_save_with(town()), testing::ElementsAre(&town()));
    EXPECT_THAT(areas_to_save_with(circle), testing::ElementsAre(&circle, &grounds));
}

TEST_F(AreaEditor, ANewAreaGetsAFileOfItsOwn)
{
    auto& ann = immortal("Ann");
    // Takes the name that the new area would get from its number 3, so that the next free one,
    // area4.are, has to be used. The file is in no list; it merely exists on disk.
    write_game_file("area/area3.are", "#$\n");
    type(ann, "aedit create");
    area& made = *area_list.last();
    EXPECT_EQ(made.file_name, "area4.are");
    EXPECT_EQ(made.flags, AREA_ADDED);

    constexpr std::string_view in_use = "That file name is in use.\n\r";
    // A name is taken if an area or a file has it, whatever the case. "create" opens a second new
    // area, so "filename marsh" then collides with the first one, whose name was stored in small
    // letters.
    expect_answers(ann, {
                            {"filename", "Syntax:  filename [$file]\n\r"},
                            {"filename help", in_use},
                            {"filename TOWN", in_use},
                            {"filename area3", in_use},
                            {"filename ../x", "Only letters and numbers are valid.\n\r"},
                            {"filename ninechars", "No more than eight characters allowed.\n\r"},
                            {"filename Marsh", "Filename set.\n\r"},
                            {"create", "Area Created.\n\r"},
                            {"filename marsh", in_use},
                        });
    EXPECT_THAT(type(ann, "alist"), HasSubstr("[  3] New area                      (0    -    0) marsh.are    [1]"));

    // 5 is too low to create an area, and it is also the highest security Ann can now give one.
    ann.pcdata->security = 5;
    expect_answers(ann, {
                            {"create", "AEdit : Insufficient security to create area.\n\r"},
                            {"security 6", "Security is 0-5.\n\r"},
                            {"a", "Flag toggled.\n\r"},
                            {"ag 99999", "Age set.\n\r"},
                        });
    // "a" switched the added flag off, which leaves the mark for the change itself.
    EXPECT_EQ(area_list.last()->flags, AREA_CHANGED);
    // 99999 is cut to 32767, the largest value of a 16-bit signed number.
    EXPECT_EQ(area_list.last()->age, 32767);
}

TEST_F(AreaEditor, ARangeIsStoredWholeOrNotAtAll)
{
    auto& ann = immortal("Ann");
    type(ann, "aedit create");
    // 9000 and 3700 belong to other areas, and 8000 to 13000 has free ends but encloses one. The
    // last refusal is the same case: 5000 to 9500 would take in 9000.
    expect_answers(ann, {
                            {"vnum 5000 5099", "Lower vnum set.\n\rUpper vnum set.\n\r"},
                            {"vnum 6000 9000", "AEdit:  Upper vnum already assigned.\n\r"},
                            {"vnum 3700 4000", "AEdit:  Lower vnum already assigned.\n\r"},
                            {"vnum 8000 13000", "AEdit:  Range must include only this area.\n\r"},
                            {"vnum 70000 70010", "Syntax:  vnum [#xlower] [#xupper]\n\r"},
                            {"vnum 6000 5999", "AEdit:  Upper must be larger then lower.\n\r"},
                            {"lvnum 5100", "AEdit:  Value must be less than the max_vnum.\n\r"},
                            {"lvnum -1", "Syntax:  min_vnum [#xlower]\n\r"},
                            {"uvnum 9500", "AEdit:  Range must include only this area.\n\r"},
                            {"uvnum 5200", "Upper vnum set.\n\r"},
                        });
    // Still 5000 after the refusals: 6000 was a valid lower end in "6000 9000", but must not be
    // stored when the upper end fails.
    EXPECT_EQ(area_list.last()->min_vnum, 5000);
    EXPECT_EQ(area_list.last()->max_vnum, 5200);
}

TEST_F(AreaEditor, BuildersAreToggledByWholeNames)
{
    auto& ann = immortal("Ann");
    type(ann, "aedit");
    // Typing a name adds it, and typing it again removes it. "ann" is added and removed without
    // touching "Anna", and an empty list reads "None".
    const exchange steps[] = {
        {"builder anna", "Anna"},
        {"builder ann", "Anna Ann"},
        {"builder nonesuch", "Anna Ann Nonesuch"},
        {"builder ann", "Anna Nonesuch"},
        {"builder all", "Anna Nonesuch All"},
        {"builder anna", "Nonesuch All"},
        {"builder all", "Nonesuch"},
        {"builder nonesuch", "None"},
    };
    for (const auto& [line, builders] : steps) {
        type(ann, line);
        EXPECT_EQ(town().builders.view(), builders);
    }
}

TEST_F(HelpEditor, MakesAnEntryThatPlayersCanRead)
{
    auto& ann = immortal("Ann");
    // A keyword that starts with a dollar sign is refused because that sign ends the list of helps
    // in a file. The tilde ends a string there and becomes a dash.
    expect_answers(ann, {
                            {"hedit make $end", "Syntax: mpedit make [keyword(s)]\n\r"},
                            {"hedit make Tides~", "New Help Entry Created.\n\r"},
                            {"keywords $", " Syntax: keywords [keywords]\n\r"},
                            {"level 5", "Level set.\n\r"},
                        });
    // Opens the text editor, adds one line and closes it with "@".
    for (const char* line : {"desc", "They turn.", "@"})
        type(ann, line);
    EXPECT_EQ(type(ann, "show"), "Level:       [5]\n\rKeywords: Tides-\n\r\n\rThey turn.\n\r\n\r");
    EXPECT_THAT(type(player("Bob"), "help tides"), HasSubstr("They turn."));
    type(ann, "delete");
    // Deleting only marks the entry, so it can still be shown.
    EXPECT_THAT(type(ann, "show"), HasSubstr("MARKED FOR DELETION"));
}

TEST_F(HelpEditor, ReloadReplacesTheEntryAndClosesItsEditors)
{
    auto& ann = immortal("Ann");
    auto& bob = immortal("Bob");
    // Bob has the entry open and is inside its text editor, so he holds on to it in two ways when
    // it is replaced.
    type(bob, "hedit greeting");
    type(bob, "desc");
    // The first file has no helps, so the search must go on to the second one.
    write_game_file("area/help.are", "#$\n");
    write_game_file("area/vesk.are", "#HELPS\n0 other~\nNo.~\n-1 GREETING~\nWho goes there?~\n0 $~\n#$\n");

    EXPECT_EQ(type(ann, "reload greeting"), "entry GREETING updated.\n\r");
    EXPECT_EQ(greeting_text(), "Who goes there?");
    // The new entry takes the place of the old one, and "other", which was not asked for, is not
    // loaded.
    EXPECT_EQ(help_list.size(), 2);
    EXPECT_EQ(heard(bob), "That record has been deleted.\n\r");
    // Both links to the replaced record must be cut, or Bob's next line would write into an entry
    // that is gone.
    EXPECT_EQ(bob.desc->editor, EDIT_NONE);
    EXPECT_EQ(bob.desc->edit_string, nullptr);
}

TEST_F(HelpEditor, ReloadKeepsAnEntryThatItCannotRead)
{
    auto& ann = immortal("Ann");
    // In turn: an empty file, a list that ends before the entry, a word where the level belongs,
    // and a text without its closing tilde. None may replace the entry in memory.
    for (const char* content :
         {"", "#HELPS\n0 $~\n-1 motd~\nNew.~", "#HELPS\nx motd~\nNew.~", "#HELPS\n0 motd~\nNew"}) {
        write_game_file("area/help.are", content);
        EXPECT_THAT(type(ann, "reload motd"),
                    HasSubstr("do_reload: couldn't open ../area/vesk.are.\n\rHelp entry motd not found.\n\r"));
    }
    EXPECT_THAT(type(ann, "help motd"), HasSubstr("The message of the day."));
    // These reports come from the third and fourth contents.
    expect_bug("Fread_number: bad format.");
    expect_bug("Fread_string: EOF");
}

TEST_F(GuildEditor, ShapesANewGuild)
{
    auto& ann = immortal("Ann");
    // Guild 3 does not exist until "create" makes it. "Bl" is refused because the start of an
    // existing name already counts as a match. An unknown skill is stored with a notice instead of
    // being refused.
    expect_answers(ann, {
                            {"gedit 3", "That guild does not exist.\n\r"},
                            {"gedit create", "Guild created.\n\r"},
                            {"name Bl", "That guild allready exists.\n\r"},
                            {"name Green", "Name set.\n\r"},
                            {"rooms hall 3001 morgue x temple 3004 threshold 7", "Room(s) set.\n\r"},
                            {"maze 1 2", "That value is not a number"},
                            {"maze 4 5 6", "Maze rooms set set.\n\r"},
                            {"prep 8", "Prep_room set.\n\r"},
                            {"ml false x", "Mortal Leader traits set.\n\r"},
                            {"rank 7 Lord", "Syntax: rank rank# newname\n\r"},
                            {"rank 6 High Lord", "Rank name changed.\n\r"},
                            {"skill 2 juggling", "Notice: That skill does not exist.\n\rSkill changed.\n\r"},
                            {"file Green", "Filename set.\n\r"},
                            {"flag ind", "Guild flag(s) toggled.\n\r"},
                        });
    const guild& row = guild_table[3];
    EXPECT_THAT((std::array{row.hall, row.morgue, row.temple, row.threshold, row.prep}),
                testing::ElementsAre(3001, 0, 3004, 0, 8));
    EXPECT_THAT(row.ml, testing::ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(row.flags, GUILD_MODIFIED | GUILD_INDEPENDENT);
    EXPECT_THAT(type(ann, ""), AllOf(HasSubstr("[4-5-6]"), HasSubstr("[ 6] High Lord"), HasSubstr("[green.cln]")));

    // Row 3 is in use, so this fills rows 4 to MAX_CLAN - 1 and leaves no room.
    for (int number = 4; number < MAX_CLAN; ++number)
        type(ann, "create");
    EXPECT_EQ(type(ann, "create"), "No room to create a new guild. Increase MAX_CLAN\n\r");
    ann.pcdata->security = 8;
    // The table is still full, yet the answer is now about security, so the right is checked
    // before the room.
    EXPECT_EQ(type(ann, "create"), "GEdit : Insuffecient security to create new guilds.\n\r");
}

TEST_F(GuildEditor, RenamingMarksTheAreasThatNameTheGuild)
{
    auto& ann = immortal("Ann");
    // Guild 2 is named by a mobile prototype in the town, while room 30000 names guild 1. Renaming
    // guild 2 therefore makes only the town's area due for saving.
    get_mob_index(GUARD)->clan = 2;
    room(30000).clan = 1;
    type(ann, "gedit 2");
    type(ann, "name Azure");
    EXPECT_TRUE(town().flags.has(AREA_CHANGED));
    EXPECT_FALSE(room(30000).area->flags.has(AREA_CHANGED));
}

} // namespace
