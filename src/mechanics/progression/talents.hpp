#pragma once

#include "core/world/records.hpp"

int return_skill_str(const character& ch, std::string_view path);
int return_bonus(const character& ch, std::string_view path);
// -1 for a skill without a talent.
int skill_talent_slot(int sn);
int talent_bonus_for_skill(const character& ch, int sn);
void set_all_talents(character& ch, int level);

// Every average and bonus of every tree, as at login.
void recalc_all_talents(character& ch);
void gain_sp(character& ch, character& victim);
void convert_character(character& ch);

void do_recordsn(character& ch, std::string_view argument);
void do_remtalents(character& ch, std::string_view argument);
void do_talents(character& ch, std::string_view argument);
void do_upgrade(character& ch, std::string_view argument);
