/*
 * Finds whom or what a spell is aimed at, by the target kind in the skill's row. Typed text goes
 * through find_typed_target, which falls back on a default when no name is given; an object's
 * spell goes through choose_given_target, which works from pointers already found. Victims of an
 * attack pass safety checks on the way. An empty optional stops the cast, while a present but
 * blank spell_target means that the spell needs no target.
 */
#include "mechanics/magic/targeting.hpp"

#include "core/core.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

using found_target = std::optional<spell_target>;

// Stops only a charmed caster, and only against its own master; any other victim is handed back as
// the target.
found_target unless_own_master(character& ch, character& victim)
{
    if (ch.affected_by.has(AFF_CHARM) && ch.master == &victim)
        return refuse_cast("You can't do that on your own follower.\n\r", ch);
    return victim;
}

found_target attack_on(character& ch, character& victim, bool blame)
{
    // The safety rules and the killer check bind players only; a mob goes straight to the master
    // test.
    if (is_player(ch)) {
        if (is_safe(ch, victim) && &victim != &ch)
            return refuse_cast("Not on that target.\n\r", ch);
        // Made before the master test, whereas hex_on makes it only for a victim that has passed.
        if (blame)
            check_killer(ch, victim);
    }
    return unless_own_master(ch, victim);
}

// For the rows that attack a character or change an object, which go by the silent safety rules.
found_target hex_on(character& ch, character& victim)
{
    // Unlike attack_on, this holds mobs to the safety rules as well. Casters may always aim at
    // themselves.
    if (is_safe_from_spell(ch, victim, false) && &victim != &ch)
        return refuse_cast("Not on that target.\n\r", ch);

    const found_target target = unless_own_master(ch, victim);
    if (target && is_player(ch))
        check_killer(ch, victim);
    return target;
}

found_target object_or_refusal(object* obj, std::string_view refusal, const character& ch)
{
    if (!obj)
        return refuse_cast(refusal, ch);
    return *obj;
}

// Reached when the row holds a kind that the switch does not list. The fault goes to the log with
// the sn, and the character is told nothing.
found_target unknown_target_kind(format_for<int> report, int sn)
{
    log_bug(report, sn);
    return std::nullopt;
}

// Attack kinds fall back on the current opponent and helpful ones on the caster. A plain object
// kind has no default and is refused.
found_target default_target(character& ch, int sn, const targeting_texts& texts, bool blame)
{
    switch (skill_table[sn].target) {
    case TARGET_IGNORE:
        return spell_target{};
    case TARGET_ATTACK:
        return ch.fighting ? attack_on(ch, *ch.fighting, blame) : refuse_cast(texts.no_opponent, ch);
    case TARGET_OBJECT_ATTACK:
        return ch.fighting ? hex_on(ch, *ch.fighting) : refuse_cast(texts.no_opponent_or_object, ch);
    case TARGET_DEFEND:
    case TARGET_SELF:
    case TARGET_OBJECT_DEFEND:
        return ch;
    case TARGET_OBJECT:
        return refuse_cast(texts.no_object, ch);
    }
    return unknown_target_kind(texts.bad_row, sn);
}

found_target named_target(character& ch, int sn, std::string_view name, const targeting_texts& texts, bool blame)
{
    const skill_target kind = skill_table[sn].target;
    switch (kind) {
    case TARGET_IGNORE:
        return spell_target{};
    case TARGET_ATTACK:
    case TARGET_DEFEND:
        // Both kinds search the room alike, but only an attack goes through the safety checks.
        if (character* victim = get_char_room(ch, name))
            return kind == TARGET_ATTACK ? attack_on(ch, *victim, blame) : *victim;
        return refuse_cast("They aren't here.\n\r", ch);
    case TARGET_SELF:
        // The name has to match the caster's own; nobody else is looked up.
        if (!name_match(name, ch.name))
            return refuse_cast(texts.only_self, ch);
        return ch;
    case TARGET_OBJECT:
        return object_or_refusal(get_obj_inventory(ch, name), "You are not carrying that.\n\r", ch);
    case TARGET_OBJECT_DEFEND:
        // Characters come before objects, so a name that fits both someone in the room and a
        // carried item picks the character.
        if (character* victim = get_char_room(ch, name))
            return *victim;
        return object_or_refusal(get_obj_inventory(ch, name), "You don't see that here.\n\r", ch);
    case TARGET_OBJECT_ATTACK:
        if (character* victim = get_char_room(ch, name))
            return hex_on(ch, *victim);
        // Searches with get_obj_here, where the defending kind above looks in the inventory alone.
        return object_or_refusal(get_obj_here(ch, name), "You don't see that here.\n\r", ch);
    }
    return unknown_target_kind(texts.bad_row, sn);
}

// The kind decides which safety rule applies, and oneself is exempt from both. No killer check and
// no master test are made on this path.
found_target given_victim_of_attack(character& ch, skill_target kind, character* victim)
{
    if (!victim)
        return refuse_cast("You can't do that.\n\r", ch);
    if (kind == TARGET_ATTACK && is_safe(ch, *victim) && victim != &ch)
        return refuse_cast("Something isn't right...\n\r", ch);
    if (kind == TARGET_OBJECT_ATTACK && is_safe_from_spell(ch, *victim, false) && victim != &ch)
        return refuse_cast("Somehting isn't right...\n\r", ch);
    return *victim;
}

} // namespace

found_target find_typed_target(character& ch, int sn, std::string_view text, const targeting_texts& texts, bool blame)
{
    // Text without a first word counts as no name at all.
    return first_word(text).empty() ? default_target(ch, sn, texts, blame) : named_target(ch, sn, text, texts, blame);
}

found_target choose_given_target(character& ch, int sn, character* victim, object* obj)
{
    const skill_target kind = skill_table[sn].target;
    // An object counts only when no victim was given. It is settled before the switch, so it also
    // wins over the opponent whom the user is fighting.
    if (!victim && obj && (kind == TARGET_OBJECT_DEFEND || kind == TARGET_OBJECT_ATTACK))
        return *obj;

    switch (kind) {
    case TARGET_IGNORE:
        return spell_target{};
    case TARGET_ATTACK:
    case TARGET_OBJECT_ATTACK:
        // Without a victim the current opponent is taken; that may be null too, and is then
        // refused.
        return given_victim_of_attack(ch, kind, victim ? victim : ch.fighting);
    case TARGET_DEFEND:
    case TARGET_SELF:
    case TARGET_OBJECT_DEFEND:
        // A self row accepts the victim it is given here, while the typed search insists on the
        // caster.
        return victim ? *victim : ch;
    case TARGET_OBJECT:
        return object_or_refusal(obj, "You can't do that.\n\r", ch);
    }
    return unknown_target_kind("Obj_cast_spell: bad target for sn %d.", sn);
}
