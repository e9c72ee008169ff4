/*
 * Holds the rows that tie names to bits or numbers, and wraps them in the flag_table objects that
 * the rest of the program uses. Each row array is private; the tables at the end are what other
 * files reach. A table marked true holds single numbers, and one without the mark holds bits that
 * can be combined, which decides how flag_names_to_bits and flag_bits_to_names treat it. When two
 * rows share a number, both names are read, but the earlier one is shown. A row may also be marked
 * as not settable, for states that are named but not meant to be set by hand.
 */
#include "core/world/flag_tables.hpp"

#include "core/world/enumerations.hpp"

// The order of the rows matters: an abbreviation names the first row that it begins.

namespace {

// Fills the third field of a row. Rows that leave it out take the default of flag_entry.
constexpr bool NOT_SETTABLE = false;

// The loading state has a name so that it can be shown, but is kept from being set by hand, as is
// the none row.
constexpr flag_entry area_flag_rows[] = {
    {"none", AREA_NONE, NOT_SETTABLE},
    {"changed", AREA_CHANGED},
    {"added", AREA_ADDED},
    {"loading", AREA_LOADING, NOT_SETTABLE},
};

// Rows that begin alike compete for an abbreviation: view names ROOM_VIEW_WAR, because view_war
// stands before view_honor. Moving a row can change what a short word does.
constexpr flag_entry room_flag_rows[] = {
    {"dark", ROOM_DARK},
    {"no_mob", ROOM_NO_MOB},
    {"indoors", ROOM_INDOORS},
    {"private", ROOM_PRIVATE},
    {"safe", ROOM_SAFE},
    {"solitary", ROOM_SOLITARY},
    {"pet_shop", ROOM_PET_SHOP},
    {"no_recall", ROOM_NO_RECALL},
    {"imp_only", ROOM_IMP_ONLY},
    {"gods_only", ROOM_GODS_ONLY},
    {"heroes_only", ROOM_HEROES_ONLY},
    {"newbies_only", ROOM_NEWBIES_ONLY},
    {"law", ROOM_LAW},
    {"nowhere", ROOM_NOWHERE},
    {"arena", ROOM_ARENA},
    {"hon_circ", ROOM_HON_CIRC},
    {"view_war", ROOM_VIEW_WAR},
    {"view_honor", ROOM_VIEW_HONOR},
    {"clan", ROOM_CLAN},
    {"bank", ROOM_BANK},
    {"morgue", ROOM_MORGUE},
    {"nomagic", ROOM_NOMAGIC},
};

// Both inside and underground are SECTOR_INSIDE (0). Either word can be looked up, but the number
// is shown as inside, because that row comes first; putting underground ahead of it would rename
// every indoor room on display.
constexpr flag_entry sector_type_rows[] = {
    {"inside", SECTOR_INSIDE},      {"city", SECTOR_CITY},         {"field", SECTOR_FIELD}, {"forest", SECTOR_FOREST},
    {"hills", SECTOR_HILLS},        {"mountain", SECTOR_MOUNTAIN}, {"swim", SECTOR_SWIM},   {"noswim", SECTOR_NOSWIM},
    {"underground", SECTOR_INSIDE}, {"unused", SECTOR_UNUSED},     {"air", SECTOR_AIR},     {"desert", SECTOR_DESERT},
};

// Bits that combine, unlike door_state_rows, where one number covers closed and locked together.
// The short word no reaches nopass before noclose and nolock.
constexpr flag_entry exit_flag_rows[] = {
    {"door", EXIT_DOOR},       {"closed", EXIT_CLOSED}, {"locked", EXIT_LOCKED}, {"pickproof", EXIT_PICKPROOF},
    {"nopass", EXIT_NOPASS},   {"easy", EXIT_EASY},     {"hard", EXIT_HARD},     {"infuriating", EXIT_INFURIATING},
    {"noclose", EXIT_NOCLOSE}, {"nolock", EXIT_NOLOCK},
};

// The rows needn't follow the numbers, since value tables are searched by the number stored in the
// row: anvil (42) stands after grinder (45) and is still found. The corpse of a player can be
// named but is marked as not settable, unlike the corpse of a mobile. Its name also holds a space.
constexpr flag_entry item_type_rows[] = {
    {"light", ITEM_LIGHT},
    {"scroll", ITEM_SCROLL},
    {"wand", ITEM_WAND},
    {"staff", ITEM_STAFF},
    {"weapon", ITEM_WEAPON},
    {"treasure", ITEM_TREASURE},
    {"armor", ITEM_ARMOR},
    {"potion", ITEM_POTION},
    {"furniture", ITEM_FURNITURE},
    {"trash", ITEM_TRASH},
    {"container", ITEM_CONTAINER},
    {"drinkcontainer", ITEM_DRINK},
    {"key", ITEM_KEY},
    {"food", ITEM_FOOD},
    {"money", ITEM_MONEY},
    {"boat", ITEM_BOAT},
    {"npccorpse", ITEM_NPC_CORPSE},
    {"pc corpse", ITEM_PC_CORPSE, NOT_SETTABLE},
    {"fountain", ITEM_FOUNTAIN},
    {"pill", ITEM_PILL},
    {"protect", ITEM_PROTECT},
    {"map", ITEM_MAP},
    {"portal", ITEM_PORTAL},
    {"warpstone", ITEM_WARP_STONE},
    {"roomkey", ITEM_ROOM_KEY},
    {"gem", ITEM_GEM},
    {"jewelry", ITEM_JEWELRY},
    {"jukebox", ITEM_JUKEBOX},
    {"quiver", ITEM_QUIVER},
    {"arrow", ITEM_ARROW},
    {"fort", ITEM_FORT},
    {"token", ITEM_TOKEN},
    {"golembag", ITEM_GOLEM_BAG},
    {"golempart", ITEM_GOLEM_PART},
    {"furnace", ITEM_SMITH_FURNACE},
    {"hammer", ITEM_SMITH_HAMMER},
    {"barrel", ITEM_SMITH_BARREL},
    {"grinder", ITEM_SMITH_GRINDER},
    {"anvil", ITEM_SMITH_ANVIL},
    {"ore", ITEM_SMITH_ORE},
    {"sheath", ITEM_SHEATH},
};

// This is the list for files and editors, and extra_words is the one for display. They differ in
// spelling and in coverage: nonmetal, meltdrop and hadtimer have rows only here, so
// extra_flags_text doesn't print them.
constexpr flag_entry extra_flag_rows[] = {
    {"glow", EXTRA_GLOW},
    {"hum", EXTRA_HUM},
    {"dark", EXTRA_DARK},
    {"lock", EXTRA_LOCK},
    {"evil", EXTRA_EVIL},
    {"invis", EXTRA_INVIS},
    {"magic", EXTRA_MAGIC},
    {"nodrop", EXTRA_NODROP},
    {"bless", EXTRA_BLESS},
    {"antigood", EXTRA_ANTIGOOD},
    {"antievil", EXTRA_ANTIEVIL},
    {"antineutral", EXTRA_ANTINEUTRAL},
    {"noremove", EXTRA_NOREMOVE},
    {"inventory", EXTRA_INVENTORY},
    {"nopurge", EXTRA_NOPURGE},
    {"rotdeath", EXTRA_ROTDEATH},
    {"visdeath", EXTRA_VISDEATH},
    {"nonmetal", EXTRA_NONMETAL},
    {"meltdrop", EXTRA_MELTDROP},
    {"hadtimer", EXTRA_HADTIMER},
    {"sellextract", EXTRA_SELLEXTRACT},
    {"burnproof", EXTRA_BURNPROOF},
    {"nouncurse", EXTRA_NOUNCURSE},
    {"lodged", EXTRA_LODGED},
};

// Says where an object may be worn, as bits, while wear_loc_rows says where it is worn, as one
// number. The two don't map one to one: finger, neck and wrist are single flags here, but each has
// two slots there, such as lfinger and rfinger.
constexpr flag_entry wear_flag_rows[] = {
    {"take", WEAR_TAKE},           {"finger", WEAR_FINGER},       {"neck", WEAR_NECK},
    {"body", WEAR_BODY},           {"head", WEAR_HEAD},           {"legs", WEAR_LEGS},
    {"feet", WEAR_FEET},           {"hands", WEAR_HANDS},         {"arms", WEAR_ARMS},
    {"shield", WEAR_SHIELD},       {"about", WEAR_ABOUT},         {"waist", WEAR_WAIST},
    {"wrist", WEAR_WRIST},         {"wield", WEAR_WIELD},         {"hold", WEAR_HOLD},
    {"nosac", WEAR_NOSAC},         {"wearfloat", WEAR_WEARFLOAT}, {"lodge_leg", WEAR_LODGE_LEG},
    {"lodge_arm", WEAR_LODGE_ARM}, {"lodge_rib", WEAR_LODGE_RIB}, {"face", WEAR_FACE},
    {"nocked", WEAR_NOCKED},
};

// Both neutral and none give SEX_NEUTRAL (0). As neutral stands first, it's the word shown for 0.
constexpr flag_entry sex_type_rows[] = {
    {"male", SEX_MALE}, {"female", SEX_FEMALE}, {"neutral", SEX_NEUTRAL}, {"random", SEX_RANDOM}, {"none", SEX_NEUTRAL},
};

// Names for mobiles; plr_flag_rows reads the same kind of word for players. ACT_NPC is not
// settable because it decides which of the two meanings the other bits have: act_flags_text would
// name a mobile's flags as a player's if it were cleared.
constexpr flag_entry act_flag_rows[] = {
    {"npc", ACT_NPC, NOT_SETTABLE},
    {"sentinel", ACT_SENTINEL},
    {"scavenger", ACT_SCAVENGER},
    {"aggressive", ACT_AGGRESSIVE},
    {"stay_area", ACT_STAY_AREA},
    {"wimpy", ACT_WIMPY},
    {"pet", ACT_PET},
    {"train", ACT_TRAIN},
    {"practice", ACT_PRACTICE},
    {"undead", ACT_UNDEAD},
    {"cleric", ACT_CLERIC},
    {"mage", ACT_MAGE},
    {"thief", ACT_THIEF},
    {"warrior", ACT_WARRIOR},
    {"noalign", ACT_NOALIGN},
    {"nopurge", ACT_NOPURGE},
    {"outdoors", ACT_OUTDOORS},
    {"indoors", ACT_INDOORS},
    {"healer", ACT_HEALER},
    {"gain", ACT_GAIN},
    {"update_always", ACT_UPDATE_ALWAYS},
    {"changer", ACT_CHANGER},
    {"no_quest", ACT_NO_QUEST},
};

// The permit row is the only one that isn't marked as not settable; the others are there for
// naming. A new row without the mark would take the default, so decide on the third field each
// time.
constexpr flag_entry plr_flag_rows[] = {
    {"npc", PLR_NPC, NOT_SETTABLE},
    {"autogolem", PLR_AUTOGOLEM, NOT_SETTABLE},
    {"autoassist", PLR_AUTOASSIST, NOT_SETTABLE},
    {"autoexit", PLR_AUTOEXIT, NOT_SETTABLE},
    {"autoloot", PLR_AUTOLOOT, NOT_SETTABLE},
    {"autosac", PLR_AUTOSAC, NOT_SETTABLE},
    {"autogold", PLR_AUTOGOLD, NOT_SETTABLE},
    {"autosplit", PLR_AUTOSPLIT, NOT_SETTABLE},
    {"holylight", PLR_HOLYLIGHT, NOT_SETTABLE},
    {"can_loot", PLR_CAN_LOOT, NOT_SETTABLE},
    {"nosummon", PLR_NOSUMMON, NOT_SETTABLE},
    {"nofollow", PLR_NOFOLLOW, NOT_SETTABLE},
    {"colour", PLR_COLOUR, NOT_SETTABLE},
    {"permit", PLR_PERMIT},
    {"log", PLR_LOG, NOT_SETTABLE},
    {"deny", PLR_DENY, NOT_SETTABLE},
    {"freeze", PLR_FREEZE, NOT_SETTABLE},
    {"thief", PLR_THIEF, NOT_SETTABLE},
    {"killer", PLR_KILLER, NOT_SETTABLE},
    {"vorpal", PLR_VORPAL, NOT_SETTABLE},
};

// Rows that share the start detect_ or protect_ go to the first of them when abbreviated: detect
// gives AFF_DETECT_EVIL, protect gives AFF_PROTECT_EVIL.
constexpr flag_entry affect_flag_rows[] = {
    {"blind", AFF_BLIND},
    {"invisible", AFF_INVISIBLE},
    {"detect_evil", AFF_DETECT_EVIL},
    {"detect_invis", AFF_DETECT_INVIS},
    {"detect_magic", AFF_DETECT_MAGIC},
    {"detect_hidden", AFF_DETECT_HIDDEN},
    {"detect_good", AFF_DETECT_GOOD},
    {"sanctuary", AFF_SANCTUARY},
    {"faerie_fire", AFF_FAERIE_FIRE},
    {"infrared", AFF_INFRARED},
    {"curse", AFF_CURSE},
    {"poison", AFF_POISON},
    {"protect_evil", AFF_PROTECT_EVIL},
    {"protect_good", AFF_PROTECT_GOOD},
    {"sneak", AFF_SNEAK},
    {"hide", AFF_HIDE},
    {"sleep", AFF_SLEEP},
    {"charm", AFF_CHARM},
    {"flying", AFF_FLYING},
    {"pass_door", AFF_PASS_DOOR},
    {"haste", AFF_HASTE},
    {"calm", AFF_CALM},
    {"plague", AFF_PLAGUE},
    {"weaken", AFF_WEAKEN},
    {"dark_vision", AFF_DARK_VISION},
    {"berserk", AFF_BERSERK},
    {"swim", AFF_SWIM},
    {"regeneration", AFF_REGENERATION},
    {"slow", AFF_SLOW},
};

// Belongs to a separate word from affect_flag_rows. A bit from one word must not be looked up in
// the table of the other, since nothing in a row says which word it came from.
constexpr flag_entry affect2_flag_rows[] = {
    {"fireshield", AFF2_FIRESHIELD},
    {"phalanx", AFF2_PHALANX},
    {"shield_wall", AFF2_SHIELD_WALL},
    {"fortify", AFF2_FORTIFY},
    {"shadow_slip", AFF2_SHADOW_SLIP},
    {"holy_armor", AFF2_HOLY_ARMOR},
    {"divine_right", AFF2_DIVINE_RIGHT},
    {"vise_grip", AFF2_VISE_GRIP},
    {"element", AFF2_ELEMENT},
    {"hold_person", AFF2_HOLD_PERSON},
    {"burst_of_speed", AFF2_BURST_OF_SPEED},
    {"repulsar", AFF2_REPULSAR},
    {"mystic_sight", AFF2_MYSTIC_SIGHT},
};

// Short names, one word each, so that a slot can be typed as a single argument;
// wear_loc_phrases_rows has the longer wording. WEAR_LOC_NONE is -1, a number no slot uses, so an
// object that isn't worn has a row of its own.
constexpr flag_entry wear_loc_rows[] = {
    {"none", WEAR_LOC_NONE},           {"light", WEAR_LOC_LIGHT},         {"lfinger", WEAR_LOC_LFINGER},
    {"rfinger", WEAR_LOC_RFINGER},     {"neck1", WEAR_LOC_NECK1},         {"neck2", WEAR_LOC_NECK2},
    {"body", WEAR_LOC_BODY},           {"head", WEAR_LOC_HEAD},           {"legs", WEAR_LOC_LEGS},
    {"feet", WEAR_LOC_FEET},           {"hands", WEAR_LOC_HANDS},         {"arms", WEAR_LOC_ARMS},
    {"shield", WEAR_LOC_SHIELD},       {"about", WEAR_LOC_ABOUT},         {"waist", WEAR_LOC_WAIST},
    {"lwrist", WEAR_LOC_LWRIST},       {"rwrist", WEAR_LOC_RWRIST},       {"wielded", WEAR_LOC_WIELDED},
    {"hold", WEAR_LOC_HOLD},           {"floating", WEAR_LOC_FLOATING},   {"face", WEAR_LOC_FACE},
    {"lodge_leg", WEAR_LOC_LODGE_LEG}, {"lodge_arm", WEAR_LOC_LODGE_ARM}, {"lodge_rib", WEAR_LOC_LODGE_RIB},
    {"nocked", WEAR_LOC_NOCKED},
};

// Wording to put into a sentence, with a row for each of the 26 values from -1 to 24. A new slot
// needs a row here, or flag_bits_to_names shows it as "none".
constexpr flag_entry wear_loc_phrases_rows[] = {
    {"in the inventory", WEAR_LOC_NONE},      {"as a light", WEAR_LOC_LIGHT},
    {"on the left finger", WEAR_LOC_LFINGER}, {"on the right finger", WEAR_LOC_RFINGER},
    {"around the neck (1)", WEAR_LOC_NECK1},  {"around the neck (2)", WEAR_LOC_NECK2},
    {"on the body", WEAR_LOC_BODY},           {"over the head", WEAR_LOC_HEAD},
    {"on the legs", WEAR_LOC_LEGS},           {"on the feet", WEAR_LOC_FEET},
    {"on the hands", WEAR_LOC_HANDS},         {"on the arms", WEAR_LOC_ARMS},
    {"as a shield", WEAR_LOC_SHIELD},         {"about the shoulders", WEAR_LOC_ABOUT},
    {"around the waist", WEAR_LOC_WAIST},     {"on the left wrist", WEAR_LOC_LWRIST},
    {"on the right wrist", WEAR_LOC_RWRIST},  {"wielded", WEAR_LOC_WIELDED},
    {"secondary weapon", WEAR_LOC_SECONDARY}, {"held in the hands", WEAR_LOC_HOLD},
    {"floating nearby", WEAR_LOC_FLOATING},   {"on the face", WEAR_LOC_FACE},
    {"lodged in leg", WEAR_LOC_LODGE_LEG},    {"lodged in arm", WEAR_LOC_LODGE_ARM},
    {"lodged in rib", WEAR_LOC_LODGE_RIB},    {"nocked", WEAR_LOC_NOCKED},
};

// The names closeable and closed part only at the sixth letter, so close picks closeable. The
// puton row has no match in container_words, so container_flags_text doesn't print that bit.
constexpr flag_entry container_flag_rows[] = {
    {"closeable", CONTAINER_CLOSEABLE}, {"pickproof", CONTAINER_PICKPROOF}, {"closed", CONTAINER_CLOSED},
    {"locked", CONTAINER_LOCKED},       {"puton", CONTAINER_PUTON},
};

// The names start with a capital, unlike those of the other tables, and are printed as written.
// The modified mark can be shown but not set by hand.
constexpr flag_entry guild_flag_rows[] = {
    {"Independent", GUILD_INDEPENDENT},
    {"Modified", GUILD_MODIFIED, NOT_SETTABLE},
    {"Delete", GUILD_DELETE},
    {"Immortal", GUILD_IMMORTAL},
};

// The full set for mobiles, where greet and grall are two triggers with a bit each. A short word
// takes the earlier row: gr gives greet, ex gives exit rather than exall, and d gives death rather
// than delay.
constexpr flag_entry mprog_trigger_rows[] = {
    {"act", TRIGGER_ACT},     {"bribe", TRIGGER_BRIBE}, {"death", TRIGGER_DEATH},   {"entry", TRIGGER_ENTRY},
    {"fight", TRIGGER_FIGHT}, {"give", TRIGGER_GIVE},   {"greet", TRIGGER_GREET},   {"grall", TRIGGER_GRALL},
    {"kill", TRIGGER_KILL},   {"hpcnt", TRIGGER_HPCNT}, {"random", TRIGGER_RANDOM}, {"speech", TRIGGER_SPEECH},
    {"exit", TRIGGER_EXIT},   {"exall", TRIGGER_EXALL}, {"delay", TRIGGER_DELAY},   {"surr", TRIGGER_SURRENDER},
    {"regex", TRIGGER_REGEX},
};

// Here greet stands for TRIGGER_GRALL, not for TRIGGER_GREET as it does for mobiles. Code that
// handles object programs must therefore test the GRALL bit, though the builder typed greet. The
// drop, get and sit triggers have no row in the table for mobiles.
constexpr flag_entry oprog_trigger_rows[] = {
    {"act", TRIGGER_ACT},       {"fight", TRIGGER_FIGHT},   {"give", TRIGGER_GIVE},   {"greet", TRIGGER_GRALL},
    {"random", TRIGGER_RANDOM}, {"speech", TRIGGER_SPEECH}, {"exall", TRIGGER_EXALL}, {"delay", TRIGGER_DELAY},
    {"drop", TRIGGER_DROP},     {"get", TRIGGER_GET},       {"sit", TRIGGER_SIT},
};

// As for objects, greet means TRIGGER_GRALL. Get, give and sit have no row, so those words set
// nothing for a room.
constexpr flag_entry rprog_trigger_rows[] = {
    {"act", TRIGGER_ACT},       {"fight", TRIGGER_FIGHT},   {"drop", TRIGGER_DROP},   {"greet", TRIGGER_GRALL},
    {"random", TRIGGER_RANDOM}, {"speech", TRIGGER_SPEECH}, {"exall", TRIGGER_EXALL}, {"delay", TRIGGER_DELAY},
};

// The numbers run from 0 to 3, in step with ARMOR_TYPE_COUNT (4).
constexpr flag_entry armor_type_rows[] = {
    {"pierce", ARMOR_PIERCE},
    {"bash", ARMOR_BASH},
    {"slash", ARMOR_SLASH},
    {"exotic", ARMOR_EXOTIC},
};

// Both saves and savingpara give APPLY_SAVES (20), so the older or the newer word can be read, but
// 20 is always shown as saves. The spellaffect row names a location that isn't meant to be picked
// by hand. The vres_ names need their prefix typed, since a bare fire begins no row.
constexpr flag_entry apply_location_rows[] = {
    {"none", APPLY_NONE},
    {"strength", APPLY_STRENGTH},
    {"dexterity", APPLY_DEXTERITY},
    {"intelligence", APPLY_INTELLIGENCE},
    {"wisdom", APPLY_WISDOM},
    {"constitution", APPLY_CONSTITUTION},
    {"sex", APPLY_SEX},
    {"class", APPLY_CLASS},
    {"level", APPLY_LEVEL},
    {"age", APPLY_AGE},
    {"height", APPLY_HEIGHT},
    {"weight", APPLY_WEIGHT},
    {"mana", APPLY_MANA},
    {"hp", APPLY_HP},
    {"move", APPLY_MOVE},
    {"gold", APPLY_GOLD},
    {"experience", APPLY_EXPERIENCE},
    {"ac", APPLY_AC},
    {"hitroll", APPLY_HITROLL},
    {"damroll", APPLY_DAMROLL},
    {"saves", APPLY_SAVES},
    {"savingpara", APPLY_SAVES},
    {"savingrod", APPLY_SAVINGROD},
    {"savingpetri", APPLY_SAVINGPETRI},
    {"savingbreath", APPLY_SAVINGBREATH},
    {"savingspell", APPLY_SAVINGSPELL},
    {"spellaffect", APPLY_SPELLAFFECT, NOT_SETTABLE},
    {"vres_cold", APPLY_VRES_COLD},
    {"vres_fire", APPLY_VRES_FIRE},
    {"vres_acid", APPLY_VRES_ACID},
    {"vres_negative", APPLY_VRES_NEGATIVE},
    {"vres_holy", APPLY_VRES_HOLY},
    {"vres_lightning", APPLY_VRES_LIGHTNING},
    {"vres_pierce", APPLY_VRES_PIERCE},
    {"vres_slash", APPLY_VRES_SLASH},
    {"vres_bash", APPLY_VRES_BASH},
    {"vres_poison", APPLY_VRES_POISON},
    {"vres_energy", APPLY_VRES_ENERGY},
    {"vres_disease", APPLY_VRES_DISEASE},
    {"vres_magic", APPLY_VRES_MAGIC},
    {"vres_weapon", APPLY_VRES_WEAPON},
    {"vres_mental", APPLY_VRES_MENTAL},
    {"vres_light", APPLY_VRES_LIGHT},
    {"vres_sound", APPLY_VRES_SOUND},
};

// FORM_INSTANT_DECAY and FORM_COLD_BLOOD are spelled differently in form_words, which shows them
// as instant_rot and cold_blooded.
constexpr flag_entry form_flag_rows[] = {
    {"edible", FORM_EDIBLE},
    {"poison", FORM_POISON},
    {"magical", FORM_MAGICAL},
    {"instant_decay", FORM_INSTANT_DECAY},
    {"other", FORM_OTHER},
    {"animal", FORM_ANIMAL},
    {"sentient", FORM_SENTIENT},
    {"undead", FORM_UNDEAD},
    {"construct", FORM_CONSTRUCT},
    {"mist", FORM_MIST},
    {"intangible", FORM_INTANGIBLE},
    {"biped", FORM_BIPED},
    {"centaur", FORM_CENTAUR},
    {"insect", FORM_INSECT},
    {"spider", FORM_SPIDER},
    {"crustacean", FORM_CRUSTACEAN},
    {"worm", FORM_WORM},
    {"blob", FORM_BLOB},
    {"mammal", FORM_MAMMAL},
    {"bird", FORM_BIRD},
    {"reptile", FORM_REPTILE},
    {"snake", FORM_SNAKE},
    {"dragon", FORM_DRAGON},
    {"amphibian", FORM_AMPHIBIAN},
    {"fish", FORM_FISH},
    {"cold_blood", FORM_COLD_BLOOD},
};

// The row for eye stands before eyestalks, so the whole word eye can't be taken for a short form
// of the longer name. Tusks has a row here but none in part_words.
constexpr flag_entry part_flag_rows[] = {
    {"head", PART_HEAD},
    {"arms", PART_ARMS},
    {"legs", PART_LEGS},
    {"heart", PART_HEART},
    {"brains", PART_BRAINS},
    {"guts", PART_GUTS},
    {"hands", PART_HANDS},
    {"feet", PART_FEET},
    {"fingers", PART_FINGERS},
    {"ear", PART_EAR},
    {"eye", PART_EYE},
    {"long_tongue", PART_LONG_TONGUE},
    {"eyestalks", PART_EYESTALKS},
    {"tentacles", PART_TENTACLES},
    {"fins", PART_FINS},
    {"wings", PART_WINGS},
    {"tail", PART_TAIL},
    {"claws", PART_CLAWS},
    {"fangs", PART_FANGS},
    {"horns", PART_HORNS},
    {"scales", PART_SCALES},
    {"tusks", PART_TUSKS},
    {"face", PART_FACE},
};

// Three tables share these rows: immunities, resistances and vulnerabilities. A row added, renamed
// or moved here changes all three at once, so a bit that makes sense for only one of them needs
// rows of its own.
constexpr flag_entry imm_flag_rows[] = {
    {"summon", IMM_SUMMON},     {"charm", IMM_CHARM},         {"magic", IMM_MAGIC},   {"weapon", IMM_WEAPON},
    {"bash", IMM_BASH},         {"pierce", IMM_PIERCE},       {"slash", IMM_SLASH},   {"fire", IMM_FIRE},
    {"cold", IMM_COLD},         {"lightning", IMM_LIGHTNING}, {"acid", IMM_ACID},     {"poison", IMM_POISON},
    {"negative", IMM_NEGATIVE}, {"holy", IMM_HOLY},           {"energy", IMM_ENERGY}, {"mental", IMM_MENTAL},
    {"disease", IMM_DISEASE},   {"drowning", IMM_DROWNING},   {"light", IMM_LIGHT},   {"sound", IMM_SOUND},
    {"wood", IMM_WOOD},         {"silver", IMM_SILVER},       {"iron", IMM_IRON},
};

// The short word assist picks assist_all, the widest of its group, so keep that in mind before
// moving the assist_ rows. OFF_KICK_DIRT is dirt_kick here but is shown as kick_dirt by
// off_flags_text.
constexpr flag_entry off_flag_rows[] = {
    {"area_attack", OFF_AREA_ATTACK},
    {"backstab", OFF_BACKSTAB},
    {"bash", OFF_BASH},
    {"berserk", OFF_BERSERK},
    {"disarm", OFF_DISARM},
    {"dodge", OFF_DODGE},
    {"fade", OFF_FADE},
    {"fast", OFF_FAST},
    {"kick", OFF_KICK},
    {"dirt_kick", OFF_KICK_DIRT},
    {"parry", OFF_PARRY},
    {"rescue", OFF_RESCUE},
    {"tail", OFF_TAIL},
    {"trip", OFF_TRIP},
    {"crush", OFF_CRUSH},
    {"assist_all", OFF_ASSIST_ALL},
    {"assist_align", OFF_ASSIST_ALIGN},
    {"assist_race", OFF_ASSIST_RACE},
    {"assist_players", OFF_ASSIST_PLAYERS},
    {"assist_guard", OFF_ASSIST_GUARD},
    {"assist_vnum", OFF_ASSIST_VNUM},
};

// Keep this in step with talent_words, which lists the same names for display.
constexpr flag_entry teach_flag_rows[] = {
    {"none", TEACH_NONE},
    {"multi_hit", TEACH_MULTI_HIT},
    {"legionare_1", TEACH_LEGIONARE_1},
    {"legionare_2", TEACH_LEGIONARE_2},
    {"sensei_1", TEACH_SENSEI_1},
    {"sensei_2", TEACH_SENSEI_2},
    {"draconian_1", TEACH_DRACONIAN_1},
    {"draconian_2", TEACH_DRACONIAN_2},
    {"tao_1", TEACH_TAO_1},
    {"tao_2", TEACH_TAO_2},
    {"zealot_1", TEACH_ZEALOT_1},
    {"zealot_2", TEACH_ZEALOT_2},
    {"dagashi_1", TEACH_DAGASHI_1},
    {"dagashi_2", TEACH_DAGASHI_2},
    {"multi_cast", TEACH_MULTI_CAST},
};

// Single numbers in rising order from 0 to 5, so a larger number is a larger body.
constexpr flag_entry size_type_rows[] = {
    {"tiny", SIZE_TINY},   {"small", SIZE_SMALL}, {"medium", SIZE_MEDIUM},
    {"large", SIZE_LARGE}, {"huge", SIZE_HUGE},   {"giant", SIZE_GIANT},
};

// Only sleeping, resting, sitting and standing are left without the mark. The others follow from
// wounds or a fight, so they're named for display but not offered as a choice.
constexpr flag_entry position_type_rows[] = {
    {"dead", POSITION_DEAD, NOT_SETTABLE},   {"mortal", POSITION_MORTAL, NOT_SETTABLE},
    {"incap", POSITION_INCAP, NOT_SETTABLE}, {"stunned", POSITION_STUNNED, NOT_SETTABLE},
    {"sleeping", POSITION_SLEEPING},         {"resting", POSITION_RESTING},
    {"sitting", POSITION_SITTING},           {"fighting", POSITION_FIGHTING, NOT_SETTABLE},
    {"standing", POSITION_STANDING},
};

// A weapon has one class, so this is a table of numbers; its properties are the bits in
// weapon_flag_rows, and the two must not be mixed.
constexpr flag_entry weapon_class_rows[] = {
    {"exotic", WCLASS_EXOTIC},   {"sword", WCLASS_SWORD}, {"dagger", WCLASS_DAGGER}, {"spear", WCLASS_SPEAR},
    {"mace", WCLASS_MACE},       {"axe", WCLASS_AXE},     {"flail", WCLASS_FLAIL},   {"whip", WCLASS_WHIP},
    {"polearm", WCLASS_POLEARM}, {"bow", WCLASS_BOW},
};

// Several of these can hold at once, as in "flaming sharp". The words twohands, off_hand and
// dominant_hand are spelled in another way in wtype_words.
constexpr flag_entry weapon_flag_rows[] = {
    {"flaming", WTYPE_FLAMING},   {"frost", WTYPE_FROST},
    {"vampiric", WTYPE_VAMPIRIC}, {"sharp", WTYPE_SHARP},
    {"vorpal", WTYPE_VORPAL},     {"twohands", WTYPE_TWOHANDS},
    {"shocking", WTYPE_SHOCKING}, {"poison", WTYPE_POISON},
    {"dagashi", WTYPE_DAGASHI},   {"dominant_hand", WTYPE_DOMINANT_HAND},
    {"off_hand", WTYPE_OFF_HAND},
};

// Bits, so that a portal can be both random and no_curse.
constexpr flag_entry portal_flag_rows[] = {
    {"normal_exit", PORTAL_NORMAL_EXIT}, {"no_curse", PORTAL_NO_CURSE},
    {"go_with", PORTAL_GO_WITH},         {"buggy", PORTAL_BUGGY},
    {"random", PORTAL_RANDOM},
};

// Each posture has its own bit for at, on and in, so one piece may allow sitting on it and resting
// in it. The row put_in stands before put_inside, of which it's the beginning; the other way
// round, put_in could be taken for the longer name. A bare sit picks sit_at.
constexpr flag_entry furniture_flag_rows[] = {
    {"stand_at", FURNITURE_STAND_AT},     {"stand_on", FURNITURE_STAND_ON}, {"stand_in", FURNITURE_STAND_IN},
    {"sit_at", FURNITURE_SIT_AT},         {"sit_on", FURNITURE_SIT_ON},     {"sit_in", FURNITURE_SIT_IN},
    {"rest_at", FURNITURE_REST_AT},       {"rest_on", FURNITURE_REST_ON},   {"rest_in", FURNITURE_REST_IN},
    {"sleep_at", FURNITURE_SLEEP_AT},     {"sleep_on", FURNITURE_SLEEP_ON}, {"sleep_in", FURNITURE_SLEEP_IN},
    {"put_at", FURNITURE_PUT_AT},         {"put_on", FURNITURE_PUT_ON},     {"put_in", FURNITURE_PUT_IN},
    {"put_inside", FURNITURE_PUT_INSIDE},
};

// Says which word or list an affect works on. The row affects comes before affects2 so that the
// shorter name keeps its own meaning, although their numbers are 0 and 6.
constexpr flag_entry affect_where_rows[] = {
    {"affects", WHERE_AFFECTS}, {"affects2", WHERE_AFFECTS2}, {"object", WHERE_OBJECT}, {"immune", WHERE_IMMUNE},
    {"resist", WHERE_RESIST},   {"vuln", WHERE_VULN},         {"weapon", WHERE_WEAPON},
};

// The penalties noemote, noshout, notell and nochannels, along with snoop_proof, are marked as not
// settable; the rest are a player's own choices of channel and display.
constexpr flag_entry comm_flag_rows[] = {
    {"quiet", COMM_QUIET},
    {"deaf", COMM_DEAF},
    {"nowiz", COMM_NOWIZ},
    {"noclangossip", COMM_NOCLANGOSSIP},
    {"nogossip", COMM_NOGOSSIP},
    {"noquestion", COMM_NOQUESTION},
    {"nomusic", COMM_NOMUSIC},
    {"noclan", COMM_NOCLAN},
    {"noquote", COMM_NOQUOTE},
    {"shoutsoff", COMM_SHOUTSOFF},
    {"compact", COMM_COMPACT},
    {"brief", COMM_BRIEF},
    {"prompt", COMM_PROMPT},
    {"combine", COMM_COMBINE},
    {"telnet_ga", COMM_TELNET_GA},
    {"show_affects", COMM_SHOW_AFFECTS},
    {"nograts", COMM_NOGRATS},
    {"noemote", COMM_NOEMOTE, NOT_SETTABLE},
    {"noshout", COMM_NOSHOUT, NOT_SETTABLE},
    {"notell", COMM_NOTELL, NOT_SETTABLE},
    {"nochannels", COMM_NOCHANNELS, NOT_SETTABLE},
    {"snoop_proof", COMM_SNOOP_PROOF, NOT_SETTABLE},
    {"afk", COMM_AFK},
};

// Phrases for showing a door's state. Two of them begin with closed, so that word alone picks the
// first, DOOR_CLOSED (1), and never the locked state.
constexpr flag_entry door_state_rows[] = {
    {"open and unlocked", DOOR_OPEN},
    {"closed and unlocked", DOOR_CLOSED},
    {"closed and locked", DOOR_LOCKED},
};

// Leg (3) is listed before arm (2). Lookups use the number in the row, not its place, so the order
// affects only abbreviations.
constexpr flag_entry golem_part_rows[] = {
    {"heart", GOLEM_PART_HEART},
    {"head", GOLEM_PART_HEAD},
    {"leg", GOLEM_PART_LEG},
    {"arm", GOLEM_PART_ARM},
};

} // namespace

// The keyword constinit makes the compiler refuse a table that can't be built before the program
// starts, so static objects in other files can use these in any order of initialization. A const
// at this level is private to its file unless it was declared extern first, so a new table needs a
// declaration in the header too.
constinit const flag_table area_flag_names{area_flag_rows};
constinit const flag_table room_flag_names{room_flag_rows};
// The true marks single numbers. Without it, SECTOR_FOREST (3) would be matched bit by bit and
// shown as several sectors: it shares bits with city (1), field (2) and others.
constinit const flag_table sector_type_names{sector_type_rows, true};
constinit const flag_table exit_flag_names{exit_flag_rows};
constinit const flag_table item_type_names{item_type_rows, true};
constinit const flag_table extra_flag_names{extra_flag_rows};
constinit const flag_table wear_flag_names{wear_flag_rows};
constinit const flag_table sex_type_names{sex_type_rows, true};
constinit const flag_table act_flag_names{act_flag_rows};
constinit const flag_table plr_flag_names{plr_flag_rows};
constinit const flag_table affect_flag_names{affect_flag_rows};
constinit const flag_table affect2_flag_names{affect2_flag_rows};
constinit const flag_table wear_loc_names{wear_loc_rows, true};
// The same numbers as wear_loc_names in another wording; pick by whether the text is a bare name
// or part of a sentence.
constinit const flag_table wear_loc_phrases{wear_loc_phrases_rows, true};
constinit const flag_table container_flag_names{container_flag_rows};
constinit const flag_table guild_flag_names{guild_flag_rows};
constinit const flag_table mprog_trigger_names{mprog_trigger_rows};
constinit const flag_table oprog_trigger_names{oprog_trigger_rows};
constinit const flag_table rprog_trigger_names{rprog_trigger_rows};
constinit const flag_table armor_type_names{armor_type_rows, true};
constinit const flag_table apply_location_names{apply_location_rows, true};
constinit const flag_table form_flag_names{form_flag_rows};
constinit const flag_table part_flag_names{part_flag_rows};
// This and the next two are separate objects over one row array, so callers can tell them apart by
// address though their names and bits agree.
constinit const flag_table imm_flag_names{imm_flag_rows};
constinit const flag_table res_flag_names{imm_flag_rows};
constinit const flag_table vuln_flag_names{imm_flag_rows};
constinit const flag_table off_flag_names{off_flag_rows};
constinit const flag_table teach_flag_names{teach_flag_rows};
constinit const flag_table size_type_names{size_type_rows, true};
constinit const flag_table position_type_names{position_type_rows, true};
constinit const flag_table weapon_class_names{weapon_class_rows, true};
constinit const flag_table weapon_flag_names{weapon_flag_rows};
constinit const flag_table portal_flag_names{portal_flag_rows};
constinit const flag_table furniture_flag_names{furniture_flag_rows};
// A value table although its names look like flags: an affect has one target, so the number is
// replaced, not or-ed.
constinit const flag_table affect_where_names{affect_where_rows, true};
constinit const flag_table comm_flag_names{comm_flag_rows};
// Being a value table, this shows state 2 as "closed and locked" from one row, with no need to
// combine it with state 1.
constinit const flag_table door_state_names{door_state_rows, true};
constinit const flag_table golem_part_names{golem_part_rows, true};
