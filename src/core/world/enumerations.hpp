/*
 * Gives names to the numbers that stand for kinds of terrain, item, slot, position, damage and the
 * like, and to the letters of the reset commands. The enums are unscoped with a fixed underlying
 * type, so a constant turns into an int by itself, and an int that has no name here can still be
 * cast to the enum. Where no number is written it follows from the order, so a name put in the
 * middle shifts the ones after it.
 */
#pragma once

// The coded values of the world. Records hold most of them as plain ints, because files and staff can store any number.

enum sector_type : int {
    SECTOR_INSIDE = 0,
    SECTOR_CITY = 1,
    SECTOR_FIELD = 2,
    SECTOR_FOREST = 3,
    SECTOR_HILLS = 4,
    SECTOR_MOUNTAIN = 5,
    SECTOR_SWIM = 6,
    SECTOR_NOSWIM = 7,
    SECTOR_UNUSED = 8,
    SECTOR_AIR = 9,
    SECTOR_DESERT = 10,
};

// The numbers 6, 7, 14, 16 and 21 have no name, so a walk from 1 to 47 meets values that are no
// item type.
enum item_type : int {
    ITEM_LIGHT = 1,
    ITEM_SCROLL = 2,
    ITEM_WAND = 3,
    ITEM_STAFF = 4,
    ITEM_WEAPON = 5,
    ITEM_TREASURE = 8,
    ITEM_ARMOR = 9,
    ITEM_POTION = 10,
    ITEM_CLOTHING = 11,
    ITEM_FURNITURE = 12,
    ITEM_TRASH = 13,
    ITEM_CONTAINER = 15,
    ITEM_DRINK = 17,
    ITEM_KEY = 18,
    ITEM_FOOD = 19,
    ITEM_MONEY = 20,
    ITEM_BOAT = 22,
    ITEM_NPC_CORPSE = 23,
    ITEM_PC_CORPSE = 24,
    ITEM_FOUNTAIN = 25,
    ITEM_PILL = 26,
    ITEM_PROTECT = 27,
    ITEM_MAP = 28,
    ITEM_PORTAL = 29,
    ITEM_WARP_STONE = 30,
    ITEM_ROOM_KEY = 31,
    ITEM_GEM = 32,
    ITEM_JEWELRY = 33,
    ITEM_JUKEBOX = 34,
    ITEM_QUIVER = 35,
    ITEM_ARROW = 36,
    ITEM_FORT = 37,
    ITEM_TOKEN = 38,
    ITEM_GOLEM_BAG = 39,
    ITEM_GOLEM_PART = 40,
    ITEM_SMITH_FURNACE = 41,
    ITEM_SMITH_ANVIL = 42,
    ITEM_SMITH_HAMMER = 43,
    ITEM_SMITH_BARREL = 44,
    ITEM_SMITH_GRINDER = 45,
    ITEM_SMITH_ORE = 46,
    ITEM_SHEATH = 47,
};

enum sex_type : int {
    SEX_NEUTRAL = 0,
    SEX_MALE = 1,
    SEX_FEMALE = 2,
    SEX_RANDOM = 3,
};

// The slots run from 0 to 24 without a gap, which WEAR_LOC_COUNT (25) matches, so a new slot must
// raise that count. WEAR_LOC_NONE is -1 and can't serve as an index.
enum wear_loc : int {
    WEAR_LOC_NONE = -1,
    WEAR_LOC_LIGHT = 0,
    WEAR_LOC_LFINGER = 1,
    WEAR_LOC_RFINGER = 2,
    WEAR_LOC_NECK1 = 3,
    WEAR_LOC_NECK2 = 4,
    WEAR_LOC_BODY = 5,
    WEAR_LOC_HEAD = 6,
    WEAR_LOC_LEGS = 7,
    WEAR_LOC_FEET = 8,
    WEAR_LOC_HANDS = 9,
    WEAR_LOC_ARMS = 10,
    WEAR_LOC_SHIELD = 11,
    WEAR_LOC_ABOUT = 12,
    WEAR_LOC_WAIST = 13,
    WEAR_LOC_LWRIST = 14,
    WEAR_LOC_RWRIST = 15,
    WEAR_LOC_WIELDED = 16,
    WEAR_LOC_SECONDARY = 17,
    WEAR_LOC_HOLD = 18,
    WEAR_LOC_FLOATING = 19,
    WEAR_LOC_FACE = 20,
    WEAR_LOC_LODGE_LEG = 21,
    WEAR_LOC_LODGE_ARM = 22,
    WEAR_LOC_LODGE_RIB = 23,
    WEAR_LOC_NOCKED = 24,
};

// Pierce comes before bash here, but after it in damage_class: DAM_BASH - 1 is 0, which is
// ARMOR_PIERCE. Go from one to the other by name, not by arithmetic.
enum armor_type : int {
    ARMOR_PIERCE = 0,
    ARMOR_BASH = 1,
    ARMOR_SLASH = 2,
    ARMOR_EXOTIC = 3,
};

enum apply_location : int {
    APPLY_NONE = 0,
    APPLY_STRENGTH = 1,
    APPLY_DEXTERITY = 2,
    APPLY_INTELLIGENCE = 3,
    APPLY_WISDOM = 4,
    APPLY_CONSTITUTION = 5,
    APPLY_SEX = 6,
    APPLY_CLASS = 7,
    APPLY_LEVEL = 8,
    APPLY_AGE = 9,
    APPLY_HEIGHT = 10,
    APPLY_WEIGHT = 11,
    APPLY_MANA = 12,
    APPLY_HP = 13,
    APPLY_MOVE = 14,
    APPLY_GOLD = 15,
    APPLY_EXPERIENCE = 16,
    APPLY_AC = 17,
    APPLY_HITROLL = 18,
    APPLY_DAMROLL = 19,
    APPLY_SAVES = 20,
    APPLY_SAVINGROD = 21,
    APPLY_SAVINGPETRI = 22,
    APPLY_SAVINGBREATH = 23,
    APPLY_SAVINGSPELL = 24,
    APPLY_SPELLAFFECT = 25,
    // The numbers jump from 25 to 101 here, so an array indexed by location would need 118 places
    // for 43 names.
    APPLY_VRES_COLD = 101,
    APPLY_VRES_FIRE = 102,
    APPLY_VRES_ACID = 103,
    APPLY_VRES_NEGATIVE = 104,
    APPLY_VRES_HOLY = 105,
    APPLY_VRES_LIGHTNING = 106,
    APPLY_VRES_PIERCE = 107,
    APPLY_VRES_SLASH = 108,
    APPLY_VRES_BASH = 109,
    APPLY_VRES_POISON = 110,
    APPLY_VRES_ENERGY = 111,
    APPLY_VRES_DISEASE = 112,
    APPLY_VRES_MAGIC = 113,
    APPLY_VRES_WEAPON = 114,
    APPLY_VRES_MENTAL = 115,
    APPLY_VRES_LIGHT = 116,
    APPLY_VRES_SOUND = 117,
};

enum size_type : int {
    SIZE_TINY = 0,
    SIZE_SMALL = 1,
    SIZE_MEDIUM = 2,
    SIZE_LARGE = 3,
    SIZE_HUGE = 4,
    SIZE_GIANT = 5,
};

// The numbers rise from dead to standing, with fighting (7) above sitting (6), so a test for at
// least POSITION_RESTING takes in fighters too.
enum position_type : int {
    POSITION_DEAD = 0,
    POSITION_MORTAL = 1,
    POSITION_INCAP = 2,
    POSITION_STUNNED = 3,
    POSITION_SLEEPING = 4,
    POSITION_RESTING = 5,
    POSITION_SITTING = 6,
    POSITION_FIGHTING = 7,
    POSITION_STANDING = 8,
};

enum weapon_class : int {
    WCLASS_EXOTIC = 0,
    WCLASS_SWORD = 1,
    WCLASS_DAGGER = 2,
    WCLASS_SPEAR = 3,
    WCLASS_MACE = 4,
    WCLASS_AXE = 5,
    WCLASS_FLAIL = 6,
    WCLASS_WHIP = 7,
    WCLASS_POLEARM = 8,
    WCLASS_BOW = 9,
};

enum affect_where : int {
    WHERE_AFFECTS = 0,
    WHERE_OBJECT = 1,
    WHERE_IMMUNE = 2,
    WHERE_RESIST = 3,
    WHERE_VULN = 4,
    WHERE_WEAPON = 5,
    WHERE_AFFECTS2 = 6,
};

// One value covers both closing and locking: a locked door is also a closed one, so a test for
// closed must accept 1 and 2.
enum door_state : int {
    DOOR_OPEN = 0,
    DOOR_CLOSED = 1,
    DOOR_LOCKED = 2,
};

enum golem_part : int {
    GOLEM_PART_HEART = 0,
    GOLEM_PART_HEAD = 1,
    GOLEM_PART_ARM = 2,
    GOLEM_PART_LEG = 3,
};

enum direction : int {
    DIR_NORTH,
    DIR_EAST,
    DIR_SOUTH,
    DIR_WEST,
    DIR_UP,
    DIR_DOWN,
};

// The order differs from apply_location: STAT_DEX is 3, while APPLY_DEXTERITY is 2, so taking 1
// from the location gives the wrong stat.
enum stat_index : int {
    STAT_STR,
    STAT_INT,
    STAT_WIS,
    STAT_DEX,
    STAT_CON,
};

// Indexes pcdata->condition in adjust_condition; CONDITION_COUNT (4) has to grow with it.
enum condition_index : int {
    CONDITION_DRUNK,
    CONDITION_FULL,
    CONDITION_THIRST,
    CONDITION_HUNGER,
};

enum dice_index : int {
    DICE_NUMBER,
    DICE_TYPE,
    DICE_BONUS,
};

enum class_number : int {
    CLASS_MAGE,
    CLASS_CLERIC,
    CLASS_THIEF,
    CLASS_WARRIOR,
    CLASS_LEGIONARE,
    CLASS_DRACONIAN,
    CLASS_SENSEI,
    CLASS_ZEALOT,
    CLASS_TAOMASTER,
    CLASS_DAGASHI,
    CLASS_ESPER,
};

enum damage_class : int {
    DAM_NONE,
    DAM_BASH,
    DAM_PIERCE,
    DAM_SLASH,
    DAM_FIRE,
    DAM_COLD,
    DAM_LIGHTNING,
    DAM_ACID,
    DAM_POISON,
    DAM_NEGATIVE,
    DAM_HOLY,
    DAM_ENERGY,
    DAM_MENTAL,
    DAM_DISEASE,
    DAM_DROWNING,
    DAM_LIGHT,
    DAM_MISC,
    DAM_HARM,
    DAM_CHARM,
    DAM_SOUND,
};

// This is no scale of strength: after -1 come normal 0, full 1, resistant 2 and vulnerable 3.
// Compare for equality, not for more or less.
enum immunity_level : int {
    IMMUNITY_NONE = -1,
    IMMUNITY_NORMAL,
    IMMUNITY_FULL,
    IMMUNITY_RESISTANT,
    IMMUNITY_VULNERABLE,
};

enum gstat_index : int {
    GSTAT_PKILLS,
    GSTAT_MKILLS,
    GSTAT_PDEATHS,
    GSTAT_MDEATHS,
    GSTAT_QCOMPLETE,
    GSTAT_QFAIL,
    GSTAT_QPOINTS,
    GSTAT_AWINS,
    GSTAT_ALOSSES,
    GSTAT_HCWINS,
    GSTAT_HCLOSSES,
    GSTAT_GOLD,
};

enum note_spool : int {
    NOTE_SPOOL_NOTE,
    NOTE_SPOOL_IDEA,
    NOTE_SPOOL_PENALTY,
    NOTE_SPOOL_NEWS,
    NOTE_SPOOL_CHANGES,
};

enum sunlight_state : int {
    SUN_DARK,
    SUN_RISING,
    SUN_DAY,
    SUN_SETTING,
};

enum sky_state : int {
    SKY_CLOUDLESS,
    SKY_CLOUDY,
    SKY_RAINY,
    SKY_LIGHTNING,
};

enum prog_owner_kind : int {
    PROG_MOBILE,
    PROG_OBJECT,
    PROG_ROOM,
};

// CONN_PLAYING is 0, so a zeroed state reads as playing; a connection that is still logging in
// needs its state set.
enum connection_state : int {
    CONN_PLAYING,
    CONN_ASK_NAME,
    CONN_ASK_PASSWORD,
    CONN_CONFIRM_NEW_NAME,
    CONN_NEW_PASSWORD,
    CONN_CONFIRM_PASSWORD,
    CONN_CHOOSE_RACE,
    CONN_CHOOSE_SEX,
    CONN_CHOOSE_CLASS,
    CONN_CHOOSE_ALIGNMENT,
    CONN_ASK_CUSTOMIZE,
    CONN_CREATION_MENU,
    CONN_CHOOSE_WEAPON,
    CONN_READ_IMOTD,
    CONN_READ_MOTD,
    CONN_CONFIRM_RECONNECT,
    CONN_COPYOVER_RECOVER,
    CONN_REMORT,
    CONN_ASK_ANSI,
};

enum edit_mode : int {
    EDIT_NONE,
    EDIT_AREA,
    EDIT_ROOM,
    EDIT_OBJECT,
    EDIT_MOBILE,
    EDIT_MPCODE,
    EDIT_HELP,
    EDIT_GUILD,
    EDIT_OPCODE,
    EDIT_RPCODE,
};

// The value is the letter itself, held in a char, so these names can be compared with a character
// directly.
enum reset_command : char {
    RESET_MOBILE = 'M',
    RESET_OBJECT = 'O',
    RESET_PUT = 'P',
    RESET_GIVE = 'G',
    RESET_EQUIP = 'E',
    RESET_DOOR = 'D',
    RESET_RANDOMIZE = 'R',
    RESET_NEW = 'X',
};
