/*
 * Sets numbers and other values on characters, skills, objects and rooms. do_set peels the first
 * word and passes the rest to the handler that set_targets names for it. For characters, the
 * handler finds a row in character_fields and calls its setter with a change, which carries the
 * actor, the victim and the typed value. The setters test through the change's refuse and store
 * methods, which tell the actor what is wrong, so a setter needs no message of its own after a
 * refusal.
 */
#include "staff_tools/admin/setting.hpp"

#include "core/core.hpp"
#include "staff_tools/admin/moving.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// "<name> <field> <value>", where the value is the rest of the line.
struct assignment {
    explicit assignment(std::string_view argument)
    {
        // The peeled views point into this local line, so the members are strings of their own and
        // stay valid after it is gone.
        const std::string line = replace_tildes(argument);
        std::string_view rest = line;
        name = peel_argument(rest);
        field = peel_argument(rest);
        value = rest;
    }

    bool is_complete() const { return !name.empty() && !field.empty() && !value.empty(); }

    std::string name;
    std::string field;
    std::string value;
};

// One `set char` that is under way.
struct change {
    // Built by set_character for one setter call; text views the assignment there, so a change
    // must not be kept.
    const character& ch;
    character& victim;
    std::string_view text;
    int number; // -1 for a text that is no number

    // Each is true, with the actor told so, when it refuses.
    bool refuse_if(bool wrong, std::string_view refusal) const
    {
        // Hands the test back, so that callers can chain refusals with || and stop at the first,
        // with one message sent.
        if (wrong)
            text_to_char(refusal, ch);
        return wrong;
    }

    // A text that is no number arrives as -1, so a range starting at 0 or above turns it away with
    // the range message and needs no separate numeric test.
    bool refuse_outside(int low, int high, std::string_view refusal) const
    {
        return refuse_if(!is_between(number, low, high), refusal);
    }

    bool refuse_mobile(std::string_view refusal = "Not on NPC's.\n\r") const
    {
        return refuse_if(is_npc(victim), refusal);
    }

    // Looks at the text and not at number, because -1 may also have been typed.
    bool refuse_non_number() const { return refuse_if(!is_integer_text(text), "Value must be numeric.\n\r"); }

    // Only asks for a number and sets no bounds, so negative values are stored too. The field may
    // be of any type an int can be assigned to.
    void store_any(auto& field) const
    {
        if (!refuse_non_number())
            field = number;
    }

    void store_within(int& field, int low, int high, std::string_view refusal) const
    {
        if (!refuse_outside(low, high, refusal))
            field = number;
    }
};

constexpr int MIN_SET_STAT = 3;
constexpr int MAX_SET_POINTS = 30000;

// The ceiling depends on the victim and goes into both the test and the message, so the two cannot
// disagree. range must hold one %d for it: with a ceiling of 18, a typed 19 is refused with "3 to
// 18".
void set_stat(const change& c, stat_index stat, format_for<int> range)
{
    const int highest = stat_train_max(c.victim, stat);
    c.store_within(c.victim.perm_stat[stat], MIN_SET_STAT, highest, format_text(range, highest));
}

void set_condition(const change& c, condition_index condition, std::string_view range)
{
    // Mobiles have to be turned away first, as the condition is reached through pcdata.
    if (!c.refuse_mobile())
        c.store_within(c.victim.pcdata->condition[condition], -1, 100, range);
}

// A player's value is rebuilt from its permanent twin at every login.
void store_for_good(const change& c, int character::*value, int pcdata::*permanent)
{
    // Stores the number untested, so each caller refuses bad input first. The pcdata twin is
    // written for players only.
    c.victim.*value = c.number;
    if (is_player(c.victim))
        c.victim.pcdata->*permanent = c.number;
}

void set_sex(const change& c)
{
    if (!c.refuse_outside(SEX_NEUTRAL, SEX_FEMALE, "Sex range is 0 to 2.\n\r"))
        store_for_good(c, &character::sex, &pcdata::true_sex);
}

void set_hp(const change& c)
{
    // Asks only for a number, while mana and move also have a ceiling. What changes is max_hp, not
    // the current hit points.
    if (!c.refuse_non_number())
        store_for_good(c, &character::max_hp, &pcdata::perm_hp);
}

void set_mana(const change& c)
{
    if (!c.refuse_outside(0, MAX_SET_POINTS, "Mana range is 0 to 30,000 mana points.\n\r"))
        store_for_good(c, &character::max_mana, &pcdata::perm_mana);
}

void set_move(const change& c)
{
    if (!c.refuse_outside(0, MAX_SET_POINTS, "Move range is 0 to 30,000 move points.\n\r"))
        store_for_good(c, &character::max_move, &pcdata::perm_move);
}

void set_talent_points(const change& c)
{
    // The mobile test comes first because skill_points is in pcdata; the || also keeps a mobile
    // with a bad number from drawing two messages.
    if (c.refuse_mobile() || c.refuse_non_number())
        return;
    c.victim.pcdata->skill_points = c.number;
    format_to_char(c.ch, "You have set %s's SP to %ld\n\r", c.victim.short_descr, c.number);
}

void set_security(const change& c)
{
    // Refuses an actor who is a mobile, such as an immortal who has switched into one, before
    // asking what that actor may grant.
    if (c.refuse_if(is_npc(c.ch), "Yeah, right\n\r") || c.refuse_mobile())
        return;
    // The ceiling comes from the actor, not the victim, so nobody hands out more than
    // grantable_security allows them.
    const int own = grantable_security(c.ch);
    c.store_within(c.victim.pcdata->security, 0, own,
                   own == 0 ? "Valid security is 0 only.\n\r" : format_text("Valid security is 0-%d.\n\r", own));
}

void set_class(const change& c)
{
    if (c.refuse_mobile("Mobiles have no class.\n\r"))
        return;
    // A negative row means that no class matched; the names from class_table are then listed as
    // the answer.
    if (const int row = class_by_name(c.text); row >= 0) {
        c.victim.char_class = row;
        return;
    }

    std::string names;
    // The blank goes before each name but the first, so the list has none at its end.
    for (const class_entry& row : class_table)
        append_format(names, "%s%s", names.empty() ? "" : " ", row.name);
    format_to_char(c.ch, "Possible classes are: %s.\n\r", names);
}

void set_level(const change& c)
{
    if (!c.refuse_if(is_player(c.victim), "Not on PC's.\n\r"))
        c.store_within(c.victim.level, 0, MAX_LEVEL, format_text("Level range is 0 to %d.\n\r", MAX_LEVEL));
}

void set_race(const change& c)
{
    // Row 0 stands for no match, so it can never be set from here. The tests are chained with &&,
    // so the table is read only for a real race and just one refusal is sent. Mobiles may take
    // races that are closed to players.
    const int race = race_by_name(c.text);
    if (!c.refuse_if(race == 0, "That is not a valid race.\n\r") &&
        !c.refuse_if(is_player(c.victim) && !race_table[race].pc_race, "That is not a valid player race.\n\r"))
        c.victim.race = race;
}

void set_group(const change& c)
{
    if (!c.refuse_if(is_player(c.victim), "Only on NPCs.\n\r"))
        c.store_any(c.victim.group);
}

// The caller picks the total to write, which lets weight and number share the test for mobiles.
void set_carried(const change& c, auto& total)
{
    if (!c.refuse_mobile("Not on NPCs.\n\r"))
        c.store_any(total);
}

constexpr bool WHOLE_WORD = true;

struct character_field {
    std::string_view name;
    // A plain function pointer; the table's lambdas capture nothing and so convert to it.
    void (*set)(const change& c);
    // When true the name must be typed in full; otherwise any beginning of it will do.
    bool whole_word = false;
};

// The first match wins, so the order decides what a short form means: "h" is hp and not hunger,
// "t" is train and not thirst, "c" is class and not carry. Rows marked WHOLE_WORD are passed over
// for short forms: "s" gets as far as sex, and "st" matches nothing. Put a new row after those
// whose short forms should keep their meaning.
constexpr character_field character_fields[] = {
    {"sp", set_talent_points, WHOLE_WORD},
    {"str", [](auto& c) { set_stat(c, STAT_STR, "Strength range is 3 to %d\n\r."); }, WHOLE_WORD},
    {"security", set_security, WHOLE_WORD},
    {"int", [](auto& c) { set_stat(c, STAT_INT, "Intelligence range is 3 to %d.\n\r"); }, WHOLE_WORD},
    {"wis", [](auto& c) { set_stat(c, STAT_WIS, "Wisdom range is 3 to %d.\n\r"); }, WHOLE_WORD},
    {"dex", [](auto& c) { set_stat(c, STAT_DEX, "Dexterity range is 3 to %d.\n\r"); }, WHOLE_WORD},
    {"con", [](auto& c) { set_stat(c, STAT_CON, "Constitution range is 3 to %d.\n\r"); }, WHOLE_WORD},
    {"sex", set_sex},
    {"class", set_class},
    {"level", set_level},
    {"gold", [](auto& c) { c.store_any(c.victim.gold); }},
    {"silver", [](auto& c) { c.store_any(c.victim.silver); }},
    {"hp", set_hp},
    {"mana", set_mana},
    {"move", set_move},
    {"practice",
     [](auto& c) { c.store_within(c.victim.practice, 0, 250, "Practice range is 0 to 250 sessions.\n\r"); }},
    {"train",
     [](auto& c) { c.store_within(c.victim.train, 0, 1000, "Training session range is 0 to 1000 sessions.\n\r"); }},
    {"align",
     [](auto& c) { c.store_within(c.victim.alignment, -1000, 1000, "Alignment range is -1000 to 1000.\n\r"); }},
    {"thirst", [](auto& c) { set_condition(c, CONDITION_THIRST, "Thirst range is -1 to 100.\n\r"); }},
    {"drunk", [](auto& c) { set_condition(c, CONDITION_DRUNK, "Drunk range is -1 to 100.\n\r"); }},
    {"full", [](auto& c) { set_condition(c, CONDITION_FULL, "Full range is -1 to 100.\n\r"); }},
    {"hunger", [](auto& c) { set_condition(c, CONDITION_HUNGER, "Hunger range is -1 to 100.\n\r"); }},
    {"race", set_race},
    {"group", set_group},
    {"carry", [](auto& c) { set_carried(c, c.victim.carry_weight); }},
    {"item", [](auto& c) { set_carried(c, c.victim.carry_number); }},
};

void set_character(character& ch, std::string_view argument)
{
    constexpr std::string_view SYNTAX = "Syntax:\n\r"
                                        "  set char <name> <field> <value>\n\r"
                                        "  Field being one of:\n\r"
                                        "    str int wis dex con sex class level\n\r"
                                        "    race group gold silver hp mana move prac\n\r"
                                        "    align train thirst hunger drunk full\n\r"
                                        "    security\n\r";

    const assignment typed{argument};
    if (!typed.is_complete())
        return text_to_char(SYNTAX, ch);
    character* victim = find_victim(ch, typed.name);
    if (!victim)
        return;

    victim->home_area = nullptr;
    // The first matching row ends the command, whether its setter stores or refuses; the syntax
    // below is for a field that matches no row. The assignment outlives the call, so the text view
    // in the change stays valid.
    for (const character_field& field : character_fields)
        if (field.whole_word ? typed.field == field.name : is_prefix(typed.field, field.name))
            return field.set({ch, *victim, typed.value, is_integer_text(typed.value) ? to_number(typed.value) : -1});
    text_to_char(SYNTAX, ch);
}

void set_skill(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string skill = peel_argument(argument);
    const std::string value = first_word(argument);
    if (name.empty() || skill.empty() || value.empty())
        return text_to_char("Syntax:\n\r"
                            "  set skill <name> <spell or skill> <value>\n\r"
                            "  set skill <name> all <value>\n\r"
                            "   (use the name of the skill, not the number)\n\r",
                            ch);
    // Only a player will do, since learned is kept in pcdata. The const covers the character
    // itself and not what its pcdata points to, which is written below.
    const character* victim = find_player_victim(ch, name);
    if (!victim)
        return;

    // "all" is let through even though it need not be a skill, so chosen may be negative; the loop
    // does not look at chosen in that case.
    const bool all = skill == "all";
    const int chosen = skill_by_name(skill);
    if (!all && chosen < 0)
        return text_to_char("No such skill or spell.\n\r", ch);
    if (!is_integer_text(value))
        return text_to_char("Value must be numeric.\n\r", ch);
    if (!is_between(to_number(value), 0, 100))
        return text_to_char("Value range is 0 to 100.\n\r", ch);

    // With "all" and 75, each row that is_named_skill accepts gets 75 and the others are left
    // alone. With one skill, only the row equal to chosen is written.
    for (int sn = 0; sn < SKILL_TABLE_SIZE; ++sn)
        if (all ? is_named_skill(sn) : sn == chosen)
            victim->pcdata->learned[sn] = to_number(value);
}

struct object_field {
    std::string_view name;
    void (*store)(object& obj, int number);
};

// "extra" and "wear" take a number and replace the whole word: 5 sets the bits 1 and 4 and clears
// all others. To add one flag, the old bits must be part of the number.
constexpr object_field object_fields[] = {
    {"extra", [](object& obj, int bits) { obj.extra_flags = flags<extra_flag>::from_bits(bits); }},
    {"wear", [](object& obj, int bits) { obj.wear_flags = flags<wear_flag>::from_bits(bits); }},
    {"level", [](object& obj, int level) { obj.level = level; }},
    {"weight", [](object& obj, int weight) { obj.weight = weight; }},
    {"cost", [](object& obj, int cost) { obj.cost = cost; }},
    {"timer", [](object& obj, int timer) { obj.timer = timer; }},
};

// The slot that "value2" or "v2" names; -1 for any other word.
int value_slot(std::string_view field)
{
    // Compares whole words, so "v" or "value" without a digit gives -1, and so does a slot of
    // OBJECT_VALUE_COUNT or above.
    for (int slot = 0; slot < OBJECT_VALUE_COUNT; ++slot)
        if (field == format_text("value%d", slot) || field == format_text("v%d", slot))
            return slot;
    return -1;
}

void set_object(character& ch, std::string_view argument)
{
    constexpr int MAX_FIRST_VALUE = 50;
    constexpr std::string_view SYNTAX = "Syntax:\n\r"
                                        "  set obj <object> <field> <value>\n\r"
                                        "  Field being one of:\n\r"
                                        "    value0 value1 value2 value3 value4 (v1-v4)\n\r"
                                        "    extra wear level weight cost timer\n\r";

    const assignment typed{argument};
    if (!typed.is_complete())
        return text_to_char(SYNTAX, ch);
    object* obj = find_target_object(ch, typed.name, "Nothing like that in heaven or earth.\n\r");
    if (!obj)
        return;

    // Both lookups are made, and only a field unknown to both is refused. A value slot goes before
    // a named row, so row is used only when slot is negative.
    const int slot = value_slot(typed.field);
    const int row = row_by_name(object_fields, typed.field);
    if (slot < 0 && row < 0)
        return text_to_char(SYNTAX, ch);

    const int number = to_number(typed.value);
    // Lives from before the write to the end of the function and so spans either kind of store. A
    // write moved above it would fall outside.
    const object_change keep_carrier_right{*obj};
    // Only slot 0 has a ceiling: 80 is stored as 50 and 30 stays 30, while the other slots take
    // the number as typed.
    if (slot >= 0)
        obj->value[slot] = slot == 0 ? std::min(number, MAX_FIRST_VALUE) : number;
    else
        object_fields[row].store(*obj, number);
}

void set_room(character& ch, std::string_view argument)
{
    constexpr std::string_view SYNTAX = "Syntax:\n\r"
                                        "  set room <location> <field> <value>\n\r"
                                        "  Field being one of:\n\r"
                                        "    flags sector\n\r";

    const assignment typed{argument};
    if (!typed.is_complete())
        return text_to_char(SYNTAX, ch);
    // A missing room ends the command before refuse_private_room needs one to look at.
    room_index* room = find_location(ch, typed.name);
    if (!room || refuse_private_room(ch, *room))
        return;

    // The number is tested before the field, so a bad value gets this answer even when the field
    // is unknown too. "flags" replaces the whole word of room flags and does not add to it.
    if (!is_integer_text(typed.value))
        text_to_char("Value must be numeric.\n\r", ch);
    else if (is_prefix(typed.field, "flags"))
        room->room_flags = flags<room_flag>::from_bits(to_number(typed.value));
    else if (is_prefix(typed.field, "sector"))
        room->sector_type = to_number(typed.value);
    else
        text_to_char(SYNTAX, ch);
}

// Several words may share a handler: "mobile" and "character" accept the same victims, and the
// setters themselves tell players from mobiles.
constexpr struct {
    std::string_view name;
    command_handler set;
} set_targets[] = {
    {"mobile", set_character}, {"character", set_character}, {"skill", set_skill},
    {"spell", set_skill},      {"object", set_object},       {"room", set_room},
};

} // namespace

void do_set(character& ch, std::string_view argument)
{
    // The peel takes the first word off argument itself, so the handler gets only what follows it.
    // An unknown word gives a negative row and falls through to the syntax.
    if (const int row = row_by_name(set_targets, peel_argument(argument)); row >= 0)
        return set_targets[row].set(ch, argument);

    text_to_char("Syntax:\n\r"
                 "  set mob   <name> <field> <value>\n\r"
                 "  set obj   <name> <field> <value>\n\r"
                 "  set room  <room> <field> <value>\n\r"
                 "  set skill <name> <spell or skill> <value>\n\r"
                 "  set form <name> <form> <value>\n\r",
                 ch);
}
