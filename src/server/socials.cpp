/*
 * Looks a word up in the social table and plays it out as messages to the room, the actor and the
 * victim. A player's social may draw an answer from a mobile, which goes through perform directly
 * and so is never answered in turn.
 */
#include "server/socials.hpp"

#include "core/core.hpp"
#include "server/interpreter.hpp"

namespace {

// The three views of something done to another character.
struct gesture {
    act_template to_room;
    act_template to_actor;
    act_template to_victim;
};

constexpr gesture SLAP{"$n slaps $N.", "You slap $N.", "$n slaps you."};

// Of sixteen mobiles, nine return a social, four slap, and the rest ignore it.
constexpr int REACTION_BITS = 4;
constexpr int LAST_RETURNING_ROLL = 8;
// Four random bits give 0 to 15: 0 to 8 return the social, 9 to 12 slap, and 13 to 15 do nothing.
constexpr int LAST_SLAPPING_ROLL = 12;

act_template text_of(const social_entry& social, social_message slot)
{
    return act_template::from_data(social.message[slot]);
}

// False when a trigger has put an end to one of the two.
bool perform(const gesture& texts, character& ch, character& victim)
{
    // Both are watched from before the first message, as showing one can set off a trigger that
    // ends either character.
    const life_watch actor_life{ch};
    const life_watch victim_life{victim};
    const auto show = [&](act_template text, act_target audience) {
        act(text, ch, {}, victim, audience);
        return !actor_life.ended() && !victim_life.ended();
    };
    // The && stops at the first message that ends one of them, so the remaining texts are not
    // shown with a character who is gone.
    return show(texts.to_room, TO_ROOM_NOT_VICT) && show(texts.to_actor, TO_ACTOR) && show(texts.to_victim, TO_VICT);
}

// Only a mobile that is awake, uncharmed and not controlled through a connection answers.
bool reacts_to_socials(const character& victim)
{
    return is_npc(victim) && !victim.affected_by.has(AFF_CHARM) && is_awake(victim) && !victim.desc;
}

void perform_at(const social_entry& social, character& ch, character& victim)
{
    const gesture texts{text_of(social, SOCIAL_ROOM_FOUND), text_of(social, SOCIAL_ACTOR_FOUND),
                        text_of(social, SOCIAL_VICTIM)};
    // perform has to be tested first: after it fails, neither character may be looked at again.
    if (!perform(texts, ch, victim) || is_npc(ch) || !reacts_to_socials(victim))
        return;

    const int roll = random_bits(REACTION_BITS);
    // The roles are swapped, so the mobile becomes the actor and the player sees the victim's
    // text.
    if (roll <= LAST_RETURNING_ROLL)
        perform(texts, victim, ch);
    else if (roll <= LAST_SLAPPING_ROLL)
        perform(SLAP, victim, ch);
}

void perform_social(const social_entry& social, character& ch, std::string_view argument)
{
    if (is_player(ch) && ch.comm.has(COMM_NOEMOTE))
        return text_to_char("You are anti-social!\n\r", ch);
    // A sleeping character may still snore; any other social needs it awake.
    if (!is_awake(ch) && !(ch.position == POSITION_SLEEPING && same_text(social.name, "snore")))
        return refuse_for_position(ch);

    const std::string name = first_word(argument);
    if (name.empty()) {
        act(text_of(social, SOCIAL_ROOM_ALONE), ch, {}, {}, TO_ROOM);
        act(text_of(social, SOCIAL_ACTOR_ALONE), ch, {}, {}, TO_ACTOR);
        return;
    }

    character* victim = get_char_room(ch, name);
    if (!victim) {
        text_to_char("They aren't here.\n\r", ch);
    } else if (victim == &ch) {
        // The actor is passed as its own victim, so that $N in these texts has someone to refer
        // to.
        act(text_of(social, SOCIAL_ROOM_SELF), ch, {}, ch, TO_ROOM);
        act(text_of(social, SOCIAL_ACTOR_SELF), ch, {}, ch, TO_ACTOR);
    } else {
        perform_at(social, ch, *victim);
    }
}

} // namespace

bool run_social(character& ch, std::string_view word, std::string_view argument)
{
    // A negative row means no social has that name, and the caller is told so; once one is found
    // the result is true, even if the social was refused.
    const int row = row_by_name(social_table, word);
    if (row < 0)
        return false;
    perform_social(social_table[row], ch, argument);
    return true;
}
