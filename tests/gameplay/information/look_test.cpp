/*
 * Builds small scenes in a room and checks what a character sees on looking, examining, listing
 * exits or belongings and comparing objects. Most replies are compared in full, so the order of
 * lines, the blanks and the flag marks in brackets all count. Scenes change step by step within a
 * test, and each further command shows the effect of the last change alone.
 */
#include "support/game_test.hpp"

namespace {

using testing::EndsWith;

class Look : public game_test {
protected:
    // Appends a keyword and its text to the given list. Taking the list itself lets objects and
    // rooms share this helper.
    void describe(list<extra_desc>& extras, std::string_view keyword, std::string_view text)
    {
        extra_desc& extra = alloc_extra_desc();
        extra.keyword = keyword;
        extra.description = text;
        extras.push_back(extra);
    }
};

TEST_F(Look, TheRoomShowsItsExitsObjectsAndOccupants)
{
    auto& ann = player("Ann");
    ann.act.set(PLR_AUTOEXIT);
    place(SWORD);
    mobile(RAT).affected_by.set(AFF_SANCTUARY);
    // Bob stands in the room but must leave no trace in the exact text below.
    player("Bob").affected_by.set(AFF_INVISIBLE);

    // The closed door to the east stands in angle brackets, and objects come before creatures.
    EXPECT_EQ(type(ann, "look"), "The Hall\n\r  Bare pillars hold up the roof.\n\r\n\r[Exits: north <east>]\n\r"
                                 "[...]A sword is here.\n\r[White Aura]A rat is here.\n\r");
    EXPECT_THAT(type(immortal("Zed"), "look"), StartsWith("The Hall ||Room 3001\n\r"));
}

// The heading, the description and the exits are one text: a mark that ends the description takes the code after it.
TEST_F(Look, TheRoomIsExpandedAsOneText)
{
    auto& ann = player("Ann");
    ann.act.set(PLR_AUTOEXIT);
    ann.act.set(PLR_COLOUR);
    // The final brace meets the brace of the colour code that follows. Together they read as one
    // escaped brace, so the code's letter x is left behind as plain text, as the expected output
    // shows.
    room(HALL).description = "Ends in a mark {";

    EXPECT_EQ(type(ann, "look"), "\033[0;32mThe Hall\033[0m\033[0m\n\r\033[0;37m  Ends in a mark {x\n\r"
                                 "\033[1;30m[\033[1;30mExits:\033[0m north \033[0;33m<\033[0meast\033[0;33m>\033[0m"
                                 "\033[1;30m]\033[0m\n\r\033[0;32m\033[0m\033[0;32m\033[0m");
}

TEST_F(Look, AFloorTooFullToShowIsCutAtAWholeLine)
{
    auto& ann = player("Ann");
    // 600 objects with different descriptions cannot be combined and exceed what one look can
    // show. The newest is listed first, so Widget 599 appears and Widget 0 is cut.
    for (int widget = 0; widget < 600; ++widget)
        place(SWORD).description = format_text("Widget %d lies here.", widget);
    mobile(RAT);

    const std::string seen = type(ann, "look");
    // The rat after the notice proves that a full floor does not crowd out the creatures.
    EXPECT_THAT(seen, AllOf(HasSubstr("[...]Widget 599 lies here.\n\r"), Not(HasSubstr("Widget 0 ")),
                            EndsWith("\n\r(There is more here than can be shown.)\n\rA rat is here.\n\r")));
    // No line is cut short or glued to the next.
    for (std::size_t start = 0, end; (end = seen.find("\n\r", start)) != seen.npos; start = end + 2) {
        const std::string line = seen.substr(start, end - start);
        if (line.find("Widget") != line.npos) {
            EXPECT_THAT(line, testing::MatchesRegex(R"(\[\.\.\.\]Widget [0-9]+ lies here\.)"));
        }
    }
}

TEST_F(Look, BriefReadersGetTheDescriptionOnlyWhenTheyAsk)
{
    auto& ann = player("Ann");
    ann.comm.set(COMM_BRIEF);
    // Walking into a room gives a brief reader the heading alone, while an explicit look still
    // brings the description.
    EXPECT_EQ(type(ann, "north"), "The Garden\n\r");
    EXPECT_THAT(type(ann, "look"), HasSubstr("Nothing grows"));
}

TEST_F(Look, DarknessLeavesOnlyGlowingEyesAndBlindnessNothing)
{
    auto& ann = player("Ann");
    room(HALL).room_flags.set(ROOM_DARK);
    mobile(RAT).affected_by.set(AFF_INFRARED);
    EXPECT_EQ(type(ann, "look"), "It is pitch black ... \n\rYou see glowing red eyes watching YOU!\n\r");

    ann.affected_by.set(AFF_BLIND);
    EXPECT_EQ(type(ann, "exits"), "You can't see a thing!\n\r");
    // Ann is still blind and the hall still dark. Holy light alone overrides both.
    ann.act.set(PLR_HOLYLIGHT);
    EXPECT_THAT(type(ann, "look"), HasSubstr("A rat is here."));
}

TEST_F(Look, ListsCombineOnlyWhatLooksAlike)
{
    auto& ann = player("Ann");
    ann.comm.set(COMM_COMBINE);
    EXPECT_EQ(type(ann, "inventory"), "You are carrying:\n\r     Nothing.\n\r");

    give(ann, SWORD);
    // Ann cannot detect magic yet, so this sword looks like the others and is counted with them as
    // 3. Once she can, it gets its own line and the count drops to 2.
    give(ann, SWORD).extra_flags.set(EXTRA_MAGIC);
    give(ann, SWORD);
    // An object with an empty description is left out of the list, and so is the helmet, because
    // it is worn.
    give(ann, BREAD).description = "";
    wear(ann, HELMET, WEAR_LOC_HEAD);
    EXPECT_EQ(type(ann, "inventory"), "You are carrying:\n\r( 3) [...]a sword\n\r");

    ann.affected_by.set(AFF_DETECT_MAGIC);
    EXPECT_EQ(type(ann, "inventory"), "You are carrying:\n\r( 2) [...]a sword\n\r     [..M]a sword\n\r");
    // Without combining, the swords appear one by one in the order they are carried, and the five
    // columns for the count disappear.
    ann.comm.clear(COMM_COMBINE);
    EXPECT_EQ(type(ann, "inventory"), "You are carrying:\n\r[...]a sword\n\r[..M]a sword\n\r[...]a sword\n\r");
}

TEST_F(Look, ACloseLookShowsHealthAndEquipmentAndIsNoticed)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    wear(bob, SWORD, WEAR_LOC_NOCKED);
    // Ann's view leaves the invisible helmet out, while Bob's own equipment list shows that
    // something is worn there.
    wear(bob, HELMET, WEAR_LOC_HEAD).extra_flags.set(EXTRA_INVIS);

    EXPECT_EQ(type(ann, "look bob"), "You see nothing special about him.\n\rBob\n\r[.1.2.3.4.5.6.7.8.9.10] \n\r"
                                     "\n\rBob is using:\n\r<nocked>            [...]a sword\n\r");
    EXPECT_THAT(heard(bob), HasSubstr("Ann looks at you."));
    EXPECT_THAT(type(bob, "equipment"), HasSubstr("<worn on head>      something.\n\r"));

    // One mark stands for each full tenth of health: 95 of 100 gives nine and 14 gives one.
    // Negative health and a maximum of zero give an empty bar, the latter without a division by
    // zero. INT_MAX checks that the percentage does not overflow and that the bar ends at ten.
    const struct {
        int hp, max_hp;
        std::string_view bar;
    } cases[] = {
        {95, 100, "[.1.2.3.4.5.6.7.8.9.  ]"},    {14, 100, "[.1                   ]"},
        {-5, 100, "[                     ]"},    {10, 0, "[                     ]"},
        {INT_MAX, 1, "[.1.2.3.4.5.6.7.8.9.10]"},
    };
    for (const auto& each : cases) {
        bob.hp = each.hp;
        bob.max_hp = each.max_hp;
        EXPECT_THAT(type(ann, "look bob"), HasSubstr(each.bar));
    }
}

TEST_F(Look, TheQuestTargetIsMarkedOnlyOutOfItsStartPosition)
{
    auto& ann = player("Ann");
    // The quest names a kind of mobile, not one creature. While the rat keeps its start position
    // the mark stays away, and it appears as soon as the rat rests.
    ann.quest_mob = RAT;
    auto& rat = mobile(RAT);
    EXPECT_THAT(type(ann, "look"), Not(HasSubstr("TARGET")));
    rat.position = POSITION_RESTING;
    EXPECT_THAT(type(ann, "look"), HasSubstr("[TARGET] A rat is here."));
}

TEST_F(Look, ACarriedObjectCountsOnceAndOneOnTheFloorForEachMatch)
{
    auto& ann = player("Ann");
    // The number in front of the name counts matches across three places. The carried sword counts
    // once, through its extra text. The sword on the floor counts twice, as 2 for its text and 3
    // for its name, and the mural of the room is 4. Asking for 5 therefore reports 4.
    describe(give(ann, SWORD).extra_descs, "sword", "Yours.\n\r");
    describe(place(SWORD).extra_descs, "sword", "Rusty.\n\r");
    describe(room(HALL).extra_descs, "sword mural", "Painted.\n\r");

    EXPECT_EQ(type(ann, "look sword"), "Yours.\n\r");
    EXPECT_EQ(type(ann, "look 2.sword"), "Rusty.\n\r");
    EXPECT_EQ(type(ann, "look 3.sword"), "A sword is here.\n\r");
    EXPECT_EQ(type(ann, "read 4.sword"), "Painted.\n\r");
    EXPECT_EQ(type(ann, "look 5.sword"), "You only see 4 of those here.\n\r");
    EXPECT_EQ(type(ann, "look 0.mural"), "You only see one mural here.\n\r");
    // Characters that have a meaning in messages or formats must not be expanded or echoed.
    EXPECT_EQ(type(ann, "look $n%s"), "You do not see that here.\n\r");
}

TEST_F(Look, ExaminingTellsWhatIsInside)
{
    auto& ann = player("Ann");
    // Values left out are zero. A drink holds its capacity, what is left and the liquid: 24 of 100
    // is under a quarter and 74 under three quarters, while the liquids 99 and -1 both fall back
    // to the clear one. Money holds silver first, so {7, 2} means 2 gold and 7 silver.
    const struct {
        int item_type;
        std::array<int, 5> values;
        std::string_view command, ending;
    } cases[] = {
        {ITEM_CONTAINER, {}, "examine thing", "A thing holds:\n\rNothing.\n\r"},
        {ITEM_CONTAINER, {0, CONTAINER_CLOSED}, "examine thing", "It is closed.\n\r"},
        {ITEM_DRINK, {100, 24, 99}, "examine thing", "It's less than half-filled with  a clear liquid.\n\r"},
        {ITEM_DRINK, {100, 74, -1}, "look in thing", "It's about half-filled with  a clear liquid.\n\r"},
        {ITEM_DRINK, {100, 0}, "look in thing", "It is empty.\n\r"},
        {ITEM_QUIVER, {3}, "look in thing", "The quiver has 3 arrows in it.\n\r"},
        {ITEM_QUIVER, {3}, "examine thing", "A thing lies here.\n\r"},
        {ITEM_MONEY, {7, 2}, "examine thing", "There are 2 gold and 7 silver coins in the pile.\n\r"},
        {ITEM_MONEY, {0, 1}, "examine thing", "Wow. One gold coin.\n\r"},
        {ITEM_TRASH, {}, "look on thing", "That is not a container.\n\r"},
    };

    new_object_type(100, "thing", ITEM_TRASH);
    // One object serves all cases, so each round sets both its type and its values, and nothing
    // carries over from the round before.
    object& thing = place(100);
    for (const auto& each : cases) {
        thing.item_type = each.item_type;
        thing.value = each.values;
        // Only the ending is compared, because examine prints the object's description first.
        EXPECT_THAT(type(ann, each.command), EndsWith(each.ending));
    }
}

TEST_F(Look, ExitsShowDoorsAndHideForbiddenRooms)
{
    auto& ann = player("Ann");
    room(CELLAR).room_flags.set(ROOM_DARK);
    EXPECT_EQ(type(ann, "exits"), "Obvious exits:\n\r North  - The Garden\n\r[East ] - Too dark to tell\n\r");
    EXPECT_EQ(type(ann, "look e"), "Nothing special there.\n\rThe door is closed.\n\r");

    // Rooms that Ann may not enter drop out of the list entirely, including the closed door that
    // was shown before.
    room(CELLAR).room_flags.set(ROOM_GODS_ONLY);
    room(GARDEN).room_flags.set(ROOM_GODS_ONLY);
    EXPECT_EQ(type(ann, "exits"), "Obvious exits:\n\rNone.\n\r");
}

TEST_F(Look, CompareFindsTheWornCounterpart)
{
    auto& ann = player("Ann");
    give(ann, HELMET);
    // Raises the carried sword above the wielded one, so that the comparison has a clear winner.
    give(ann, SWORD).value[2] = 6;
    wear(ann, SWORD, WEAR_LOC_WIELDED);

    EXPECT_EQ(type(ann, "compare sword"), "A sword looks better than a sword.\n\r");
    // With one argument the counterpart is sought among worn things, and the helmet is only
    // carried.
    EXPECT_EQ(type(ann, "compare helmet"), "You aren't wearing anything comparable.\n\r");
    EXPECT_EQ(type(ann, "compare helmet sword"), "You can't compare a helmet and a sword.\n\r");
    // Both names lead to the same carried sword, not to the carried and the wielded one.
    EXPECT_THAT(type(ann, "compare sword sword"), HasSubstr("to itself"));
}

} // namespace
