/*
 * Sets, tracks and ends players' quests, which are either to kill a mobile or to recover a
 * treasure. `do_quest` answers questions about the quest anywhere and sends the other commands to
 * a questmaster in the room, while `quest_tick` counts down the time left or the wait before the
 * next request. The state lives in the character: the questing bit, `quest_mob` or `quest_obj` for
 * the target, and the two counters. Speech can start programs that call back in here or remove a
 * character, so much of the code settles state before talking and checks validity afterwards.
 */
#include "gameplay/events/quests.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/questmaster.hpp"
#include "mechanics/specials/specials.hpp"
#include "staff_tools/admin/moving.hpp"

namespace {

// Waits before the next request, in quest ticks, which players know as minutes.
constexpr int WAIT_AFTER_NO_QUEST = 2;
constexpr int WAIT_AFTER_SUCCESS = 5;
constexpr int WAIT_AFTER_GIVING_UP = 7;
constexpr int WAIT_AFTER_TIME_OUT = 10;
constexpr int HURRY_TICKS = 5;

constexpr int TARGET_SEARCH_TRIES = 99999;
constexpr int FIRST_TARGET_VNUM = 50;
constexpr int LAST_TARGET_VNUM = 32600;
constexpr auto NEVER_A_TARGET = ACT_TRAIN | ACT_PRACTICE | ACT_HEALER | ACT_PET | ACT_NO_QUEST;

// One row holds for player levels above the previous row's `up_to_level` and up to its own, so the
// rows must stay in rising order.
struct level_band {
    int up_to_level;
    int weakest_target;
    int strongest_target;
};

constexpr level_band level_bands[] = {
    {6, INT_MIN, 9}, {19, INT_MIN, 39}, {59, 46, 74}, {74, 76, 89}, {LEVEL_HERO, 71, LEVEL_HERO},
};

// Level 20 passes over the rows for 6 and 19 and takes the third, with targets from 46 to 74;
// level 60 takes the fourth, from 76 to 89. A level above the last row falls through to targets of
// immortal level.
bool quest_level_fits(int level, int target_level)
{
    for (const level_band& band : level_bands)
        if (level <= band.up_to_level)
            return is_between(target_level, band.weakest_target, band.strongest_target);
    return target_level >= LEVEL_IMMORTAL;
}

bool quest_chance(int percent)
{
    return random_range(1, 100) <= percent;
}

// On a mobile the bit means something else.
bool is_questing(const character& ch)
{
    return is_player(ch) && ch.act.has(PLR_QUESTING);
}

// Success, surrender and time-out all come through here and differ only in the wait they pass.
void end_quest(character& ch, int wait)
{
    if (is_player(ch))
        ch.act.clear(PLR_QUESTING);
    ch.quest_giver = nullptr;
    ch.quest_time_left = ch.quest_mob = ch.quest_obj = 0;
    ch.quest_next = wait;
}

// Requesting

const mob_index* draw_target_kind(int level)
{
    // Vnums with no mobile come back null and use up a try. Shopkeepers, charmed kinds and those
    // with a NEVER_A_TARGET bit are passed over. The 40 percent roll is last in the chain, so only
    // kinds that already fit have to survive it.
    for (int tries = 0; tries < TARGET_SEARCH_TRIES; ++tries) {
        const mob_index* kind = get_mob_index(random_range(FIRST_TARGET_VNUM, LAST_TARGET_VNUM));
        if (kind && quest_level_fits(level, kind->level) && !kind->shop && !kind->act.has(NEVER_A_TARGET) &&
            !kind->affected_by.has(AFF_CHARM) && quest_chance(40))
            return kind;
    }
    return nullptr;
}

// Leaves `quest_mob` and `quest_obj` at 0, which `request_quest` reads as no quest having been
// set.
void put_off(const quest_visit& visit, format_for<> excuse)
{
    visit.ch.quest_next = WAIT_AFTER_NO_QUEST;
    visit.say(excuse);
    visit.say("Try again later.");
}

// False when the world lacks the treasure.
bool set_object_quest(const quest_visit& visit, room_index& room)
{
    const int vnum = random_range(OBJ_VNUM_FIRST_STOLEN_TREASURE, OBJ_VNUM_LAST_STOLEN_TREASURE);
    object* treasure = create_object(get_obj_index(vnum), visit.ch.level);
    if (!treasure)
        return false;

    obj_into_room(*treasure, room);
    // Only the vnum is kept, so any object of that kind completes the quest, not just this one.
    visit.ch.quest_obj = vnum;
    visit.say("Vile pilferers have stolen %s from the royal treasury!", treasure->short_descr);
    visit.say("My court wizardess, with her magic mirror, has pinpointed its location.");
    visit.say("Look in the general area of %s for %s!", room.area->name, room.name);
    return true;
}

void set_kill_quest(const quest_visit& visit, const character& target, const room_index& room)
{
    // A separate copy, because the sayings below may lead to `target` being removed while its name
    // is still needed.
    const std::string name = target.short_descr.str();
    visit.ch.quest_mob = vnum_of(target);

    if (random_range(0, 1) == 0) {
        visit.say("An enemy of mine, %s, is making vile threats against the crown.", name);
        visit.say("This threat must be eliminated!");
    } else {
        visit.say("Ostmere's most heinous criminal, %s, has escaped from the dungeon!", name);
        visit.say("Since the escape, %s has murdered %d civillians!", name, random_range(2, 20));
        visit.say("The penalty for this crime is death, and you are to deliver the sentence!");
    }
    if (!room.name.empty()) {
        visit.say("Seek %s out somewhere in the vicinity of %s!", name, room.name);
        visit.say("That location is in the general area of %s.", room.area->name);
    }
}

// The kind drawn is only a prototype, so a living character is looked up by its name. That lookup
// can land on someone else, which is why players are ruled out and the quest records the vnum of
// the character found, not of the kind.
void generate_quest(const quest_visit& visit)
{
    character& ch = visit.ch;
    const mob_index* kind = draw_target_kind(ch.level);
    const character* target = kind ? get_char_anywhere(&ch, kind->name) : nullptr;
    if (!target || is_player(*target))
        return put_off(visit, "I'm sorry, but I don't have any quests for you at this time.");
    room_index* room = resolve_location(&ch, target->name);
    if (!room)
        return put_off(visit, "I'm sorry, I cant seem to find the person I wanted to.");

    // Four in ten try for a treasure quest. A kill quest covers the rest and also the case where
    // no treasure could be created.
    if (!quest_chance(40) || !set_object_quest(visit, *room))
        set_kill_quest(visit, *target, *room);
}

void request_quest(const quest_visit& visit)
{
    character& ch = visit.ch;
    visit.show("$n asks $N for a quest.", TO_ROOM);
    visit.show("You ask $N for a quest.", TO_ACTOR);
    if (is_questing(ch) || ch.quest_being_set)
        return visit.say("But you're already on a quest!");
    if (is_npc(ch))
        return visit.say("I can't give YOU a quest, you're an NPC!");
    if (ch.quest_next > 0) {
        visit.say("You're very brave, %s, but let someone else have a chance.", ch.name);
        return visit.say("Come back later.");
    }

    // A program that hears the answer may have the player ask again before this quest is set.
    ch.quest_being_set = true;
    visit.say("Thank you, brave %s!", ch.name);
    const bool master_stayed = visit.both_present();
    if (master_stayed) {
        // Zeroed so that after `generate_quest` a non-zero value in either can only come from the
        // new quest.
        ch.quest_mob = ch.quest_obj = 0;
        generate_quest(visit);
    }
    // The player may be gone after the sayings, so nothing on it is touched until this test.
    if (!ch.valid)
        return;
    ch.quest_being_set = false;
    if (!master_stayed || (ch.quest_mob == 0 && ch.quest_obj == 0))
        return;

    // No speech falls between dropping `quest_being_set` and setting the questing bit, so no
    // second request can slip in. A request that was put off has already returned above, with its
    // wait set.
    ch.quest_time_left = random_range(10, 30);
    ch.act.set(PLR_QUESTING);
    visit.say("You have %d minutes to complete this quest.", ch.quest_time_left);
    visit.say("May the gods go with you!");
}

// Finishing

struct quest_reward {
    int gold;
    int points;
};

void pay_reward(const quest_visit& visit, quest_reward reward)
{
    character& ch = visit.ch;
    // Ended before the sayings, which a program may answer by having the player complete it again.
    end_quest(ch, WAIT_AFTER_SUCCESS);
    visit.say("Congratulations on completing your quest!");
    visit.say("As a reward, I am giving you %d quest points, and %d gold.", reward.points, reward.gold);
    if (!ch.valid)
        return;

    if (quest_chance(15)) {
        const int practices = random_range(1, 6);
        format_to_char(ch, "You gain %d practices!\n\r", practices);
        add_saturating(ch.practice, practices);
    }
    add_saturating(ch.gold, reward.gold);
    award_quest_points(ch, reward.points);
}

void complete_kill_quest(const quest_visit& visit)
{
    add_saturating(visit.ch.pcdata->gstats[GSTAT_QCOMPLETE], 1);
    pay_reward(visit, {.gold = random_range(100, 300), .points = random_range(15, 25)});
}

void complete_object_quest(const quest_visit& visit, object& treasure)
{
    const quest_reward reward{.gold = random_range(1000, 2000), .points = random_range(25, 30)};
    // As with the reward, the quest is over before anyone sees the treasure change hands.
    end_quest(visit.ch, WAIT_AFTER_SUCCESS);
    // Follows the treasure through the two messages, which may start a program that destroys it;
    // it is extracted only if it still exists.
    const ref<object> handed{treasure};
    visit.show("You hand $p to $N.", TO_ACTOR, &treasure);
    visit.show("$n hands $p to $N.", TO_ROOM, &treasure);
    if (object* still_there = handed)
        extract_obj(*still_there);
    pay_reward(visit, reward);
}

void complete_quest(const quest_visit& visit)
{
    character& ch = visit.ch;
    visit.show("$n informs $N $e has completed $s quest.", TO_ROOM);
    visit.show("You inform $N you have completed $s quest.", TO_ACTOR);
    if (!visit.both_present())
        return;

    if (is_questing(ch) && ch.quest_time_left > 0) {
        // The marker stands in `quest_mob` in place of the target's vnum once the target is dead.
        if (ch.quest_mob == QUEST_TARGET_KILLED)
            return complete_kill_quest(visit);
        const auto is_treasure = [&](const object& obj) { return obj.obj_index->vnum == ch.quest_obj; };
        if (object* treasure = ch.quest_obj > 0 ? ch.carrying.find_if(is_treasure) : nullptr)
            return complete_object_quest(visit, *treasure);
        if (ch.quest_obj > 0 || ch.quest_mob > 0)
            return visit.say("You haven't completed the quest yet, but there is still time!");
    }

    if (ch.quest_next > 0)
        visit.say("But you didn't complete your quest in time!");
    else
        visit.say("You have to REQUEST a quest first, %s.", ch.name);
}

void give_up_quest(character& ch)
{
    text_to_char("You give your quest up, you are a failure", ch);
    end_quest(ch, WAIT_AFTER_GIVING_UP);
    if (is_player(ch))
        add_saturating(ch.pcdata->gstats[GSTAT_QFAIL], 1);
}

// Asking anywhere

void tell_no_quest(const character& ch)
{
    text_to_char("You aren't currently on a quest.\n\r", ch);
}

// Takes mobile and object prototypes alike. A null one, when the stored vnum has no prototype, is
// answered as no quest.
void tell_target(const character& ch, format_for<std::string_view> format, const auto* prototype)
{
    if (!prototype)
        return tell_no_quest(ch);
    format_to_char(ch, format, prototype->short_descr);
}

// A player file keeps the questing bit but not the target, so there may be nothing to tell.
void show_quest_info(const character& ch)
{
    if (!is_questing(ch))
        tell_no_quest(ch);
    else if (ch.quest_mob == QUEST_TARGET_KILLED)
        format_to_char(ch, "Your quest is ALMOST complete!\n\rGet back to %s before your time runs out!\n\r",
                       ch.quest_giver ? ch.quest_giver->short_descr.view() : "the questmaster");
    else if (ch.quest_obj > 0)
        tell_target(ch, "You are on a quest to recover the fabled %s!\n\r", get_obj_index(ch.quest_obj));
    else if (ch.quest_mob > 0)
        tell_target(ch, "You are on a quest to slay the dreaded %s!\n\r", get_mob_index(ch.quest_mob));
}

void show_quest_time(const character& ch)
{
    if (is_questing(ch)) {
        // Nothing is printed for a questing player with no time left, which can happen when the
        // bit outlives the other fields.
        if (ch.quest_time_left > 0)
            format_to_char(ch, "Time left for current quest: %d\n\r", ch.quest_time_left);
        return;
    }

    tell_no_quest(ch);
    if (ch.quest_next > 1)
        format_to_char(ch, "There are %d minutes remaining until you can go on another quest.\n\r", ch.quest_next);
    else if (ch.quest_next == 1)
        text_to_char("There is less than a minute remaining until you can go on another quest.\n\r", ch);
}

void visit_questmaster(character& ch, std::string_view command, std::string_view argument)
{
    character* master = ch.in_room->characters.find_if(
        [](const character& other) { return is_npc(other) && other.spec_fun == spec_questmaster; });
    if (!master)
        return text_to_char("You can't do that here.\n\r", ch);
    if (master->fighting)
        return text_to_char("Wait until the fighting stops.\n\r", ch);

    // Noted on any visit, not just a request; `show_quest_info` uses it to name the questmaster to
    // return to.
    ch.quest_giver = master;
    const quest_visit visit{ch, *master};
    if (command.empty() || command == "list")
        list_quest_goods(visit);
    else if (command == "buy")
        buy_quest_goods(visit, argument);
    else if (command == "request")
        request_quest(visit);
    else if (command == "complete")
        complete_quest(visit);
    else if (command == "giveup")
        give_up_quest(ch);
    else {
        text_to_char("QUEST commands: POINTS INFO TIME REQUEST COMPLETE GIVEUP LIST BUY.\n\r", ch);
        text_to_char("For more information, type 'HELP QUEST'.\n\r", ch);
    }
}

void age_quest(character& ch)
{
    // Wait and quest time never run down together: while a wait remains, the quest clock stands
    // still.
    if (ch.quest_next > 0) {
        if (--ch.quest_next == 0)
            text_to_char("You may now quest again.\n\r", ch);
    } else if (is_questing(ch)) {
        // Going from 6 to 5 gives the first warning, and from 1 to 0 ends the quest. A questing
        // bit with a time of 0 behind it drops to -1 and so is cleared too.
        if (--ch.quest_time_left <= 0) {
            end_quest(ch, WAIT_AFTER_TIME_OUT);
            format_to_char(ch, "You have run out of time for your quest!\n\rYou may quest again in %d minutes.\n\r",
                           ch.quest_next);
        } else if (ch.quest_time_left <= HURRY_TICKS)
            text_to_char("Better hurry, you're almost out of time for your quest!\n\r", ch);
    }
}

} // namespace

void quest_tick()
{
    // Walks the connections, so the clocks of a player without one stand still.
    for (descriptor& d : descriptor_list)
        if (character* ch = playing_character(d))
            age_quest(*ch);
}

void award_quest_points(character& ch, int points)
{
    // With `clan_points` below 0 the member gets the message and no points; at 0 or more the
    // points are added as usual.
    if (is_in_guild(ch) && get_guild(ch.clan).clan_points < 0)
        return format_to_char(
            ch, "{RBut you must donate all %d {CQPs{R to your clan, becuase your cache is negative{x\n\r", points);
    add_saturating(ch.quest_points, points);
}

void do_quest(character& ch, std::string_view argument)
{
    if (is_immortal(ch))
        return text_to_char("No, just load the freaking obj you wanker", ch);

    // Runs before the command is even read, so asking for `info` also ends invisibility.
    ch.affected_by.clear(AFF_INVISIBLE);
    ch.invis_level = 0;

    const std::string command = peel_argument(argument);
    if (command == "info")
        show_quest_info(ch);
    else if (command == "points")
        format_to_char(ch, "You have %d quest points.\n\r", ch.quest_points);
    else if (command == "time")
        show_quest_time(ch);
    else
        visit_questmaster(ch, command, first_word(argument));
}
