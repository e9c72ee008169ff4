#pragma once

#include "core/net/act.hpp"
#include "core/world/skills.hpp"

// A helpful spell that does nothing but lay an affect on a character who lacks it.
struct blessing {
    int sn;

    // What shows that the target has it already.
    bool refused_by_skill = false;
    flags<affect_flag> refused_by;
    flags<affect2_flag> refused_by2;
    std::string_view already_self;
    act_template already_other;

    affect (*effect)(int level);    // without skill number and level
    int twin_location = APPLY_NONE; // of a second affect that is otherwise the same

    std::string_view to_target;
    act_template to_room;
    act_template to_caster; // this and the "Ok." go only to a caster who is not the target
    bool says_ok = false;
};

void grant_blessing(const blessing& spell, int level, character& ch, character& victim);

spell_function spell_armor;
spell_function spell_bless;
spell_function spell_detect_evil;
spell_function spell_detect_good;
spell_function spell_detect_hidden;
spell_function spell_detect_invis;
spell_function spell_detect_magic;
spell_function spell_fireshield;
spell_function spell_fly;
spell_function spell_frenzy;
spell_function spell_giant_strength;
spell_function spell_haste;
spell_function spell_infravision;
spell_function spell_invisibility;
spell_function spell_mass_invis;
spell_function spell_minsc_power;
spell_function spell_pass_door;
spell_function spell_protection_evil;
spell_function spell_protection_good;
spell_function spell_sanctuary;
spell_function spell_shield;
spell_function spell_stone_skin;
