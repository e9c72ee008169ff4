/*
 * Runs one raid at a time by one guild on another, as a state machine whose stage, clan numbers
 * and head counts are globals shared through raids.hpp. Commands enter by do_raid, which picks a
 * handler from a table. raid_tick moves the stage from gathering to preparation to the maze, and
 * note_raid_arrival moves it on to the threshold and then to victory. Taking part is a flag on the
 * character, with a counter kept beside it for each side. An ending sends the flagged players home
 * first and calls reset_raid last, since finding a side's guild needs the clan numbers that it
 * zeroes.
 */
#include "gameplay/events/raids.hpp"

#include "core/core.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/participants.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/talk/broadcasts.hpp"

#include <cmath>

namespace {

// raid_start refuses a guild with fewer points than this, so paying the fee cannot take the
// balance below zero.
constexpr int RAID_FEE = 5; // clan points
// raid_tick counts down before it tests, so with 2 the first tick announces 1 tick left and the
// second starts the next stage. The preparation ticks work the same way.
constexpr int GATHERING_TICKS = 2;
constexpr int PREPARATION_TICKS = 2;
// The balance at which clan_points_stolen changes its formula, and from which raid_plunder no
// longer charges the guild an extra point per raider.
constexpr int RICH_GUILD_POINTS = 50;
constexpr int QUEST_POINTS_PER_CLAN_POINT = 100;

enum maze_mark : int { MAZE_BEGINNING, MAZE_MIDDLE, MAZE_END };

int raid_start_ticks = 0;
int raid_prep_ticks = 0;

// The clan and the standing count are references to the shared globals, so the two constant tables
// below follow whatever raid is running, and joining, leaving and going home need one function for
// both sides.
struct raid_side {
    plr2_flag bit;
    int& clan;
    int& standing;
    std::string_view you_join;
    format_for<std::string_view> joins;
    std::string_view you_leave;
    format_for<std::string_view> leaves;

    // Looked up at the moment of the call, so it has to be used before reset_raid zeroes the clan
    // number.
    guild& row() const { return get_guild(clan); }
};

constexpr raid_side raiders{
    PLR2_RAIDER,
    raid_raiding_clan,
    raid_raiders_standing,
    "You have joined the raid, FIGHT MAIM KILL!\n\r",
    "{W%s {Whas joined the raiding party!!\n\r",
    "You have withdrawn from the raiding party, weakling\n\r",
    "{W%s {Whas left the raiding party!!\n\r",
};

constexpr raid_side defenders{
    PLR2_DEFENDER,
    raid_defending_clan,
    raid_defenders_standing,
    "You have joined the defending party!\n\r",
    "{W%s {Whas joined the defenders!!\n\r",
    "You removed yourself from the defending party, weakling\n\r",
    "{W%s {Whas given up on the defenders!!\n\r",
};

template <class... Args>
void announce(format_for<Args...> format, const Args&... args)
{
    raid_channel(format_text(format, args...));
}

// The maze is each side's own ground; at the threshold anyone who took a side counts for both, so there either side may
// strike first.
bool is_on_the_field(const character& ch, const raid_side& side)
{
    // Someone on neither side, or in no room, is ruled out first, because the room is dereferenced
    // below.
    if (!ch.plr2.has(raiders.bit | defenders.bit) || !ch.in_room)
        return false;
    const guild& raided = defenders.row();
    // The maze is treated as one run of room numbers, so a guild's maze rooms must be numbered
    // together.
    return ch.in_room->vnum == raided.threshold ||
           (ch.plr2.has(side.bit) && is_between(ch.in_room->vnum, raided.maze[MAZE_BEGINNING], raided.maze[MAZE_END]));
}

// A war or duel could never end with one of its fighters elsewhere, so it loses whom the raid takes.
void carry_off(character& ch, int room_vnum, std::string_view message)
{
    // Both withdrawals come before the move. withdraw_from_war returns at once for a character who
    // is not fighting in a war, so it needs no test here.
    withdraw_from_war(ch);
    if (is_duellist(ch))
        withdraw_from_duel(ch);
    transport(ch, room_vnum);
    text_to_char(message, ch);
}

// The stages

void begin_preparation()
{
    // Joining closes with this change of stage, because join_side turns away anyone who comes
    // after the gathering.
    raid_stage = RAID_STAGE_PREPARATION;
    raid_prep_ticks = PREPARATION_TICKS;
    for (const raid_side* side : {&raiders, &defenders})
        for_each_player_with(side->bit, [&](character& ch) {
            carry_off(ch, side->row().prep, "You have been trasported to another place!\n\r");
            do_look(ch, "auto");
        });
    raid_channel("The {BPreparation Phase{W has started.{x\n\r");
}

// The raiders land together in the outer half of the maze, the defenders one by one in the inner half.
void begin_assault()
{
    // Reached on the fourth raid_tick after raid_start: two for gathering and two for preparation.
    raid_stage = RAID_STAGE_MAZE;
    raid_channel("The raid begins, as the raiders penetrate their way into the defender's maze\n\r");
    raid_channel("{RIT HAS BEGUN!!{W(like Kell Varro says it, in the movie){x\n\r");

    const auto& maze = defenders.row().maze;
    const int landing = random_range(maze[MAZE_BEGINNING], maze[MAZE_MIDDLE]);
    for_each_player_with(PLR2_RAIDER, [&](character& ch) {
        raid_channel("The raiding party has been sprinkled over the defender's maze!\n\r");
        carry_off(ch, landing, "You have been trasported into the maze!\n\r");
        do_look(ch, "auto");
    });
    for_each_player_with(PLR2_DEFENDER, [&](character& ch) {
        raid_channel("The defenders have been sprinkled over their maze!\n\r");
        carry_off(ch, random_range(maze[MAZE_MIDDLE], maze[MAZE_END]),
                  "{WYou have been trasported into the maze!{x\n\r");
        do_look(ch, "auto");
    });
}

// The endings

int clan_points_stolen(int clan_points, int64_t raider_levels, int raider_count)
{
    // The more levels the raiders have between them, the less they take. With 60 points and 250
    // levels in total, 250 / 100 gives 2 and the loss is 30; below 200 levels the divisor is 1 and
    // the whole balance goes.
    if (clan_points >= RICH_GUILD_POINTS)
        return saturate(clan_points / std::max<int64_t>(raider_levels / 100, 1));
    // Returning here also keeps zero and negative numbers away from the square root and the
    // division by it below.
    if (clan_points <= 0)
        return 0;
    const auto levels = static_cast<double>(std::max<int64_t>(raider_levels, 1));
    // Works out as 7500 * sqrt(points) / levels / raiders, rounded down. With 25 points, 1000
    // levels and 5 raiders, 7500 / 5 is 1500, 1000 / 1500 is about 0.67, 25 over that is 37.5, and
    // a fifth of it is 7.5, so 7 points are stolen. The caller must pass a raider count above
    // zero.
    return static_cast<int>(clan_points / (levels / (7500 / std::sqrt(clan_points))) / raider_count);
}

// Works on the balance left by an earlier plunder of the same victory, so a later call may take a
// different amount.
void raid_plunder()
{
    int count = 0;
    int64_t levels = 0;
    for_each_player_with(PLR2_RAIDER, [&](const character& ch) {
        ++count;
        levels += ch.level;
    });
    // With no raider left there is nobody to pay, and the divisions by count below would fail.
    if (count == 0)
        return;

    guild& raided = defenders.row();
    const int stolen = clan_points_stolen(raided.clan_points, levels, count);
    // The share is rounded down to whole clan points before it is multiplied: 30 stolen by 3
    // raiders pays 1000 quest points each, 7 stolen by 5 pays 100, and fewer points than raiders
    // pays nothing.
    const int reward = saturate(int64_t{stolen / count} * QUEST_POINTS_PER_CLAN_POINT);
    // A guild under 50 points also loses one point per raider: when 5 raiders steal 7 of its 25
    // points it is charged 12, while the announcement gives 7. The test reads the balance before
    // the change.
    change_clan_points(raided, raided.clan_points >= RICH_GUILD_POINTS ? -stolen : -(stolen + count));

    announce("{WThe %s{W stole %d CPs in their surprise raid!{x\n\r", raiders.row().who_name, stolen);
    for_each_player_with(PLR2_RAIDER, [&](character& ch) {
        format_to_char(ch, "%d QPs are your reward\n\r", reward);
        add_saturating(ch.quest_points, reward);
    });
}

// The standing counter is left alone here, because the endings that call this finish with
// reset_raid, which zeroes it.
void send_home_beaten(character& ch, const raid_side& side)
{
    ch.plr2.clear(side.bit);
    carry_off(ch, side.row().morgue,
              "{WYour clan has lost the raid, and you have been transported to your morgue{x\n\r");
}

// Clearing the flag takes a raider out of the head count of the plunders that follow.
void send_home_victorious(character& ch, const raid_side& side, std::string_view message)
{
    ch.plr2.clear(side.bit);
    carry_off(ch, side.row().hall, message);
}

// The sub-commands

// False, with the character told so, unless its guild is on that side of a running raid.
bool check_guild_is_on(const character& ch, const raid_side& side)
{
    if (!is_in_guild(ch))
        text_to_char("You arent part of a clan\n\r", ch);
    else if (ch.clan != side.clan)
        text_to_char("Your Clan isnt raiding right now\n\r", ch);
    else if (!raid_active || is_npc(ch)) // no sweep would ever find a mobile, or end a raid that it stood in
        text_to_char("There is no raid at the moment\n\r", ch);
    else
        return true;
    return false;
}

void join_side(character& ch, const raid_side& side)
{
    if (!check_guild_is_on(ch, side))
        return;
    if (ch.plr2.has(side.bit))
        return text_to_char("You are already raiding\n\r", ch);
    // The move to the prep room happens once, when the gathering ends, so a later joiner would be
    // left behind.
    if (raid_stage != RAID_STAGE_GATHERING)
        return text_to_char("You have missed your chance to join the raid, sorry\n\r", ch);

    // Flag and counter change together here and in drop_out. raid_tick ends the raid by the
    // counter, while the sweeps go by the flag, so the two must agree.
    ch.plr2.set(side.bit);
    ++side.standing;
    text_to_char(side.you_join, ch);
    announce(side.joins, ch.name);
}

void drop_out(character& ch, const raid_side& side)
{
    ch.plr2.clear(side.bit);
    --side.standing;
    text_to_char(side.you_leave, ch);
    announce(side.leaves, ch.name);
}

// Leaving is open at every stage of a running raid. If the last raider goes once the maze has been
// entered, the next raid_tick gives the defenders the victory.
void leave_side(character& ch, const raid_side& side)
{
    if (!check_guild_is_on(ch, side))
        return;
    if (!ch.plr2.has(side.bit))
        return text_to_char("You aren't raiding\n\r", ch);
    drop_out(ch, side);
}

void raid_start(character& ch, std::string_view argument)
{
    const int target = guild_by_name(first_word(argument));
    if (target == 0)
        return text_to_char("No such guild exists.\n\r", ch);
    if (!is_in_guild(ch))
        return text_to_char("You arent part of a clan\n\r", ch);
    if (!is_guild_leader(ch))
        return text_to_char("You aren't the leader of your clan\n\r", ch);
    if (raid_active)
        return text_to_char("There is already a raid going on\n\r", ch);
    if (get_guild(ch.clan).clan_points < RAID_FEE)
        return text_to_char("Your clan does not have enough CPs to begin the raid\n\r", ch);

    // Nothing has changed up to here, so a refusal costs nothing. The two clan numbers must be set
    // before the announcement and the fee, which find their guilds through row().
    raid_active = true;
    raid_raiding_clan = ch.clan;
    raid_defending_clan = target;
    raid_stage = RAID_STAGE_GATHERING;
    raid_start_ticks = GATHERING_TICKS;
    announce("%s is preparing to raid %s!!\n\r", raiders.row().who_name, defenders.row().who_name);
    change_clan_points(raiders.row(), -RAID_FEE);
}

void raid_progress(character& ch, std::string_view)
{
    if (!raid_active)
        return text_to_char("There is no raid going on\n\r", ch);
    format_to_char(ch, "The %s{x are raiding the %s{x\n\r", raiders.row().who_name, defenders.row().who_name);
    format_to_char(ch, "Raiders left standing:   %d\n\r", raid_raiders_standing);
    format_to_char(ch, "Defenders left Standing: %d\n\r", raid_defenders_standing);
}

void raid_stop(character& ch, std::string_view)
{
    if (!is_immortal(ch))
        return text_to_char("You cant do that, an IMM must stop the raid", ch);
    raid_raiders_win();
    announce("{W%s {WHAS STOPPED THE RAID{x", ch.name);
}

struct raid_command {
    std::string_view name;
    command_handler handler;
};

// The lambdas fix the side for the shared functions: defend and giveup do for the defenders what
// join and leave do for the raiders.
constexpr raid_command raid_commands[] = {
    {"start", raid_start},
    {"join", [](character& ch, std::string_view) { join_side(ch, raiders); }},
    {"leave", [](character& ch, std::string_view) { leave_side(ch, raiders); }},
    {"defend", [](character& ch, std::string_view) { join_side(ch, defenders); }},
    {"giveup", [](character& ch, std::string_view) { leave_side(ch, defenders); }},
    {"parley", [](character& ch, std::string_view) { text_to_char("parley_raid", ch); }},
    {"progress", raid_progress},
    {"stop", raid_stop},
};

} // namespace

// Judged by the character's flags and room alone; neither the stage nor raid_active is looked at.
bool is_raider(const character& ch)
{
    return is_on_the_field(ch, raiders);
}

bool is_raided(const character& ch)
{
    return is_on_the_field(ch, defenders);
}

// The raiders' counter is tested from the maze stage on, so a raid that nobody joined still runs
// through both countdowns and falls to the defenders on the fifth tick. There is no matching test
// for an empty defending side.
void raid_tick()
{
    if (!raid_active)
        return;
    if (raid_stage < RAID_STAGE_THRESHOLD)
        announce("Raid Status: {G%d\n\r", raid_stage);

    if (raid_stage == RAID_STAGE_GATHERING) {
        if (--raid_start_ticks > 0)
            announce("There are %d ticks until the {BPreparation Phase{W begins.{x\n\r", raid_start_ticks);
        else
            begin_preparation();
    } else if (raid_stage == RAID_STAGE_PREPARATION) {
        if (--raid_prep_ticks > 0)
            announce("{WThere are {G%d{W ticks left in the {BPreparation Phase{x\n\r", raid_prep_ticks);
        else
            begin_assault();
    } else if (raid_raiders_standing <= 0)
        raid_defenders_win();
}

// If no player carries the defender flag there is no plunder, and the raiders go home without a
// reward.
void raid_raiders_win()
{
    announce("{WThe savage %s{W raiding party has smashed past the %s{W's defenses, and plundered the clan hall!\n\r",
             raiders.row().who_name, defenders.row().who_name);

    // There is a plunder for each defender, shared by the raiders who have not been sent home before it.
    for_each_player_with(PLR2_RAIDER | PLR2_DEFENDER, [](character& ch) {
        if (ch.plr2.has(PLR2_DEFENDER)) {
            raid_plunder();
            send_home_beaten(ch, defenders);
        }
        if (ch.plr2.has(PLR2_RAIDER))
            send_home_victorious(
                ch, raiders,
                "{WYour clan recalls victoriously from your latest assault, you appear in your Clan Hall weighted down with all sorts of loot!{x\n\r");
    });
    reset_raid();
}

// The raiders wake in their own guild's morgue, not the defenders', because send_home_beaten uses
// the row of the side it is given.
void raid_defenders_win()
{
    announce(
        "{WThe savage %s{W raiding party was stopped in its tracks by the stalwart %s{W defenders, and systematically destroyed{x\n\r",
        raiders.row().who_name, defenders.row().who_name);

    for_each_player_with(PLR2_RAIDER | PLR2_DEFENDER, [](character& ch) {
        if (ch.plr2.has(PLR2_RAIDER))
            send_home_beaten(ch, raiders);
        if (ch.plr2.has(PLR2_DEFENDER)) {
            send_home_victorious(
                ch, defenders,
                "{WYour clan recalls victoriously, having succsessfully defendend your Clan Hall against the raiders.{x\n\r");
            format_to_char(
                ch, "{WYou also have quite a bit in the way of spoils of war, courtesy of the %s{W raiders{x\n\r",
                raiders.row().who_name);
        }
    });
    reset_raid();
}

// Touches no character. The raid flags must be cleared before this, as both endings do, or players
// would keep a flag for a raid that is over.
void reset_raid()
{
    raid_active = false;
    raid_stage = RAID_STAGE_NONE;
    raid_raiding_clan = raid_defending_clan = 0;
    raid_raiders_standing = raid_defenders_standing = 0;
    raid_start_ticks = raid_prep_ticks = 0;
}

void note_raid_arrival(character& ch)
{
    // The room is dereferenced below without a test, so a raider passed in here must be standing
    // in one.
    if (!ch.plr2.has(PLR2_RAIDER))
        return;

    const guild& raided = defenders.row();
    if (raid_stage == RAID_STAGE_MAZE && ch.in_room->vnum == raided.threshold) {
        raid_stage = RAID_STAGE_THRESHOLD;
        announce("{W%s has broken past the %s{W's walls and guards, reaching the threshold to victory!!",
                 ch.short_descr, raided.who_name);
    }
    // Entering the temple during the maze stage counts for nothing; the raider has to arrive there
    // again once the threshold is taken.
    if (raid_stage == RAID_STAGE_THRESHOLD && ch.in_room->vnum == raided.temple)
        raid_raiders_win();
}

void withdraw_from_raid(character& ch)
{
    // Going through drop_out lowers the counter, so raid_tick can still end the raid after its
    // last raider has left the world.
    for (const raid_side* side : {&raiders, &defenders})
        if (ch.plr2.has(side->bit))
            drop_out(ch, *side);
}

void do_raid(character& ch, std::string_view argument)
{
    // peel_argument takes the sub-command off the front of argument, so the handler receives what
    // follows it, such as the guild name for start.
    const int row = row_by_name(raid_commands, peel_argument(argument));
    if (row < 0)
        return text_to_char(
            "Sytnax:   raid <option>\n\rstart <clan>\n\rjoin\n\rleave\n\rprotect\n\rgiveup\n\rparley\n\rprogress\n\rstop\n\r",
            ch);
    raid_commands[row].handler(ch, argument);
}
