#pragma once

#include "core/base/flags.hpp"
#include "core/base/list.hpp"
#include "core/base/log.hpp"
#include "core/base/numbers.hpp"
#include "core/base/pool.hpp"
#include "core/base/prefetch.hpp"
#include "core/base/shared_text.hpp"
#include "core/base/text_buffer.hpp"
#include "core/world/constants.hpp"
#include "core/world/enumerations.hpp"
#include "core/world/flag_words.hpp"

#include <array>
#include <string>
#include <string_view>

struct area;
struct character;
struct descriptor;
struct help_area;
struct mob_index;
struct obj_index;
struct object;
struct room_index;

using command_handler = void (*)(character& ch, std::string_view argument);
using spec_fun = bool (*)(character& mob);

// List tags, for the records that sit on two lists at once.
struct in_world;    // char_list, object_list, help_list
struct in_place;    // a room's occupants; the contents of a room, inventory or container; the helps of one file
struct in_players;  // player_list
struct as_attacker; // the characters whose `fighting` is one character
struct as_follower; // whose `master` is one character
struct as_member;   // whose `leader` is one character
struct as_jukebox;  // jukebox_list
struct of_kind;     // a prototype's instances
struct as_mobile;   // the mobiles among a room's occupants

using occupant_list = list<character, in_place>;
using content_list = list<object, in_place>;

// The list of a character's that holds those whose link of this kind points at it (see the end of this file).
template <class Tag>
list<character, Tag>& pointed_at_by(character& target);

// A character's pointer at another (`fighting`, `master`, `leader`) that also puts the character on a list of the
// other's, so that whoever points at a character is found without a walk of char_list. Assigning it is all it takes.
// A copy is a plain value, on no list.
template <class Tag>
class character_link {
public:
    explicit character_link(character& owner) : owner_(&owner) {}
    character_link(const character_link& other) : target_(other.target_) {}
    ~character_link()
    {
        if (owner_)
            *this = nullptr;
    }

    character_link& operator=(const character_link& other) { return *this = other.target_; }
    character_link& operator=(character* target);

    operator character*() const { return target_; }
    character* operator->() const { return target_; }
    character& operator*() const { return *target_; }

private:
    character* owner_ = nullptr;
    character* target_ = nullptr;
};

// A pointer that the world counts while it is set, in every record that holds one of its kind, so that a walk that
// only looks for records where it is set may be skipped while none is.
template <class T, class Kind>
class counted_link {
public:
    counted_link() = default;
    counted_link(const counted_link& other) { *this = other.target_; }
    ~counted_link() { *this = nullptr; }

    counted_link& operator=(const counted_link& other) { return *this = other.target_; }
    counted_link& operator=(T* target)
    {
        set_ += static_cast<int>(target != nullptr) - static_cast<int>(target_ != nullptr);
        target_ = target;
        return *this;
    }

    operator T*() const { return target_; }
    T* operator->() const { return target_; }

    static bool anywhere() { return set_ > 0; }

private:
    T* target_ = nullptr;
    inline static int set_ = 0;
};

// What a character sits, rests or sleeps on; null for the floor. While nobody is on anything, the question of who uses
// an object need not look at anybody.
using furniture_link = counted_link<object, struct seat_kind>;

// Written with designated initializers and handed to affect_add, which stores a copy.
struct affect : pooled, list_node<> {
    int where = WHERE_AFFECTS; // the word that takes `bitvector`
    int sn = 0;
    int level = 0;
    int duration = 0; // ticks; negative is for good
    int location = APPLY_NONE;
    int modifier = 0;
    flag_bits bitvector = 0;
};

struct extra_desc : pooled, list_node<> {
    shared_text keyword;
    shared_text description;
};

struct key_node : pooled, list_node<> {
    obj_index* key = nullptr;
};

struct note : pooled, list_node<> {
    int type = NOTE_SPOOL_NOTE;
    shared_text sender;
    shared_text date;
    shared_text recipients;
    shared_text subject;
    shared_text text;
    int64_t date_stamp = 0;
};

struct prog_code : pooled, list_node<> {
    int vnum = 0;
    shared_text code;
    struct area* area = nullptr; // whose file holds it
};

// Binds a program to one trigger of a prototype or room.
struct prog_entry : pooled, list_node<> {
    trigger_flag trigger{};
    shared_text phrase;
    int vnum = 0;
    shared_text code; // its own copy, so that editing the program never pulls the text from under a trigger
};

struct pcdata : pooled {
    text_buffer tell_buffer;
    shared_text password; // in its stored form
    shared_text bamfin;
    shared_text bamfout;
    shared_text title;
    int64_t last_note = 0;
    int64_t last_idea = 0;
    int64_t last_penalty = 0;
    int64_t last_news = 0;
    int64_t last_changes = 0;
    int perm_hp = 0; // the maxima without equipment and affects
    int perm_mana = 0;
    int perm_move = 0;
    int true_sex = SEX_NEUTRAL;
    int last_level = 0; // hours played at the last level gain
    std::array<int, CONDITION_COUNT> condition{};
    std::array<int, SKILL_TABLE_SIZE> learned{};
    std::array<bool, GROUP_TABLE_SIZE> groups_known{};
    int points = 0; // creation points
    bool confirm_delete = false;
    bool confirm_pk = false;
    bool confirm_remort = false;
    std::array<shared_text, ALIAS_LIMIT> alias; // used from slot 0 up, without gaps
    std::array<shared_text, ALIAS_LIMIT> alias_sub;
    int security = 0;
    int remort_count = 0;
    int hc_kills = 0;
    int hc_deaths = 0;
    int arena_wins = 0;
    int arena_losses = 0;
    int hc_wins = 0;
    int hc_losses = 0;
    std::array<shared_text, TROPHY_LIMIT> sever;
    std::array<shared_text, TROPHY_LIMIT> fatality;
    int hero_exp = 0;
    int pk_deaths = 0;
    int pk_kills = 0;
    int times_slain = 0;
    ref<object> restring_obj;
    shared_text restring_name;
    shared_text restring_short;
    shared_text restring_long;
    std::array<int, GSTAT_COUNT> gstats{};
    int skill_points = 0; // talent points
    std::array<int, TALENT_COUNT> talent_level{};
    std::array<int, TALENT_COUNT> talent_bonus{};
};

// What has been bought so far in the creation menu.
struct creation_choices : pooled {
    std::array<bool, SKILL_TABLE_SIZE> skill_chosen{};
    std::array<bool, GROUP_TABLE_SIZE> group_chosen{};
    int creation_points = 0;
    std::array<int, SKILL_TABLE_SIZE> learned_before{}; // what no purchase gave, and so no drop takes
    std::array<bool, GROUP_TABLE_SIZE> groups_before{};
};

// The options that a character takes on the staff channel. Every option that anybody takes is also gathered, and
// never given back, so that news of a kind that nobody has ever asked for is offered to no connection without a walk
// of them all to learn it. Whatever is written into a character's options comes through here.
class wiznet_options {
public:
    constexpr wiznet_options() = default;

    wiznet_options& operator=(flags<wiznet_flag> options)
    {
        options_ = options;
        taken_anywhere_.set(options);
        return *this;
    }
    void set(flags<wiznet_flag> which)
    {
        options_.set(which);
        taken_anywhere_.set(which);
    }
    void toggle(flags<wiznet_flag> which)
    {
        options_.toggle(which);
        taken_anywhere_.set(which);
    }
    void assign(flags<wiznet_flag> which, bool on) { on ? set(which) : clear(which); }
    void clear(flags<wiznet_flag> which) { options_.clear(which); }

    bool has(flags<wiznet_flag> wanted) const { return options_.has(wanted); }
    bool empty() const { return options_.empty(); }
    flags<wiznet_flag> options() const { return options_; }

    // Each option that some character has had at any time since the server started.
    static flags<wiznet_flag> taken_anywhere() { return taken_anywhere_; }

private:
    flags<wiznet_flag> options_;
    static inline flags<wiznet_flag> taken_anywhere_;
};

// A walk of a room's occupants reads each one's link, connection, position, prototype and furniture, and little
// else: they lie together, so that each occupant costs one or two lines of its record instead of four or five.
struct character : pooled,
                   list_node<in_world>,
                   list_node<in_players>,
                   list_node<as_attacker>,
                   list_node<as_follower>,
                   list_node<as_member>,
                   list_node<as_mobile>,
                   list_node<in_place> {
    act_word act;
    int position = POSITION_STANDING;
    // A mobile's copy of its prototype's trigger_flags, kept beside its links so that a walk of a room's mobiles for
    // their programs reads no prototype; spawn_mobile and recount_listeners keep it, and its room counts it among
    // its programmed mobiles while it is not empty. Empty for a player.
    flags<trigger_flag> triggers;
    room_index* in_room = nullptr;
    descriptor* desc = nullptr;            // null when link-dead; a mobile has one while staff are switched into it
    struct mob_index* mob_index = nullptr; // mobiles only
    furniture_link furniture;
    struct pcdata* pcdata = nullptr; // players only
    character_link<as_attacker> fighting{*this};
    creation_choices* creation = nullptr;
    ::spec_fun spec_fun = nullptr;

    character_link<as_follower> master{*this};
    character_link<as_member> leader{*this};
    list<character, as_attacker> attackers; // those whose `fighting` is this one, in no particular order
    list<character, as_follower> followers; // whose `master` is
    list<character, as_member> members;     // whose `leader` is
    int64_t world_order = 0;                // higher for a later entry into char_list, so nearer its front
    character* pet = nullptr;
    ref<character> reply;
    ref<character> prog_target;
    ref<room_index> pre_void_room;
    area* home_area = nullptr;
    note* pnote = nullptr; // the note being written
    list<affect> affected;
    content_list carrying; // worn objects too
    int life = 0;          // see life_watch
    int weapon_check_pauses = 0;
    // A bit for each place at which something of `carrying` is worn: at a place without its bit, nothing is looked for.
    std::uint32_t worn_places = 0;

    shared_text name; // a mobile's keywords
    shared_text short_descr;
    shared_text long_descr;
    shared_text description;
    shared_text immtitle;
    shared_text prompt;
    shared_text prefix;
    shared_text slain_by;
    shared_text material;

    int64_t id = 0;
    int version = 0; // of the player file
    int group = 0;
    int clan = 0;
    int rank = 0;
    int sex = SEX_NEUTRAL;
    int char_class = 0;
    int race = 0;
    int size = SIZE_TINY;
    int level = 0;
    int trust = 0; // 0 means that the level counts
    int invis_level = 0;
    int incog_level = 0;
    int lines = DEFAULT_PAGE_LENGTH; // 0 turns paging off
    int64_t played = 0;              // seconds, before this login
    int64_t logon_time = 0;
    int timer = 0; // idle ticks
    int wait = 0;  // pulses
    int daze = 0;  // pulses

    int hp = 20;
    int max_hp = 20;
    int mana = 100;
    int max_mana = 100;
    int move = 100;
    int max_move = 100;
    int gold = 0;
    int silver = 0;
    int balance = 0;
    int exp = 0;
    int practice = 0;
    int train = 0;
    int64_t carry_weight = 0; // in tenths of a pound: heavy objects together can weigh more than an int holds
    int carry_number = 0;
    int saving_throw = 0;
    int alignment = 0;
    int hitroll = 0;
    int damroll = 0;
    int wimpy = 0;
    std::array<int, ARMOR_TYPE_COUNT> armor{100, 100, 100, 100}; // lower is better
    std::array<int, STAT_COUNT> perm_stat{13, 13, 13, 13, 13};
    std::array<int, STAT_COUNT> mod_stat{};

    flags<plr2_flag> plr2;
    flags<comm_flag> comm;
    wiznet_options wiznet;
    flags<affect_flag> affected_by;
    flags<affect2_flag> affected_by2;
    flags<imm_flag> imm_flags;
    flags<imm_flag> res_flags;
    flags<imm_flag> vuln_flags;
    flags<form_flag> form;
    flags<part_flag> parts;

    // Mobiles only.
    flags<off_flag> off_flags;
    flags<teach_flag> teach_flags;
    std::array<int, 3> damage{}; // by dice_index
    int dam_type = 0;
    int start_pos = 0;
    int default_pos = 0;
    int prog_delay = 0; // mobile updates

    ref<character> quest_giver;
    bool quest_being_set = false; // while a questmaster answers a request; never saved
    int quest_points = 0;
    int quest_next = 0;
    int quest_time_left = 0;
    int quest_obj = 0;
    int quest_mob = 0;

    int vres_cold = 0;
    int vres_fire = 0;
    int vres_acid = 0;
    int vres_negative = 0;
    int vres_holy = 0;
    int vres_lightning = 0;
    int vres_pierce = 0;
    int vres_slash = 0;
    int vres_bash = 0;
    int vres_poison = 0;
    int vres_energy = 0;
    int vres_disease = 0;
    int vres_magic = 0;
    int vres_weapon = 0;
    int vres_mental = 0;
    int vres_light = 0;
    int vres_sound = 0;
};

// Lies in at most one of `in_room`, `carrier` and `container`.
struct object : pooled, list_node<in_world>, list_node<in_place>, list_node<as_jukebox>, list_node<of_kind> {
    struct obj_index* obj_index = nullptr; // stays the same while the object is on object_list
    room_index* in_room = nullptr;
    character* carrier = nullptr;
    object* container = nullptr;
    content_list contents;
    list<extra_desc> extra_descs;
    list<affect> affects;
    list<key_node> keyring;
    bool enchanted = false; // it has its own copies of the prototype's affects, which no longer count
    shared_text owner;
    shared_text name;
    shared_text short_descr;
    shared_text description;
    shared_text orig_short; // from before a restring
    shared_text material;
    int item_type = 0;       // changes through set_item_type, which keeps jukebox_list, once it is on object_list
    int64_t world_order = 0; // higher for a later entry into object_list, so nearer its front
    flags<extra_flag> extra_flags;
    flags<wear_flag> wear_flags;
    int wear_loc = WEAR_LOC_NONE;
    int weight = 0; // tenths of a pound
    int cost = 0;   // silver
    int level = 0;
    int condition = 0;
    int timer = 0;                               // ticks until it decays; 0 for never
    std::array<int, OBJECT_VALUE_COUNT> value{}; // their meaning depends on item_type
    ref<character> prog_target;
    int prog_delay = 0;
};

struct obj_index : pooled, list_node<> {
    int vnum = 0;
    struct area* area = nullptr;
    bool new_format = true;
    list<extra_desc> extra_descs;
    list<affect> affects;
    list<prog_entry> oprogs;
    flags<trigger_flag> trigger_flags; // of all its bindings
    shared_text name;
    shared_text short_descr;
    shared_text description;
    shared_text orig_short;
    shared_text material;
    int item_type = ITEM_TRASH;
    flags<extra_flag> extra_flags;
    flags<wear_flag> wear_flags;
    int level = 0;
    int condition = 100;
    int weight = 0;
    int cost = 0;
    std::array<int, OBJECT_VALUE_COUNT> value{};
    int weapon_spell = 0;
    int active = 0; // instances in the world
    int reset_refs = 0;
    list<object, of_kind> instances; // those on object_list, in its order, so that the newest is found without a walk
};

struct shop : pooled, list_node<> {
    int keeper = 0;
    std::array<int, TRADE_TYPE_COUNT> trade_type{};
    int markup = 100;   // percent of the cost when the keeper sells
    int markdown = 100; // and when the keeper buys
    int opening_hour = 0;
    int closing_hour = 23;
};

struct mob_index : pooled, list_node<> {
    int vnum = 0;
    struct area* area = nullptr;
    bool new_format = true;
    ::spec_fun spec_fun = nullptr;
    struct shop* shop = nullptr;
    list<prog_entry> mprogs;
    flags<trigger_flag> trigger_flags; // of all its bindings
    shared_text name;
    shared_text short_descr;
    shared_text long_descr;
    shared_text description;
    shared_text material;
    act_word act = ACT_NPC;
    flags<affect_flag> affected_by;
    flags<affect2_flag> affected_by2;
    flags<off_flag> off_flags;
    flags<teach_flag> teach_flags;
    flags<imm_flag> imm_flags;
    flags<imm_flag> res_flags;
    flags<imm_flag> vuln_flags;
    flags<form_flag> form;
    flags<part_flag> parts;
    int group = 0;
    int clan = 0;
    int alignment = 0;
    int level = 0;
    int hitroll = 0;
    std::array<int, 3> hit_dice{}; // by dice_index
    std::array<int, 3> mana_dice{};
    std::array<int, 3> dam_dice{};
    std::array<int, ARMOR_TYPE_COUNT> armor{};
    int dam_type = 0;
    int start_pos = POSITION_STANDING;
    int default_pos = POSITION_STANDING;
    int sex = SEX_NEUTRAL;
    int race = 0;
    int size = SIZE_MEDIUM;
    int wealth = 0; // silver
    int active = 0; // instances in the world
    int killed = 0;
    int kills = 0;
};

struct room_exit : pooled {
    room_index* to_room = nullptr;
    int to_vnum = 0; // only until boot has linked `to_room`
    int door = 0;
    ::flags<exit_flag> flags;
    ::flags<exit_flag> base_flags; // what a reset restores
    int key = 0;
    shared_text keyword;
    shared_text description;
    shared_text exit_string; // follows the name of whoever leaves this way
};

struct reset : pooled, list_node<> {
    char command = RESET_NEW;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
};

struct room_index : pooled, list_node<> {
    int vnum = 0;
    struct area* area = nullptr;
    occupant_list characters;
    list<character, as_mobile> mobiles; // those of `characters` that are mobiles, in its order
    int programmed_mobiles = 0;         // of `mobiles`, those with a program of any kind
    content_list contents;
    std::array<room_exit*, DIRECTION_COUNT> exits{};
    list<extra_desc> extra_descs;
    list<reset> resets;
    list<prog_entry> rprogs;
    flags<trigger_flag> trigger_flags; // of all its bindings
    ref<character> prog_target;
    int prog_delay = 0;
    shared_text name;
    shared_text description;
    shared_text owner;
    flags<room_flag> room_flags;
    int light = 0; // lit lights worn here
    int sector_type = SECTOR_INSIDE;
    int heal_rate = 100; // percent
    int mana_rate = 100;
    int clan = 0;
};

struct area : pooled, list_node<> {
    int vnum = 0; // the area's own number, in order of creation
    struct help_area* help_area = nullptr;
    shared_text file_name;
    shared_text name;
    shared_text credits;
    shared_text builders;
    int min_vnum = 0;
    int max_vnum = 0;
    int security = 0;
    ::flags<area_flag> flags;
    int age = 0; // area updates since the last reset
    int players = 0;
    bool deserted = false; // no player has entered since the last reset
};

struct help_entry : pooled, list_node<in_world>, list_node<in_place> {
    int level = 0; // below 0: readable from -level - 1 on, and shown without its keywords
    shared_text keyword;
    shared_text text;
    bool deleted = false;
};

// The helps that came from one file.
struct help_area : pooled, list_node<> {
    list<help_entry, in_place> entries;
    struct area* area = nullptr;
    shared_text file_name;
};

enum social_message : int {
    SOCIAL_ACTOR_ALONE,
    SOCIAL_ROOM_ALONE,
    SOCIAL_ACTOR_FOUND,
    SOCIAL_ROOM_FOUND,
    SOCIAL_VICTIM,
    SOCIAL_ACTOR_NOT_FOUND,
    SOCIAL_ACTOR_SELF,
    SOCIAL_ROOM_SELF,
    SOCIAL_MESSAGE_COUNT,
};

struct social_entry {
    shared_text name;
    std::array<shared_text, SOCIAL_MESSAGE_COUNT> message; // act templates; empty for none
    shared_text file_name;                                 // that it was read from
};

// The banded prompt last made for a connection, as it was sent, and what it was made from. The text is kept in the
// record itself, which the walks over the connections ask for ahead, rather than in a block of its own that would
// have to be waited for; a prompt too long for it is not kept.
struct banded_prompt_memo {
    std::array<int64_t, 9> made_from{}; // its form and its figures
    std::string prefix;
    std::uint32_t size = 0;      // none is kept while 0
    std::uint32_t line_ends = 0; // that go ahead of the prompt, kept at the front of its text
    std::array<char, 144> text;
};

// An immortal's own character while the connection is switched into a mobile; null otherwise. While no connection is
// switched, no mobile has a connection, and a room's mobiles need not be looked at to know that none of them reads
// what the room is told.
using switched_from = counted_link<character, struct switch_kind>;

// One network connection. Every pass walks all of them several times, and each walk reads only a few fields of each:
// those come first, so that the record's first line holds what tells a walk whether to look further (its validity,
// links, socket, state, character and flags), the next its input and the one after its output. The record starts a
// line of its own.
struct alignas(CACHE_LINE) descriptor : pooled, list_node<> {
    int socket = -1;
    connection_state connected = CONN_ASK_ANSI;
    character* ch = nullptr;
    int64_t waiting_since = 0; // seconds; from when the login dialogue counts its patience
    bool got_command = false;
    bool hashing = false;    // takes no line until a password of its has been hashed
    bool overflowed = false; // closes at the end of the pass
    bool ansi = false;       // decides on colour until there is a character

    std::string inbuf;        // received, and not yet cut into lines
    std::string command_line; // the line of this pass

    std::string outbuf;
    switched_from original;
    descriptor* snooper = nullptr;
    shared_text* edit_string = nullptr; // the field open in the line editor
    edit_mode editor = EDIT_NONE;
    bool skipping_line = false; // the rest of a line too long for `inbuf` is thrown away as it comes
    int repeat_count = 0;

    shared_text host;
    std::string last_line;
    std::string run_buffer; // the speedwalk steps still to take
    std::string pager_text; // empty when nothing is being paged
    std::size_t pager_point = 0;
    banded_prompt_memo last_prompt; // a prompt that would come out the same is not made again

    void* olc_edit = nullptr; // the record open in the editor; `editor` tells its type
};

template <>
inline list<character, as_attacker>& pointed_at_by(character& target)
{
    return target.attackers;
}

template <>
inline list<character, as_follower>& pointed_at_by(character& target)
{
    return target.followers;
}

template <>
inline list<character, as_member>& pointed_at_by(character& target)
{
    return target.members;
}

template <class Tag>
character_link<Tag>& character_link<Tag>::operator=(character* target)
{
    if (owner_ && target_)
        pointed_at_by<Tag>(*target_).remove(*owner_);
    target_ = target;
    if (owner_ && target)
        pointed_at_by<Tag>(*target).push_back(*owner_);
    return *this;
}
