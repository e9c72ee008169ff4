/*
 * Spells that spread beyond a single victim. Call lightning and earthquake hand a strike and a
 * notice function to one shared walk over the character list, while chain lightning keeps its
 * fading strength in an object that jumps from victim to victim. Holy word walks the caster's
 * room, strengthening those of like alignment and striking at opposed ones. Damage goes through an
 * engagement, and a life watch made before the first message stops the walk once the caster is
 * gone.
 */
#include "mechanics/magic/area_spells.hpp"

#include "core/core.hpp"
#include "gameplay/events/wars.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/blessings.hpp"
#include "mechanics/magic/maledictions.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// Strikes the others in the caster's room and is noticed in the rest of its area, for as long as the caster lives.
void sweep_area(character& ch, std::string_view to_caster, act_template to_room, auto&& strike, auto&& notice)
{
    // Remembered before the announcement, so that the sweep keeps to the room where the spell was
    // cast even if the caster is moved meanwhile.
    const room_index* const room = ch.in_room;
    const life_watch caster_life{ch};
    announce(ch, to_caster, to_room);

    for (character& other : char_list) {
        if (caster_life.ended())
            return;
        // A character without a room must be skipped here, because the area test below and the
        // notice functions read through in_room.
        if (&other == &ch || !other.in_room)
            continue;
        if (other.in_room == room)
            strike(other);
        else if (other.in_room->area == room->area)
            notice(other);
    }
}

// A bolt of chain lightning on its way round a room.
class lightning_chain {
public:
    lightning_chain(int sn, int level, character& ch) : sn_(sn), level_(level), ch_(ch), caster_life_(ch) {}

    // With one victim and nobody else to hit, the bolt alternates: the victim, then the caster,
    // then the victim again, until its strength runs out.
    void run(character& first_victim)
    {
        const engagement fight{ch_, first_victim};
        act("A lightning bolt leaps from $n's hand and arcs to $N.", ch_, {}, first_victim, TO_ROOM);
        act("A lightning bolt leaps from your hand and arcs to $N.", ch_, {}, first_victim, TO_ACTOR);
        act("A lightning bolt leaps from $n's hand and hits you!", ch_, {}, first_victim, TO_VICT);
        strike(fight, first_victim);

        while (level_ > 0 && !caster_life_.ended()) {
            if (arc_round_room())
                continue;
            // The last strike was the caster's own and nobody else can be hit, so the bolt ends
            // here instead of striking the caster twice running.
            if (last_victim_ == &ch_) {
                act("The bolt seems to have fizzled out.", ch_, {}, {}, TO_ROOM);
                return act("The bolt grounds out through your body.", ch_, {}, {}, TO_ACTOR);
            }
            const engagement mishap{ch_, ch_};
            announce(ch_, "You are struck by your own lightning!\n\r", "The bolt arcs to $n...whoops!");
            strike(mishap, ch_);
        }
    }

private:
    static constexpr int LEVELS_PER_STRIKE = 4;

    // False when it found nobody. A round once begun is finished, even with no strength left in the bolt.
    bool arc_round_room()
    {
        bool found = false;
        for (character& occupant : ch_.in_room->characters) {
            if (caster_life_.ended())
                break;
            // Strike updates last_victim_ during the round, so this rules out two hits in
            // succession but not a return after someone else was hit.
            if (is_safe_from_spell(ch_, occupant, true) || &occupant == last_victim_ || is_same_war_team(ch_, occupant))
                continue;

            found = true;
            const engagement fight{ch_, occupant};
            act("The bolt arcs to $n!", occupant, {}, {}, TO_ROOM);
            act("The bolt hits you!", occupant, {}, {}, TO_ACTOR);
            strike(fight, occupant);
        }
        return found;
    }

    void strike(const engagement& fight, character& victim)
    {
        // The dice shrink as the bolt travels: level 20 rolls 20d6, then 16d6, then 12d6. A save
        // leaves a third, rounded down, so 50 becomes 16.
        const int amount = roll_dice(level_, 6);
        fight.hurt(roll_spell_save(level_, victim, DAM_LIGHTNING) ? amount / 3 : amount, sn_, DAM_LIGHTNING);
        // Used only for comparing addresses and not read through, so it may outlast the character
        // it points to.
        last_victim_ = &victim;
        level_ -= LEVELS_PER_STRIKE;
    }

    int sn_;
    int level_;
    character& ch_;
    life_watch caster_life_;
    const character* last_victim_ = nullptr;
};

// The caller has already matched the alignments, which frenzy demands. An ally who is fighting
// gets the frenzy but is turned away by bless.
void empower(int level, character& ch, character& ally)
{
    const engagement both{ch, ally};
    text_to_char("You feel full more powerful.\n\r", ally);
    spell_frenzy(sn_frenzy, level, ch, ally);
    if (both.holds())
        spell_bless(sn_bless, level, ch, ally);
}

// A neutral caster strikes at both extremes, but less hard than they strike at each other.
void strike_down(int sn, int level, character& ch, character& victim)
{
    // At level 40 a neutral caster curses at level 20 and rolls 40d4; others curse at level 40 and
    // roll 40d6.
    const bool is_mild = is_neutral(ch);
    const engagement fight{ch, victim};
    spell_curse(sn_curse, is_mild ? level / 2 : level, ch, victim);
    if (!fight.holds())
        return;

    text_to_char("You are struck down!\n\r", victim);
    fight.hurt(roll_dice(level, is_mild ? 4 : 6), sn, DAM_ENERGY);
}

} // namespace

void spell_call_lightning(int sn, int level, character& ch, spell_target)
{
    if (ch.in_room->room_flags.has(ROOM_INDOORS))
        return text_to_char("You must be out of doors.\n\r", ch);
    if (weather_state.sky < SKY_RAINY)
        return text_to_char("You need bad weather.\n\r", ch);

    // Rolled once and shared by all victims, whose saves then differ. Level 30 rolls 15d8.
    const int amount = roll_dice(level / 2, 8);
    const auto strike = [&](character& victim) {
        // Players strike only mobiles, and mobiles only players.
        if (is_npc(victim) != is_npc(ch))
            engagement{ch, victim}.hurt(halved_by_save(amount, level, victim, DAM_LIGHTNING), sn, DAM_LIGHTNING);
    };
    const auto notice = [](character& witness) {
        if (!witness.in_room->room_flags.has(ROOM_INDOORS) && is_awake(witness))
            text_to_char("Lightning flashes in the sky.\n\r", witness);
    };
    sweep_area(ch, "Admin's lightning strikes your foes!\n\r", "$n calls Admin's lightning to strike $s foes!", strike,
               notice);
}

void spell_earthquake(int sn, int level, character& ch, spell_target)
{
    const auto strike = [&](character& victim) {
        // A flier still goes through the engagement, but for 0 damage. Others take a roll of their
        // own, 22 to 36 at level 20.
        if (!is_safe_from_spell(ch, victim, true))
            engagement{ch, victim}.hurt(victim.affected_by.has(AFF_FLYING) ? 0 : level + roll_dice(2, 8), sn, DAM_BASH);
    };
    const auto notice = [](character& witness) { text_to_char("The earth trembles and shivers.\n\r", witness); };
    sweep_area(ch, "The earth trembles beneath your feet!\n\r", "$n makes the earth tremble and shiver.", strike,
               notice);
}

void spell_chain_lightning(int sn, int level, character& ch, spell_target target)
{
    lightning_chain{sn, level, ch}.run(*target.victim);
}

void spell_holy_word(int sn, int level, character& ch, spell_target)
{
    const room_index& room = *ch.in_room;
    const life_watch caster_life{ch};
    announce(ch, "You utter a word of divine power.\n\r", "$n utters a word of divine power!");

    for (character& occupant : room.characters) {
        // Leaving the loop is not leaving the spell: a caster who was moved to another room still
        // pays the price below.
        if (caster_life.ended() || ch.in_room != &room)
            break;
        if (same_alignment_class(ch, occupant))
            empower(level, ch, occupant);
        else if (!is_neutral(occupant) && !is_safe_from_spell(ch, occupant, true))
            strike_down(sn, level, ch, occupant);
    }
    if (caster_life.ended())
        return;

    text_to_char("You feel drained.\n\r", ch);
    // The price is taken after the blows, so the spell works on the caster's full health. Halving
    // rounds down, 101 to 50.
    ch.move = 0;
    ch.hp /= 2;
}
