/*
 * Runs one duel at a time, from challenge through preparation and fight to the verdict. Nothing
 * here stores who the two duellists are: their `plr2` bits mark them, and helpers find them again
 * in the world's lists when they are needed. `do_challenge` raises the pending flag, `do_accept`
 * trades it for the busy flag, and `honor_circle_tick` counts down the answer and the preparation
 * until the started flag goes up. Defeat, refusal, withdrawal and time-out end in
 * `free_the_circle`, which wipes flags, counters and bits together, so whatever still needs the
 * other party must look it up before that call.
 */
#include "gameplay/events/duels.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/participants.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/talk/broadcasts.hpp"

namespace {

// A tick announces the count before lowering it, so 3 gives the calls 3, 2 and 1, and the fourth
// tick ends the challenge. The preparation count works the same way.
constexpr int ACCEPT_TICKS = 3;
constexpr int PREPARATION_TICKS = 2;
constexpr int RESPONSE_WINDOW = 5;
constexpr int MIN_DUEL_LEVEL = 6;

// The challenger keeps its bit through the duel; the challenged trades its own for PLR2_DUEL_FIGHTER.
constexpr auto DUELLIST_BITS = PLR2_CHALLENGER | PLR2_DUEL_FIGHTER;
constexpr auto DUEL_BITS = DUELLIST_BITS | PLR2_CHALLENGED;

int honor_circle_accept_ticks = 0; // Honor Circle ticks
int honor_circle_prep_ticks = 0;
// Counted by `age_duel_challenge`, apart from the accept ticks; whichever clock runs out first
// ends the challenge.
int honor_circle_window = 0; // game ticks

template <class... Args>
void announce(format_for<Args...> format, const Args&... args)
{
    honor_circle_channel(format_text(format, args...));
}

// However a challenge or duel ends.
void free_the_circle()
{
    honor_circle_pending = honor_circle_busy = honor_circle_started = false;
    honor_circle_accept_ticks = honor_circle_prep_ticks = honor_circle_window = 0;
    for_each_player_with(DUEL_BITS, [](character& ch) { ch.plr2.clear(DUEL_BITS); });
}

void cancel_unanswered_challenge()
{
    // The challenger is found by its bit, so the message must go out before the bits are cleared.
    if (const character* challenger = first_player_with(PLR2_CHALLENGER))
        text_to_char("{RThey have not responded challenge canceled.{x\n\r", *challenger);
    free_the_circle();
}

character* opponent_of(const character& ch)
{
    // `is_duellist` needs the busy flag, so this gives null while a challenge is only pending and
    // after `free_the_circle`. Null can also mean that the other duellist is no longer in
    // `char_list`.
    return char_list.find_if([&](const character& other) { return &other != &ch && is_duellist(other); });
}

void tell(character& ch, act_template text, character& subject)
{
    act(text, ch, {}, subject, TO_ACTOR);
}

void tell_absent(character& ch, std::string_view name)
{
    act("Sorry but $t seems to be gone from the realms at this time.'", ch, name, {}, TO_ACTOR);
}

void send_challenge(character& ch, character& target)
{
    announce("{W%s has challenged %s to a duel!{x", ch.name, target.name);
    ch.plr2.set(PLR2_CHALLENGER);
    target.plr2.set(PLR2_CHALLENGED);
    honor_circle_pending = true;
    honor_circle_accept_ticks = ACCEPT_TICKS;
    honor_circle_window = RESPONSE_WINDOW;

    format_to_char(ch, "{RYour challenge has been sent if %s does not accept in %d ticks it will be declined{x\n\r",
                   target.name, ACCEPT_TICKS);
    format_to_char(ch, "If they do not accept the challenge will be automatically withdrawn from %s.{x\n\r",
                   target.name);
    format_to_char(target, "{RYou have been challenged by %s!{x\n\r", ch.name);
    format_to_char(target, "Type 'accept %s' to accept or 'decline %s' to decline.\n\r", ch.name, ch.name);
}

void enter_corner(character& ch, int corner)
{
    text_to_char("{WYou plop onto the ground.{x\n\r", ch);
    transport_and_look(ch, corner);
    restore_vitals(ch);
    strip_affects(ch);
}

void begin_preparation(character& ch, character& challenger)
{
    announce("{W%s has accepted %s's challenge!{x", ch.name, challenger.name);
    withdraw_from_war(ch);
    withdraw_from_war(challenger);
    enter_corner(ch, ROOM_VNUM_CHALLENGED_CORNER);
    enter_corner(challenger, ROOM_VNUM_CHALLENGER_CORNER);

    ch.plr2.set(PLR2_DUEL_FIGHTER);
    ch.plr2.clear(PLR2_CHALLENGED);
    // From here `honor_circle_tick` takes the preparation branch. With the window at 0 and pending
    // false, `age_duel_challenge` has nothing left to cancel.
    honor_circle_busy = true;
    honor_circle_pending = false;
    honor_circle_window = 0;
    honor_circle_prep_ticks = PREPARATION_TICKS;
}

void await_answer()
{
    if (honor_circle_accept_ticks > 0)
        return announce("Challenged has %d ticks to accept", honor_circle_accept_ticks--);
    honor_circle_channel("Challenged has run out of time to accept");
    free_the_circle();
}

void prepare_fight()
{
    if (honor_circle_prep_ticks > 0)
        return announce("Combatants have %d ticks for preparation{x", honor_circle_prep_ticks--);
    // `DUELLIST_BITS` matches both, the challenger by PLR2_CHALLENGER and the accepter by
    // PLR2_DUEL_FIGHTER. The started flag goes up only after the move, so `is_honor` is still
    // false while they are being transported.
    for_each_player_with(DUELLIST_BITS, [](character& ch) { transport(ch, ROOM_VNUM_HONOR_CIRCLE); });
    honor_circle_channel("{RFIGHT!!{W\n\r");
    honor_circle_started = true;
}

// Shared exit for winner and loser. The fight ends inside `transport`, before vitals are restored,
// and the look comes last, once the affects, blindness among them, are gone.
void leave_circle(character& ch, int room_vnum, std::string_view verdict)
{
    transport(ch, room_vnum);
    text_to_char(verdict, ch);
    restore_vitals(ch);
    for (const int sn : {sn_plague, sn_poison, sn_blindness, sn_sleep, sn_curse})
        affect_remove_sn(ch, sn);
    do_look(ch, "auto");
}

} // namespace

bool is_duellist(const character& ch)
{
    // The challenger bit is set as soon as the challenge goes out, so the bit alone doesn't prove
    // a duel; the busy flag does.
    return honor_circle_busy && is_player_with(ch, DUELLIST_BITS);
}

bool is_honor(const character& ch)
{
    return honor_circle_started && ch.plr2.has(DUELLIST_BITS);
}

void honor_circle_tick()
{
    // Once the fight has started neither branch applies: no tick here limits its length, and it
    // ends through `duellist_defeated` or `withdraw_from_duel`.
    if (honor_circle_pending)
        await_answer();
    else if (honor_circle_busy && !honor_circle_started)
        prepare_fight();
}

void age_duel_challenge()
{
    // A window of 5 is used up by five calls; the sixth cancels the challenge if it is still
    // pending.
    if (honor_circle_window > 0)
        --honor_circle_window;
    else if (honor_circle_pending)
        cancel_unanswered_challenge();
}

void duellist_defeated(character& loser)
{
    end_life(loser);
    // `loser` must be a player, since `pcdata` is used unchecked.
    add_saturating(loser.pcdata->hc_deaths, 1);
    add_saturating(loser.pcdata->hc_losses, 1);
    leave_circle(loser, ROOM_VNUM_ALTAR, "{RYou have been defeated in the Honor Circle{x\n\r");

    // The winner is looked up while the busy flag and the bits still stand. If there is none, the
    // loss is recorded without a win for anybody.
    if (character* winner = opponent_of(loser)) {
        add_saturating(winner->pcdata->hc_kills, 1);
        add_saturating(winner->pcdata->hc_wins, 1);
        leave_circle(*winner, ROOM_VNUM_TEMPLE, "{RYou have triumphed in the Honor Circle{x\n\r");
        announce("{W%s has defeated %s!", winner->name, loser.name);
    }
    free_the_circle();
}

void withdraw_from_duel(character& ch)
{
    // The challenged leaving counts as no answer: the challenger is told so and the circle is
    // freed.
    if (ch.plr2.has(PLR2_CHALLENGED))
        return cancel_unanswered_challenge();
    if (!ch.plr2.has(DUELLIST_BITS))
        return;

    // For a challenger still waiting for an answer this finds nobody, as the circle isn't busy. In
    // an accepted duel the opponent goes to the temple with no win or loss recorded.
    if (character* opponent = opponent_of(ch))
        transport_and_look(*opponent, ROOM_VNUM_TEMPLE);
    // Cleared on `ch` directly as well, because `free_the_circle` reaches only characters in
    // `player_list`.
    ch.plr2.clear(DUEL_BITS);
    free_the_circle();
}

void do_challenge(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    if (argument.empty())
        return text_to_char("You must specify who you want to challenge.\n\r", ch);
    if (honor_circle_pending)
        return text_to_char("Someone has been challenged wait a few moments the try again.", ch);
    if (honor_circle_busy)
        return text_to_char("The arena is being used at the moment..Please wait a few minutes.\n\r", ch);

    character* target = get_char_anywhere(&ch, argument);
    if (!target)
        return tell_absent(ch, argument);
    if (target == &ch)
        return text_to_char("You can't challenge yourself\n\r", ch);
    if (ch.plr2.has(PLR2_DUEL_FIGHTER))
        return text_to_char("You have been challenged already.  Accept or decline.\n\r", ch);
    if (target->plr2.has(PLR2_CHALLENGER))
        return tell(ch, "$N has already challenged someone else.", *target);
    if (ch.plr2.has(PLR2_CHALLENGER))
        return tell(ch, "You have already challenged someone.", *target);
    if (target->comm.has(COMM_AFK))
        return tell(ch, "Sorry but $N is AFK at the moment.", *target);
    if (is_npc(*target))
        return text_to_char("You can only challenge players.\n\r", ch);
    if (is_immortal(*target) && !is_immortal(ch)) {
        tell(ch, "Sorry but $E is a higher being.", *target);
        return text_to_char("Besides they all would laugh at you!\n\r", ch);
    }
    if (target->level < MIN_DUEL_LEVEL)
        return tell(ch, "Sorry but $E is not experianced enough.", *target);
    if (target->fighting)
        return tell(ch, "Sorry but $N is in combat right now.", *target);
    send_challenge(ch, *target);
}

void do_accept(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return text_to_char("Hrmm....You must be a new kinda mobile to accept challenges eh?\n\r", ch);
    if (argument.empty())
        return text_to_char("You must be specify who challenged you.\n\r", ch);

    character* challenger = get_char_anywhere(&ch, argument);
    if (!challenger)
        return tell_absent(ch, argument);
    if (is_npc(*challenger))
        return text_to_char("Not on Mobiles\n\r", ch);
    if (challenger == &ch)
        return text_to_char("I bet you think your funny eh?\n\r", ch);
    if (!challenger->plr2.has(PLR2_CHALLENGER))
        return text_to_char("They're not the ones challenging you\n\r", ch);
    // The name only has to lead to the challenger, and third parties can give it too; this bit is
    // what proves that `ch` is the one challenged.
    if (!ch.plr2.has(PLR2_CHALLENGED))
        return tell(ch, "$N hasn't challenged you.", *challenger);
    begin_preparation(ch, *challenger);
}

void do_decline(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("You must specify who you want to challenge.\n\r", ch);
    if (!honor_circle_pending)
        return text_to_char("Nobody hase even challenged someone wanna try again?\n\r", ch);
    if (honor_circle_busy)
        return text_to_char("The arena is busy...\n\r", ch);

    character* challenger = get_char_anywhere(&ch, argument);
    if (!challenger)
        return act("Sorry but $t seems to be gone from the realms at this time.", ch, argument, {}, TO_ACTOR);
    if (!challenger->plr2.has(PLR2_CHALLENGER))
        return tell(ch, "$N hasn't challenged you.", *challenger);
    if (is_npc(*challenger) || challenger == &ch)
        return text_to_char("How did that happen?\n\r", ch);
    if (!ch.plr2.has(PLR2_CHALLENGED))
        return tell(ch, "$N hasn't challenged you.", *challenger);

    free_the_circle();
    announce("{W%s declined %s's invitation to duel!{x", ch.name, challenger->name);
}

void do_unchallenge(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    if (!ch.plr2.has(PLR2_CHALLENGER))
        return text_to_char("You haven't challenged anyone!\n\r", ch);

    const character* named = get_char_anywhere(&ch, argument);
    if (!named)
        return text_to_char("That player is not logged in\n\r", ch);
    // A challenger keeps its bit during the duel and so gets past the first test; without this one
    // it could free the circle in mid-fight.
    if (honor_circle_busy)
        return text_to_char("The arena is busy...\n\r", ch);
    if (is_npc(*named))
        return text_to_char("Not on Mobiles\n\r", ch);

    free_the_circle();
    announce("{W%s has withdrawn their challenge!{x", ch.name);
}
