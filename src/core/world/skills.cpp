/*
 * Looks up skills, spells and classes by name or slot, and supplies the placeholder handlers that
 * table rows can point to. A row counts as a spell when its handler is anything but spell_null.
 */
#include "core/world/skills.hpp"

#include "core/core.hpp"

void spell_null(int, int, character& ch, spell_target)
{
    text_to_char("That's not a spell!\n\r", ch);
}

void form_null(int, int, character& ch, spell_target)
{
    text_to_char("That's not a form!\n\r", ch);
}

bool is_named_skill(int sn)
{
    return has_row(skill_table, sn) && !skill_table[sn].name.empty();
}

bool is_spell(int sn)
{
    return skill_table[sn].spell_handler != spell_null;
}

std::string_view skill_name_or(int sn, std::string_view fallback)
{
    return is_named_skill(sn) ? skill_table[sn].name : fallback;
}

int skill_by_name(std::string_view name)
{
    return row_by_name(skill_table, name);
}

int spell_by_name_for_char(const character& ch, std::string_view name)
{
    // The walk stops at the first unnamed row, so named rows must stay contiguous from 0. A
    // player's match must be learned and within level.
    if (is_player(ch))
        for (int sn = 0; is_named_skill(sn); ++sn)
            if (abbreviates(name, skill_table[sn].name) && ch.pcdata->learned[sn] > 0 &&
                ch.level >= row_of(skill_table[sn].skill_level, ch.char_class))
                return sn;
    return skill_by_name(name);
}

int slot_lookup(int slot)
{
    // Unused rows keep slot 0, so without this a slot of 0 could match one.
    if (slot <= 0)
        return -1;
    for (int sn = 0; sn < SKILL_TABLE_SIZE; ++sn)
        if (skill_table[sn].slot == slot)
            return sn;
    if (boot_in_progress)
        exit_with_bug("Slot_lookup: bad slot %d.", slot);
    return -1;
}

int class_by_name(std::string_view word)
{
    return row_by_name(class_table, word);
}
