/*
 * Takes a fresh player of each listed class and weapon through the login prompts, then through the
 * school by typed commands, checking replies and the player's state. SetUp leaves that player in
 * maren, which every helper works on. play sends commands and gathers the answers, while wait runs
 * the game's pulses, so the loops for fights, sleep and hunger advance by calling wait.
 */
#include "support/game_test.hpp"

namespace {

struct newcomer {
    const char* class_name;
    const char* weapon;
};

// Does only what the school's rooms tell a new player to do.
class Newcomer : public game_test, public testing::WithParamInterface<newcomer> {
protected:
    void SetUp() override
    {
        prepare_folder(true);
        boot();

        descriptor& d = connect();
        // The answers go in by position, so a prompt added to or dropped from the login shifts the
        // later ones. The check on connected stops the test before maren is set.
        for (const char* line : {"n", "Maren", "y", "winter", "winter", "human", "f", GetParam().class_name, "g", "n",
                                 GetParam().weapon, ""})
            type(d, line);
        ASSERT_EQ(d.connected, CONN_PLAYING);
        maren = d.ch;
    }

    std::string play(std::initializer_list<std::string_view> lines)
    {
        std::string seen;
        for (const std::string_view line : lines)
            seen += type(*maren, line);
        return seen;
    }

    void wait(int count)
    {
        maren->timer = 0;
        pulses(count);
    }

    // From the yard to the warming room and back.
    void recover_if_hurt()
    {
        // With max_hp 30, 20 hp gives 60 > 60, so she goes to rest; 21 gives 63 and she stays if
        // move allows.
        if (maren->hp * 3 > maren->max_hp * 2 && maren->move > 20)
            return;
        play({"south", "drink cistern", "sleep"});
        while (maren->hp < maren->max_hp || maren->move < maren->max_move)
            wait(PULSE_TICK);
        play({"stand", "north"});
    }

    void fight_all_here()
    {
        for (const character& prey : maren->in_room->characters) {
            // This also skips maren herself. Health is looked at again before each fight: with
            // max_hp 30 she attacks at 15 hp but not at 14.
            if (is_player(prey) || prey.level > 2 || maren->hp * 2 < maren->max_hp)
                continue;
            play({"kill " + first_word(prey.name)});
            while (maren->fighting)
                wait(PULSE_VIOLENCE);
        }
    }

    character* maren = nullptr;
};

TEST_P(Newcomer, GetsThroughTheSchoolToTheThirdLevelAndAQuest)
{
    const std::string practice = format_text("practice %s", GetParam().weapon);
    EXPECT_THAT(
        play({"north", "open east", "east", "get all chest", "wear all", "north", practice, practice, "train hp"}),
        AllOf(HasSubstr("You wear"), HasSubstr("You practice"), HasSubstr("Your durability increases!")));
    play({"north"});
    fight_all_here();
    play({"north", "north"});

    const int64_t start = time_now;
    // A failed EXPECT above does not end the test, so HasFailure keeps the long hunt from starting
    // after one.
    while (maren->level < 3 && !HasFailure()) {
        // Each pair returns to the yard, where recover_if_hurt must start its walk south.
        for (const auto& [there, back] : {std::pair{"west", "east"}, {"east", "west"}, {"north", "south"}}) {
            recover_if_hurt();
            fight_all_here();
            play({there});
            fight_all_here();
            play({back});
        }
        ASSERT_EQ(maren->in_room->name.view(), "The Practice Yard") << "died on the way";
        ASSERT_LT(time_now - start, 3600) << "still level " << maren->level;
        wait(PULSE_VIOLENCE);
    }

    EXPECT_THAT(play({"south", "buy bread"}), HasSubstr("You buy"));
    play({"east", "enter mirror", "west", "quest request"});
    EXPECT_TRUE(maren->act.has(PLR_QUESTING));
}

TEST_P(Newcomer, EatsAndDrinksWhenTheWarmingRoomSaysSo)
{
    play({"north", "open east", "east", "north", "north", "north"});
    ASSERT_EQ(maren->in_room->name.view(), "The Warming Room");
    EXPECT_THAT(maren->in_room->description.view(), HasSubstr("hungry or thirsty"));

    const auto needs_food_or_drink = [&] {
        const std::string score = play({"score"});
        return occurs_in("You are hungry.", score) || occurs_in("You are thirsty.", score);
    };
    EXPECT_FALSE(needs_food_or_drink());
    // A need that first shows after the sixtieth wait still passes, because the loop's condition
    // is tested before the limit.
    for (int ticks = 0; !needs_food_or_drink(); ++ticks) {
        ASSERT_LT(ticks, 60);
        wait(PULSE_TICK);
    }
    maren->silver += 50; // what the yard's prey would have dropped meanwhile
    EXPECT_THAT(play({"drink cistern"}), HasSubstr("You drink"));
    EXPECT_THAT(play({"buy bread"}), HasSubstr("You buy"));
    EXPECT_THAT(play({"eat bread"}), HasSubstr("You eat"));
}

// The class name ends each test's name, so it must be unique in this list and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(OfEachClass, Newcomer,
                         testing::Values(newcomer{"mage", "dagger"}, newcomer{"cleric", "mace"},
                                         newcomer{"thief", "dagger"}, newcomer{"warrior", "sword"},
                                         newcomer{"esper", "whip"}),
                         [](const auto& each) { return each.param.class_name; });

} // namespace
