#include "staff_tools/admin/site_tools.hpp"

#include "core/core.hpp"
#include "core/net/colour.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/information/score.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "mechanics/magic/casting.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

void spell_up(character& ch, character& victim)
{
    for (const int sn :
         {sn_fireshield, sn_shield, sn_armor, sn_sanctuary, sn_fly, sn_frenzy, sn_giant_strength, sn_bless, sn_haste})
        if (victim.valid)
            release_spell(sn, ch.level, ch, victim);
}

// A colour code takes no room, except the one that stands for the mark itself.
int visible_length(std::string_view text)
{
    int length = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] != COLOUR_MARK || (++at < text.size() && text[at] == COLOUR_MARK))
            ++length;
    return length;
}

constexpr struct {
    std::string_view name;
    apply_location location;
} apply_types[] = {
    {"hp", APPLY_HP},
    {"str", APPLY_STRENGTH},
    {"dex", APPLY_DEXTERITY},
    {"int", APPLY_INTELLIGENCE},
    {"wis", APPLY_WISDOM},
    {"con", APPLY_CONSTITUTION},
    {"mana", APPLY_MANA},
    {"move", APPLY_MOVE},
    {"ac", APPLY_AC},
    {"hitroll", APPLY_HITROLL},
    {"damroll", APPLY_DAMROLL},
    {"saves", APPLY_SAVINGSPELL},
    {"affect", APPLY_SPELLAFFECT},
};

constexpr std::string_view ADDAPPLY_HELP =
    "Syntax for applies: addapply <object> <apply type> <value>\n\r"
    "Apply Types: hp str dex int wis con sex mana\n\r"
    "             ac move hitroll damroll saves\n\r\n\r"
    "Syntax for affects: addapply <object> affect <affect name>\n\r"
    "Affect Names: blind invisible detect_evil detect_invis detect_magic\n\r"
    "              detect_hidden detect_good sanctuary faerie_fire infrared\n\r"
    "              curse poison protect_evil protect_good sneak hide sleep charm\n\r"
    "              flying pass_door haste calm plague weaken dark_vision berserk\n\r"
    "              swim regeneration slow\n\r"
    "Affects availible include the ones you add too!\n\r";

// Gives it the bit of that name and, where there is one, the skill.
void name_spell_affect(affect& aff, std::string name)
{
    for (const flag_entry& row : affect_flag_names.rows)
        if (same_text(row.name, name))
            aff.bitvector = row.bit;
    std::ranges::replace(name, '_', ' ');
    aff.sn = std::max<int>(skill_by_name(name), sn_reserved);
}

constexpr std::string_view ADJUST_SYNTAX = "Syntax:\n\r"
                                           "  adjust char   <name> <field> <value>\n\r"
                                           "  adjust global <name> <field> <value>\n\r";

int adjustment(std::string_view word)
{
    return is_integer_text(word) ? to_number(word) : -1;
}

void adjust_character(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string field = peel_argument(argument);
    const std::string value = first_word(argument);
    if (name.empty() || field.empty() || value.empty())
        return text_to_char("Syntax:\n\r"
                            "  adjust char <name> <field> <value>\n\r"
                            "  Field being one of:\n\r"
                            "    qp tnq qtl heroexp\n\r",
                            ch);
    character* victim = field == "heroexp" ? find_player_victim(ch, name) : find_victim(ch, name);
    if (!victim)
        return;

    const int amount = adjustment(value);
    if (field == "qp") {
        award_quest_points(*victim, amount);
        format_to_char(ch, "{WYou have {Gadjusted {W%s's {CQP's {Wby {Y%d{x.\n\r", victim->short_descr, amount);
    } else if (field == "tnq") {
        add_saturating(victim->quest_next, amount);
        format_to_char(ch, "{WYou have {Gadjusted {W%s's {RTNQ {Wby {Y%d{x.\n\r", victim->short_descr, amount);
    } else if (field == "qtl") {
        add_saturating(victim->quest_time_left, amount);
        format_to_char(ch, "{WYou have {Gadjusted {W%s's {BQTL {Wby {Y%d{x.\n\r", victim->short_descr, amount);
    } else if (field == "heroexp") {
        add_saturating(victim->pcdata->hero_exp, amount);
        format_to_char(ch, "{WYou have {Gadjusted {W%s's {MHero Exp {Wby {Y%d{x.\n\r", victim->short_descr, amount);
    } else {
        text_to_char(ADJUST_SYNTAX, ch);
    }
}

void adjust_war(const character& ch, std::string_view argument)
{
    const std::string field = peel_argument(argument);
    const std::string value = first_word(argument);
    const int amount = adjustment(value);
    if (field == "prize" && !value.empty()) {
        add_saturating(war_prize, amount);
        format_to_char(ch, "{WYou have {Gadjusted {Wthe {Yprize {Wby {Y%d{x.\n\r", amount);
        war_channel(format_text("{WWarprize has been adjusted by {G%s{x", ch.short_descr));
        war_channel(format_text("{WWarprize is up to {B%d{x", war_prize));
    } else if (field == "wartime" && !value.empty()) {
        add_saturating(war_join_ticks, amount);
        format_to_char(ch, "{WYou have {Gadjusted {Wthe {Ctime till war starts {Wby {c%d{W.{x\n\r", amount);
    } else {
        text_to_char("Syntax:\n\r"
                     "  adjust global <name> <field> <value>\n\r"
                     "  Field being one of:\n\r"
                     "    prize wartime\n\r",
                     ch);
    }
}

struct restriction {
    std::string_view name;
    extra_flag bit;
    std::string_view absent;
    act_template lifted;
};

constexpr restriction restrictions[] = {
    {"neutral", EXTRA_ANTINEUTRAL, "Item is not anti-neutral", "$p glows a neutral gray"},
    {"evil", EXTRA_ANTIEVIL, "Item is not anti-evil", "$p glows an evil red"},
    {"good", EXTRA_ANTIGOOD, "Item is not anti-good", "$p glows a goodly blue"},
};

struct conversion {
    int points;
    int taken;
};

// Both steps are rounded toward zero in floating point, so a point may cost one less than its rate says.
conversion convert_to_points(int hoard, double rate)
{
    const int points = static_cast<int>(hoard * rate);
    return {points, static_cast<int>(points / rate)};
}

} // namespace

void do_qspell(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;

    const std::string name = first_word(argument);
    if (name.empty()) {
        text_to_char("Spellup whom?\n\r", ch);
    } else if (name == "world") {
        for (const descriptor& d : descriptor_list)
            if (character* victim = playing_character(d);
                victim && victim != &ch && victim->in_room && sees_char(ch, *victim))
                spell_up(ch, *victim);
    } else if (name == "room") {
        for (character& victim : ch.in_room->characters)
            if (is_player(victim) && &victim != &ch)
                spell_up(ch, victim);
    } else if (character* victim = find_victim(ch, name)) {
        spell_up(ch, *victim);
    }
}

void do_immtitle(character& ch, std::string_view argument)
{
    constexpr int MAX_TITLE_LENGTH = 16;

    const std::string title = replace_tildes(argument);
    if (visible_length(title) > MAX_TITLE_LENGTH)
        return text_to_char("Immtitle must be 16 (or under) characters long.\n\r", ch);
    ch.immtitle = title;
    text_to_char(title.empty() ? "Immtitle cleared.\n\r" : "Immtitle set.\n\r", ch);
}

void do_vorpalflag(character& ch, std::string_view)
{
    text_to_char("Command removed\n\r", ch);
}

void do_addapply(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string type = peel_argument(argument);
    const std::string value = first_word(argument);
    if (name.empty() || type.empty() || value.empty())
        return text_to_char(ADDAPPLY_HELP, ch);
    object* obj = find_target_object(ch, name, "No such object exists!\n\r");
    if (!obj)
        return;
    const int row = row_by_name(apply_types, type);
    if (row < 0)
        return text_to_char("That apply is not possible!\n\r", ch);

    affect aff{.sn = sn_reserved, .level = ch.level, .duration = -1, .location = apply_types[row].location};
    if (aff.location == APPLY_SPELLAFFECT)
        name_spell_affect(aff, value);
    else if (is_integer_text(value))
        aff.modifier = to_number(value);
    else
        return text_to_char("Applies require a value.\n\r", ch);

    const object_change keep_wearer_right{*obj};
    copy_index_affects(*obj);
    affect_add_object(*obj, aff);
    text_to_char("Ok.\n\r", ch);
}

void do_coding(character& ch, std::string_view)
{
    ch.act.toggle(PLR_CODING);
    if (ch.act.has(PLR_CODING)) {
        text_to_char("You are now in Coding mode.\n\r", ch);
        info_channel(format_text("{W%s begins coding{x", ch.name), ch);
    } else {
        text_to_char("Coding Flag mode removed. Type 'replay' to see tells.\n\r", ch);
        info_channel(format_text("{W%s stops coding", ch.name), ch);
    }
}

void do_remscore(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Remote View whose score?\n\r", ch);
    const character* victim = find_victim(ch, name);
    if (!victim)
        return;
    if (victim == &ch)
        return text_to_char("It's much more efficient to just type 'score'\n\r", ch);
    if (is_npc(*victim))
        return text_to_char("You cannot remote view a mobile's score.\n\r", ch);
    show_score_remotely(*victim, ch);
}

void do_adjust(character& ch, std::string_view argument)
{
    const std::string mode = peel_argument(argument);
    if (mode.empty())
        text_to_char(ADJUST_SYNTAX, ch);
    else if (is_prefix(mode, "character"))
        adjust_character(ch, argument);
    else if (is_prefix(mode, "global"))
        adjust_war(ch, argument);
}

void do_unanti(character& ch, std::string_view argument)
{
    constexpr std::string_view SYNTAX = "Syntax: unanit <item> <align>";

    const std::string name = peel_argument(argument);
    const std::string alignment = first_word(argument);
    if (name.empty() || alignment.empty())
        return text_to_char(SYNTAX, ch);
    object* obj = find_target_object(ch, name, "No such object exists!\n\r");
    if (!obj)
        return;

    const auto row = std::ranges::find(restrictions, alignment, &restriction::name);
    if (row == std::end(restrictions))
        return text_to_char(SYNTAX, ch);
    if (!obj->extra_flags.has(row->bit))
        return text_to_char(row->absent, ch);
    obj->extra_flags.clear(row->bit);
    act(row->lifted, ch, obj, {}, TO_ALL);
}

void do_calc_cache(character& ch, std::string_view argument)
{
    constexpr double POINTS_PER_QUEST_POINT = 0.01;
    constexpr double POINTS_PER_GOLD = 0.00001;

    const std::string word = first_word(argument);
    if (!is_integer_text(word))
        return text_to_char("Argument must be a number", ch);
    const int number = to_number(word);
    if (!is_between(number, 1, MAX_CLAN - 1) || guild_table[number].name.empty())
        return text_to_char("That guild doesnt exist", ch);

    guild& row = guild_table[number];
    const conversion qp = convert_to_points(row.qp, POINTS_PER_QUEST_POINT);
    const conversion gold = convert_to_points(row.balance, POINTS_PER_GOLD);
    row.qp -= qp.taken;
    row.balance -= gold.taken;
    change_clan_points(row, qp.points + gold.points);
    format_to_char(ch, "You just added %d cps to the %s\n\r", qp.points + gold.points, row.who_name);
    format_to_char(ch, "You have just subtracted %d QP and %d gold from %s's cache\n\r", qp.taken, gold.taken,
                   row.who_name);
}

void do_debug(character& ch, std::string_view)
{
    text_to_char("Hello Tavik!\n\r", ch);
    ch.wiznet.toggle(WIZNET_DEBUG);
    text_to_char(ch.wiznet.has(WIZNET_DEBUG) ? "You have been set for debug mode (debug to toggle).\n\r"
                                             : "Your debug outputs have been halted (debug to toggle)\n\r",
                 ch);
}

// No sounds are ever sent, so there is nothing to switch.
void do_mudsounds(character& ch, std::string_view)
{
    text_to_char(
        ch.act.has(PLR_CODING) ? "You will no longer hear the mud sounds\n\r" : "You will now hear mud sounds\n\r", ch);
}
