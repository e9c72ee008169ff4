#pragma once

#include "core/net/act.hpp"

// The small steps that the fight commands and the fighting skills of every class are made of.

// These searches answer null after a refusal, which they tell.

character* named_victim(character& ch, std::string_view name);
// Whom the first word names; without a word, the opponent.
character* victim_or_opponent(character& ch, std::string_view argument,
                              std::string_view no_opponent = "But you aren't fighting anyone!\n\r");
// The same, when the victim is fair game and the character knows the skill. Not knowing it is passed over in silence.
character* victim_of_skill(character& ch, std::string_view argument, int sn);

// True, with the character told so, when the victim is busy with someone outside its group, and not in a war.
bool refuse_interference(const character& ch, const character& victim);
// The same, for mobile victims only.
bool refuse_kill_stealing(const character& ch, const character& victim);
// True, with the character told so, for an attack on the eyes of the blind, or on its own.
bool refuse_blinding(character& ch, character& victim);

bool is_charmed_by(const character& ch, const character& master);
// A mobile is never too young for a skill.
bool has_level_for(const character& ch, int sn);
int64_t hp_percent(const character& ch);

// The lag of the skill's row.
void impose_skill_wait(character& ch, int sn);

// One event as its three audiences see it: $n is the attacker and $N the victim.
struct attack_texts {
    act_template to_actor;
    act_template to_victim;
    act_template to_others;
    act_target others = TO_ROOM_NOT_VICT; // with TO_ROOM, the victim reads `to_others` as well
};

// False when a program that heard of it has been the end of either.
bool narrate(const attack_texts& texts, character& ch, character& victim, object* obj = nullptr);

// A trace of the skill is enough against a victim that is not awake.
bool rolls_skill_attack(const character& ch, const character& victim, int sn, int bonus = 0);
// A miss still deals a blow of 0, so that the victim fights back.
void miss_with_skill(character& ch, character& victim, int sn);
// The killer check, the lag, the roll and the lesson. True when the blow is to be struck; a miss has been dealt with.
bool attempt_skill_attack(character& ch, character& victim, int sn, int bonus = 0);
// The end of an attacking form, whose lag and lesson belong to the command that executes it.
void strike_with_form(character& ch, character& victim, int sn);

// Attacks everyone in the room who is fair game and no team mate, for as long as the attacker is there.
struct sweeping_attack {
    act_template start_to_actor; // $p is the wielded weapon
    act_template start_to_room;
    act_template to_victim;
    void (*strike)(character& ch, character& victim);
    act_template nobody_to_actor;
    act_template nobody_to_room;
};

void sweep_room(const sweeping_attack& attack, character& ch);

// Working oneself up for a fight, as in berserking: it is easier when hurt, costs mana and heals a little.
constexpr int RALLY_MANA = 50;
// Takes the mana, half of it for a failure.
bool attempt_rally(character& ch, int percent);

// Adds the affect twice, changing hit roll and damage roll alike.
void affect_add_hit_and_damage(character& ch, affect aff, int modifier);
