#include "mechanics/specials/mobile_activity.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "gameplay/movement/walking.hpp"
#include "gameplay/objects/taking.hpp"
#include "mechanics/combat/rounds.hpp"

#include <vector>

namespace {

void refill_till(character& keeper)
{
    const int64_t wealth = keeper.mob_index->wealth;
    if (!keeper.mob_index->shop || wealth_of(keeper) >= wealth)
        return;
    add_saturating(keeper.gold, random_range(1, 20) * wealth / 5000000);
    add_saturating(keeper.silver, random_range(1, 20) * wealth / 50000);
}

// True when that took the mobile's turn.
bool run_idle_programs(character& mob)
{
    if (mob.position != mob.mob_index->default_pos)
        return false;
    if (has_trigger(mob, TRIGGER_DELAY) && mob.prog_delay > 0 && --mob.prog_delay == 0) {
        percent_trigger(mob, nullptr, {}, {}, TRIGGER_DELAY);
        return true;
    }
    return has_trigger(mob, TRIGGER_RANDOM) && percent_trigger(mob, nullptr, {}, {}, TRIGGER_RANDOM);
}

void scavenge(character& mob)
{
    if (!mob.act.has(ACT_SCAVENGER) || mob.in_room->contents.empty() || random_bits(6) != 0)
        return;

    object* best = nullptr;
    for (object& obj : mob.in_room->contents)
        if (obj.wear_flags.has(WEAR_TAKE) && obj.cost > (best ? best->cost : 1) && may_loot_corpse(mob, obj))
            best = &obj;
    if (!best)
        return;

    obj_from_room(*best);
    obj_into_char(*best, mob);
    act("$n gets $p.", mob, *best, {}, TO_ROOM);
}

bool would_wander_into(const character& mob, const room_index& room)
{
    if (room.room_flags.has(ROOM_NO_MOB) || (mob.act.has(ACT_STAY_AREA) && room.area != mob.in_room->area))
        return false;
    return !mob.act.has(room.room_flags.has(ROOM_INDOORS) ? ACT_OUTDOORS : ACT_INDOORS);
}

void wander(character& mob)
{
    if (mob.act.has(ACT_SENTINEL) || random_bits(3) != 0)
        return;
    const int door = random_bits(5);
    const room_exit* exit = door < DIRECTION_COUNT ? mob.in_room->exits[door] : nullptr;
    if (exit && exit->to_room && !exit->flags.has(EXIT_CLOSED) && would_wander_into(mob, *exit->to_room))
        do_move(mob, door, false);
}

void take_turn(character& mob)
{
    if ((mob.spec_fun && mob.spec_fun(mob)) || !mob.valid)
        return;
    refill_till(mob);
    if (run_idle_programs(mob) || !mob.valid || mob.position != POSITION_STANDING)
        return;
    scavenge(mob);
    if (mob.valid)
        wander(mob);
}

bool dares_attack(const character& mob, const character& victim)
{
    return !mob.act.has(ACT_WIMPY) || !is_awake(victim);
}

bool is_roused_by(const character& mob, const character& player)
{
    return is_npc(mob) && mob.act.has(ACT_AGGRESSIVE) && !mob.in_room->room_flags.has(ROOM_SAFE) &&
           !mob.affected_by.has(AFF_CALM | AFF_CHARM) && !mob.fighting && is_awake(mob) && dares_attack(mob, player) &&
           sees_char(mob, player) && random_bits(1) == 0;
}

// Every player of another guild has a lot in the draw, and one that the mobile is a match for has two.
character* choose_victim(const character& mob)
{
    character* victim = nullptr;
    int lots = 0;
    const auto draw_for = [&](character& candidate) {
        if (sees_char(mob, candidate) && random_range(0, lots++) == 0)
            victim = &candidate;
    };

    for (character& occupant : mob.in_room->characters) {
        if (!is_mortal_player(occupant) || occupant.clan == mob.clan)
            continue;
        if (occupant.level <= int64_t{mob.level} + 5 && dares_attack(mob, occupant))
            draw_for(occupant);
        draw_for(occupant);
    }
    return victim;
}

// True when some mobile attacked, which can change anything in the world.
bool rouse_mobiles_around(character& player)
{
    bool attacked = false;
    const room_index& room = *player.in_room;
    for (character& mob : room.mobiles) {
        if (player.in_room != &room)
            return attacked;
        if (!is_roused_by(mob, player))
            continue;
        if (character* victim = choose_victim(mob)) {
            attack_round(mob, *victim, ATTACK_TYPE_NONE);
            attacked = true;
        }
    }
    return attacked;
}

// The players in the order of player_list, kept from one pulse to the next. The walk of the players does little for
// most of them, and would wait in turn for each one's record, its room and the mobiles there, all cold in the cache;
// following the list's links to read ahead would wait for each record in turn as well. Players enter the list only at
// its front, so while it keeps both its length and its first player (told by its place in the world's order, which no
// later entry shares), it is the same list, and the copy is made again only when it is not.
class player_order {
public:
    bool matches_list() const { return std::ssize(players_) == player_list.size() && first_order_ == first_order(); }

    void refresh()
    {
        if (matches_list())
            return;
        players_.clear();
        for (const character& ch : player_list)
            players_.push_back(&ch);
        first_order_ = first_order();
    }

    const character* at(std::size_t index) const { return index < players_.size() ? players_[index] : nullptr; }

private:
    static int64_t first_order()
    {
        const character* first = player_list.first();
        return first ? first->world_order : 0;
    }

    std::vector<const character*> players_;
    int64_t first_order_ = 0;
};

player_order players_in_order;

// Three scouts run ahead of the walk and ask: the farthest for the player's link to the next and its room pointer, the
// middle one for that room once the pointer has come in, and the nearest for the room's first mobile, whose link to the
// next and act flags lie close together in its record. Nothing changes while no mobile attacks; after an attack they go
// on only while the list is still the one copied.
[[gnu::always_inline]] inline void ask_ahead_of(std::size_t index)
{
    constexpr std::size_t NEAR = 8;
    constexpr std::size_t MIDDLE = 20;
    constexpr std::size_t FAR = 32;

    if (const character* far = players_in_order.at(index + FAR))
        prefetch_fields(static_cast<const list_node<in_players>&>(*far), far->in_room, far->level);
    if (const character* middle = players_in_order.at(index + MIDDLE); middle && middle->in_room)
        prefetch_fields(middle->in_room->area, middle->in_room->mobiles);
    if (const character* near = players_in_order.at(index + NEAR); near && near->in_room) {
        const room_index& room = *near->in_room;
        prefetch_fields(room.area->deserted);
        if (const character* mob = room.mobiles.first())
            prefetch_fields(static_cast<const list_node<as_mobile>&>(*mob), mob->act);
    }
}

} // namespace

void mobile_activity()
{
    for (character& ch : char_list) {
        if (is_player(ch) || !ch.in_room || ch.affected_by.has(AFF_CHARM))
            continue;
        if (!ch.in_room->area->deserted || ch.act.has(ACT_UPDATE_ALWAYS))
            take_turn(ch);
    }
}

void aggression_check()
{
    players_in_order.refresh();
    bool in_step = true;
    std::size_t index = 0;
    for (character& ch : player_list) {
        if (in_step)
            ask_ahead_of(index++);
        const bool attacked =
            is_mortal_player(ch) && ch.in_room && !ch.in_room->area->deserted && rouse_mobiles_around(ch);
        if (attacked && in_step)
            in_step = players_in_order.matches_list();
    }
}
