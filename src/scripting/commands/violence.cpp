// The script commands that attack, cast and hurt.

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/magic/casting.hpp"
#include "scripting/commands/handlers.hpp"

#include <optional>

namespace {

// Empty when the spell lacks the target that it needs.
std::optional<spell_target> aim_spell(character& mob, skill_target wanted, std::string_view name)
{
    // The name is looked up both as a character and as an object; the kind of spell then decides
    // which result counts.
    character* victim = get_char_room(mob, name);
    object* obj = get_obj_here(mob, name);

    switch (wanted) {
    case TARGET_IGNORE:
        // A target that is present but empty, which differs from the empty optional: the spell is
        // still cast.
        return spell_target{};
    case TARGET_ATTACK:
        // An attack is never aimed at the caster, even if it names itself.
        if (victim && victim != &mob)
            return *victim;
        break;
    case TARGET_DEFEND:
        // Without a victim, a helpful spell falls back on the caster, so this kind always has a
        // target.
        return victim ? *victim : mob;
    case TARGET_SELF:
        return mob;
    case TARGET_OBJECT:
    case TARGET_OBJECT_DEFEND:
    case TARGET_OBJECT_ATTACK:
        if (obj)
            return *obj;
        break;
    }
    return std::nullopt;
}

} // namespace

void script_kill(prog_owner owner, std::string_view argument)
{
    character& mob = *owner.mob;
    character* victim = get_char_room(mob, first_word(argument));
    // The command starts fights against players only, and does nothing for a mobile that is
    // already in one.
    if (!victim || victim == &mob || is_npc(*victim) || mob.fighting)
        return;
    if (mob.affected_by.has(AFF_CHARM) && mob.master == victim)
        return log_bug("MpKill - Charmed mob attacking master from vnum %d.", vnum_of(mob));
    attack_round(mob, *victim, ATTACK_TYPE_NONE);
}

void script_assist(prog_owner owner, std::string_view argument)
{
    character& mob = *owner.mob;
    const character* ally = get_char_room(mob, first_word(argument));
    // The ally's opponent is the one attacked. An ally who is fighting this very mobile gets no
    // help, or the mobile would attack itself.
    if (ally && ally->fighting && ally->fighting != &mob && !mob.fighting)
        attack_round(mob, *ally->fighting, ATTACK_TYPE_NONE);
}

void script_cast(prog_owner owner, std::string_view argument)
{
    character& mob = *owner.mob;
    const std::string spell = peel_argument(argument);
    if (spell.empty())
        return log_bug("MpCast - Bad syntax from vnum %d.", vnum_of(mob));
    const int sn = skill_by_name(spell);
    // The sign is tested first because sn is then used as an index. A skill without a handler
    // counts as no spell.
    if (sn < 0 || !skill_table[sn].spell_handler)
        return log_bug("MpCast - No such spell from vnum %d.", vnum_of(mob));

    if (const std::optional<spell_target> target = aim_spell(mob, skill_table[sn].target, first_word(argument))) {
        // The target's name was read but not peeled, so the text still begins with it. It is set
        // before the release, so that it is in place when the spell runs.
        cast_target_text = argument;
        release_spell(sn, mob.level, mob, *target);
    }
}

void script_damage(prog_owner owner, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string least = peel_argument(argument);
    const std::string most = peel_argument(argument);
    // Any fourth word at all makes the damage lethal; what it says does not matter.
    const bool lethal = !first_word(argument).empty();

    if (name.empty())
        return log_owner_fault(owner, {"MpDamage - Bad syntax from vnum %d.", "OpDamage - Bad syntax from vnum %d.",
                                       "RpDamage - Bad syntax from vnum %d."});
    const bool everyone = name == "all";
    character* named = everyone ? nullptr : find_char_near(owner, name);
    // Comes before the numbers are checked, so a victim that is not there is passed over silently
    // even if the numbers are bad.
    if (!everyone && !named)
        return;
    if (!is_integer_text(least))
        return log_owner_fault(owner, {"MpDamage - Bad damage min vnum %d.", "OpDamage - Bad damage min vnum %d.",
                                       "RpDamage - Bad damage min vnum %d."});
    if (!is_integer_text(most))
        return log_owner_fault(owner, {"MpDamage - Bad damage max vnum %d.", "OpDamage - Bad damage max vnum %d.",
                                       "RpDamage - Bad damage max vnum %d."});

    // As its own attacker, the victim starts no fight and nobody is credited with its death.
    const auto hurt = [&](character& victim) {
        // Rolled anew for each victim, so "all" does not hurt everyone equally.
        const int amount = random_range(to_number(least), to_number(most));
        // Unless lethal, the amount is held to the victim's hit points: a roll of 50 against 30
        // hit points passes on 30.
        damage(victim, victim, lethal ? amount : std::min(amount, victim.hp), ATTACK_TYPE_NONE, DAM_NONE, false);
    };
    if (named)
        return hurt(*named);

    // With "all", a mobile spares itself and an object spares its carrier. For a room this is
    // null, so everyone is hurt. The named victim above has no such exception.
    const character* spared = owner.obj ? owner.obj->carrier : owner.mob;
    for (character& victim : owner_room(owner)->characters)
        if (&victim != spared)
            hurt(victim);
}
