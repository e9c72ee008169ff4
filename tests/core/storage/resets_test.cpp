/*
 * Builds lists of resets on rooms, runs them through reset_room or age_areas and counts what has
 * appeared. The resets of a room run in the order in which they were added, and the lines that
 * equip or give belong to the mobile line before them, so the order of the add_reset calls
 * matters. Several tests repeat a reset many times, either to reach a limit or to let chance show
 * itself.
 */
#include "core/storage/resets.hpp"

#include "support/game_test.hpp"

#include <set>

namespace {

class Resets : public game_test {
protected:
    void add_reset(int vnum, char letter, int param1, int param2, int param3 = 0, int param4 = 0)
    {
        // The two leading members of the reset stay empty. The letter picks the command, and the
        // meaning of the four numbers depends on it.
        add_room_reset(&room(vnum), alloc_reset() = {{}, {}, letter, param1, param2, param3, param4});
    }

    // Area updates until the area next resets, which is when the cellar door closes.
    int updates_until_reset()
    {
        flags<exit_flag>& door = room(HALL).exits[DIR_EAST]->flags;
        int updates = 0;
        // The door is opened first, so finding it closed again means that the area has reset. The
        // limit of 99 ends the loop if that never happens.
        for (door.clear(EXIT_CLOSED); !door.has(EXIT_CLOSED) && updates < 99; ++updates)
            age_areas();
        return updates;
    }
};

} // namespace

TEST_F(Resets, MobilesKeepToBothLimitsAndOnlyNewOnesAreEquipped)
{
    // At most 3 guards in the whole world and 2 in this room. Four resets therefore leave 2 here.
    add_reset(GARDEN, 'M', GUARD, 3, GARDEN, 2);
    add_reset(GARDEN, 'E', SWORD, 0, WEAR_LOC_WIELDED);
    add_reset(GARDEN, 'G', BREAD, 0);
    for (int i = 0; i < 4; ++i)
        reset_room(&room(GARDEN));
    EXPECT_EQ(room(GARDEN).characters.size(), 2);

    for (character& guard : room(GARDEN).characters) {
        EXPECT_NE(get_obj_at_wear_loc(guard, WEAR_LOC_WIELDED), nullptr);
        // Moving the guards away empties the room but not the world, so the next four resets can
        // add one guard and no more. The walk through the list has to bear the removal of the
        // guard it stands on.
        relocate_char(guard, &room(ISLAND));
    }
    for (int i = 0; i < 4; ++i)
        reset_room(&room(GARDEN));
    EXPECT_EQ(get_mob_index(GUARD)->active, 3);
    // One loaf for each guard made. The resets that made no guard gave none either.
    EXPECT_EQ(get_obj_index(BREAD)->active, 3);
}

TEST_F(Resets, ALimitedBelongingStillComesOneTimeInFive)
{
    // Limits far above the 200 resets make sure that every reset brings a rat to carry something.
    add_reset(GARDEN, 'M', RAT, 500, GARDEN, 500);
    add_reset(GARDEN, 'G', BREAD, 1);
    for (int i = 0; i < 200; ++i)
        reset_room(&room(GARDEN));
    // Past the limit of 1 a loaf comes with a chance of one in five, and 200 / 5 is 40. The wide
    // margin allows for luck.
    EXPECT_NEAR(get_obj_index(BREAD)->active, 40, 20);
}

TEST_F(Resets, KennelsDarkRoomsAndShopsMarkWhatTheyGet)
{
    // The pet shop flag is on the hall, while the rat that it turns into a pet is loaded in the
    // garden.
    room(HALL).room_flags.set(ROOM_PET_SHOP);
    room(GARDEN).room_flags.set(ROOM_DARK);
    get_mob_index(RAT)->shop = &alloc_shop();
    add_reset(GARDEN, 'M', RAT, 1, GARDEN, 1);
    add_reset(GARDEN, 'G', BREAD, 0);
    reset_room(&room(GARDEN));

    const character& rat = *room(GARDEN).characters.first();
    EXPECT_TRUE(rat.act.has(ACT_PET) && rat.affected_by.has(AFF_INFRARED));
    EXPECT_TRUE(rat.carrying.first()->extra_flags.has(EXTRA_INVENTORY));
}

TEST_F(Resets, ObjectsWaitForAnEmptyAreaAndContainersAreToppedUpAndLocked)
{
    get_obj_index(BAG)->value[1] = static_cast<int>((CONTAINER_CLOSED | CONTAINER_LOCKED).bits());
    get_obj_index(BAG)->cost = 50;
    add_reset(GARDEN, 'O', BAG, 0, GARDEN);
    // Up to 3 loaves with no limit in the world. The keys may go up to 5 in the bag but just 2 in
    // the world, so the bag ends with 3 + 2 = 5 things.
    add_reset(GARDEN, 'P', BREAD, -1, BAG, 3);
    add_reset(GARDEN, 'P', KEY, 2, BAG, 5);

    character& ann = player("Ann");
    reset_room(&room(GARDEN));
    EXPECT_TRUE(room(GARDEN).contents.empty());

    // Takes the player out of the area, as no object is put down while somebody is there.
    relocate_char(ann, &room(ROOM_VNUM_WAR_EXIT));
    reset_room(&room(GARDEN));
    object& bag = *room(GARDEN).contents.first();
    EXPECT_EQ(bag.cost, 0);
    EXPECT_EQ(bag.contents.size(), 5);

    // Opens the bag and takes one thing out. The next reset must fill and lock this same bag and
    // not put a second one beside it.
    bag.value[1] = 0;
    extract_obj(*bag.contents.last());
    reset_room(&room(GARDEN));
    EXPECT_EQ(room(GARDEN).contents.size(), 1);
    EXPECT_EQ(bag.contents.size(), 5);
    EXPECT_TRUE(has_bit(bag.value[1], CONTAINER_LOCKED));
}

TEST_F(Resets, DoorsCloseOnBothSidesAndOnlyTheFirstExitsAreShuffled)
{
    // An exit beyond the first four, which the shuffle must not touch.
    room_exit* way_down = room(CELLAR).exits[DIR_DOWN] = &alloc_exit();
    room(HALL).exits[DIR_EAST]->flags.clear(EXIT_CLOSED);
    add_reset(CELLAR, 'R', CELLAR, 4);

    std::set<long> places;
    const room_exit* door = room(CELLAR).exits[DIR_WEST];
    for (int i = 0; i < 60; ++i) {
        reset_room(&room(CELLAR));
        // Notes the slot in which the west door now stands. Sixty shuffles are enough to see it in
        // each of the four slots, save for very bad luck.
        places.insert(std::ranges::find(room(CELLAR).exits, door) - room(CELLAR).exits.begin());
    }
    EXPECT_THAT(places, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(room(CELLAR).exits[DIR_DOWN], way_down);
    EXPECT_TRUE(room(HALL).exits[DIR_EAST]->flags.has(EXIT_CLOSED));
}

TEST_F(Resets, FaultyResetsAreLoggedAndPassedOver)
{
    add_reset(GARDEN, 'M', 5999, 1, GARDEN, 1);
    add_reset(GARDEN, 'O', BAG, 0, GARDEN);
    // The only mobile line so far has failed, so there is nobody to give the bread to.
    add_reset(GARDEN, 'G', BREAD, 0);
    add_reset(GARDEN, 'P', BREAD, 1, 5998, 1);
    add_reset(GARDEN, 'R', GARDEN, 99);
    add_reset(GARDEN, 'X', 0, 0);
    // A good line at the very end shows that the faults before it did not stop the reset.
    add_reset(GARDEN, 'M', RAT, 1, GARDEN, 1);
    reset_room(&room(GARDEN));

    for (const char* bug : {"'M': bad vnum 5999.", "null mob for vnum 3022.", "'P': bad vnum 5998.", "bad command X."})
        expect_bug(bug);
    EXPECT_EQ(room(GARDEN).characters.size(), 1);
}

TEST_F(Resets, HowSoonAnAreaResetsDependsOnItsVisitors)
{
    area& town = *room(HALL).area;
    character& ann = player("Ann");
    // Uses up whatever age the area already had, so that the next count covers one full cycle.
    updates_until_reset();
    EXPECT_EQ(updates_until_reset(), 2) << "while it holds the school";

    // Hands the school over to another area, because its presence makes the town reset after 2
    // updates.
    room(ROOM_VNUM_SCHOOL).area = area_list.last();
    town.age = 0;
    EXPECT_EQ(updates_until_reset(), 15);

    relocate_char(ann, &room(ROOM_VNUM_WAR_EXIT));
    town.age = 0;
    // Once the last visitor has gone the first reset comes after 3 updates and marks the area as
    // deserted. From then on it takes 31.
    EXPECT_EQ(updates_until_reset(), 3);
    EXPECT_TRUE(town.deserted);
    town.age = 0;
    EXPECT_EQ(updates_until_reset(), 31);
}
