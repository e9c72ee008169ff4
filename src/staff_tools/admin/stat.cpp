#include "staff_tools/admin/stat.hpp"

#include "core/core.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "gameplay/information/score.hpp"
#include "mechanics/specials/specials.hpp"
#include "staff_tools/admin/moving.hpp"
#include "staff_tools/admin/targets.hpp"

#include <functional>

namespace {

constexpr std::string_view weapon_kinds[] = {"exotic", "sword", "dagger", "spear/staff", "mace/club",
                                             "axe",    "flail", "whip",   "polearm",     "bow"};
constexpr std::string_view golem_parts[] = {"heart", "head", "arm", "leg"};

// One text of the row that a stored number names.
template <class Column = std::identity>
std::string_view text_of(const auto& table, int row, Column column = {})
{
    return has_row(table, row) ? std::string_view{std::invoke(column, table[row])} : "unknown";
}

std::string_view name_or_none(const character* ch)
{
    return ch ? ch->name.view() : "(none)";
}

int room_vnum(const room_index* room)
{
    return room ? room->vnum : 0;
}

std::string keywords_of(const list<extra_desc>& entries)
{
    std::string keywords;
    for (const extra_desc& extra : entries)
        append_format(keywords, "%s%s", extra.keyword, entries.after(extra) ? " " : "");
    return keywords;
}

void show_room_contents(const character& ch, const room_index& room)
{
    text_to_char("Characters:", ch);
    for (const character& occupant : room.characters)
        if (sees_char(ch, occupant))
            format_to_char(ch, " %s", first_word(occupant.name));
    text_to_char(".\n\rObjects:   ", ch);
    for (const object& obj : room.contents)
        format_to_char(ch, " %s", first_word(obj.name));
    text_to_char(".\n\r", ch);
}

void show_room(const character& ch, const room_index& room)
{
    format_to_char(ch, "Name: '%s'\n\rArea: '%s'\n\r", room.name, room.area->name);
    format_to_char(ch, "Vnum: %d  Sector: %d  Light: %d  Healing: %d  Mana: %d\n\r", room.vnum, room.sector_type,
                   room.light, room.heal_rate, room.mana_rate);
    format_to_char(ch, "Room flags: %d.\n\rDescription:\n\r%s", static_cast<int>(room.room_flags.bits()),
                   room.description);
    if (!room.extra_descs.empty())
        format_to_char(ch, "Extra description keywords: '%s'.\n\r", keywords_of(room.extra_descs));
    show_room_contents(ch, room);

    for (int door = 0; door < DIRECTION_COUNT; ++door)
        if (const room_exit* exit = room.exits[door])
            format_to_char(ch, "Door: %d.  To: %d.  Key: %d.  Exit flags: %d.\n\rKeyword: '%s'.  Description: %s", door,
                           exit->to_room ? exit->to_room->vnum : -1, exit->key, static_cast<int>(exit->flags.bits()),
                           exit->keyword, exit->description.empty() ? "(none).\n\r" : exit->description.view());
}

int64_t average_roll(int64_t count, int64_t sides)
{
    return (sides + 1) * count / 2;
}

void show_stored_spells(const character& ch, std::initializer_list<int> spells)
{
    for (const int sn : spells)
        if (has_row(skill_table, sn))
            format_to_char(ch, " '%s'", skill_table[sn].name);
    text_to_char(".\n\r", ch);
}

void show_weapon_values(const character& ch, const object& obj)
{
    const auto [kind, first, second, attack, weapon_flags] = obj.value;
    format_to_char(ch, "Weapon type is %s\n\r", text_of(weapon_kinds, kind));
    if (obj.obj_index->new_format)
        format_to_char(ch, "Damage is %dd%d (average %d)\n\r", first, second, average_roll(first, second));
    else
        format_to_char(ch, "Damage is %d to %d (average %d)\n\r", first, second, (int64_t{first} + second) / 2);
    format_to_char(ch, "Damage noun is %s.\n\r",
                   attack != 0 && has_row(attack_table, attack) ? attack_table[attack].noun : "undefined");
    if (weapon_flags != 0)
        format_to_char(ch, "Weapons flags: %s\n\r", wtype_flags_text(weapon_flags));
    if (const int sn = obj.obj_index->weapon_spell; sn > 0)
        format_to_char(ch, "{WSpellcast: %s\n\r{x", text_of(skill_table, sn, &skill_entry::name));
}

void show_meaning_of_values(const character& ch, const object& obj)
{
    const auto& value = obj.value;
    switch (obj.item_type) {
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        format_to_char(ch, "Level %d spells of:", value[0]);
        return show_stored_spells(ch, {value[1], value[2], value[3], value[4]});
    case ITEM_WAND:
    case ITEM_STAFF:
        format_to_char(ch, "Has %d(%d) charges of level %d", value[1], value[2], value[0]);
        return show_stored_spells(ch, {value[3]});
    case ITEM_ARMOR:
        return format_to_char(ch, "Armor class is %d pierce, %d bash, %d slash, and %d vs. magic\n\r", value[0],
                              value[1], value[2], value[3]);
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        format_to_char(ch, "Capacity: %d#  Maximum weight: %d#  flags: %s\n\r", value[0], value[3],
                       container_flags_text(value[1]));
        if (value[4] != 100)
            format_to_char(ch, "Weight multiplier: %d%%\n\r", value[4]);
        return;
    case ITEM_DRINK:
        return format_to_char(ch, "It holds %s-colored %s.\n\r", text_of(liquid_table, value[2], &liquid_entry::colour),
                              text_of(liquid_table, value[2], &liquid_entry::name));
    case ITEM_QUIVER:
        return format_to_char(ch, "{WIt holds {R%d %d{Wd{R%d {Warrows.{x\n\r", value[0], value[1], value[2]);
    case ITEM_ARROW:
        return format_to_char(ch, "{WThis arrow will do {R%d{Wd{R%d {Wdamage for an average of {R%d{W.{x\n\r", value[1],
                              value[2], average_roll(value[1], value[2]));
    case ITEM_GOLEM_PART:
        format_to_char(ch, "Golem Part type is %s\n\r", text_of(golem_parts, value[0]));
        [[fallthrough]];
    case ITEM_WEAPON:
        return show_weapon_values(ch, obj);
    }
}

void show_affect_bits(const character& ch, const affect& aff)
{
    if (aff.bitvector == 0)
        return;

    const std::string kinds_of_harm = imm_flags_text(flags<imm_flag>::from_bits(aff.bitvector));
    switch (aff.where) {
    case WHERE_AFFECTS:
        return format_to_char(ch, "Adds %s affect.\n", affect_flags_text(flags<affect_flag>::from_bits(aff.bitvector)));
    case WHERE_OBJECT:
        return format_to_char(ch, "Adds %s object flag.\n",
                              extra_flags_text(flags<extra_flag>::from_bits(aff.bitvector)));
    case WHERE_IMMUNE:
        return format_to_char(ch, "Adds immunity to %s.\n", kinds_of_harm);
    case WHERE_RESIST:
        return format_to_char(ch, "Adds resistance to %s.\n\r", kinds_of_harm);
    case WHERE_VULN:
        return format_to_char(ch, "Adds vulnerability to %s.\n\r", kinds_of_harm);
    case WHERE_WEAPON:
        return format_to_char(ch, "Adds %s weapon flags.\n", wtype_flags_text(static_cast<int>(aff.bitvector)));
    default:
        return format_to_char(ch, "Unknown bit %d: %d\n\r", aff.where, static_cast<int>(aff.bitvector));
    }
}

void show_object_affects(const character& ch, const list<affect>& affects, bool with_duration)
{
    for (const affect& aff : affects) {
        format_to_char(ch, "Affects %s by %d, level %d", affect_location_name(aff.location), aff.modifier, aff.level);
        if (with_duration && aff.duration >= 0)
            format_to_char(ch, ", %d hours.\n\r", aff.duration);
        else
            text_to_char(".\n\r", ch);
        show_affect_bits(ch, aff);
    }
}

void show_object(const character& ch, const object& obj)
{
    const obj_index& prototype = *obj.obj_index;
    format_to_char(ch, "Name(s): %s\n\r", obj.name);
    format_to_char(ch, "Vnum: %d  Format: %s  Type: %s  Resets: %d\n\r", prototype.vnum,
                   prototype.new_format ? "new" : "old", item_type_name(obj.item_type), prototype.reset_refs);
    format_to_char(ch, "Short description: %s\n\rLong description: %s\n\r", obj.short_descr, obj.description);
    format_to_char(ch, "Wear bits: %s\n\rExtra bits: %s\n\r", wear_flags_text(obj.wear_flags),
                   extra_flags_text(obj.extra_flags));
    format_to_char(ch, "Number: %d/%d  Weight: %d/%d/%d (10th pounds)\n\r", 1, obj_carry_count(obj), obj.weight,
                   obj_carry_weight(obj), obj_total_weight(obj));
    format_to_char(ch, "Level: %d  Cost: %d  Condition: %d  Timer: %d\n\r", obj.level, obj.cost, obj.condition,
                   obj.timer);
    format_to_char(ch, "In room: %d  In object: %s  Carried by: %s  Wear_loc: %d\n\r", room_vnum(obj.in_room),
                   obj.container ? obj.container->short_descr.view() : "(none)",
                   obj.carrier && !sees_char(ch, *obj.carrier) ? "someone" : name_or_none(obj.carrier), obj.wear_loc);
    format_to_char(ch, "Values: %d %d %d %d %d\n\r", obj.value[0], obj.value[1], obj.value[2], obj.value[3],
                   obj.value[4]);
    show_meaning_of_values(ch, obj);

    if (!obj.extra_descs.empty() || !prototype.extra_descs.empty())
        format_to_char(ch, "Extra description keywords: '%s%s'\n\r", keywords_of(obj.extra_descs),
                       keywords_of(prototype.extra_descs));
    show_object_affects(ch, obj.affects, true);
    if (!obj.enchanted)
        show_object_affects(ch, prototype.affects, false);
}

void show_identity(const character& ch, const character& victim)
{
    const mob_index* prototype = victim.mob_index;
    const std::string_view format = !prototype ? "pc" : prototype->new_format ? "new" : "old";
    format_to_char(ch, "Name: %s\n\r", victim.name);
    format_to_char(ch, "Vnum: %d  Format: %s  Race: %s  Group: %d  Sex: %s  Room: %d\n\r", vnum_of(victim), format,
                   text_of(race_table, victim.race, &race_entry::name), prototype ? victim.group : 0,
                   text_of(sex_table, victim.sex), room_vnum(victim.in_room));
    if (is_in_guild(victim))
        format_to_char(ch, "Clan: %-25s  Rank: %s\n\r", char_guild_name(victim), char_guild_rank_name(victim));
    if (prototype)
        format_to_char(ch, "Count: {W%d{x  Deaths: {W%d{x\n\r", prototype->active, prototype->killed);
}

void show_resources(const character& ch, const character& victim)
{
    const auto now = [&](int stat) { return effective_stat(victim, stat); };
    const auto& permanent = victim.perm_stat;
    format_to_char(ch, "Str: %d(%d)  Int: %d(%d)  Wis: %d(%d)  Dex: %d(%d)  Con: %d(%d)\n\r", permanent[STAT_STR],
                   now(STAT_STR), permanent[STAT_INT], now(STAT_INT), permanent[STAT_WIS], now(STAT_WIS),
                   permanent[STAT_DEX], now(STAT_DEX), permanent[STAT_CON], now(STAT_CON));
    format_to_char(ch, "Hp: %ld/%ld  Mana: %d/%d  Move: %d/%d  Practices: %d\n\r", victim.hp, victim.max_hp,
                   victim.mana, victim.max_mana, victim.move, victim.max_move, is_npc(victim) ? 0 : victim.practice);
    format_to_char(ch, "Lv: %d  Class: %s  Align: %d  Gold: %ld  Silver: %ld  Exp: %d\n\r", victim.level,
                   is_npc(victim) ? "mobile" : text_of(class_table, victim.char_class, &class_entry::name),
                   victim.alignment, victim.gold, victim.silver, victim.exp);
}

void show_prowess(const character& ch, const character& victim)
{
    const auto armor = [&](int type) { return armor_with_agility(victim, type); };
    format_to_char(ch, "Armor: pierce: %d  bash: %d  slash: %d  magic: %d\n\r", armor(ARMOR_PIERCE), armor(ARMOR_BASH),
                   armor(ARMOR_SLASH), armor(ARMOR_EXOTIC));

    const str_bonus_entry& strength = str_bonus_of(victim);
    format_to_char(ch, "Hit: %d  Dam: %d  Saves: %d  Size: %s  Position: %s  Wimpy: %d\n\r",
                   int64_t{victim.hitroll} + strength.tohit, int64_t{victim.damroll} + strength.todam,
                   victim.saving_throw, text_of(size_table, victim.size),
                   text_of(position_table, victim.position, &position_entry::name), victim.wimpy);
    if (victim.mob_index && victim.mob_index->new_format)
        format_to_char(ch, "Damage: %dd%d  Message:  %s\n\r", victim.damage[DICE_NUMBER], victim.damage[DICE_TYPE],
                       text_of(attack_table, victim.dam_type, &attack_entry::noun));
    format_to_char(ch, "Fighting: %s\n\r", name_or_none(victim.fighting));
}

void show_condition(const character& ch, const character& victim)
{
    const pcdata* data = victim.pcdata;
    if (data)
        format_to_char(ch, "Thirst: %d  Hunger: %d  Full: %d  Drunk: %d\n\r", data->condition[CONDITION_THIRST],
                       data->condition[CONDITION_HUNGER], data->condition[CONDITION_FULL],
                       data->condition[CONDITION_DRUNK]);
    format_to_char(ch, "Carry number: %d  Carry weight: %ld\n\r", victim.carry_number, pounds_carried(victim));
    if (data)
        format_to_char(ch, "Age: %d  Played: %d  Last Level: %d  Timer: %d\n\r", char_age(victim), hours_played(victim),
                       data->last_level, victim.timer);
}

void show_flag_words(const character& ch, const character& victim)
{
    const auto unless_empty = [&](format_for<std::string_view> line, auto word, auto names) {
        if (!word.empty())
            format_to_char(ch, line, names(word));
    };

    format_to_char(ch, "Act: %s\n\r", act_flags_text(victim.act));
    unless_empty("Comm: %s\n\r", victim.comm, comm_flags_text);
    if (is_npc(victim)) {
        unless_empty("Offense: %s\n\r", victim.off_flags, off_flags_text);
        unless_empty("Teacher: %s\n\r", victim.teach_flags, talent_flags_text);
    }
    unless_empty("Immune: %s\n\r", victim.imm_flags, imm_flags_text);
    unless_empty("Resist: %s\n\r", victim.res_flags, imm_flags_text);
    unless_empty("Vulnerable: %s\n\r", victim.vuln_flags, imm_flags_text);
    format_to_char(ch, "Form: %s\n\rParts: %s\n\r", form_flags_text(victim.form), part_flags_text(victim.parts));
    unless_empty("Affected by %s\n\r", victim.affected_by, affect_flags_text);
    text_to_char("{WChecking AFF2{x\n\r", ch);
    unless_empty("{WCheck succeeded{x\n\rAlso affected by %s\n\r", victim.affected_by2, affect2_flags_text);
}

void show_character(const character& ch, const character& victim)
{
    show_identity(ch, victim);
    show_resources(ch, victim);
    show_prowess(ch, victim);
    show_condition(ch, victim);
    show_flag_words(ch, victim);

    format_to_char(ch, "Master: %s  Leader: %s  Pet: %s\n\r", name_or_none(victim.master), name_or_none(victim.leader),
                   name_or_none(victim.pet));
    if (is_player(victim))
        format_to_char(ch, "Security: %d.\n\r", victim.pcdata->security);
    format_to_char(ch, "Short description: %s\n\rLong  description: %s", victim.short_descr,
                   victim.long_descr.empty() ? "(none)\n\r" : victim.long_descr.view());
    if (is_npc(victim) && victim.spec_fun)
        format_to_char(ch, "Mobile has special procedure %s.\n\r", special_name(victim.spec_fun));
    for (const affect& aff : victim.affected)
        format_to_char(ch, "Spell: '%s' modifies %s by %d for %d hours with bits %s, level %d.\n\r",
                       text_of(skill_table, aff.sn, &skill_entry::name), affect_location_name(aff.location),
                       aff.modifier, aff.duration, affect_flags_text(flags<affect_flag>::from_bits(aff.bitvector)),
                       aff.level);
}

void stat_room(character& ch, std::string_view argument)
{
    const std::string place = first_word(argument);
    const room_index* room = place.empty() ? ch.in_room : find_location(ch, place);
    if (room && !refuse_private_room(ch, *room))
        show_room(ch, *room);
}

void stat_object(character& ch, std::string_view argument)
{
    if (first_word(argument).empty())
        return text_to_char("Stat what?\n\r", ch);
    if (const object* obj = find_target_object(ch, argument, "Nothing like that in hell, earth, or heaven.\n\r"))
        show_object(ch, *obj);
}

void stat_character(character& ch, std::string_view argument)
{
    if (first_word(argument).empty())
        return text_to_char("Stat whom?\n\r", ch);
    if (const character* victim = find_victim(ch, argument))
        show_character(ch, *victim);
}

} // namespace

void do_stat(character& ch, std::string_view argument)
{
    std::string_view rest = argument;
    const std::string kind = peel_argument(rest);
    if (kind.empty())
        text_to_char("Syntax:\n\r"
                     "  stat <name>\n\r"
                     "  stat obj <name>\n\r"
                     "  stat mob <name>\n\r"
                     "  stat room <number>\n\r",
                     ch);
    else if (kind == "room")
        stat_room(ch, rest);
    else if (kind == "obj")
        stat_object(ch, rest);
    else if (kind == "char" || kind == "mob")
        stat_character(ch, rest);
    else if (const object* obj = get_obj_anywhere(&ch, argument))
        show_object(ch, *obj);
    else if (const character* victim = get_char_anywhere(&ch, argument))
        show_character(ch, *victim);
    else if (resolve_location(&ch, argument))
        stat_room(ch, argument);
    else
        text_to_char("Nothing by that name found anywhere.\n\r", ch);
}
