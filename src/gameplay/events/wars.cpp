/*
 * Holds one arena war at a time, single or between two teams, with its phase, counters and prize
 * in shared globals. do_startwar or do_petition declares it, do_war enlists players while war_tick
 * counts down, and the last join tick begins the battle or calls the war off. After that,
 * war_fighter_defeated and withdraw_from_war feed count_casualty, which has the winners paid and
 * calls end_war once one fighter or one team is left. PLR2_WAR marks who is still fighting and the
 * role bits in what part, and the order in which they are cleared matters throughout.
 */
#include "gameplay/events/wars.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/participants.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/talk/broadcasts.hpp"

namespace {

// war_tick counts down while at least 2 ticks are left, so the first two ticks announce 2 and then
// 1, and the third begins the battle or calls the war off.
constexpr int JOIN_TICKS = 3;
// The state is 0 until the battle begins, and the tests here compare it with 0 rather than with
// this value.
constexpr int BATTLE_BEGUN = 20;
constexpr int POOL_PER_TRAIN = 20000;
constexpr int POOL_PER_QUEST_POINT = 500;
constexpr int QUEST_POINTS_PER_TRAIN = 20;

// Leaves PLR2_WAR out, so that a fighter can lose its place in the fight and its role at different
// moments; leave_war clears both.
constexpr auto WAR_ROLE_BITS =
    PLR2_RED_LEADER | PLR2_BLUE_LEADER | PLR2_BLUE_TEAM | PLR2_RED_TEAM | PLR2_AWAITING_TEAM | PLR2_SINGLE_WAR;

// A fallen fighter keeps its team's bit, and shares in its victory or defeat.
struct war_team {
    plr2_flag member_bit;
    plr2_flag leader_bit;
    // Before the battle this counts the leader alone, so it is 0 or 1; waiting fighters are added
    // as deal_to_team places them.
    int& count;
    format_for<std::string_view> leads;
    format_for<std::string_view> deposed;
    format_for<std::string_view> joins;
    std::string_view victorious;
};

constexpr war_team red_team{
    PLR2_RED_TEAM,
    PLR2_RED_LEADER,
    war_red_count,
    "{G%s{W is now leader of the {RR{re{Rd{W team.",
    "{G%s{W is longer the leader of the {RR{re{Rd{W team.",
    "{G%s {Wjoins the {RR{re{Rd{W team{x",
    "{WThe {RR{re{Rd{W team is victorious in the arena!{x",
};

constexpr war_team blue_team{
    PLR2_BLUE_TEAM,
    PLR2_BLUE_LEADER,
    war_blue_count,
    "{G%s{W is now leader of the {BB{bl{Bu{be{W team.",
    "{G%s{W is no longer the leader of the {BB{bl{Bu{be{W team.",
    "{G%s {Wjoins the {BB{bl{Bu{be{W team{x",
    "{WThe {BB{bl{Bu{be{W team is victorious in the arena!{x",
};

// The next fighter without a team goes to blue.
bool war_next_blue = false;
// The red leader has held off a joiner, and is not measured again until somebody joins without a team.
bool war_red_compared = false;

// Compares addresses, so it must be given red_team or blue_team itself; for a copy of either it
// would return red_team.
const war_team& rival_of(const war_team& team)
{
    return &team == &red_team ? blue_team : red_team;
}

template <class... Args>
void announce(format_for<Args...> format, const Args&... args)
{
    war_channel(format_text(format, args...));
}

bool is_single_war()
{
    return war_type == WAR_SINGLE || war_type == WAR_SINGLE_TOO;
}

void leave_war(character& ch)
{
    ch.plr2.clear(WAR_ROLE_BITS | PLR2_WAR);
}

// Fighters who are still in it go back to the temple by way of `send_back`.
void end_war(void (*send_back)(character& ch, int room_vnum))
{
    // The state is cleared before the sweep, so whatever send_back sets off finds no war running.
    // The prize must have been paid by now.
    war_active = war_next_blue = war_red_compared = false;
    war_type = WAR_NONE;
    war_min_level = war_max_level = war_join_ticks = war_battle_state = 0;
    war_fighter_count = war_red_count = war_blue_count = war_prize = 0;

    for_each_player_with(WAR_ROLE_BITS | PLR2_WAR, [&](character& ch) {
        // Read before leave_war clears PLR2_WAR. Players who have already fallen carry role bits
        // at most, so they lose those here without being moved.
        const bool in_arena = is_arena(ch);
        leave_war(ch);
        if (in_arena)
            send_back(ch, ROOM_VNUM_TEMPLE);
    });
}

// Declaring

// False, with the character told so, without two mortals to fight.
bool check_enough_players(const character& ch)
{
    // The caller gets no special treatment, so an immortal who declares a war needs two mortals
    // besides.
    const auto is_mortal = [](const descriptor& d) { return playing_character(d) && !is_immortal(*own_character(d)); };
    if (descriptor_list.count_if(is_mortal) >= 2)
        return true;
    text_to_char("Sorry, but there arent enough people on to have a war.", ch);
    return false;
}

// The prize stays: staff may have put something up beforehand.
void declare_war(const character& ch, int type, int min_level, int max_level)
{
    if (war_active)
        return text_to_char("There is already a war going!\n\r", ch);

    war_active = true;
    war_type = type;
    war_min_level = min_level;
    war_max_level = max_level;
    war_join_ticks = JOIN_TICKS;
    announce("{W{c%s {Wwar started for levels {c%d {Wto {C%d{W.  Type {R'{YWAR{R'{W to kill or be killed{x",
             type == WAR_TEAM ? "{BT{be{Ra{rm{x" : "{GSingle{x", min_level, max_level);
}

// Joining

void take_the_lead(character& joiner, const war_team& team)
{
    // A deposed leader goes back among the waiting and the newcomer fills the place, so the count
    // rises only where the team had no leader.
    if (character* old_leader = first_player_with(team.leader_bit)) {
        announce(team.deposed, old_leader->name);
        old_leader->plr2.clear(team.leader_bit | team.member_bit);
        old_leader->plr2.set(PLR2_AWAITING_TEAM);
    } else
        ++team.count;

    announce(team.leads, joiner.name);
    joiner.plr2.set(team.leader_bit | team.member_bit);
    // The next fighter dealt goes to the other team: a new red leader makes it blue, a new blue
    // leader makes it red.
    war_next_blue = &team == &red_team;
}

bool outweighs_leader(const character& joiner, const war_team& team)
{
    // A tie leaves the leader in place. The team must have a leader, which join_team_war makes
    // sure of by filling empty leaderships first.
    return joiner.max_hp > first_player_with(team.leader_bit)->max_hp;
}

// The first two joiners lead; a later one deposes a weaker leader, or waits to be dealt to a team.
void join_team_war(character& joiner)
{
    for (const war_team* team : {&red_team, &blue_team})
        if (!first_player_with(team->leader_bit))
            return take_the_lead(joiner, *team);

    // Say red's leader has 500 hit points and blue's 400. A joiner with 450 fails against red and
    // deposes blue, and war_red_compared stays set. The next, with 600, is therefore not measured
    // against red and deposes blue again. One with 300 then waits, which clears the mark, so the
    // joiner after that is measured against red once more.
    if (!war_red_compared && outweighs_leader(joiner, red_team))
        return take_the_lead(joiner, red_team);
    war_red_compared = true;
    if (outweighs_leader(joiner, blue_team))
        return take_the_lead(joiner, blue_team);

    joiner.plr2.set(PLR2_AWAITING_TEAM);
    war_next_blue = war_red_compared = false;
}

void enlist(character& ch)
{
    if (is_duellist(ch))
        withdraw_from_duel(ch);
    transport(ch, ROOM_VNUM_WAR_ENTRANCE);
    // Flag and count change together. The count decides whether the battle can begin and when a
    // single war is won.
    ch.plr2.set(PLR2_WAR);
    ++war_fighter_count;
    announce("{G%s {D({R%d{D) {Wjoins the war!", ch.name, ch.level);

    if (is_single_war())
        ch.plr2.set(PLR2_SINGLE_WAR);
    else
        join_team_war(ch);

    // A level 30 joiner adds 30 to the prize; leave_before_battle takes the level off again if the
    // player drops out in time.
    add_saturating(war_prize, ch.level);
    announce("{WWarprize is up to {B%d{x", war_prize);
    announce("{WTime left to join: {Y%d{x", war_join_ticks);
}

void count_down_joining()
{
    --war_join_ticks;
    announce("{W{G%d {Wtick%s left to join the war.{x", war_join_ticks, war_join_ticks == 1 ? "" : "s");
    const bool alone = war_fighter_count == 1;
    announce("{R%d {W%s %s fighting in the war, so far.{x", war_fighter_count, alone ? "person" : "people",
             alone ? "is" : "are");
    announce("{WType of war: {c%d {R- {C%d{R, {C%s {Wwar.{x", war_min_level, war_max_level,
             war_type == WAR_SINGLE ? "{GSingle" : "{BT{be{Ra{rm");
}

// The battle

void deal_to_team(character& ch)
{
    // With war_next_blue false, three waiting fighters go to red, blue and red.
    const war_team& team = war_next_blue ? blue_team : red_team;
    announce(team.joins, ch.name);
    ch.plr2.set(team.member_bit);
    ++team.count;
    war_next_blue = !war_next_blue;
}

void place_war_fighter(character& ch)
{
    restore_vitals(ch);
    strip_affects(ch);
    transport_and_look(ch, random_range(ROOM_VNUM_FIRST_WAR_BATTLE, ROOM_VNUM_LAST_WAR_BATTLE));
}

void begin_battle()
{
    announce("{W{WThe battle begins! {R%d {Wplayers are fighting!{x", war_fighter_count);
    // Set before anyone is moved, because a fighter lost from here on must go through
    // count_casualty rather than leave_before_battle.
    war_battle_state = BATTLE_BEGUN;
    for_each_player_with(PLR2_WAR, [](character& ch) {
        // Leaders got their team when they joined, so only those waiting are dealt out; in a
        // single war nobody carries this bit.
        if (ch.plr2.has(PLR2_AWAITING_TEAM))
            deal_to_team(ch);
        place_war_fighter(ch);
    });
}

// Victory

// The pool is paid in trains and quest points, and what is too little for a quest point in gold.
void award_war_prize(character& winner)
{
    // Computed in 64 bits, since multiplying by up to 100 could overflow an int. A prize of 457
    // and a roll of 100 give a pool of 45700: 2 trains, 91 - 40 = 51 quest points and 200 gold.
    // The quest points cannot go negative, as the 20000 behind a train is worth 40 of them and a
    // train takes off 20.
    const int64_t pool = int64_t{std::max(war_prize, 0)} * random_range(90, 100);
    const int trains = saturate(pool / POOL_PER_TRAIN);
    const int quest_points = saturate(pool / POOL_PER_QUEST_POINT - int64_t{trains} * QUEST_POINTS_PER_TRAIN);
    const int gold = saturate(pool % POOL_PER_QUEST_POINT);

    announce("{G%s{W wins {Y%d{W gold", winner.name, gold);
    if (quest_points > 0)
        announce("{G%s{W wins {B%d{W QP's", winner.name, quest_points);
    if (trains > 0)
        announce("{G%s{W wins {C%d{W trains", winner.name, trains);

    add_saturating(winner.gold, gold);
    award_quest_points(winner, quest_points);
    add_saturating(winner.train, trains);
    affect_remove_sn(winner, sn_fortify);
    winner.affected_by2.clear(AFF2_FORTIFY);
    add_saturating(winner.pcdata->arena_wins, 1);
}

void crown(character& winner)
{
    // Paying does not reduce war_prize, so each member of a winning team is paid from the whole of
    // it, with a roll of its own.
    award_war_prize(winner);
    // Without the flags, end_war passes the winner by and does not send it on from the exit to the
    // temple.
    leave_war(winner);
    // One who fell earlier may have gone on to the Honor Circle.
    if (is_duellist(winner))
        return;
    restore_vitals(winner);
    transport_and_look(winner, ROOM_VNUM_WAR_EXIT);
}

void single_victory()
{
    // The loser must have lost PLR2_WAR by now, so that the one player found still carrying it is
    // the winner.
    if (character* winner = first_player_with(PLR2_WAR)) {
        announce("{W{G%s {Wis victorious in the arena!{x", winner->name);
        crown(*winner);
    }
}

// The last to fall is spared the mark on its record.
void arena_team_victory(character& last_casualty)
{
    const war_team& winners = war_red_count == 0 ? blue_team : red_team;
    war_channel(winners.victorious);
    // Drops the team bit, so the sweep over the losing team below does not find this fighter.
    leave_war(last_casualty);
    for_each_player_with(winners.member_bit, crown);
    for_each_player_with(rival_of(winners).member_bit,
                         [](character& loser) { add_saturating(loser.pcdata->arena_losses, 1); });
}

// For a fighter who has lost PLR2_WAR but still has its team's bit. True when that ended the war.
bool count_casualty(character& fighter)
{
    if (war_type == WAR_TEAM)
        for (const war_team* team : {&red_team, &blue_team})
            if (fighter.plr2.has(team->member_bit)) {
                --team->count;
                announce("{RRed Team: {W%d {BBlue Team: {W%d{x\n\r", war_red_count, war_blue_count);
            }

    // With three in a single war, the first defeat leaves 2 and returns false, and the second
    // leaves 1 and crowns the survivor. In a team war it is an empty team that ends it, however
    // many fighters remain.
    if (is_single_war() && war_fighter_count == 1)
        single_victory();
    else if (war_type == WAR_TEAM && (war_red_count == 0 || war_blue_count == 0))
        arena_team_victory(fighter);
    else
        return false;
    // Comes after the victory, because end_war zeroes the prize and the team counts that the
    // victory reads.
    end_war(transport_and_look);
    return true;
}

// Before the battle nobody has fought, so one who leaves is taken off the roll and out of the pool, and nobody wins by
// it; the last join tick calls off a war that has too few left.
// A team that loses its leader so is led by one who waits for a team, so that a battle never begins with a team empty.
void leave_before_battle(character& ch)
{
    --war_fighter_count;
    war_prize = std::max(0, war_prize - std::max(0, ch.level));
    // A copy, because leave_war wipes the bits that the loop still has to test.
    const flags<plr2_flag> roles = ch.plr2;
    leave_war(ch);
    for (const war_team* team : {&red_team, &blue_team}) {
        if (!roles.has(team->member_bit))
            continue;
        --team->count;
        // The count goes from 1 to 0 and back to 1: leave_war has removed the old leader's bit, so
        // take_the_lead finds nobody to depose and adds one. If nobody is waiting, the place stays
        // open for the next joiner.
        if (character* waiting = first_player_with(PLR2_AWAITING_TEAM); roles.has(team->leader_bit) && waiting) {
            waiting->plr2.clear(PLR2_AWAITING_TEAM);
            take_the_lead(*waiting, *team);
        }
    }
}

} // namespace

// Goes by the flag and not by the room, so it holds from enlistment until the fighter falls,
// withdraws or the war ends.
bool is_arena(const character& ch)
{
    return ch.plr2.has(PLR2_WAR);
}

bool is_single_war_fighter(const character& ch)
{
    return ch.plr2.has_all(PLR2_WAR | PLR2_SINGLE_WAR);
}

// The first character must still be fighting, but the second may have fallen, since team bits
// outlast a defeat. The bits common to both are tested, so a red and a blue fighter do not match.
bool is_same_war_team(const character& ch, const character& other)
{
    return is_arena(ch) && (ch.plr2 & other.plr2).has(PLR2_RED_TEAM | PLR2_BLUE_TEAM);
}

// Leaves PLR2_WAR set and the counters alone, so a character still in the fight has to go through
// withdraw_from_war instead.
void clear_war_flags(character& ch)
{
    ch.plr2.clear(WAR_ROLE_BITS);
}

void war_tick()
{
    if (war_join_ticks >= 2)
        return count_down_joining();
    // Between wars the first test stops here, during a battle the second.
    if (!war_active || war_battle_state != 0)
        return;

    war_join_ticks = 0;
    if (war_fighter_count >= 2)
        return begin_battle();
    war_channel("{W{WNot enough people for war.  {RWar {YR{ye{Ws{ye{Yt{W.{x");
    end_war(transport_and_look);
}

void war_fighter_defeated(character& victor, character& fighter)
{
    end_life(fighter);
    // Before the battle a defeat is treated as leaving: no loss is recorded and no winner is
    // looked for.
    if (war_battle_state == 0) {
        leave_before_battle(fighter);
        restore_vitals(fighter);
        strip_affects(fighter);
        return transport_and_look(fighter, ROOM_VNUM_WAR_EXIT);
    }
    // Tested before the bits it depends on are cleared below. Team losses are recorded by
    // arena_team_victory, once it is known which team lost.
    if (is_single_war_fighter(fighter))
        add_saturating(fighter.pcdata->arena_losses, 1);
    // The team bit stays, because count_casualty reads it to lower the right count.
    fighter.plr2.clear(PLR2_WAR | PLR2_SINGLE_WAR);

    restore_vitals(fighter);
    strip_affects(fighter);
    transport_and_look(fighter, ROOM_VNUM_WAR_EXIT);

    --war_fighter_count;
    announce("{R%s{W was killed by {G%s{W in the arena.{x", fighter.name, victor.name);
    announce("{Y%d{W players remaining.{x", war_fighter_count);
    // If that ended the war, winners may just have been brought to the same exit room, so the
    // fallen fighter is shown it again.
    if (count_casualty(fighter))
        do_look(fighter, "auto");
}

void withdraw_from_war(character& ch)
{
    if (!is_arena(ch))
        return;
    if (war_battle_state == 0)
        return leave_before_battle(ch);

    // Unlike a defeat, this records no loss and leaves the character where it stands, for the
    // caller to move. PLR2_WAR goes first, so that single_victory cannot pick the one who is
    // leaving; the role bits go last, after count_casualty has used them.
    ch.plr2.clear(PLR2_WAR);
    --war_fighter_count;
    announce("{Y%d{W players remaining.{x", war_fighter_count);
    count_casualty(ch);
    clear_war_flags(ch);
}

void do_startwar(character& ch, std::string_view argument)
{
    const std::string type_word = peel_argument(argument);
    const std::string min_word = peel_argument(argument);
    const std::string max_word = peel_argument(argument);
    const int type = to_number(type_word);
    const int min_level = to_number(min_word);
    const int max_level = to_number(max_word);

    if (!check_enough_players(ch))
        return;
    if (type_word.empty() || min_word.empty() || max_word.empty())
        return text_to_char("Syntax: startwar <type> <min_level> <max_level>\n\r", ch);
    if (!is_between(type, WAR_SINGLE, WAR_SINGLE_TOO))
        return text_to_char("The type either has to be 1, or 2.\n\r", ch);
    if (!is_between(min_level, 1, MAX_LEVEL) || !is_between(max_level, 1, MAX_LEVEL))
        return text_to_char("Level must be between 1 and 110.\n\r", ch);
    // Equal levels pass, so 40 and 40 open the war to that one level.
    if (max_level < min_level)
        return text_to_char("Max level must be greater than the min level.\n\r", ch);
    declare_war(ch, type, min_level, max_level);
}

void do_petition(character& ch, std::string_view argument)
{
    const std::string type_word = first_word(argument);
    if (!check_enough_players(ch))
        return;
    if (type_word.empty())
        return text_to_char("Syntax: petition <type>\n\r", ch);
    // A petition leaves the player the type alone; the levels run from 1 to LEVEL_HERO.
    declare_war(ch, to_number(type_word), 1, LEVEL_HERO);
}

void do_war(character& ch, std::string_view)
{
    if (!war_active)
        return text_to_char("There is no war going!\n\r", ch);
    // Fighters have to be players, because the prize and the losses are written to pcdata.
    if (is_npc(ch) || !is_between(ch.level, war_min_level, war_max_level))
        return text_to_char("Sorry, you can't join this war.\n\r", ch);
    if (is_arena(ch))
        return text_to_char("I don't think so.\n\r", ch);
    if (war_join_ticks <= 0)
        return text_to_char("{RThat war has already begun{x\n\r", ch);
    if (!get_room_index(ROOM_VNUM_WAR_ENTRANCE))
        return text_to_char("Arena is not yet completed, sorry.\n\r", ch);
    // enlist would run any type but the single ones as a team war, so other numbers are turned
    // away here.
    if (!is_single_war() && war_type != WAR_TEAM)
        return;

    // act may set something off that ends the character, so the watch is consulted after both
    // calls before ch is used again.
    const life_watch life{ch};
    act("{g$n{W joins the war!{x", ch, {}, {}, TO_ROOM);
    if (life.ended())
        return;
    enlist(ch);
    act("$n arrives to do battle", ch, {}, {}, TO_ROOM);
    if (!life.ended())
        do_look(ch, "auto");
}

void do_stopwar(character& ch, std::string_view)
{
    if (!war_active)
        return text_to_char("Sorry bud, there's no war at the moment", ch);

    announce("{RWar {WR{Re{Ys{Re{Wt {xby {C%s.{x", ch.name);
    text_to_char("You have stopped the war dead in its tracks\n\r", ch);
    // Nobody is crowned, and the prize is zeroed with the rest of the state.
    end_war(transport);
}

void do_stopaff(character& ch, std::string_view argument)
{
    character* target = get_char_anywhere(&ch, first_word(argument));
    if (!target)
        return text_to_char("They aren't here.\n\r", ch);
    // Works on the target wherever it is, in a war or not.
    strip_affects(*target);
}
