/*
 * Summons a dragon as a pet. do_find_dragon checks the caller, spawns one prototype, scales it to
 * the caller with match_strength, lets match_terrain dress it for the room's sector and has
 * bind_companion tie it to the caller. Programs may react to the ritual and end either party or
 * change who owns whom, so a watch is set up before each risky step and asked after it. A dragon
 * that cannot be bound is taken out of the game again, and the movement cost falls due only after
 * success.
 */
#include "mechanics/classes/dragon_companion.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/movement/positions.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

constexpr int RITUAL_WAIT = 2 * PULSE_VIOLENCE;

// The texts and attack a dragon takes on in up to two sectors. A kind with one sector names it
// twice, because a slot left out would become zero and could match a sector by accident.
struct dragon_kind {
    std::array<int, 2> sectors;
    std::string_view description;
    std::string_view short_descr;
    std::string_view long_descr;
    std::string_view name;
    std::string_view attack;
};

constexpr dragon_kind DRAGON_KINDS[] = {
    {{SECTOR_INSIDE, SECTOR_INSIDE},
     "You have summoned Tiamut, the dragon of death\n\r",
     "Tiamut",
     "Tiamut, the dragon of death is here\n\r",
     "tiamut dragon death",
     "wail"},
    {{SECTOR_CITY, SECTOR_FIELD},
     "You have summoned Ahzi Dahakra the Earth Dragon\n\r",
     "Ahzi Dahakra",
     "Ahzi Dahakra the Earth Dragon is here.\n\r",
     "dragon earth ahzi dahakra",
     "bite"},
    {{SECTOR_FOREST, SECTOR_HILLS},
     "You have summoned Tirzanth the Green Dragon\n\r",
     "Tirzanth",
     "Tirzanth the Green Dragon is here.\n\r",
     "dragon green tirzanth",
     "claw"},
    {{SECTOR_MOUNTAIN, SECTOR_MOUNTAIN},
     "You have summoned Quetzalcoatl the Thunder Dragon\n\r",
     "Quetzalcoatl",
     "Quetzalcoatl the Thunder Dragon is here.\n\r",
     "dragon thunder Quetzalcoatl",
     "bite"},
    {{SECTOR_SWIM, SECTOR_SWIM},
     "You have summoned a 7-headed Hydra\n\r",
     "the Hydra",
     "A seven headed Hydra is here.\n\r",
     "seven headed hydra",
     "frbite"},
    {{SECTOR_AIR, SECTOR_AIR},
     "You have summoned a majestive wyvern of the illusionary realm\n\r",
     "a Phantasmal Wyvern",
     "A phantasmal Wyvern is here.\n\r",
     "illsuionary phantasmal wyvern",
     "blast"},
    {{SECTOR_DESERT, SECTOR_DESERT},
     "You have summoned a gigantic Sandworm\n\r",
     "Shai Hulud",
     "A gigantic Sandworm is here.\n\r",
     "sandworm worm shai hulud",
     "suction"},
};

// Derives the dragon from its caller, with each figure blurred by fuzz_number. A caller of level
// 50 gets a dragon near level 25 with hit and damage rolls near 100. Health follows the caller's
// maximum, not what is left of it.
void match_strength(character& dragon, const character& ch)
{
    dragon.level = fuzz_number(ch.level / 2);
    dragon.mana = dragon.max_mana = 0;
    dragon.hp = dragon.max_hp = fuzz_number(ch.max_hp);
    // Lower armor is better, so the dragon ends up slightly better protected than its caller. The
    // subtraction is done in 64 bits and then saturated, so an extreme armor value cannot wrap
    // around.
    for (int type = 0; type < ARMOR_TYPE_COUNT; ++type)
        dragon.armor[type] = fuzz_number(saturate(int64_t{ch.armor[type]} - 10));
    for (int* bonus : {&dragon.hitroll, &dragon.damroll})
        *bonus = fuzz_number(saturate(int64_t{2} * ch.level));
    // Added to the prototype's own dice, not put in their place. At level 50 the number of dice
    // changes by -1 to 6 (50 / 20 - 3 and 50 / 15 + 3) and their size by 0 to 6; at low levels the
    // change can be well below zero.
    add_saturating(dragon.damage[DICE_NUMBER], random_range(ch.level / 20 - 3, ch.level / 15 + 3));
    add_saturating(dragon.damage[DICE_TYPE], random_range(ch.level / 20 - 2, ch.level / 15 + 3));
}

// On ground that has no kind of its own, it stays as its prototype is.
void match_terrain(character& dragon, int sector)
{
    // The loop runs on after a match, so a later row would win if two rows shared a sector. The
    // rows name distinct sectors, and a new one should keep to that.
    for (const dragon_kind& kind : DRAGON_KINDS) {
        if (std::ranges::count(kind.sectors, sector) == 0)
            continue;
        dragon.description = kind.description;
        dragon.short_descr = kind.short_descr;
        dragon.long_descr = kind.long_descr;
        dragon.name = kind.name;
        dragon.dam_type = attack_by_name(kind.attack);
    }
}

// False when a program that heard the chant has come between the two.
bool bind_companion(character& ch, character& dragon)
{
    // Has to exist before the first message, since it can report only what happens while it
    // watches.
    const fight_watch both{ch, dragon};
    act("You begin to chant and call to $N!.", ch, {}, dragon, TO_ACTOR);
    act("$n begins to chant and calls to $N!", ch, {}, dragon, TO_ROOM);
    // Imposed before the outcome is known, so a chant that comes to nothing costs the same wait.
    impose_wait(ch, RITUAL_WAIT);
    // Being alive is not enough: a program may also have given the dragon a master or the caller a
    // pet meanwhile, and binding now would break the rule of one pet that was checked before the
    // chant.
    if (both.ended() || dragon.master || ch.pet)
        return false;

    add_pet(dragon, ch);
    return !both.ended();
}

} // namespace

void do_find_dragon(character& ch, std::string_view)
{
    mob_index* prototype = get_mob_index(MOB_VNUM_DRAGON);
    const int sector = ch.in_room->sector_type;
    if (get_skill(ch, sn_find_dragon) == 0)
        return text_to_char("You don't know where to start.\n\r", ch);
    if (ch.pet)
        return text_to_char("You already a companion.\n\r", ch);
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("You can't study the ritual while in combat!\n\r", ch);
    if (!prototype)
        return text_to_char("The dragon mob doesn't exist.\n\r", ch);
    if (sector == SECTOR_NOSWIM)
        return text_to_char("You are feeling too sick to concentrate.\n\r", ch);

    // Sitting down is a full command with effects of its own, so the caller is checked again
    // before anything is spawned for it.
    const life_watch life{ch};
    do_sit(ch, "");
    if (life.ended())
        return;

    // Strength and looks are settled before the dragon enters the room, so nobody there meets the
    // bare prototype.
    character& dragon = *spawn_mobile(prototype);
    match_strength(dragon, ch);
    match_terrain(dragon, sector);
    char_to_room(dragon, ch.in_room);
    if (!bind_companion(ch, dragon))
        return extract_char(dragon, true);

    // The cost is half the dragon's blurred level: a dragon of level 25 takes 12 movement points,
    // as the division drops the remainder.
    add_saturating(ch.move, -dragon.level / 2);
    do_stand(ch, "");
    improve_skill(ch, sn_find_dragon, true, 6);
}
