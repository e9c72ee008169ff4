/*
 * Turns flag words into readable text, and typed words into bits or numbers. The private lists
 * below serve only the functions that end in _flags_text, while flag_names_to_bits and
 * flag_bits_to_names work on whatever flag_table the caller passes. The private lists spell some
 * names differently from those tables, so text printed from them can't be counted on to be read
 * back. Sets of bits go through names_of_bits, which names each matching row; a value table is
 * instead searched for one equal number.
 */
#include "core/world/flag_tables.hpp"

#include "core/base/words.hpp"

// Between flag words and their names. The tables that files and editors use are in flag_tables.cpp.

namespace {

// Display names for a mobile's act word; act_flags_text picks this list when ACT_NPC is set. Some
// spellings are its own: ACT_GAIN is shown as skill_train, but act_flag_rows calls it gain.
constexpr flag_entry mobile_act_words[] = {
    {"sentinel", ACT_SENTINEL},
    {"scavenger", ACT_SCAVENGER},
    {"multi_hit", ACT_MULTI_HIT},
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
    {"no_align", ACT_NOALIGN},
    {"no_purge", ACT_NOPURGE},
    {"healer", ACT_HEALER},
    {"changer", ACT_CHANGER},
    {"skill_train", ACT_GAIN},
    {"quest_master", ACT_QUEST_MASTER},
    {"update_always", ACT_UPDATE_ALWAYS},
    {"no_quest", ACT_NO_QUEST},
};

// The counterpart for players, picked when ACT_NPC is clear. Bits without a row, such as
// PLR_PERMIT, leave no trace in the text.
constexpr flag_entry player_act_words[] = {
    {"autogolem", PLR_AUTOGOLEM}, {"autoassist", PLR_AUTOASSIST}, {"autoexit", PLR_AUTOEXIT},
    {"autoloot", PLR_AUTOLOOT},   {"autosac", PLR_AUTOSAC},       {"autogold", PLR_AUTOGOLD},
    {"autosplit", PLR_AUTOSPLIT}, {"holy_light", PLR_HOLYLIGHT},  {"loot_corpse", PLR_CAN_LOOT},
    {"no_summon", PLR_NOSUMMON},  {"no_follow", PLR_NOFOLLOW},    {"frozen", PLR_FREEZE},
    {"colour", PLR_COLOUR},       {"thief", PLR_THIEF},           {"killer", PLR_KILLER},
};

// AFF_PROTECT_EVIL is shown as prot_evil here and named protect_evil in affect_flag_rows.
// AFF_DAGASHI_POISON has a row only in this list, so it can be shown but not named through that
// table.
constexpr flag_entry affect_words[] = {
    {"blind", AFF_BLIND},
    {"invisible", AFF_INVISIBLE},
    {"detect_evil", AFF_DETECT_EVIL},
    {"detect_good", AFF_DETECT_GOOD},
    {"detect_invis", AFF_DETECT_INVIS},
    {"detect_magic", AFF_DETECT_MAGIC},
    {"detect_hidden", AFF_DETECT_HIDDEN},
    {"sanctuary", AFF_SANCTUARY},
    {"faerie_fire", AFF_FAERIE_FIRE},
    {"infrared", AFF_INFRARED},
    {"curse", AFF_CURSE},
    {"poison", AFF_POISON},
    {"prot_evil", AFF_PROTECT_EVIL},
    {"prot_good", AFF_PROTECT_GOOD},
    {"sleep", AFF_SLEEP},
    {"sneak", AFF_SNEAK},
    {"hide", AFF_HIDE},
    {"charm", AFF_CHARM},
    {"flying", AFF_FLYING},
    {"pass_door", AFF_PASS_DOOR},
    {"berserk", AFF_BERSERK},
    {"calm", AFF_CALM},
    {"haste", AFF_HASTE},
    {"slow", AFF_SLOW},
    {"plague", AFF_PLAGUE},
    {"dark_vision", AFF_DARK_VISION},
    {"dagashi", AFF_DAGASHI_POISON},
};

constexpr flag_entry affect2_words[] = {
    {"fireshield", AFF2_FIRESHIELD},     {"phalanx", AFF2_PHALANX},         {"fortify", AFF2_FORTIFY},
    {"shield_wall", AFF2_SHIELD_WALL},   {"shadow_slip", AFF2_SHADOW_SLIP}, {"holy_armor", AFF2_HOLY_ARMOR},
    {"mystic_sight", AFF2_MYSTIC_SIGHT},
};

// The alignment names carry a hyphen here (anti-good) and none in extra_flag_rows (antigood).
constexpr flag_entry extra_words[] = {
    {"glow", EXTRA_GLOW},
    {"hum", EXTRA_HUM},
    {"dark", EXTRA_DARK},
    {"lock", EXTRA_LOCK},
    {"evil", EXTRA_EVIL},
    {"invis", EXTRA_INVIS},
    {"magic", EXTRA_MAGIC},
    {"nodrop", EXTRA_NODROP},
    {"bless", EXTRA_BLESS},
    {"anti-good", EXTRA_ANTIGOOD},
    {"anti-evil", EXTRA_ANTIEVIL},
    {"anti-neutral", EXTRA_ANTINEUTRAL},
    {"noremove", EXTRA_NOREMOVE},
    {"inventory", EXTRA_INVENTORY},
    {"nopurge", EXTRA_NOPURGE},
    {"vis_death", EXTRA_VISDEATH},
    {"rot_death", EXTRA_ROTDEATH},
    {"no_locate", EXTRA_UNLOCATABLE},
    {"sell_extract", EXTRA_SELLEXTRACT},
    {"burn_proof", EXTRA_BURNPROOF},
    {"no_uncurse", EXTRA_NOUNCURSE},
    {"lodged", EXTRA_LODGED},
};

// COMM_NOCLANGOSSIP is shown as no_auction, so search for the constant, not the word, when tracing
// this bit.
constexpr flag_entry comm_words[] = {
    {"quiet", COMM_QUIET},        {"deaf", COMM_DEAF},
    {"no_wiz", COMM_NOWIZ},       {"no_auction", COMM_NOCLANGOSSIP},
    {"no_gossip", COMM_NOGOSSIP}, {"no_question", COMM_NOQUESTION},
    {"no_music", COMM_NOMUSIC},   {"no_quote", COMM_NOQUOTE},
    {"compact", COMM_COMPACT},    {"brief", COMM_BRIEF},
    {"prompt", COMM_PROMPT},      {"combine", COMM_COMBINE},
    {"no_emote", COMM_NOEMOTE},   {"no_shout", COMM_NOSHOUT},
    {"no_tell", COMM_NOTELL},     {"no_channels", COMM_NOCHANNELS},
};

// Bash, pierce and slash are shown as blunt, piercing and slashing, words that imm_flag_rows
// doesn't have.
constexpr flag_entry imm_words[] = {
    {"summon", IMM_SUMMON},     {"charm", IMM_CHARM},         {"magic", IMM_MAGIC},    {"weapon", IMM_WEAPON},
    {"blunt", IMM_BASH},        {"piercing", IMM_PIERCE},     {"slashing", IMM_SLASH}, {"fire", IMM_FIRE},
    {"cold", IMM_COLD},         {"lightning", IMM_LIGHTNING}, {"acid", IMM_ACID},      {"poison", IMM_POISON},
    {"negative", IMM_NEGATIVE}, {"holy", IMM_HOLY},           {"energy", IMM_ENERGY},  {"mental", IMM_MENTAL},
    {"disease", IMM_DISEASE},   {"drowning", IMM_DROWNING},   {"light", IMM_LIGHT},    {"iron", IMM_IRON},
    {"wood", IMM_WOOD},         {"silver", IMM_SILVER},
};

// The word body means WEAR_ABOUT here, and WEAR_BODY is shown as torso. In wear_flag_rows body
// names WEAR_BODY, so the same word stands for different bits in the two lists.
constexpr flag_entry wear_words[] = {
    {"take", WEAR_TAKE},   {"finger", WEAR_FINGER},   {"neck", WEAR_NECK},     {"torso", WEAR_BODY},
    {"head", WEAR_HEAD},   {"legs", WEAR_LEGS},       {"feet", WEAR_FEET},     {"hands", WEAR_HANDS},
    {"arms", WEAR_ARMS},   {"shield", WEAR_SHIELD},   {"body", WEAR_ABOUT},    {"waist", WEAR_WAIST},
    {"wrist", WEAR_WRIST}, {"face", WEAR_FACE},       {"wield", WEAR_WIELD},   {"hold", WEAR_HOLD},
    {"nosac", WEAR_NOSAC}, {"float", WEAR_WEARFLOAT}, {"nocked", WEAR_NOCKED},
};

constexpr flag_entry form_words[] = {
    {"poison", FORM_POISON},
    {"edible", FORM_EDIBLE},
    {"magical", FORM_MAGICAL},
    {"instant_rot", FORM_INSTANT_DECAY},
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
    {"cold_blooded", FORM_COLD_BLOOD},
};

constexpr flag_entry part_words[] = {
    {"head", PART_HEAD},
    {"arms", PART_ARMS},
    {"legs", PART_LEGS},
    {"heart", PART_HEART},
    {"brains", PART_BRAINS},
    {"guts", PART_GUTS},
    {"hands", PART_HANDS},
    {"feet", PART_FEET},
    {"fingers", PART_FINGERS},
    {"ears", PART_EAR},
    {"eyes", PART_EYE},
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
    {"face", PART_FACE},
};

constexpr flag_entry wtype_words[] = {
    {"flaming", WTYPE_FLAMING},
    {"frost", WTYPE_FROST},
    {"vampiric", WTYPE_VAMPIRIC},
    {"sharp", WTYPE_SHARP},
    {"vorpal", WTYPE_VORPAL},
    {"two-handed", WTYPE_TWOHANDS},
    {"shocking", WTYPE_SHOCKING},
    {"poison", WTYPE_POISON},
    {"dagashi", WTYPE_DAGASHI},
    {"offhand", WTYPE_OFF_HAND},
    {"dominanthand", WTYPE_DOMINANT_HAND},
};

// These are bits, so a locked container shows both states: CONTAINER_CLOSED with CONTAINER_LOCKED
// gives "closed locked".
constexpr flag_entry container_words[] = {
    {"closable", CONTAINER_CLOSEABLE},
    {"pickproof", CONTAINER_PICKPROOF},
    {"closed", CONTAINER_CLOSED},
    {"locked", CONTAINER_LOCKED},
};

// The first name holds a space, so splitting the finished text at spaces doesn't give back one
// word for each flag.
constexpr flag_entry off_words[] = {
    {"area attack", OFF_AREA_ATTACK},
    {"backstab", OFF_BACKSTAB},
    {"bash", OFF_BASH},
    {"berserk", OFF_BERSERK},
    {"disarm", OFF_DISARM},
    {"dodge", OFF_DODGE},
    {"fade", OFF_FADE},
    {"fast", OFF_FAST},
    {"kick", OFF_KICK},
    {"kick_dirt", OFF_KICK_DIRT},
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

// The names match teach_flag_rows row for row; a new TEACH_ bit needs a row in both to be shown
// and typed alike.
constexpr flag_entry talent_words[] = {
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

// The space goes before the word and only when text already holds something, so the result never
// starts or ends with a separator: "npc" and "pet" give "npc pet".
void append_word(std::string& text, std::string_view word)
{
    text.append(text.empty() ? "" : " ").append(word);
}

// Names come out in row order, whatever the order of the bits. The text passed in is a prefix, and
// as it keeps the result from being empty, a word without named bits gives "npc" with a prefix but
// "none" without one. A row matches when it shares a bit with the word, so a row whose bit is 0
// can never be printed.
std::string names_of_bits(std::span<const flag_entry> rows, flag_bits bits, std::string text = {})
{
    for (const flag_entry& row : rows)
        if (bits & row.bit)
            append_word(text, row.name);
    return text.empty() ? "none" : text;
}

} // namespace

// Tells a table of single numbers from a table of bits. Numbers must be replaced as a whole:
// or-ing SECTOR_CITY (1) into SECTOR_FIELD (2) would give 3, which is SECTOR_FOREST.
bool is_value_table(const flag_table& table)
{
    return table.is_value;
}

int flag_bit_by_name(std::string_view word, const flag_table& table)
{
    // row_by_name gives the index of a row, below 0 when none fits; the index is not the bit,
    // which has to be read from the row.
    const int row = row_by_name(table.rows, word);
    return row < 0 ? 0 : table.rows[row].bit;
}

// Reads a list of names and joins their bits: "door closed" with the exit table gives EXIT_DOOR |
// EXIT_CLOSED. An unknown word adds nothing and doesn't stop the rest, so the caller learns of a
// bad word only when nothing else set a bit. Empty text gives FLAG_NOT_FOUND.
int flag_names_to_bits(const flag_table& table, std::string_view text)
{
    int bits = 0;
    // Each round takes one word off the front of text, and an empty word ends the loop.
    for (std::string word; !(word = peel_argument(text)).empty();) {
        bits |= flag_bit_by_name(word, table);
        // A value is one number, so later words must not be or-ed in: "city field" gives 1, not 3.
        if (table.is_value)
            break;
    }
    return bits != 0 ? bits : FLAG_NOT_FOUND;
}

// For a value table the first row with an equal number wins, which decides between aliases: sector
// 0 is shown as inside, not underground, since inside stands first. A number without a row gives
// "none", so odd values from files can still be shown.
std::string flag_bits_to_names(const flag_table& table, int value)
{
    if (!table.is_value)
        return names_of_bits(table.rows, value);
    for (const flag_entry& row : table.rows)
        if (row.bit == value)
            return std::string{row.name};
    return "none";
}

// Mobiles and players share this word but give its bits different meanings, so ACT_NPC has to be
// tested before any other bit is named. The leading npc or player tells the reader which meaning
// applies, and stays even when no other bit is set.
std::string act_flags_text(act_word word)
{
    return word.has(ACT_NPC) ? names_of_bits(mobile_act_words, word.bits(), "npc")
                             : names_of_bits(player_act_words, word.bits(), "player");
}

std::string affect_flags_text(flags<affect_flag> word)
{
    return names_of_bits(affect_words, word.bits());
}

std::string affect2_flags_text(flags<affect2_flag> word)
{
    return names_of_bits(affect2_words, word.bits());
}

std::string extra_flags_text(flags<extra_flag> word)
{
    return names_of_bits(extra_words, word.bits());
}

std::string comm_flags_text(flags<comm_flag> word)
{
    return names_of_bits(comm_words, word.bits());
}

std::string imm_flags_text(flags<imm_flag> word)
{
    return names_of_bits(imm_words, word.bits());
}

std::string wear_flags_text(flags<wear_flag> word)
{
    return names_of_bits(wear_words, word.bits());
}

std::string form_flags_text(flags<form_flag> word)
{
    return names_of_bits(form_words, word.bits());
}

std::string part_flags_text(flags<part_flag> word)
{
    return names_of_bits(part_words, word.bits());
}

// Takes a plain int, unlike the typed words nearby, so the caller must see to it that the bits are
// WTYPE_ ones.
std::string wtype_flags_text(int word)
{
    return names_of_bits(wtype_words, word);
}

// Also a plain int: hand it the container's flags, not another of the object's numbers.
std::string container_flags_text(int word)
{
    return names_of_bits(container_words, word);
}

std::string off_flags_text(flags<off_flag> word)
{
    return names_of_bits(off_words, word.bits());
}

std::string talent_flags_text(flags<teach_flag> word)
{
    return names_of_bits(talent_words, word.bits());
}
