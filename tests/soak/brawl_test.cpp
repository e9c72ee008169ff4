// Fights as they happen in the shipped world, from a newcomer's first kills to a mass brawl.

#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/specials/specials.hpp"
#include "support/game_test.hpp"
#include "support/world_checks.hpp"

#include <set>

namespace {

// The sums at the end of the brawl test, over 100 kills, 100 deaths and 20 pets, are reached
// across this many rounds, so a smaller number here may call for lower ones there.
constexpr int BRAWL_ROUNDS = 2000;

constexpr std::string_view PLAIN_MOVES[] = {"flee",      "surrender",  "kick",   "berserk", "disarm",
                                            "whirlwind", "triple",     "find",   "burst",   "phalanx",
                                            "stand",     "shadowslip", "get all"};

// A target, or nothing, is appended to the row drawn, so a row may already carry its first
// argument: "execute 'mantis'" becomes "execute 'mantis' Braa".
constexpr std::string_view AIMED_MOVES[] = {
    "kill",           "kill",          "murder", "bash",  "trip",     "dirt",    "backstab", "rescue",
    "circle",         "gouge",         "strike", "sever", "fatality", "haduken", "smite",    "execute 'mantis'",
    "execute deadly", "order all kill"};

constexpr int CLASS_SPELLS[] = {sn_venom_lance, sn_elemental_wrath, sn_skeleton_dance,   sn_exodus,
                                sn_supernova,   sn_hold_person,     sn_giga_blast,       sn_mind_crush,
                                sn_judgement,   sn_charm_person,    sn_heavenly_justice, sn_greater_healing};

// Null when no living mobile has the special. The mayor and brawl tests use the result unchecked,
// so they count on what the first test establishes: a mobile for every name.
character* mobile_with(std::string_view special)
{
    return char_list.find_if([&](const character& ch) { return ch.spec_fun == special_by_name(special); });
}

// Or a room's list of objects would outgrow what one look can show.
void clear_away_remains()
{
    // Only things lying in a room go, if their timer is running or they are weapons. The current
    // object is extracted during the walk, so object_list must bear losing it.
    for (object& obj : object_list)
        if (obj.in_room && (obj.timer > 0 || obj.item_type == ITEM_WEAPON))
            extract_obj(obj);
}

} // namespace

class ShippedFights : public game_test {
protected:
    void SetUp() override
    {
        prepare_folder(true);
        boot();
    }

    // Groups of three, who know everything.
    std::vector<character*> brawlers(int count, int room)
    {
        // The brawl holds these pointers for all its rounds, so a player's death must not destroy
        // the character.
        std::vector<character*> all;
        for (int number = 0; number < count; ++number) {
            // Two letters counted in sixes keep the names distinct: 0 is Braa, 7 is Brbb, 23 is
            // Brdf. Levels climb by three, so 24 brawlers span 20 to 89.
            const std::string name = format_text("Br%c%c", 'a' + number / 6, 'a' + number % 6);
            character& ch = player(name, {.room = room, .level = 20 + 3 * number, .char_class = number % CLASS_COUNT});
            ch.max_hp = ch.pcdata->perm_hp = 60 * ch.level;
            ch.hitroll = ch.damroll = ch.level;
            ch.wimpy = number % 2 * 300;
            ch.act.set(PLR_PK | PLR_AUTOASSIST | PLR_AUTOLOOT | PLR_AUTOSAC);
            for (int sn = 1; sn <= sn_deadly_fingertips; ++sn)
                teach(ch, sn, 85);
            all.push_back(&ch);
        }
        return all;
    }

    // Puts a player who died or fled back into the fight, and mends the grouping and the mana of
    // one who never left.
    void rejoin(character& ch, character& leader, room_index& ring)
    {
        if (ch.in_room != &ring) {
            relocate_char(ch, &ring);
            ch.hp = ch.max_hp;
            ch.position = ch.fighting ? POSITION_FIGHTING : POSITION_STANDING;
            // Each empty hand has its own three in four chance of a dagger, so some fight on with
            // one weapon or none.
            for (const int location : {WEAR_LOC_WIELDED, WEAR_LOC_SECONDARY})
                if (!get_obj_at_wear_loc(ch, location) && random_bits(2) != 0)
                    wear(ch, weapon_table[weapon_by_name("dagger")].vnum, location);
        }
        // Whoever already follows somebody is left alone, even if that is not the group's leader.
        // Following and group leadership are separate fields, hence both steps.
        if (&ch != &leader && !ch.master) {
            add_follower(ch, leader);
            ch.leader = &leader;
        }
        ch.mana = ch.move = 500;
    }

    void make_a_move(character& ch)
    {
        // The walk starts at the first occupant and takes at most size - 1 steps, so it cannot run
        // off the end. The room holds at least ch, who may draw itself as target.
        const occupant_list& present = ch.in_room->characters;
        character* other = present.first();
        for (int steps = random_range(0, present.size() - 1); steps > 0; --steps)
            other = present.after(*other);

        // Half the lines go out with no target, to exercise the commands' own choice or refusal.
        // Of the four kinds, one is plain, one a spell and two are aimed.
        const std::string target = random_bits(1) ? first_word(other->name) : "";
        if (const int kind = random_range(1, 4); kind == 1)
            type(ch, random_row(PLAIN_MOVES));
        else if (kind == 2)
            type(ch, format_text("cast '%s' %s", skill_table[random_row(CLASS_SPELLS)].name, target));
        else
            type(ch, format_text("%s %s", random_row(AIMED_MOVES), target));
    }
};

TEST_F(ShippedFights, EverySpecialBehaviourIsAtWorkSomewhere)
{
    for (const std::string_view name : special_names())
        EXPECT_TRUE(mobile_with(name)) << name;
}

TEST_F(ShippedFights, TheMayorMakesHisRoundAndEndsItInBed)
{
    character& mayor = *mobile_with("spec_mayor");
    const room_index* home = mayor.in_room;
    character& ann = player("Ann");
    for (const int hour : {20, 6}) {
        std::string seen;
        for (int step = 0; step < 60; ++step) {
            // Only the first step sees the hour that starts a round; the other 59 see the next
            // one, 21 or 7, so he does not set out again.
            game_time.hour = step == 0 ? hour : hour + 1;
            relocate_char(ann, mayor.in_room);
            mayor.spec_fun(mayor);
            seen += heard(ann);
        }
        EXPECT_THAT(seen, AllOf(HasSubstr("Good day, citizens!"), HasSubstr(hour == 6 ? "opens the" : "closes the")));
        EXPECT_EQ(std::tuple(mayor.in_room, mayor.position), std::tuple(home, POSITION_SLEEPING));
    }
}

TEST_F(ShippedFights, ANewCharacterKillsLootsAndLevels)
{
    descriptor& d = connect();
    for (const char* line : {"n", "Wendeline", "y", "secret", "secret", "human", "f", "warrior", "n", "n", "sword", ""})
        type(d, line);
    ASSERT_EQ(d.connected, CONN_PLAYING);
    character& ch = *d.ch;
    const area* school = ch.in_room->area;
    const life_watch life{ch};

    std::string seen;
    while (ch.level == 1 && !life.ended()) {
        // Null once nothing of level 2 or below is left idle in the school, which ends the test
        // with a message instead of a crash.
        const character* prey = char_list.find_if([&](const character& mob) {
            return is_npc(mob) && mob.in_room->area == school && mob.level <= 2 && !mob.fighting;
        });
        ASSERT_TRUE(prey) << "the school ran out of prey at " << ch.exp << " experience";
        relocate_char(ch, prey->in_room);
        seen += type(d, "kill " + first_word(prey->name));
        for (int round = 0; ch.fighting; ++round) {
            // A fight that never finishes fails here instead of hanging the test.
            ASSERT_LT(round, 100);
            pulses(PULSE_VIOLENCE);
            seen += heard(d);
        }
        ASSERT_THAT(seen, HasSubstr("is DEAD!!"));
        seen += type(d, "get all corpse");
        ch.hp = ch.max_hp;
    }
    EXPECT_FALSE(life.ended());
    EXPECT_THAT(seen, AllOf(HasSubstr("from the corpse of"), HasSubstr("You raise a level!!")));
}

TEST_F(ShippedFights, ABrawlOfPlayersPetsAndEverySpecialLeavesTheWorldWhole)
{
    // Kinds are gathered before the first blow, while each special still has a living bearer;
    // later rounds need only the index to make more.
    std::vector<mob_index*> kinds;
    for (const std::string_view name : special_names())
        kinds.push_back(mobile_with(name)->mob_index);
    room_index& ring = *mobile_with("spec_troll_member")->in_room;
    const std::vector<character*> players = brawlers(24, ring.vnum);

    // Ids, not pointers, so that a dead pet still counts and a reused address is not mistaken for
    // it.
    std::set<int64_t> pets;
    for (int round = 0; round < BRAWL_ROUNDS; ++round) {
        // At most one newcomer a round, taking the kinds in turn, and only while the ring holds
        // fewer than 60, players included.
        if (ring.characters.size() < 60)
            mobile(kinds[round % kinds.size()]->vnum, ring.vnum).act.clear(ACT_SENTINEL);
        for (std::size_t number = 0; number < players.size(); ++number) {
            character& ch = *players[number];
            // Those in the ring are always tended; an absent one returns with a chance of one in
            // eight a round, and until then makes moves wherever it is. Integer division finds the
            // leader: 7 / 3 * 3 is 6.
            if (ch.in_room == &ring || random_bits(3) == 0)
                rejoin(ch, *players[number / 3 * 3], ring);
            if (random_bits(2) == 0)
                make_a_move(ch);
            if (ch.pet)
                pets.insert(ch.pet->id);
        }
        pulses(PULSE_VIOLENCE);
        for (character* ch : players) {
            heard(*ch);
            ch->timer = 0;
        }
        // The check comes before the clearing, so that it also covers the corpses and dropped
        // weapons.
        if (round % 20 == 0) {
            ASSERT_THAT(world_faults(), IsEmpty()) << "in round " << round;
            clear_away_remains();
        }
    }

    int kills = 0;
    int deaths = 0;
    for (const character* ch : players) {
        // Killed or not, every player must still have its connection. The totals then show that
        // the rounds held real fighting, since a brawl where nobody struck would also leave a
        // sound world.
        EXPECT_TRUE(ch->desc) << ch->name.view();
        kills += ch->pcdata->gstats[GSTAT_MKILLS];
        deaths += ch->pcdata->gstats[GSTAT_MDEATHS] + ch->pcdata->gstats[GSTAT_PDEATHS];
    }
    EXPECT_GT(kills, 100);
    EXPECT_GT(deaths, 100);
    EXPECT_GT(pets.size(), 20u);
}
