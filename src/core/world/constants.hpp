#pragma once

constexpr int LEVEL_HERO = 101;
constexpr int LEVEL_IMMORTAL = 102;
constexpr int MAX_LEVEL = 110;
constexpr int MAX_SECURITY = 9;
constexpr int MIN_STAT = 3;
constexpr int MAX_STAT = 40;

constexpr int PULSES_PER_SECOND = 4;
constexpr int PULSE_VIOLENCE = 16;
constexpr int PULSE_TICK = 240;

constexpr int MAX_VNUM = 32767;
constexpr int SILVER_PER_GOLD = 100;
constexpr int DEFAULT_PAGE_LENGTH = 22;

constexpr int ALIAS_LIMIT = 5;
constexpr int ARMOR_TYPE_COUNT = 4;
constexpr int CLASS_COUNT = 11;
constexpr int CONDITION_COUNT = 4;
constexpr int DIRECTION_COUNT = 6;
constexpr int GROUP_TABLE_SIZE = 46;
constexpr int GSTAT_COUNT = 12;
constexpr int OBJECT_VALUE_COUNT = 5;
constexpr int SKILL_TABLE_SIZE = 213;
constexpr int STAT_COUNT = 5;
constexpr int TALENT_COUNT = 82;
constexpr int TALENT_TREE_COUNT = 5;
constexpr int TRADE_TYPE_COUNT = 5;
constexpr int TROPHY_LIMIT = 40;
constexpr int WEAR_LOC_COUNT = 25;

// A damage type is a skill number, or this plus a row of attack_table for a weapon's or bare hand's blow.
constexpr int TYPE_ATTACK_BASE = 1000;
// Asks for the attacker's own weapon or bare-hand attack.
constexpr int ATTACK_TYPE_NONE = -1;
