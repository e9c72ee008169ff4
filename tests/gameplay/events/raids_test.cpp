/*
 * Plays raids between two guilds from the declaration to the spoils, using typed commands and
 * event ticks. The fixture gives each guild a row in guild_table and six rooms of its own; gather
 * then declares the raid and enlists both sides. Two ticks later the fighters stand in their prep
 * rooms, and after two more the raid can be fought. A raid ends when a raider reaches the temple,
 * when no raider is left, or when staff stop it. The tests watch the global raid state, the
 * treasuries and where everyone ends up.
 */
#include "gameplay/events/event_test.hpp"
#include "gameplay/events/raids.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/safety.hpp"

namespace {

constexpr int FOXES = 1;
constexpr int OWLS = 2;

} // namespace

// The foxes raid the owls, whose maze of one room leads north to their threshold and on to their temple.
class Raids : public event_test {
protected:
    void SetUp() override
    {
        event_test::SetUp();
        found(foxes, "Foxes", 9000);
        found(owls, "Owls", 9010);
        fay = &member("Fay", FOXES, 100);
        fay->act.set(PLR_GUILD_LEADER);
        finn = &member("Finn", FOXES, 100);
        otto = &member("Otto", OWLS, 50);
    }

    // Lays the rooms out in a row. For the owls at 9010 the maze is 9010 in all three slots, the
    // threshold 9011, the temple 9012, the hall 9013, the morgue 9014 and the prep room 9015. The
    // rooms have to exist before the exits are linked.
    void found(guild& row, std::string_view name, int vnum)
    {
        flag_rooms(vnum, vnum + 5, {});
        // The only exits run from maze to threshold and from threshold to temple, with none
        // leading back. Hall, morgue and prep room are reached only by being moved there.
        for (const int from : {vnum, vnum + 1})
            (room(from).exits[DIR_NORTH] = &alloc_exit())->to_room = &room(from + 1);
        row.name = name;
        row.who_name = name;
        row.maze = {vnum, vnum, vnum};
        row.threshold = vnum + 1;
        row.temple = vnum + 2;
        row.hall = vnum + 3;
        row.morgue = vnum + 4;
        row.prep = vnum + 5;
        row.clan_points = 100;
    }

    character& member(std::string_view name, int clan, int level)
    {
        character& ch = player(name, {.level = level});
        ch.clan = clan;
        return ch;
    }

    // The raid has to be declared before anyone can enlist, and declaring it does not enlist the
    // leader, so Fay joins like Finn.
    void gather()
    {
        type(*fay, "raid start owls");
        type(*fay, "raid join");
        type(*finn, "raid join");
        type(*otto, "raid defend");
    }

    guild& foxes = guild_table[FOXES];
    guild& owls = guild_table[OWLS];
    character* fay = nullptr;
    character* finn = nullptr;
    character* otto = nullptr;
};

TEST_F(Raids, RaidersWhoReachTheTemplePlunderIt)
{
    gather();
    // The fee of 5 comes off the 100 points and is saved at once, before any fighting.
    EXPECT_THAT(read_game_file("data/guild.dat"), HasSubstr("Clan_points 95\n"));
    event_ticks(2);
    EXPECT_EQ(where(*fay), foxes.prep);
    EXPECT_EQ(where(*otto), owls.prep);
    EXPECT_THAT(type(member("Late", FOXES, 10), "raid join"), HasSubstr("You have missed your chance"));

    event_ticks(2);
    EXPECT_THAT(type(*fay, "north"), HasSubstr("while a defender is present"));
    // Otto's two steps north take him out of Fay's way, and the step she was just refused now
    // succeeds.
    type(*otto, "north");
    type(*otto, "north");
    EXPECT_THAT(type(*fay, "north"), HasSubstr("Fay has broken past the Owls's walls"));
    EXPECT_THAT(type(*fay, "north"), AllOf(HasSubstr("The Foxes stole 50 CPs"), HasSubstr("2500 QPs are your reward")));

    EXPECT_FALSE(raid_active);
    // Finn took no step towards the temple, yet he gets the same reward as Fay.
    EXPECT_EQ(finn->quest_points, 2500);
    EXPECT_EQ(where(*fay), foxes.hall);
    EXPECT_EQ(where(*otto), owls.morgue);
    EXPECT_TRUE((fay->plr2 | finn->plr2 | otto->plr2).empty());
    EXPECT_THAT(read_game_file("data/guild.dat"), HasSubstr("Clan_points 50\n"));
}

TEST_F(Raids, DefendersWinWhenTheLastRaiderFalls)
{
    gather();
    event_ticks(4);
    auto& bystander = player("Cy", {.room = owls.threshold});
    // Neither standing in a raid room nor carrying some other flag in plr2 makes a character part
    // of the raid.
    bystander.plr2.set(PLR2_NOAUTOTITLE);
    EXPECT_FALSE(is_raider(bystander) || is_raided(bystander));

    // A defender may not strike first in the maze, so Fay is set fighting Otto to make his blow an
    // answer. The same is done for Finn below.
    set_fighting(*fay, *otto);
    strike_down(*otto, *fay);
    EXPECT_THAT(type(*otto, "raid prog"), HasSubstr("Raiders left standing:   1\n\r"));
    set_fighting(*finn, *otto);
    strike_down(*otto, *finn);
    EXPECT_THAT(heard(*otto), HasSubstr("Your clan recalls victoriously"));
    EXPECT_FALSE(raid_active);
    EXPECT_EQ(where(*otto), owls.hall);
    EXPECT_EQ(owls.clan_points, 100);
}

// In the maze only a raider strikes first; at the threshold both sides may, and a death is still counted by its side.
TEST_F(Raids, AtTheThresholdEitherSideMayStrikeFirst)
{
    gather();
    event_ticks(4);
    auto& cy = player("Cy");
    cy.plr2.set(PLR2_NOAUTOTITLE);
    // The flags say who may open a fight in each room: only the raider in the maze, both at the
    // threshold, neither in the temple. is_safe means the blow is forbidden, hence the negation
    // below.
    const struct {
        int room;
        bool raider_strikes, defender_strikes;
    } fields[] = {{owls.maze[0], true, false}, {owls.threshold, true, true}, {owls.temple, false, false}};
    for (const auto& [vnum, raider_strikes, defender_strikes] : fields) {
        for (character* ch : {fay, otto, &cy})
            relocate_char(*ch, &room(vnum));
        EXPECT_EQ(!is_safe(*fay, *otto), raider_strikes) << vnum;
        EXPECT_EQ(!is_safe(*otto, *fay), defender_strikes) << vnum;
        EXPECT_FALSE(is_raider(cy) || is_raided(cy)) << vnum;
    }

    // No set_fighting is needed here, since Otto may strike first at the threshold. Each death
    // lowers only its own side: raiders go from 2 to 1, then defenders from 1 to 0.
    relocate_char(*fay, &room(owls.threshold));
    strike_down(*otto, *fay);
    EXPECT_THAT(heard(*otto), HasSubstr("Fay was killed in the raid"));
    EXPECT_EQ(raid_raiders_standing, 1);
    EXPECT_EQ(raid_defenders_standing, 1);
    strike_down(*finn, *otto);
    EXPECT_THAT(heard(*finn), HasSubstr("Otto was killed defending"));
    EXPECT_EQ(raid_raiders_standing, 1);
    EXPECT_EQ(raid_defenders_standing, 0);
}

TEST_F(Raids, ARaidEndsWhenNoRaiderIsLeftOrEverCame)
{
    gather();
    event_ticks(4);
    // Finn quits and Fay is killed by staff, so both raiders are lost without a defender's blow.
    // The next tick ends the raid, and Otto is sent home although he has no link.
    type(*finn, "quit");
    finish_kill(*odo, *fay);
    drop_link(*otto);
    event_ticks(1);
    EXPECT_FALSE(raid_active);
    EXPECT_EQ(where(*otto), owls.hall);

    auto& guard = mobile(GUARD);
    // Sharing the raiders' clan does not let a mobile join. As Fay joins and leaves again, this
    // raid reaches its start without a raider and ends by itself.
    guard.clan = FOXES;
    EXPECT_THAT(type(*fay, "raid start owls"), HasSubstr("Foxes is preparing to raid Owls!!"));
    type(guard, "raid join");
    type(*fay, "raid join");
    EXPECT_THAT(type(*fay, "raid leave"), HasSubstr("weakling"));
    event_ticks(5);
    EXPECT_FALSE(raid_active);
}

TEST_F(Raids, ThePlunderDependsOnTheTreasuryAndTheRaidersLevels)
{
    // A treasury of 50 is emptied for 2500 points, while high raiders can push one of 25 down to
    // -70. A guild with nothing or in debt still loses 2, from 0 to -2 or -9 to -11, but yields no
    // reward. The last row checks that the reward stops at INT_MAX.
    const struct {
        int clan_points, raider_level, left, reward;
    } cases[] = {
        {50, 10, 0, 2500}, {25, 100, -70, 4600}, {0, 100, -2, 0}, {-9, 100, -11, 0}, {INT_MAX, 1, 0, INT_MAX},
    };
    for (const auto& [clan_points, raider_level, left, reward] : cases) {
        owls.clan_points = clan_points;
        fay->level = finn->level = raider_level;
        fay->quest_points = 0;
        gather();
        // Stopping a raid that has raiders settles it in their favour, which saves the walk to the
        // temple.
        type(*odo, "raid stop");
        EXPECT_EQ(owls.clan_points, left) << clan_points;
        EXPECT_EQ(fay->quest_points, reward) << clan_points;
    }

    owls.clan_points = 100;
    // Nobody joins as a raider this time, so stopping the raid takes nothing from the owls.
    type(*fay, "raid start owls");
    type(*otto, "raid defend");
    type(*odo, "raid stop");
    EXPECT_EQ(owls.clan_points, 100);
}

TEST_F(Raids, OnlyALeaderWithTheFeeStartsOneAndOnlyStaffStopIt)
{
    // One point short of the fee, then exactly the fee. Finn's refusal costs nothing, so gather
    // can still pay and leave 0.
    foxes.clan_points = 4;
    EXPECT_THAT(type(*fay, "raid s owls"), HasSubstr("does not have enough CPs"));
    foxes.clan_points = 5;
    EXPECT_THAT(type(*finn, "raid s owls"), HasSubstr("You aren't the leader"));
    gather();
    EXPECT_EQ(foxes.clan_points, 0);
    EXPECT_THAT(type(*fay, "raid s owls"), HasSubstr("There is already a raid going on"));
    EXPECT_THAT(type(*fay, "raid join"), HasSubstr("You are already raiding"));
    EXPECT_THAT(type(*otto, "raid join"), HasSubstr("Your Clan isnt raiding right now"));
    EXPECT_THAT(type(*fay, "raid stop"), HasSubstr("an IMM must stop the raid"));
    EXPECT_THAT(type(*fay, "raid protect"), HasSubstr("Sytnax:"));
}
