/*
 * Brings a player who is not connected into the world from the player file, and sends such a
 * player out again. Loading keeps the saved room in pre_void_room while the player stands with the
 * actor; releasing reads that field to put the player back before quitting. A player who is
 * already in the world or logging in must not be loaded, or there would be two copies.
 */
#include "staff_tools/admin/offline_players.hpp"

#include "core/core.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/talk/account.hpp"
#include "mechanics/progression/talents.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// In the world, seen or not, or anywhere in the login dialogue.
bool is_loaded_already(std::string_view name)
{
    return find_player(name) || descriptor_list.find_if([&](const descriptor& d) {
        const character* own = own_character(d);
        return own && same_text(own->name, name);
    });
}

// Without a connection, and not in the world yet. Null when there is no such file or it is damaged.
character* read_player(std::string_view name)
{
    if (!name_is_acceptable(name))
        return nullptr;

    // The loader needs a descriptor to attach the character to. This one dies with the function,
    // so player.desc is cleared before returning. A failed load also leaves a character, which is
    // recycled.
    descriptor stand_in;
    const load_result result = load_char_obj(stand_in, name);
    character& player = *stand_in.ch;
    player.desc = nullptr;
    if (result == load_result::loaded)
        return &player;
    recycle_char(player);
    return nullptr;
}

bool can_be_released(const character& victim)
{
    // No remembered room is acceptable; a remembered room in an arena is not.
    const room_index* home = victim.pre_void_room;
    return is_player(victim) && !connection_of(victim) && quit_refusal(victim).empty() &&
           !(home && home->room_flags.has(ROOM_ARENA));
}

} // namespace

void do_pload(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Load who?\n\r", ch);
    const std::string name = first_word(argument);
    if (get_char_anywhere(&ch, name) || is_loaded_already(name))
        return text_to_char("That person is allready connected!\n\r", ch);
    character* player = read_player(name);
    if (!player)
        return text_to_char("Load Who? Are you sure? I cant seem to find them.\n\r", ch);

    // The saved room becomes the remembered one, and in_room is emptied so that char_to_room
    // starts with a character standing nowhere.
    player->pre_void_room = std::exchange(player->in_room, nullptr);
    char_list.push_front(*player);
    recalc_char_stats(*player);
    recalc_all_talents(*player);
    char_to_room(*player, ch.in_room);
    act("$n has pulled $N from the pattern!", ch, {}, player, TO_ROOM);

    if (character* pet = player->pet) {
        relocate_char(*pet, player->in_room);
        act("$n has entered the game.", *pet, {}, {}, TO_ROOM);
    }
}

void do_punload(character& ch, std::string_view argument)
{
    character* victim = find_victim(ch, first_word(argument));
    if (!victim)
        return;
    if (!can_be_released(*victim))
        return text_to_char("I dont think that would be a good idea...\n\r", ch);

    // Saved in its own room wherever it stands, so this also tells whether the quit can go through.
    if (!save_char_obj(*victim))
        return act("$N could not be saved, so $E stays.", ch, {}, victim, TO_ACTOR, POSITION_DEAD);

    // The quit should happen at home, pet included. Without a remembered room the player quits
    // where it stands.
    if (room_index* home = victim->pre_void_room) {
        relocate_char(*victim, home);
        if (victim->pet)
            relocate_char(*victim->pet, home);
    }
    act("$n has released $N back to the Pattern.", ch, {}, victim, TO_ROOM);
    if (victim->valid)
        do_quit(*victim, "");
}
