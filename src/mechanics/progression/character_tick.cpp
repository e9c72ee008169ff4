#include "mechanics/progression/character_tick.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/affect_aging.hpp"
#include "core/world/conditions.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/information/rankings.hpp"
#include "gameplay/talk/account.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/progression/regeneration.hpp"

namespace {

constexpr int IDLE_TICKS_TO_VOID = 12;
constexpr int IDLE_TICKS_TO_QUIT = 30;
constexpr int LIGHT_FLICKER_HOURS = 5;

// Each tick saves one thirtieth of the connections, by socket number.
constexpr int AUTOSAVE_TICKS = 30;
int save_rotation = 0;
// A hot restart has just saved everybody.
bool skipping_autosave = false;

bool is_astray(const character& ch)
{
    return is_npc(ch) && ch.home_area && ch.in_room && ch.home_area != ch.in_room->area && !ch.desc && !ch.fighting &&
           !ch.affected_by.has(AFF_CHARM);
}

void recover(character& ch)
{
    if (ch.position < POSITION_STUNNED)
        return;
    if (is_astray(ch) && random_percent() < 5) {
        act("$n wanders on home.", ch, {}, {}, TO_ROOM);
        return extract_char(ch, true);
    }

    regenerate(ch);
    if (ch.position == POSITION_STUNNED)
        set_position_from_hp(ch);
}

void burn_light(character& ch)
{
    object* light = get_obj_at_wear_loc(ch, WEAR_LOC_LIGHT);
    if (!is_mortal_player(ch) || !light || light->item_type != ITEM_LIGHT || light->value[2] <= 0)
        return;

    const int hours_left = --light->value[2];
    if (!ch.in_room || hours_left > LIGHT_FLICKER_HOURS)
        return;
    if (hours_left > 0)
        return act("$p flickers.", ch, *light, {}, TO_ACTOR);

    // Taking off a light that is already out no longer darkens the room.
    --ch.in_room->light;
    act("$p goes out.", ch, *light, {}, TO_ROOM);
    act("$p flickers and goes out.", ch, *light, {}, TO_ACTOR);
    extract_obj(*light);
}

void send_to_void(character& ch)
{
    const life_watch life{ch};
    withdraw_from_war(ch);
    withdraw_from_duel(ch);
    withdraw_from_raid(ch);
    if (life.ended())
        return;

    // Coming back to a battleground whose contest is over would leave the player no way out.
    const bool on_battleground = ch.in_room->room_flags.has(ROOM_ARENA | ROOM_HON_CIRC);
    ch.pre_void_room = on_battleground ? get_room_index(ROOM_VNUM_TEMPLE) : ch.in_room;
    if (ch.fighting)
        clear_fighting(ch, true);
    act("$n disappears into the void.", ch, {}, {}, TO_ROOM);
    if (!ch.valid)
        return;

    text_to_char("You disappear into the void.\n\r", ch);
    if (ch.level > 1)
        save_char_obj(ch);
    relocate_char(ch, get_room_index(ROOM_VNUM_VOID));
}

void count_idleness(character& ch)
{
    if (!is_mortal_player(ch))
        return;
    add_saturating(ch.timer, 1);
    if (ch.timer >= IDLE_TICKS_TO_VOID && !ch.pre_void_room && ch.in_room)
        send_to_void(ch);
}

void digest(character& ch)
{
    const int appetite = ch.size > SIZE_MEDIUM ? 2 : 1;
    adjust_condition(ch, CONDITION_DRUNK, -1);
    adjust_condition(ch, CONDITION_FULL, -2 * appetite);
    adjust_condition(ch, CONDITION_THIRST, -1);
    adjust_condition(ch, CONDITION_HUNGER, -appetite);
}

// False when the plague is too weak to do harm.
bool suffer_plague(character& ch)
{
    if (!ch.in_room)
        return false;

    const life_watch life{ch};
    act("$n writhes in agony as plague sores erupt from $s skin.", ch, {}, {}, TO_ROOM);
    if (life.ended())
        return false;
    text_to_char("You writhe in agony from the plague.\n\r", ch);

    // An onlooker's script may have cured it just now.
    const affect* plague = affect_find_sn(ch.affected, sn_plague);
    if (!plague)
        ch.affected_by.clear(AFF_PLAGUE);
    if (!plague || plague->level == 1)
        return false;

    const int amount = std::min(ch.level, plague->level / 5 + 1);
    spread_plague(*plague, *ch.in_room, 4);
    if (life.ended())
        return false;
    add_saturating(ch.mana, -int64_t{amount});
    add_saturating(ch.move, -int64_t{amount});
    damage(ch, ch, amount, sn_plague, DAM_DISEASE, false);
    return true;
}

void suffer_poison(character& ch)
{
    const affect* poison = affect_find_sn(ch.affected, sn_poison);
    if (!poison)
        return;

    const life_watch life{ch};
    const int amount = poison->level / 10 + 1;
    act("$n shivers and suffers.", ch, {}, {}, TO_ROOM);
    if (life.ended())
        return;
    text_to_char("You shiver and suffer.\n\r", ch);
    damage(ch, ch, amount, sn_poison, DAM_POISON, false);
}

void suffer_dagashi_poison(character& ch)
{
    const life_watch life{ch};
    if (const affect* poison = affect_find_sn(ch.affected, sn_dagashi_poison)) {
        const int amount = saturate(int64_t{poison->level} * 15);
        act("$n's eyes grow feverish as $e is wracked with pain from the {BD{ra{Bg{ra{Bs{rh{Bi{x poisons{x", ch, {}, {},
            TO_ROOM);
        if (life.ended())
            return;
        text_to_char("You feel your entrails burn as the {BD{ra{Bg{ra{Bs{rh{Bi{x poisons runs through your blood{x\n\r",
                     ch);
        damage(ch, ch, amount, sn_dagashi_poison, DAM_POISON, true);
    }
    if (!life.ended())
        ch.affected_by.set(AFF_SLOW);
}

bool bleeds(const character& ch)
{
    return ch.position == POSITION_MORTAL || (ch.position == POSITION_INCAP && random_range(0, 1) == 0);
}

// Only the worst ailment acts. A plague that does no harm spares the sufferer the drain of shadowslipping too.
void suffer(character& ch)
{
    const life_watch life{ch};
    if (has_affect_sn(ch, sn_plague)) {
        if (!suffer_plague(ch))
            return;
    } else if (ch.affected_by.has(AFF_POISON) && !ch.affected_by.has(AFF_SLOW)) {
        suffer_poison(ch);
    } else if (ch.affected_by.has(AFF_DAGASHI_POISON)) {
        suffer_dagashi_poison(ch);
    } else if (bleeds(ch)) {
        damage(ch, ch, 1, ATTACK_TYPE_NONE, DAM_NONE, false);
    }

    if (!life.ended() && ch.affected_by2.has(AFF2_SHADOW_SLIP)) {
        ch.move -= ch.move / 10;
        text_to_char("{WShadowslipping drains some of your stamina.....{x\n\r", ch);
    }
}

void live_one_tick(character& ch)
{
    constexpr void (*STEPS[])(character&) = {recover, burn_light, count_idleness, digest, age_affects, suffer};
    const life_watch life{ch};
    for (const auto step : STEPS)
        if (!life.ended())
            step(ch);
}

} // namespace

void character_tick()
{
    report_background_saves();
    save_rotation = (save_rotation + 1) % AUTOSAVE_TICKS;
    age_duel_challenge();

    ref<character> idler; // one quits per tick
    for (character& ch : char_list) {
        if (ch.timer > IDLE_TICKS_TO_QUIT)
            idler = ch;
        if (ch.in_room) // a pet is nowhere while its owner logs in
            live_one_tick(ch);
    }

    // The share goes to the disk as one batch beside the game, so that the pulse does not wait for the disk, and the
    // rankings that it changed follow it there. The idler's own save on quitting waits for its share's.
    std::vector<character*> share;
    const bool autosaving = !std::exchange(skipping_autosave, false);
    for (character& ch : char_list) {
        if (autosaving && ch.desc && ch.desc->socket % AUTOSAVE_TICKS == save_rotation)
            share.push_back(&ch);
        if (&ch == idler) {
            autosave_players(std::exchange(share, {}));
            invoke_command(ch, do_quit, "");
        }
    }
    autosave_players(share);
    if (autosaving)
        write_statlist_beside_the_game_if_changed();
}

void skip_next_autosave()
{
    skipping_autosave = true;
}
