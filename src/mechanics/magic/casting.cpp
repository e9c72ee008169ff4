/*
 * Turns a typed line, or a spell held in an object, into a call of the spell's handler. A typed
 * cast checks the spell, finds the target, speaks the words, imposes the delay, tests
 * concentration and then releases the spell; a second and third cast may follow from the same
 * line. Objects skip all of that except choosing a target. Both ways meet in release_spell and
 * then let an attacked victim strike back. What follows the spell's name is left in the shared
 * cast_target_text.
 */
#include "mechanics/magic/casting.hpp"

#include "core/core.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/magic/targeting.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// Objects and mobiles can be given any number as their level.
constexpr int SPELL_LEVEL_LIMIT = 32767;

// Given to improve_skill for the repeating skills, where an ordinary cast gives 1.
constexpr int REPEAT_IMPROVEMENT_MULTIPLIER = 6;

struct syllable_entry {
    std::string_view old_text;
    std::string_view new_text;
};

// The first row that fits wins, so the single letters come last.
constexpr syllable_entry syllable_table[] = {
    {" ", " "},       {"ar", "abra"},    {"au", "kada"},    {"bless", "fido"}, {"blind", "nose"}, {"bur", "mosa"},
    {"cu", "judi"},   {"de", "oculo"},   {"en", "unso"},    {"light", "dies"}, {"lo", "hi"},      {"mor", "zak"},
    {"move", "sido"}, {"ness", "lacri"}, {"ning", "illa"},  {"per", "duda"},   {"ra", "gru"},     {"fresh", "ima"},
    {"re", "candus"}, {"son", "sabru"},  {"tect", "infra"}, {"tri", "cula"},   {"ven", "nofo"},   {"a", "a"},
    {"b", "b"},       {"c", "q"},        {"d", "e"},        {"e", "z"},        {"f", "y"},        {"g", "o"},
    {"h", "p"},       {"i", "u"},        {"j", "y"},        {"k", "t"},        {"l", "r"},        {"m", "w"},
    {"n", "i"},       {"o", "a"},        {"p", "s"},        {"q", "d"},        {"r", "f"},        {"s", "g"},
    {"t", "h"},       {"u", "j"},        {"v", "z"},        {"w", "x"},        {"x", "n"},        {"y", "l"},
    {"z", "k"},
};

// Spells that are not repeated at all. They are matched by name against the skill table, so a
// spell renamed there drops out of this list without any error.
constexpr std::string_view multicast_exclusion_list[] = {
    "gate",
    "portal",
    "nexus",
    "summon",
    "thermonuclear blast",
    "dragonfury",
    "fanatics flame",
    "shield",
    "armor",
    "frenzy",
    "bless",
    "pass door",
    "haste",
    "sanctuary",
    "venom lance",
    "enchant armor",
    "enchant weapon",
    "charm person",
    "holy armor",
    "repulsar",
    "elemental shield",
    "stone skin",
    "divine right",
    "holy word",
    "mind crush",
    "mind thrust",
    "mind blast",
    "fly",
    "fireshield",
};

constexpr targeting_texts CAST_TEXTS{
    .no_opponent = "Cast the spell on whom?\n\r",
    .no_opponent_or_object = "Cast the spell on whom or what?\n\r",
    .no_object = "What should the spell be cast upon?\n\r",
    .only_self = "You cannot cast this spell on another.\n\r",
    .bad_row = "Do_cast: bad target for sn %d.",
};

// Only the first pass speaks the words, and the later ones leave out the spells named in sits_out.
enum class cast_pass { first, second, third };

bool multicast_excluded(std::string_view name)
{
    return std::ranges::any_of(multicast_exclusion_list, [&](std::string_view each) { return same_text(each, name); });
}

// These count as repeated, and so train the skill of repeating, without being cast again.
bool sits_out(int sn, cast_pass pass)
{
    if (pass == cast_pass::second)
        return sn == sn_identify || sn == sn_nexus || sn == sn_portal || sn == sn_summon || sn == sn_teleport;
    return pass == cast_pass::third && sn == sn_identify;
}

// Replaces the name piece by piece from the left: "armor" splits into "ar" and "mor" and becomes
// "abrazak".
std::string garbled_words(std::string_view name)
{
    std::string words;
    while (!name.empty()) {
        const syllable_entry* syllable = std::ranges::find_if(
            syllable_table, [&](const syllable_entry& row) { return is_prefix(row.old_text, name); });
        if (syllable == std::end(syllable_table)) {
            // A character without a row is dropped, and the loop needs this step to come to an
            // end.
            name.remove_prefix(1);
            continue;
        }
        words += syllable->new_text;
        name.remove_prefix(syllable->old_text.size());
    }
    return words;
}

// The last test before a handler runs. Handlers read their victim or object without checking, and
// the target may have died or left since it was chosen.
bool admits(skill_target wanted, spell_target target)
{
    const bool is_character = target.victim && target.victim->in_room;
    const bool is_object = target.obj && target.obj->valid;

    switch (wanted) {
    case TARGET_IGNORE:
        return true;
    case TARGET_ATTACK:
    case TARGET_DEFEND:
    case TARGET_SELF:
        return is_character;
    case TARGET_OBJECT:
        return is_object;
    case TARGET_OBJECT_DEFEND:
    case TARGET_OBJECT_ATTACK:
        return is_character || is_object;
    }
    return false;
}

// Watches the caster together with the victim, or alone when the target is no character.
engagement watch_cast(character& ch, spell_target target)
{
    // Pairing the caster with themselves lets the later holds() calls work without a special case.
    return {ch, target.victim ? *target.victim : ch};
}

void let_victim_answer(int sn, character& ch, spell_target target, const engagement& cast)
{
    if (cast.holds() && provokes_victim(sn, ch, target))
        strike_back(*target.victim, ch);
}

// Empty, with the caster told why, when the spell cannot be cast here and now.
std::optional<int> castable_spell(character& ch, std::string_view name)
{
    if (name.empty())
        return refuse_cast("Cast which what where?\n\r", ch);

    const int sn = spell_by_name_for_char(ch, name);
    // The number must be tested first, because the other two conditions use it as an index.
    if (sn < 1 || skill_table[sn].spell_handler == spell_null || !knows_skill_row(ch, sn))
        return refuse_cast("You don't know any spells of that name.\n\r", ch);
    if (ch.position < skill_table[sn].min_position)
        return refuse_cast("You can't concentrate enough.\n\r", ch);
    if (ch.in_room->room_flags.has(ROOM_NOMAGIC))
        return refuse_cast("You utter the words ... But nothing happens.\n\r", ch);
    return sn;
}

// Answers the spell that was attempted; nothing after a refusal, which costs neither mana nor time.
std::optional<int> cast_once(character& ch, std::string_view line, cast_pass pass)
{
    // Takes the spell's name off this function's own view of the line, leaving the target text.
    // The caller's line stays whole for the repeats.
    const std::optional<int> spell = castable_spell(ch, peel_argument(line));
    if (!spell || sits_out(*spell, pass))
        return std::nullopt;

    const int sn = *spell;
    const int cost = mana_cost(ch, sn);
    const std::optional<spell_target> target = find_typed_target(ch, sn, line, CAST_TEXTS, pass != cast_pass::second);
    if (!target)
        return std::nullopt;
    // Mobiles are not held to their mana, though concentrate still deducts it.
    if (is_player(ch) && ch.mana < cost)
        return refuse_cast("You don't have enough mana.\n\r", ch);

    const engagement cast = watch_cast(ch, *target);
    if (pass == cast_pass::first && sn != sn_ventriloquate)
        utter_spell(ch, sn);
    // If the spoken words ended the encounter, the cast stops with no mana spent and no delay
    // imposed.
    if (!cast.holds())
        return std::nullopt;

    // Imposed before the concentration test, so a failed cast costs the same time as a good one.
    impose_wait(ch, skill_table[sn].beats);
    if (concentrate(ch, sn, cost)) {
        // Set only now, because a program that heard the words may have cast a spell of its own.
        cast_target_text = line;
        release_spell(sn, casting_level(ch), ch, *target);
        if (ch.valid)
            improve_skill(ch, sn, true, 1);
    }
    // Reached after lost concentration too, so a failed attack still provokes its victim.
    let_victim_answer(sn, ch, *target, cast);
    // Also answered when concentration failed, which lets the repeats go ahead after a fumbled
    // first cast.
    return sn;
}

// False when the skill fails or the repeat was the caster's end.
bool repeat_cast(character& ch, std::string_view line, int repeat_sn, cast_pass pass)
{
    const int percent = get_skill(ch, repeat_sn);
    // A skill of 75 needs a roll below 75.
    if (percent == 0 || random_percent() >= percent)
        return false;

    const life_watch caster_life{ch};
    // The answer is ignored: a repeat that was refused, for lack of mana for instance, still
    // trains the skill and leaves the way open for the third cast.
    cast_once(ch, line, pass);
    if (ch.valid)
        improve_skill(ch, repeat_sn, true, REPEAT_IMPROVEMENT_MULTIPLIER);
    return !caster_life.ended();
}

bool second_cast(character& ch, std::string_view line)
{
    return repeat_cast(ch, line, sn_second_cast, cast_pass::second);
}

void third_cast(character& ch, std::string_view line)
{
    repeat_cast(ch, line, sn_third_cast, cast_pass::third);
}

} // namespace

// Does nothing, and says nothing, when the spell has no handler, the caster has no room or the
// target no longer fits.
void release_spell(int sn, int level, character& ch, spell_target target)
{
    const skill_entry& row = row_of(skill_table, sn);
    if (row.spell_handler && ch.in_room && admits(row.target, target))
        row.spell_handler(sn, std::clamp(level, -SPELL_LEVEL_LIMIT, SPELL_LEVEL_LIMIT), ch, target);
}

void obj_cast_spell(int sn, int level, character& ch, character* victim, object* obj)
{
    // Zero or less passes quietly as no spell, while a number without a usable row is logged.
    if (sn <= 0)
        return;
    if (!has_row(skill_table, sn) || !skill_table[sn].spell_handler)
        return log_bug("Obj_cast_spell: bad sn %d.", sn);

    const std::optional<spell_target> target = choose_given_target(ch, sn, victim, obj);
    if (!target)
        return;

    const engagement cast = watch_cast(ch, *target);
    // Clears what an earlier typed cast left behind, which the handler could otherwise take for
    // its own target text.
    cast_target_text.clear();
    release_spell(sn, level, ch, *target);
    let_victim_answer(sn, ch, *target, cast);
}

void utter_spell(character& ch, int sn)
{
    if (!ch.in_room)
        return;

    const std::string_view name = skill_table[sn].name;
    const std::string garbled = garbled_words(name);
    for (character& listener : ch.in_room->characters) {
        if (&listener == &ch)
            continue;
        // Only players of the caster's class hear the real name; mobiles hear the garbled one
        // whatever their class.
        const bool understands = is_player(listener) && listener.char_class == ch.char_class;
        act("$n utters the words, '$t'.", ch, understands ? name : garbled, listener, TO_VICT);
    }
}

bool knows_skill_row(const character& ch, int sn)
{
    // The mobile test comes first, so pcdata is read only for players.
    return is_npc(ch) || (ch.level >= row_of(skill_table[sn].skill_level, ch.char_class) && ch.pcdata->learned[sn] > 0);
}

int mana_cost(const character& ch, int sn)
{
    const skill_entry& row = skill_table[sn];
    // Counts from two levels below the spell's own, where the result is 0 and the division must be
    // avoided. For a spell of level 10 with a minimum of 15, a level 10 caster pays 50, level 12
    // pays 25, and level 18 pays 15 instead of 10.
    const int64_t mastery = int64_t{ch.level} + 2 - row_of(row.skill_level, ch.char_class);
    return mastery == 0 ? 50 : std::max(row.min_mana, saturate(100 / mastery));
}

int casting_level(const character& ch)
{
    // Classes without fmana cast at three quarters of their level, rounded down, so 50 counts as
    // 37.
    return is_npc(ch) || class_of(ch).fmana ? ch.level : 3 * ch.level / 4;
}

// Takes the mana itself, in full on success and half on failure, so callers must not deduct it
// again. A cost of 15 loses 7 on failure.
bool concentrate(character& ch, int sn, int cost)
{
    if (random_percent() <= get_skill(ch, sn)) {
        add_saturating(ch.mana, -cost);
        return true;
    }
    text_to_char("You lost your concentration.\n\r", ch);
    improve_skill(ch, sn, false, 1);
    add_saturating(ch.mana, -cost / 2);
    return false;
}

// Self-cast spells and those aimed at the caster's own followers provoke nobody, even when the
// spell is an attack.
bool provokes_victim(int sn, const character& ch, spell_target target)
{
    const skill_target kind = skill_table[sn].target;
    return (kind == TARGET_ATTACK || kind == TARGET_OBJECT_ATTACK) && target.victim && target.victim != &ch &&
           target.victim->master != &ch;
}

void do_cast(character& ch, std::string_view argument)
{
    // A mobile gets through only with a descriptor attached.
    if ((is_npc(ch) && !ch.desc) || !ch.in_room)
        return;

    // The line is needed again after programs have had their chance to change what the argument points into.
    const std::string line{argument};
    const life_watch caster_life{ch};
    const std::optional<int> sn = cast_once(ch, line, cast_pass::first);
    // A refused first cast ends the command here, as does a spell on the exclusion list, once it
    // has been cast.
    if (!sn || caster_life.ended() || multicast_excluded(skill_table[*sn].name))
        return;

    if (second_cast(ch, line))
        third_cast(ch, line);
}
