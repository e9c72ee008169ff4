/*
 * Decides what a viewer sees and which rooms a character may enter. Most of these answers come
 * from a chain of early returns, so the order of the tests is the rule: an earlier one overrides
 * those below it. Darkness is judged by the viewer's own room, through room_is_unlit, which ends
 * in the shared weather_state.
 */
#include "core/world/sight.hpp"

#include "core/core.hpp"

namespace {

constexpr int LAST_NEWBIE_LEVEL = 5;

bool is_in_the_dark(const character& ch)
{
    return ch.in_room && room_is_unlit(*ch.in_room);
}

bool sneaks_past(const character& sneaker, const character& viewer)
{
    // With sneak 80, dexterity 20 against intelligence 18 and both at level 30, this is 80 + 30 -
    // 36 - (30 - 45) = 89, so a roll below 89 hides the sneaker.
    const int64_t chance = get_skill(sneaker, sn_sneak) + effective_stat(sneaker, STAT_DEX) * 3 / 2 -
                           effective_stat(viewer, STAT_INT) * 2 - (viewer.level - int64_t{sneaker.level} * 3 / 2);
    return random_percent() < chance;
}

} // namespace

bool sees_char(const character& viewer, const character& victim)
{
    if (&viewer == &victim)
        return true;
    // Tested ahead of holy light, which therefore does not reveal a victim whose invis_level is
    // above the viewer's level.
    if (viewer.level < victim.invis_level)
        return false;
    if (viewer.level < victim.incog_level && viewer.in_room != victim.in_room)
        return false;
    if (has_holy_light(viewer) || (is_npc(viewer) && is_immortal(viewer)))
        return true;
    if (viewer.affected_by.has(AFF_BLIND))
        return false;
    if (is_in_the_dark(viewer) && !viewer.affected_by.has(AFF_INFRARED))
        return false;
    if (victim.affected_by.has(AFF_INVISIBLE) && !viewer.affected_by.has(AFF_DETECT_INVIS))
        return false;
    if (victim.affected_by2.has(AFF2_SHADOW_SLIP) && !viewer.affected_by2.has(AFF2_MYSTIC_SIGHT))
        return false;
    // Fighting gives away a sneaking or hiding victim, but not an invisible one, which was refused
    // above.
    if (viewer.affected_by.has(AFF_DETECT_HIDDEN) || victim.fighting)
        return true;
    if (victim.affected_by.has(AFF_SNEAK) && sneaks_past(victim, viewer))
        return false;
    return !victim.affected_by.has(AFF_HIDE);
}

bool sees_obj(const character& viewer, const object& obj)
{
    if (obj.extra_flags.has(EXTRA_HIDDEN))
        return false;
    if (has_holy_light(viewer))
        return true;
    if (obj.extra_flags.has(EXTRA_VISDEATH))
        return false;
    if (viewer.affected_by.has(AFF_BLIND) && obj.item_type != ITEM_POTION)
        return false;
    // A lit light is seen even when it is itself invisible or the room is dark.
    if (is_lit_light(obj))
        return true;
    if (obj.extra_flags.has(EXTRA_INVIS) && !viewer.affected_by.has(AFF_DETECT_INVIS))
        return false;
    return obj.extra_flags.has(EXTRA_GLOW) || !is_in_the_dark(viewer) || viewer.affected_by.has(AFF_DARK_VISION);
}

std::string_view name_seen_by(const character& victim, const character& viewer)
{
    return sees_char(viewer, victim) ? display_name(victim) : "someone";
}

int list_visible_chars(const character& viewer, const room_index& room, std::string& out)
{
    int listed = 0;
    for (const character& ch : room.characters) {
        if (sees_char(viewer, ch)) {
            append_format(out, " - %s\n\r", display_name(ch));
            ++listed;
        }
    }
    return listed;
}

bool room_is_unlit(const room_index& room)
{
    // Any light in the room outweighs even ROOM_DARK.
    if (room.light > 0)
        return false;
    if (room.room_flags.has(ROOM_DARK))
        return true;
    if (room.sector_type == SECTOR_INSIDE || room.sector_type == SECTOR_CITY)
        return false;
    return weather_state.sunlight == SUN_DARK || weather_state.sunlight == SUN_SETTING;
}

bool owns_room(const character& ch, const room_index& room)
{
    return name_match_exact(ch.name, room.owner);
}

bool is_private_room(const room_index& room)
{
    // ROOM_PRIVATE is full at two occupants, ROOM_SOLITARY at one.
    return !room.owner.empty() || room.room_flags.has(ROOM_IMP_ONLY) ||
           (room.room_flags.has(ROOM_PRIVATE) && room.characters.size() >= 2) ||
           (room.room_flags.has(ROOM_SOLITARY) && !room.characters.empty());
}

bool can_access_room(const character& ch, const room_index& room)
{
    // This has to precede the immortal test, or staff with trust below MAX_LEVEL would get in.
    if (room.room_flags.has(ROOM_IMP_ONLY) && effective_trust(ch) < MAX_LEVEL)
        return false;
    if (is_immortal(ch))
        return true;
    if (room.room_flags.has(ROOM_GODS_ONLY | ROOM_HEROES_ONLY))
        return false;
    if (room.room_flags.has(ROOM_NEWBIES_ONLY) && ch.level > LAST_NEWBIE_LEVEL)
        return false;
    return room.clan == 0 || room.clan == ch.clan;
}
