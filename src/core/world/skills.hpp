#pragma once

#include "core/world/records.hpp"
#include "core/world/skill_numbers.hpp"

// The skill and class tables as the world's rules read them. Their rows name handlers, so mechanics/ defines them.

// How a cast finds its target.
enum skill_target : int {
    TARGET_IGNORE,
    TARGET_ATTACK,
    TARGET_DEFEND,
    TARGET_SELF,
    TARGET_OBJECT,
    TARGET_OBJECT_DEFEND,
    TARGET_OBJECT_ATTACK,
};

enum spell_target_kind : int { SPELL_TARGET_CHAR, SPELL_TARGET_OBJECT, SPELL_TARGET_ROOM, SPELL_TARGET_NONE };

// What a cast was resolved to. At most one of the three is set.
struct spell_target {
    spell_target() = default;
    spell_target(character& target) : kind(SPELL_TARGET_CHAR), victim(&target) {}
    spell_target(object& target) : kind(SPELL_TARGET_OBJECT), obj(&target) {}
    spell_target(room_index& target) : kind(SPELL_TARGET_ROOM), room(&target) {}

    spell_target_kind kind = SPELL_TARGET_NONE;
    character* victim = nullptr;
    object* obj = nullptr;
    room_index* room = nullptr;
};

// Headers declare handlers with this type: `spell_function spell_armor;`.
using spell_function = void(int sn, int level, character& ch, spell_target target);

spell_function spell_null;
spell_function form_null;

struct skill_entry {
    std::string_view name; // empty in the unused rows at the end
    spell_function* spell_handler = nullptr;
    skill_target target = TARGET_IGNORE;
    int min_position = 0;
    int min_mana = 0;
    int beats = 0; // lag, in pulses
    int slot = 0;  // its number in old-format area files
    std::string_view damage_noun;
    std::string_view wear_off_text;
    std::string_view object_wear_off_text;
    std::string_view teach_group = "TEACH_NONE";
    spell_function* form_handler = form_null;

    // From the class files.
    std::array<int, CLASS_COUNT> skill_level{};
    std::array<int, CLASS_COUNT> rating{};
};

extern std::array<skill_entry, SKILL_TABLE_SIZE> skill_table;

// False for a stored number that is outside the table or names an unused row.
bool is_named_skill(int sn);
bool is_spell(int sn);
std::string_view skill_name_or(int sn, std::string_view fallback);

// These answer -1 when nothing matches.
int skill_by_name(std::string_view name);
// Prefers a row that a player can use.
int spell_by_name_for_char(const character& ch, std::string_view name);
// An unknown slot ends the boot.
int slot_lookup(int slot);

struct class_entry {
    std::string name;
    std::string who_name;
    int prime = 0; // stat_index
    int weapon = 0;
    int guild1 = 0;
    int guild2 = 0;
    int skill_adept = 0; // the most that practice can teach
    int thac0_00 = 0;
    int thac0_32 = 0;
    int hp_min = 0;
    int hp_max = 0;
    int mana_min = 0;
    int mana_max = 0;
    int fmana = 0; // not 0 for a casting class
    std::string base_group;
    std::string default_group;
    bool remort = false;
    std::array<int, TALENT_TREE_COUNT> talent_aptitude{};
};

extern std::array<class_entry, CLASS_COUNT> class_table;

inline const class_entry& class_of(const character& ch)
{
    return row_of(class_table, ch.char_class);
}

int class_by_name(std::string_view word); // -1 for none
