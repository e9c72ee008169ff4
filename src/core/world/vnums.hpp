#pragma once

// Every room, object and mobile that the code names. The shipped world holds them all.

// Rooms.
constexpr int ROOM_VNUM_VOID = 2;
constexpr int ROOM_VNUM_BUILDERS_REFUGE = 3; // for one who deletes the room underfoot
constexpr int ROOM_VNUM_STAFF_ARRIVAL = 1200;
constexpr int ROOM_VNUM_TEMPLE = 3001;
constexpr int ROOM_VNUM_ALTAR = 3054; // holds the donation pit
constexpr int ROOM_VNUM_LOCKERS = ROOM_VNUM_ALTAR;
constexpr int ROOM_VNUM_WAR_VIEWING = 3061;
constexpr int ROOM_VNUM_DUEL_VIEWING = 3062;
constexpr int ROOM_VNUM_SCHOOL = 3700;
constexpr int ROOM_VNUM_WAR_ENTRANCE = 12000;
constexpr int ROOM_VNUM_FIRST_WAR_BATTLE = 12001;
constexpr int ROOM_VNUM_LAST_WAR_BATTLE = 12016;
constexpr int ROOM_VNUM_WAR_EXIT = 12045;
constexpr int ROOM_VNUM_FIRST_CEMETERY = 12050;
constexpr int ROOM_VNUM_LAST_CEMETERY = 12053;
constexpr int ROOM_VNUM_FIRST_RESERVED = 13000; // nobody is summoned or teleported into this range
constexpr int ROOM_VNUM_LAST_RESERVED = 13099;
constexpr int ROOM_VNUM_HONOR_CIRCLE = 30000;
constexpr int ROOM_VNUM_CHALLENGER_CORNER = 30001;
constexpr int ROOM_VNUM_CHALLENGED_CORNER = 30002;

// A pet shop's kennel is the next room, except for this pair, which a world need not have.
constexpr int ROOM_VNUM_DETACHED_PET_SHOP = 9621;
constexpr int ROOM_VNUM_DETACHED_KENNEL = 9706;

// Money. The short descriptions of the piles hold a "%d" for each amount.
constexpr int OBJ_VNUM_ONE_SILVER = 1;
constexpr int OBJ_VNUM_ONE_GOLD = 2;
constexpr int OBJ_VNUM_GOLD_PILE = 3;
constexpr int OBJ_VNUM_SILVER_PILE = 4;
constexpr int OBJ_VNUM_MIXED_PILE = 5;

// What death leaves behind.
constexpr int OBJ_VNUM_NPC_CORPSE = 10;
constexpr int OBJ_VNUM_PC_CORPSE = 11;
constexpr int OBJ_VNUM_HEAD = 12;
constexpr int OBJ_VNUM_HEART = 13;
constexpr int OBJ_VNUM_ARM = 14;
constexpr int OBJ_VNUM_LEG = 15;
constexpr int OBJ_VNUM_GUTS = 16;
constexpr int OBJ_VNUM_BRAINS = 17;
constexpr int OBJ_VNUM_TOMBSTONE = 12050;

// Made by spells.
constexpr int OBJ_VNUM_CONJURED_FOOD = 20;
constexpr int OBJ_VNUM_CONJURED_LIGHT = 21;
constexpr int OBJ_VNUM_SPRING = 22;
constexpr int OBJ_VNUM_FLOATING_DISC = 23;
constexpr int OBJ_VNUM_PORTAL = 25;
constexpr int OBJ_VNUM_ROSE = 1001;

// Made by class skills.
constexpr int OBJ_VNUM_SEVERED_LEGS = 46;
constexpr int OBJ_VNUM_FIRST_GOLEM_PART = 10100;
constexpr int OBJ_VNUM_LAST_GOLEM_PART = 10123;
constexpr int OBJ_VNUM_FORT = 11055;

// Services and crafts.
constexpr int OBJ_VNUM_QUEST_TOKEN = 27;
constexpr int OBJ_VNUM_DONATION_PIT = 3010;
constexpr int OBJ_VNUM_LOCKER = 3034;
constexpr int OBJ_VNUM_SMITHING_BLANK = 3049; // becomes blocks of ore, and whatever is forged but a sheath
constexpr int OBJ_VNUM_ELITE_HARNESS = 10011;
constexpr int OBJ_VNUM_BATTLE_RIG = 10012;
constexpr int OBJ_VNUM_FIRST_FORGED_ARROW = 10013; // one for each of the twelve smithing materials

// What quests send players after, and what the questmaster sells.
constexpr int OBJ_VNUM_FIRST_STOLEN_TREASURE = 8322;
constexpr int OBJ_VNUM_LAST_STOLEN_TREASURE = 8324;
constexpr int OBJ_VNUM_QUEST_AMULET = 8326;
constexpr int OBJ_VNUM_QUEST_SHIELD = 8327;
constexpr int OBJ_VNUM_QUEST_SWORD = 8328;
constexpr int OBJ_VNUM_QUEST_SPEAR = 8330;
constexpr int OBJ_VNUM_QUEST_RING = 8331;
constexpr int OBJ_VNUM_QUEST_AXE = 8332;
constexpr int OBJ_VNUM_QUEST_MACE = 8333;
constexpr int OBJ_VNUM_QUEST_DAGGER = 8334;
constexpr int OBJ_VNUM_QUEST_BOW = 8335;
constexpr int OBJ_VNUM_QUEST_TORCH = 8336;
constexpr int OBJ_VNUM_QUEST_WHIP = 8337;
constexpr int OBJ_VNUM_QUEST_MASK = 8338;
constexpr int OBJ_VNUM_QUEST_ORE = 10006;

// A new character's kit; weapon_table names the weapons.
constexpr int OBJ_VNUM_WELCOME_GIFT = 3162;
constexpr int OBJ_VNUM_STARTING_ARMOR = 3703;
constexpr int OBJ_VNUM_STARTING_SHIELD = 3704;
constexpr int OBJ_VNUM_STARTING_LIGHT = 3716;

// Mobiles.
constexpr int MOB_VNUM_DRAGON = 1;
constexpr int MOB_VNUM_GOLEM = 2;
constexpr int MOB_VNUM_FALLBACK_PET = 3090;

// The gangs and their keeper of the peace. A gang is a value of the prototypes' `group`.
constexpr int GROUP_VNUM_TROLLS = 2100;
constexpr int GROUP_VNUM_OGRES = 2101;
constexpr int MOB_VNUM_PATROLMAN = 2106;
constexpr int OBJ_VNUM_WHISTLE = 2116;
