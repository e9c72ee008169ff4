/*
 * Keeps who follows whom, who is grouped with whom and whose pet is whose, and runs the commands
 * built on these links. A character's master is the one it follows, while its leader names its
 * group. Both add_follower and stop_follower log and do nothing when the master link is not as
 * they need it, so an old following has to end before a new one begins. Messages sent through act
 * can set off scripts that change the same links, so several methods finish their changes before
 * speaking or look at the state again afterwards.
 */
#include "gameplay/talk/groups.hpp"

#include "core/core.hpp"

namespace {

bool is_charmed(const character& ch)
{
    return ch.affected_by.has(AFF_CHARM);
}

// An order must never run a command that its giver could not run itself. Level alone does not tell: a mortal can be
// trusted, and a pet has the trust of whoever is switched into it.
bool outranks(const character& follower, const character& master)
{
    const int trust = effective_trust(follower);
    const bool is_staff = is_immortal(follower) || trust >= LEVEL_IMMORTAL;
    // Equality is enough: a staff follower whose effective trust is 55 outranks a master whose
    // effective trust is 55, so staff of one standing cannot order each other.
    return is_staff && (follower.trust >= master.trust || trust >= effective_trust(master));
}

// All three conditions are needed: a charmed character obeys its own master and nobody else, and a
// follower without the charm obeys no one.
bool obeys(const character& follower, const character& master)
{
    return is_charmed(follower) && follower.master == &master && !outranks(follower, master);
}

// To the chosen follower, or without one to all that obey.
void give_order(character& ch, const character* chosen, const std::string& command)
{
    // The message and the command can end either character, so both are watched. Once the orderer
    // has ended, ch must not be touched again, not even for the closing messages.
    const life_watch orderer{ch};
    bool ordered = false;
    // Obedience is tested as each follower's turn comes, because an earlier follower's command may
    // have changed the links.
    for (character& follower : ch.in_room->characters) {
        if (!obeys(follower, ch) || (chosen && chosen != &follower))
            continue;

        // Set before the command runs, so a follower who ends on hearing the order still counts as
        // ordered.
        ordered = true;
        const life_watch servant{follower};
        act(act_format("$n orders you to '%s'.", command), ch, {}, follower, TO_VICT);
        if (!servant.ended())
            interpret_for(ch, follower, command);
        if (orderer.ended())
            return;
    }

    if (!ordered)
        return text_to_char("You have no followers here.\n\r", ch);
    // The wait is imposed once, however many followers obeyed.
    impose_wait(ch, PULSE_VIOLENCE);
    text_to_char("Ok.\n\r", ch);
}

// Members are sought in the whole of char_list, so they are listed wherever they are. Without a
// leader the group is headed by ch.
void show_group(const character& ch)
{
    format_to_char(ch, "%s's group:\n\r", name_seen_by(ch.leader ? *ch.leader : ch, ch));
    for (const character& member : char_list) {
        if (!in_same_group(&member, &ch))
            continue;
        format_to_char(ch, "[%2d %s] %-16s %4ld/%4ld hp %4d/%4d mana %4d/%4d mv %5d xp\n\r", member.level,
                       is_npc(member) ? "Mob" : class_of(member).who_name, capitalize_word(name_seen_by(member, ch)),
                       member.hp, member.max_hp, member.mana, member.max_mana, member.move, member.max_move,
                       member.exp);
    }
}

// True when anybody followed.
bool break_up_following(character& ch)
{
    bool followed = false;
    for (character* other = next_follower_or_member(ch, nullptr); other; other = next_follower_or_member(ch, other)) {
        if (other->master == &ch) {
            followed = true;
            stop_follower(*other);
        }
        // stop_follower clears the leader of those who followed, so this is for characters who
        // name ch as leader without following it. They become their own leaders.
        if (other->leader == &ch)
            other->leader = other;
    }
    return followed;
}

// The remainder of the division stays with the giver: 100 coins among 3 members make a share of
// 33, 66 handed out and 34 kept. The fields must stay in this order, because handed_out is
// computed from share, and members must not be zero.
struct split_amount {
    int total;
    int share;
    int handed_out;

    split_amount(int amount, int members) : total(amount), share(amount / members), handed_out(share * (members - 1)) {}
    int kept() const { return total - handed_out; }
};

// One notice serves all receivers, as their shares are equal. It counts on at least one share
// being above zero, which split_coins has checked. With 100 silver and 2 gold among 3, the gold
// share is 0, so only silver is mentioned and the gold stays with the giver.
act_text share_notice(const split_amount& silver, const split_amount& gold)
{
    if (gold.share == 0)
        return act_format("$n splits %d silver coins. Your share is %d silver.", silver.total, silver.share);
    if (silver.share == 0)
        return act_format("$n splits %d gold coins. Your share is %d gold.", gold.total, gold.share);
    return act_format("$n splits %d silver and %d gold coins, giving you %d silver and %d gold.\n\r", silver.total,
                      gold.total, silver.share, gold.share);
}

void split_coins(character& ch, int silver_amount, int gold_amount)
{
    // The receivers are gathered first because their number decides the share. Charmed members get
    // nothing and are not counted.
    std::vector<character*> others;
    for (character& other : ch.in_room->characters)
        if (&other != &ch && in_same_group(&other, &ch) && !is_charmed(other))
            others.push_back(&other);
    if (others.empty())
        return text_to_char("Just keep it all.\n\r", ch);

    const int members = static_cast<int>(others.size()) + 1;
    const split_amount silver{silver_amount, members};
    const split_amount gold{gold_amount, members};
    if (silver.share == 0 && gold.share == 0)
        return text_to_char("Don't even bother, cheapskate.\n\r", ch);

    // Only what is handed out leaves the purse; the giver's own share and the remainder never
    // move.
    ch.silver -= silver.handed_out;
    ch.gold -= gold.handed_out;
    for (character* other : others) {
        add_saturating(other->silver, silver.share);
        add_saturating(other->gold, gold.share);
    }

    if (silver.share > 0)
        format_to_char(ch, "You split %d silver coins. Your share is %d silver.\n\r", silver.total, silver.kept());
    if (gold.share > 0)
        format_to_char(ch, "You split %d gold coins. Your share is %d gold.\n\r", gold.total, gold.kept());
    // The notices wait until every purse is settled, so a script that hears one sees the final
    // amounts.
    const act_text notice = share_notice(silver, gold);
    for (character* other : others)
        act(notice, ch, {}, other, TO_VICT);
}

} // namespace

// Following does not join the master's group: the leader is cleared, and the follower counts as a
// group of its own until do_group sets one.
void add_follower(character& ch, character& master)
{
    if (ch.master)
        return log_bug("Add_follower: non-null master.");

    ch.master = &master;
    ch.leader = nullptr;
    // A master who cannot see the new follower is not told, though the follower still gets its own
    // line.
    if (sees_char(master, ch))
        act("$n now follows you.", ch, {}, master, TO_VICT);
    act("You now follow $N.", ch, {}, master, TO_ACTOR);
}

// The pet must have no master yet, or add_follower refuses it and the leader stays unset. Unlike
// an ordinary follower, a pet joins its owner's group at once.
void add_pet(character& pet, character& owner)
{
    pet.act.set(ACT_PET);
    pet.affected_by.set(AFF_CHARM);
    owner.pet = &pet;
    add_follower(pet, owner);
    // A script that heard of the following may have ended it.
    if (pet.master == &owner)
        pet.leader = &owner;
}

void stop_follower(character& ch)
{
    if (!ch.master)
        return log_bug("Stop_follower: null master.");

    // The charm flag and the charm spell's effect go together, so that neither outlasts the
    // following.
    if (is_charmed(ch)) {
        ch.affected_by.clear(AFF_CHARM);
        affect_remove_sn(ch, sn_charm_person);
    }

    // The links go first, because a script that hears the messages may end or begin a following of its own.
    character& master = *ch.master;
    ch.master = ch.leader = nullptr;
    if (master.pet == &ch)
        master.pet = nullptr;

    // The links are already cut here, so the messages use the saved reference to the master.
    if (ch.in_room && sees_char(master, ch)) {
        act("$n stops following you.", ch, {}, master, TO_VICT);
        act("You stop following $N.", ch, {}, master, TO_ACTOR);
    }
}

// The owner's link is emptied before anything is announced, so a script that calls for the same
// dismissal finds no pet. The fading message precedes the extraction because act still needs the
// pet as its victim.
void dismiss_pet(character& ch)
{
    character* pet = std::exchange(ch.pet, nullptr);
    if (!pet)
        return;

    stop_follower(*pet);
    if (pet->in_room)
        act("$N slowly fades away.", ch, {}, pet, TO_ROOM_NOT_VICT);
    extract_char(*pet, true);
}

void release_followers(character& ch)
{
    if (ch.master)
        stop_follower(ch);
    ch.leader = nullptr;

    // A program that hears of the parting may follow again, and must not keep a master who is leaving the world.
    if (break_up_following(ch)) {
        // A second pass is needed only if somebody followed, since only then was a parting heard.
        // With triggers paused, its own messages cannot start another following.
        const act_trigger_pause no_triggers;
        break_up_following(ch);
    }
}

// A character without a leader stands for itself, so if B and C both have leader A and A has none,
// all three compare as A. Only one step is taken: the leader's own leader is not looked at. A null
// on either side gives false.
bool in_same_group(const character* a, const character* b)
{
    return a && b && (a->leader ? a->leader : a) == (b->leader ? b->leader : b);
}

void do_follow(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Follow whom?\n\r", ch);
    character* target = get_char_room(ch, name);
    if (!target)
        return text_to_char("They aren't here.\n\r", ch);
    // Tested before the case of following oneself, so a charmed follower cannot break the charm
    // that way.
    if (is_charmed(ch) && ch.master)
        return act("But you'd rather follow $N!", ch, {}, *ch.master, TO_ACTOR);
    if (target == &ch)
        return ch.master ? stop_follower(ch) : text_to_char("You already follow yourself.\n\r", ch);
    if (is_player(*target) && target->act.has(PLR_NOFOLLOW) && !is_immortal(ch))
        return act("$N doesn't seem to want any followers.\n\r", ch, {}, target, TO_ACTOR);

    // Whoever follows another gives up their own refusal of followers.
    if (is_player(ch))
        ch.act.clear(PLR_NOFOLLOW);
    if (ch.master)
        stop_follower(ch);
    // Scripts that heard the parting may have ended either character or begun a new following, and
    // add_follower would refuse a second master.
    if (ch.valid && target->valid && !ch.master)
        add_follower(ch, *target);
}

void do_order(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string verb = first_word(argument);
    if (verb == "delete" || verb == "mob")
        return text_to_char("That will NOT be done.\n\r", ch);
    if (name.empty() || argument.empty())
        return text_to_char("Order whom to do what?\n\r", ch);
    if (is_charmed(ch))
        return text_to_char("You feel like taking, not giving, orders.\n\r", ch);
    if (name == "all")
        return give_order(ch, nullptr, std::string{argument});

    const character* follower = get_char_room(ch, name);
    if (!follower)
        return text_to_char("They aren't here.\n\r", ch);
    if (follower == &ch)
        return text_to_char("Aye aye, right away!\n\r", ch);
    // give_order makes the same test, but here a disobedient target gets an answer of its own
    // instead of the one about having no followers.
    if (!obeys(*follower, ch))
        return text_to_char("Do it yourself!\n\r", ch);
    give_order(ch, follower, std::string{argument});
}

void do_group(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return show_group(ch);

    character* member = get_char_room(ch, name);
    if (!member)
        return text_to_char("They aren't here.\n\r", ch);
    // Only the head of a group may change it, so anyone with a master or under another leader is
    // turned away.
    if (ch.master || (ch.leader && ch.leader != &ch))
        return text_to_char("But you are following someone else!\n\r", ch);
    if (member->master != &ch && member != &ch)
        return act("$N isn't following you.", ch, {}, member, TO_ACTOR, POSITION_SLEEPING);
    if (is_charmed(*member))
        return text_to_char("You can't remove charmed mobs from your group.\n\r", ch);
    if (is_charmed(ch))
        return act("You like your master too much to leave $m!", ch, {}, member, TO_VICT, POSITION_SLEEPING);

    // The same command adds and removes. A removed member loses only the leader and goes on
    // following, so it can be added again without a new follow. Naming oneself always takes the
    // other branch.
    if (member != &ch && in_same_group(member, &ch)) {
        member->leader = nullptr;
        act("$n removes $N from $s group.", ch, {}, member, TO_ROOM_NOT_VICT);
        act("$n removes you from $s group.", ch, {}, member, TO_VICT, POSITION_SLEEPING);
        act("You remove $N from your group.", ch, {}, member, TO_ACTOR, POSITION_SLEEPING);
    } else {
        member->leader = &ch;
        act("$N joins $n's group.", ch, {}, member, TO_ROOM_NOT_VICT);
        act("You join $n's group.", ch, {}, member, TO_VICT, POSITION_SLEEPING);
        act("$N joins your group.", ch, {}, member, TO_ACTOR, POSITION_SLEEPING);
    }
}

void do_split(character& ch, std::string_view argument)
{
    const std::string silver_word = peel_argument(argument);
    if (silver_word.empty())
        return text_to_char("Split how much?\n\r", ch);

    const int silver = to_number(silver_word);
    const int gold = to_number(first_word(argument));
    // A negative amount would turn the split round: -100 between two gives a share of -50, which
    // would fill the giver's purse and drain the other's.
    if (silver < 0 || gold < 0)
        return text_to_char("Your group wouldn't like that.\n\r", ch);
    if (silver == 0 && gold == 0)
        return text_to_char("You hand out zero coins, but no one notices.\n\r", ch);
    if (ch.gold < gold || ch.silver < silver)
        return text_to_char("You don't have that much to split.\n\r", ch);
    split_coins(ch, silver, gold);
}

void do_gtell(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Tell your group what?\n\r", ch);
    if (ch.comm.has(COMM_NOTELL))
        return text_to_char("Your message didn't get through!\n\r", ch);

    // The whole of char_list is walked, so distance does not matter. The words go in as the $t
    // argument rather than into the template, so dollar codes typed by the speaker are not
    // expanded.
    for (character& member : char_list)
        if (in_same_group(&member, &ch))
            act("$n tells the group '$t'", ch, argument, member, TO_VICT, POSITION_SLEEPING);
}
