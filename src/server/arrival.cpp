/*
 * Brings a character into the world, either after login or after a hot restart. Both ways begin
 * with start_playing, which lists the character, marks the connection as playing and hands back
 * the saved room; the character is in no room until it is placed. Then come the talents, a look
 * around, the news to the room and the pet. News can set off programs that remove the character,
 * so its valid flag is checked before work on it goes on.
 */
#include "server/arrival.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "gameplay/information/help.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/information/settings.hpp"
#include "gameplay/information/toggles.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "gameplay/talk/notes.hpp"
#include "mechanics/progression/levels.hpp"
#include "mechanics/progression/talents.hpp"
#include "staff_tools/admin/loading.hpp"

namespace {

// Leaves the character in no room, and answers the one that its file names.
room_index* start_playing(descriptor& d)
{
    character& ch = *d.ch;
    // The loaded in_room is just a note of where to go. It is cleared so that char_to_room can do
    // the real placing.
    room_index* saved_room = std::exchange(ch.in_room, nullptr);
    char_list.push_front(ch);
    d.connected = CONN_PLAYING;
    recalc_char_stats(ch);
    return saved_room;
}

// Colour stays as the player answered it on connecting.
void begin_first_level(character& ch)
{
    ch.act.set(PLR_AUTOASSIST | PLR_AUTOEXIT | PLR_AUTOGOLD | PLR_AUTOSAC | PLR_AUTOLOOT);
    text_to_char("{gAutos have been set.{x\n\r", ch);

    add_saturating(row_of(ch.perm_stat, class_of(ch).prime), 3);
    ch.level = 1;
    ch.exp = level_exp_cost(ch, ch.pcdata->points);
    ch.hp = ch.max_hp;
    ch.mana = ch.max_mana;
    ch.move = ch.max_move;
    ch.train = 3;
    ch.practice = 5;

    set_long_descr(ch, format_text("%s is here.\n\r", ch.name));
    apply_autotitle(ch);
    do_prompt(ch, "color");
    do_qprompt(ch, "");
    do_outfit(ch, "");
    if (object* gift = create_object(get_obj_index(OBJ_VNUM_WELCOME_GIFT), 0))
        obj_into_char(*gift, ch);

    // A first-level character is placed here, so enter_game does not place it again.
    char_to_room(ch, get_room_index(ROOM_VNUM_SCHOOL));
    text_to_char("\n\r", ch);
    do_help(ch, "newbie info");
    text_to_char("\n\r", ch);
}

// False when a program that heard the news took the character out of the world again.
bool announce(character& ch, act_template news)
{
    act(news, ch, {}, {}, TO_ROOM);
    return ch.valid;
}

void bring_pet(character& owner)
{
    if (!owner.pet)
        return;
    // The pet goes where its owner is now, so the owner must have been placed first.
    relocate_char(*owner.pet, owner.in_room);
    announce(*owner.pet, "$n has entered the game.");
}

} // namespace

void enter_game(descriptor& d)
{
    character& ch = *d.ch;
    // An empty password brings a warning and does not stop the entry.
    if (ch.pcdata->password.empty())
        queue_to_descriptor(d, "Warning! Null password!\n\r"
                               "Please report old password with bug.\n\r"
                               "Type 'password null <new password>' to fix.\n\r");

    room_index* saved_room = start_playing(d);
    // Level 0 marks a character that has not played yet. It goes to the school whatever room was
    // saved.
    if (ch.level == 0)
        begin_first_level(ch);
    else if (saved_room)
        char_to_room(ch, saved_room);
    else
        char_to_room(ch, get_room_index(is_immortal(ch) ? ROOM_VNUM_STAFF_ARRIVAL : ROOM_VNUM_TEMPLE));

    recalc_all_talents(ch);
    if (!announce(ch, "$n has entered the game."))
        return;
    do_look(ch, "auto");
    info_channel(format_text("{W%s falls from the sky, leaving reality behind.{x\n\r", ch.name), ch);
    wiznet_broadcast("{W$N has left real life behind.{x", &ch, nullptr, WIZNET_LOGINS, {}, 0);

    bring_pet(ch);
    // The pet's arrival is news as well, and a program that hears it may remove the owner.
    if (!ch.valid)
        return;
    refresh_roster_entry(ch);
    update_top_stats(ch, false);
    do_unread(ch, "");
}

void return_from_hot_restart(descriptor& d)
{
    character& ch = *d.ch;
    room_index* saved_room = start_playing(d);
    // Without a saved room staff go to the temple too, unlike in enter_game.
    char_to_room(ch, saved_room ? saved_room : get_room_index(ROOM_VNUM_TEMPLE));
    recalc_all_talents(ch);
    do_look(ch, "");
    if (announce(ch, "$n materializes!"))
        bring_pet(ch);
}
