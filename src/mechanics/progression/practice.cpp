/*
 * Lets players spend practice sessions on skills and training sessions on stats, hit points or
 * mana. Both commands first look for a mobile in the room that offers the service. do_practice
 * then finds the skill, lets lesson_refusal check every condition, and only then calls take_lesson
 * to charge and teach. do_train picks a stat or a reserve by name, and its session is taken by
 * spend_training, the last check before the increase.
 */
#include "mechanics/progression/practice.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/storage/text_reader.hpp"
#include "mechanics/progression/skill_groups.hpp"

namespace {

constexpr int POINTS_PER_TRAINING = 10; // hit points or mana

struct teach_entry {
    std::string_view name;
    teach_flag bit;
};

// mob_can_teach looks up a skill's teach_group text here to get the flag that the teacher must
// carry. A group without an entry can't be taught by anyone.
constexpr teach_entry teach_table[] = {
    {"TEACH_NONE", TEACH_NONE},
    {"TEACH_MULTI_HIT", TEACH_MULTI_HIT},
    {"TEACH_LEGIONARE_1", TEACH_LEGIONARE_1},
    {"TEACH_LEGIONARE_2", TEACH_LEGIONARE_2},
    {"TEACH_SENSEI_1", TEACH_SENSEI_1},
    {"TEACH_SENSEI_2", TEACH_SENSEI_2},
    {"TEACH_DRACONIAN_1", TEACH_DRACONIAN_1},
    {"TEACH_DRACONIAN_2", TEACH_DRACONIAN_2},
    {"TEACH_TAO_1", TEACH_TAO_1},
    {"TEACH_TAO_2", TEACH_TAO_2},
    {"TEACH_ZEALOT_1", TEACH_ZEALOT_1},
    {"TEACH_ZEALOT_2", TEACH_ZEALOT_2},
    {"TEACH_DAGASHI_1", TEACH_DAGASHI_1},
    {"TEACH_DAGASHI_2", TEACH_DAGASHI_2},
    {"TEACH_MUTLI_CAST", TEACH_MULTI_CAST},
};

struct trainable_stat {
    std::string_view name;
    std::string_view full_name;
    stat_index stat;
};

constexpr trainable_stat trainable_stats[] = {
    {"str", "strength", STAT_STR},  {"int", "intelligence", STAT_INT}, {"wis", "wisdom", STAT_WIS},
    {"dex", "dexterity", STAT_DEX}, {"con", "constitution", STAT_CON},
};

// Pointers to members let train_reserve handle hit points and mana with the same code. The
// permanent value is in pcdata, the other two in the character itself.
struct trainable_reserve {
    std::string_view name;
    std::string_view full_name;
    int pcdata::*permanent;
    int character::*maximum;
    int character::*current;
};

constexpr trainable_reserve trainable_reserves[] = {
    {"hp", "durability", &pcdata::perm_hp, &character::max_hp, &character::hp},
    {"mana", "power", &pcdata::perm_mana, &character::max_mana, &character::mana},
};

int class_level(const character& ch, int sn)
{
    return row_of(skill_table[sn].skill_level, ch.char_class);
}

// Shows what the character has some learning in and is high enough in level to use, whether or not
// a teacher is near.
void list_practicable(const character& ch)
{
    std::vector<std::string> cells;
    for (int sn = 0; is_named_skill(sn); ++sn)
        if (ch.level >= class_level(ch, sn) && ch.pcdata->learned[sn] > 0)
            cells.push_back(format_text("%-18s %3d%%  ", skill_table[sn].name, ch.pcdata->learned[sn]));
    text_to_char(in_columns(cells, 3), ch);
    format_to_char(ch, "You have %d practice sessions left.\n\r", ch.practice);
}

// Empty when the teacher will give the lesson.
std::string_view lesson_refusal(const character& ch, const character& teacher, int sn)
{
    // This must come first, since the later tests use sn as an index.
    if (sn < 0)
        return "You dont know that skill or spell or form\n\r";
    if (ch.level < class_level(ch, sn))
        return "You're not high enough level to practice that skill\n\r";
    // Practice can't start a skill from nothing; gain_skill, for one, sets the first 1 percent.
    if (ch.pcdata->learned[sn] < 1)
        return "You dont even have the slightest clue where to begin\n\r";
    // A rating of 0 bars the class, except where the class gets the skill at LEVEL_HERO.
    // take_lesson therefore has to cope with a rating of 0.
    if (skill_rating(ch, sn) == 0 && class_level(ch, sn) != LEVEL_HERO)
        return "Your class cannot perform that skill or cast that spell\n\r";
    if (!mob_can_teach(teacher, skill_table[sn].teach_group))
        return "{WThis teacher is unable to teach you that skill.{x\n\r"
               "{WSearch for one more knowledged in what you seek to learn{x\n\r";
    return {};
}

// Expects lesson_refusal to have found nothing and at least one session to be left. With int_bonus
// 40 and rating 3 a lesson adds 13, so 70 becomes 83, which an adept limit of 75 cuts back to 75.
void take_lesson(character& ch, int sn)
{
    const std::string_view name = skill_table[sn].name;
    const int ceiling = class_of(ch).skill_adept;
    int& learned = ch.pcdata->learned[sn];
    // Tested before the charge, so a skill at or above the class limit costs no session. Use can
    // carry a skill past that limit, as improve_skill goes up to 100.
    if (learned >= ceiling)
        return format_to_char(ch, "You are already learned at %s.\n\r", name);

    --ch.practice;
    // Raising the rating to at least 1 prevents a division by zero for the LEVEL_HERO exception.
    add_saturating(learned, int_bonus[effective_stat(ch, STAT_INT)] / std::max(skill_rating(ch, sn), 1));
    if (learned < ceiling) {
        act(act_format("You practice $T.  {D[{W%d{D]{x", learned), ch, {}, name, TO_ACTOR);
        act("$n practices $T.", ch, {}, name, TO_ROOM);
    } else {
        learned = ceiling;
        act("{WYou are now learned at $T.{x", ch, {}, name, TO_ACTOR);
        act("{W$n is now learned at $T.{x", ch, {}, name, TO_ROOM);
    }
}

// Compares the permanent score, not the effective one that lessons and regeneration use.
bool is_fully_trained(const character& ch, stat_index stat)
{
    return ch.perm_stat[stat] >= stat_train_max(ch, stat);
}

// Stats at their maximum are left out, while hp and mana have no upper limit in training and are
// listed each time.
void list_trainable(const character& ch)
{
    std::string text = "You can train:";
    for (const trainable_stat& each : trainable_stats)
        if (!is_fully_trained(ch, each.stat))
            append_format(text, " %s", each.name);
    text_to_char(text + " hp mana.\n\r", ch);
}

// False, with the character told so, when it has none.
bool spend_training(character& ch)
{
    if (ch.train < 1) {
        text_to_char("You don't have enough training sessions.\n\r", ch);
        return false;
    }
    --ch.train;
    return true;
}

void announce_increase(character& ch, std::string_view what)
{
    act("Your $T increases!", ch, {}, what, TO_ACTOR);
    act("$n's $T increases!", ch, {}, what, TO_ROOM);
}

// The maximum is checked before spend_training, so a refusal costs nothing.
void train_stat(character& ch, const trainable_stat& choice)
{
    if (is_fully_trained(ch, choice.stat))
        return act("Your $T is already at maximum.", ch, {}, choice.full_name, TO_ACTOR);
    if (!spend_training(ch))
        return;

    ++ch.perm_stat[choice.stat];
    announce_increase(ch, choice.full_name);
}

void train_reserve(character& ch, const trainable_reserve& choice)
{
    if (!spend_training(ch))
        return;

    // The permanent value, the maximum and the current points rise together, so the trained points
    // can be used at once.
    add_saturating(ch.pcdata->*choice.permanent, POINTS_PER_TRAINING);
    add_saturating(ch.*choice.maximum, POINTS_PER_TRAINING);
    add_saturating(ch.*choice.current, POINTS_PER_TRAINING);
    announce_increase(ch, choice.full_name);
}

} // namespace

// The character must be in a room. Callers take a null result to mean that the service isn't
// offered here.
character* find_instructor(const character& ch, act_flag service)
{
    return ch.in_room->characters.find_if([&](const character& each) { return is_npc(each) && each.act.has(service); });
}

bool mob_can_teach(const character& teacher, std::string_view teach_group)
{
    const teach_entry* group = entry_named(teach_table, teach_group);
    return group && teacher.teach_flags.has(group->bit);
}

void do_practice(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    // The listing comes before the other checks, so it works asleep and away from a teacher.
    if (argument.empty())
        return list_practicable(ch);
    if (!is_awake(ch))
        return text_to_char("In your dreams, or what?\n\r", ch);

    const character* teacher = find_instructor(ch, ACT_PRACTICE);
    if (!teacher)
        return text_to_char("You can't do that here.\n\r", ch);
    // Keeps the count from going below zero when take_lesson subtracts one.
    if (ch.practice <= 0)
        return text_to_char("You have no practice sessions left.\n\r", ch);

    const int sn = spell_by_name_for_char(ch, argument);
    if (const std::string_view refusal = lesson_refusal(ch, *teacher, sn); !refusal.empty())
        return text_to_char(refusal, ch);
    take_lesson(ch, sn);
}

void do_train(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    if (!find_instructor(ch, ACT_TRAIN))
        return text_to_char("You can't do that here.\n\r", ch);

    if (const trainable_stat* stat = entry_named(trainable_stats, argument))
        return train_stat(ch, *stat);
    if (const trainable_reserve* reserve = entry_named(trainable_reserves, argument))
        return train_reserve(ch, *reserve);

    // An unknown word gets the list of choices alone; no word at all gets the session count as
    // well.
    if (argument.empty())
        format_to_char(ch, "You have %d training sessions.\n\r", ch.train);
    list_trainable(ch);
}
