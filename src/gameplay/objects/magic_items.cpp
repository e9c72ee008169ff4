/*
 * Lets characters use potions, scrolls, staves and wands. Each command finds the item, checks it,
 * builds an item_use that watches user and target, and casts through it, so that a spell is
 * skipped once the user, item or target is gone. Potions and scrolls are spent in one use, while
 * staves and wands lose a charge and are destroyed when none is left. Scrolls, staves and wands
 * also need a skill roll from masters, whose outcome is passed on to improve the skill.
 */
#include "gameplay/objects/magic_items.hpp"

#include "core/core.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/objects/handling.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/progression/improvement.hpp"

#include <optional>

namespace {

// The values of staves and wands. Potions, pills and scrolls have the level, and then three spells.
enum charged_value : int { SPELL_LEVEL, MAX_CHARGES, CHARGES_LEFT, SPELL };

// These spells sit in value[1] to value[3], after the level in value[0].
constexpr int STORED_SPELL_COUNT = 3;
constexpr int CHARGE_LAG = 2 * PULSE_VIOLENCE;
constexpr int IMPROVEMENT_MULTIPLIER = 2;

// A character or an object that an item is used on.
struct aim {
    // One of the two must be set, as item_use::cast reads the object whenever there is no victim.
    character* victim = nullptr;
    object* obj = nullptr;
};

// One use of an item. A spell, or a program that hears of it, may do away with the user, the item or the target.
class item_use {
public:
    // Build it before the first message or spell, since a watch can only tell of a death that
    // comes after it starts. A character gets a watch, while an object is judged by its own valid
    // flag.
    item_use(character& user, const object& item, aim at) : user_(user), user_life_(user), item_(item), at_(at)
    {
        if (at.victim)
            victim_life_.emplace(*at.victim);
    }

    bool user_lives() const { return !user_life_.ended(); }

    void cast(int sn) const
    {
        // Asked again for every spell: if the first of three kills the target, the other two are
        // not cast.
        const bool target_lasts = victim_life_ ? !victim_life_->ended() : at_.obj->valid;
        if (user_lives() && item_.valid && target_lasts)
            obj_cast_spell(sn, item_.value[SPELL_LEVEL], user_, at_.victim, at_.obj);
    }

    void cast_stored_spells() const
    {
        for (int slot = 1; slot <= STORED_SPELL_COUNT; ++slot)
            cast(item_.value[slot]);
    }

    void learn(int sn, bool success) const
    {
        // Called after casting, when the user may have died of the spell.
        if (user_lives())
            improve_skill(user_, sn, success, IMPROVEMENT_MULTIPLIER);
    }

private:
    character& user_;
    life_watch user_life_;
    const object& item_;
    aim at_;
    std::optional<life_watch> victim_life_;
};

// Empty, with the character told so, when nothing here has that name.
std::optional<aim> aim_at(character& ch, std::string_view name)
{
    // Characters come first, so a name that fits both a character and an object picks the
    // character.
    if (character* victim = get_char_room(ch, name))
        return aim{.victim = victim};
    if (object* obj = get_obj_here(ch, name))
        return aim{.obj = obj};
    text_to_char("You can't find it.\n\r", ch);
    return std::nullopt;
}

bool masters(const character& ch, const object& item, int sn)
{
    // Too low a level fails without a roll. Otherwise the roll must come in below a bound that
    // rises with skill: 20 at skill 0, 80 at skill 75 and 100 at skill 100.
    return ch.level >= item.level && random_percent() < get_skill(ch, sn) * 4 / 5 + 20;
}

// Null, with the reason told, unless the character holds an item of that type.
object* held_item(const character& ch, item_type type, std::string_view wrong_type)
{
    object* held = get_obj_at_wear_loc(ch, WEAR_LOC_HOLD);
    // The item must be held, not just carried. The same test tells empty hands from the wrong kind
    // of item.
    if (held && held->item_type == type)
        return held;
    text_to_char(held ? wrong_type : "You hold nothing in your hand.\n\r", ch);
    return nullptr;
}

void use_up_charge(character& ch, object& item, act_template to_room, act_template to_user)
{
    // The use itself may have destroyed the item, and then there is no charge left to count.
    if (!item.valid)
        return;
    // A failed attempt costs a charge too. An item with 1 charge drops to 0 and is destroyed right
    // after its last use, and one that already had 0 is destroyed without casting.
    add_saturating(item.value[CHARGES_LEFT], -1);
    if (item.value[CHARGES_LEFT] > 0)
        return;

    // A user who died meanwhile has left it in the corpse.
    if (item.carrier == &ch)
        act_for_all(to_room, to_user, ch, item);
    extract_obj(item);
}

bool staff_reaches(skill_target target, const character& ch, const character& other)
{
    // Attack spells reach the other side, players against mobiles, and defensive ones reach the
    // user's own side, the user included. Other kinds reach the user alone.
    switch (target) {
    case TARGET_ATTACK:
        return is_npc(ch) != is_npc(other);
    case TARGET_DEFEND:
        return is_npc(ch) == is_npc(other);
    default:
        return &other == &ch;
    }
}

// False when the spell is of a kind that no staff can cast.
bool invoke_staff(character& ch, object& staff, int sn)
{
    // Serves only for learning. Each target reached gets an item_use of its own below.
    const item_use use{ch, staff, {.victim = &ch}};
    const presence_watch presence{ch};
    act_for_all("$n brandishes $p.", "You brandish $p.", ch, staff);
    // Returning true still costs a charge, as the staff has been brandished.
    if (presence.ended())
        return true;
    if (!masters(ch, staff, sn_staves)) {
        act("You fail to invoke $p.", ch, staff, {}, TO_ACTOR);
        act("...and nothing happens.", ch, {}, {}, TO_ROOM);
        use.learn(sn_staves, false);
        return true;
    }

    // The kind of spell is looked at only after a successful roll. The false result makes
    // do_brandish return without using up a charge.
    const skill_target target = skill_table[sn].target;
    if (target != TARGET_IGNORE && target != TARGET_SELF && target != TARGET_ATTACK && target != TARGET_DEFEND) {
        log_bug("Do_brandish: bad target for sn %d.", sn);
        return false;
    }
    for (character& other : ch.in_room->characters) {
        // Tested before every occupant, because the previous cast may have removed the user from
        // the room or destroyed the staff.
        if (presence.ended() || !staff.valid)
            break;
        if (staff_reaches(target, ch, other)) {
            // A fresh watch starts for each target. The skill may improve once for every character
            // reached, not once per brandish.
            item_use{ch, staff, {.victim = &other}}.cast(sn);
            use.learn(sn_staves, true);
        }
    }
    return true;
}

void invoke_wand(character& ch, object& wand, aim at)
{
    const item_use use{ch, wand, at};
    if (at.victim) {
        act("$n zaps $N with $p.", ch, wand, at.victim, TO_ROOM_NOT_VICT);
        act("You zap $N with $p.", ch, wand, at.victim, TO_ACTOR);
        act("$n zaps you with $p.", ch, wand, at.victim, TO_VICT);
    } else {
        act_for_all("$n zaps $P with $p.", "You zap $P with $p.", ch, wand, at.obj);
    }
    // The messages may have cost the user's life. Losing only the target does not stop the
    // attempt: the roll is still made, and cast then skips the spell.
    if (!use.user_lives())
        return;

    const bool success = masters(ch, wand, sn_wands);
    if (success) {
        use.cast(wand.value[SPELL]);
    } else {
        act("Your efforts with $p produce only smoke and sparks.", ch, wand, {}, TO_ACTOR);
        act("$n's efforts with $p produce only smoke and sparks.", ch, wand, {}, TO_ROOM);
    }
    use.learn(sn_wands, success);
}

} // namespace

void release_stored_spells(character& ch, const object& item)
{
    // Casts on the user with no test of level or item type, and leaves the item in existence.
    item_use{ch, item, {.victim = &ch}}.cast_stored_spells();
}

void do_quaff(character& ch, std::string_view argument)
{
    object* potion = inventory_item_named(ch, argument, "Quaff what?\n\r", "You do not have that potion.\n\r");
    if (!potion)
        return;
    if (potion->item_type != ITEM_POTION)
        return text_to_char("You can quaff only potions.\n\r", ch);
    // Level is the only hurdle for a potion. No skill roll is made.
    if (ch.level < potion->level)
        return text_to_char("This liquid is too powerful for you to drink.\n\r", ch);

    // Starts watching before the message, which may already set off a program.
    const item_use use{ch, *potion, {.victim = &ch}};
    act_for_all("$n quaffs $p.", "You quaff $p.", ch, potion);
    use.cast_stored_spells();
    extract_obj(*potion);
}

void do_recite(character& ch, std::string_view argument)
{
    // Peels the scroll's name, so that the next word left in argument is the target.
    object* scroll = get_obj_inventory(ch, peel_argument(argument));
    if (!scroll)
        return text_to_char("You do not have that scroll.\n\r", ch);
    if (scroll->item_type != ITEM_SCROLL)
        return text_to_char("You can recite only scrolls.\n\r", ch);
    if (ch.level < scroll->level)
        return text_to_char("This scroll is too complex for you to comprehend.\n\r", ch);
    const std::string name = first_word(argument);
    // Without a target the scroll works on the reader. With a name that fits nothing the command
    // ends here and the scroll is kept.
    const std::optional<aim> at = name.empty() ? aim{.victim = &ch} : aim_at(ch, name);
    if (!at)
        return;

    const item_use use{ch, *scroll, *at};
    // A failed roll still uses up the scroll and still counts towards learning.
    const bool success = masters(ch, *scroll, sn_scrolls);
    act_for_all("$n recites $p.", "You recite $p.", ch, scroll);
    if (success)
        use.cast_stored_spells();
    else
        text_to_char("You mispronounce a syllable.\n\r", ch);
    use.learn(sn_scrolls, success);
    extract_obj(*scroll);
}

void do_brandish(character& ch, std::string_view)
{
    object* staff = held_item(ch, ITEM_STAFF, "You can brandish only with a staff.\n\r");
    if (!staff)
        return;
    const int sn = staff->value[SPELL];
    // A staff without a castable spell is reported before any delay or charge is spent.
    if (!has_row(skill_table, sn) || !skill_table[sn].spell_handler)
        return log_bug("Do_brandish: bad sn %d.", sn);

    // The delay is imposed before the outcome is known, so failure costs as much time as success.
    impose_wait(ch, CHARGE_LAG);
    // With no charges left invoke_staff is skipped, and the staff goes straight to use_up_charge,
    // which destroys it.
    if (staff->value[CHARGES_LEFT] > 0 && !invoke_staff(ch, *staff, sn))
        return;
    use_up_charge(ch, *staff, "$n's $p blazes bright and is gone.", "Your $p blazes bright and is gone.");
}

void do_zap(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    // With no name the current opponent is the target, so the command is refused only outside a
    // fight.
    if (name.empty() && !ch.fighting)
        return text_to_char("Zap whom or what?\n\r", ch);
    object* wand = held_item(ch, ITEM_WAND, "You can zap only with a wand.\n\r");
    if (!wand)
        return;
    // The target is settled before the delay and the charge, so a mistyped name costs neither.
    const std::optional<aim> at = name.empty() ? aim{.victim = ch.fighting} : aim_at(ch, name);
    if (!at)
        return;

    impose_wait(ch, CHARGE_LAG);
    if (wand->value[CHARGES_LEFT] > 0)
        invoke_wand(ch, *wand, *at);
    // Reached whether the zap worked, failed or had no charge to use. It allows for a wand or a
    // user that is gone by now.
    use_up_charge(ch, *wand, "$n's $p explodes into fragments.", "Your $p explodes into fragments.");
}
