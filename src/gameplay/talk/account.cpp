#include "gameplay/talk/account.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "gameplay/information/toggles.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "gameplay/trade/auction.hpp"
#include "mechanics/progression/talents.hpp"

namespace {

constexpr int LAST_VERSION_WITHOUT_TALENTS = 5;

bool save_or_warn(character& ch)
{
    if (save_char_obj(ch))
        return true;
    text_to_char("Your character could not be saved.\n\r", ch);
    return false;
}

// Until the player's file holds what the player has, the player stays in the game.
bool save_or_stay(character& ch)
{
    if (save_char_obj(ch))
        return true;
    text_to_char("Your character could not be saved, so you stay in the game.\n\r", ch);
    return false;
}

// Takes the player out of the world and closes every connection that holds it or a second copy of it, even one still
// at the password prompt: such a copy would bring back the belongings of an older save.
void leave_world(character& ch)
{
    std::vector<descriptor*> connections;
    for (descriptor& d : descriptor_list)
        if (const character* own = own_character(d); own && is_player(*own) && own->id == ch.id)
            connections.push_back(&d);

    extract_char(ch, true);
    for (descriptor* d : connections) {
        if (character* copy = own_character(*d); copy && char_list.contains(*copy))
            extract_char(*copy, true);
        if (d->valid)
            close_socket(*d);
    }
}

void ask_to_confirm_delete(character& ch, std::string_view argument)
{
    if (!argument.empty())
        return text_to_char("Just type delete. No argument.\n\r", ch);

    text_to_char("Type delete again to confirm this command.\n\r", ch);
    text_to_char("WARNING: this command is irreversible.\n\r", ch);
    text_to_char("Typing delete with an argument will undo delete status.\n\r", ch);
    ch.pcdata->confirm_delete = true;
    wiznet_broadcast("$N is contemplating deletion.", &ch, nullptr, {}, {}, 0);
}

} // namespace

std::string_view unfinished_business(const character& ch)
{
    if ((ch.in_room && ch.in_room->room_flags.has(ROOM_ARENA)) || ch.plr2.has(PLR2_WAR))
        return "You may not leave while in the arena.\n\r";
    if (auction_buyer == &ch || auction_seller == &ch)
        return "You still have a stake in the auction!\n\r";
    return {};
}

std::string_view quit_refusal(const character& ch)
{
    if (ch.position == POSITION_FIGHTING)
        return "No way! You are fighting.\n\r";
    if (const std::string_view business = unfinished_business(ch); !business.empty())
        return business;
    return ch.position < POSITION_STUNNED ? "You're not DEAD yet.\n\r" : "";
}

void do_save(character& ch, std::string_view)
{
    if (is_npc(ch) || !save_or_warn(ch))
        return;

    text_to_char("{WCharacter {Gsaved{x\n\r", ch);
    if (ch.version <= LAST_VERSION_WITHOUT_TALENTS)
        convert_character(ch);
}

void do_quit(character& ch, std::string_view)
{
    if (is_npc(ch))
        return;
    if (const std::string_view refusal = quit_refusal(ch); !refusal.empty())
        return text_to_char(refusal, ch);
    // Nobody hears of a departure that would lose what the player has.
    if (!save_or_stay(ch))
        return;

    affect_remove_sn(ch, sn_fortify);
    ch.affected_by2.clear(AFF2_FORTIFY);
    text_to_char("Alas, all good things must come to an end.\n\r", ch);
    act("$n has left the game.", ch, {}, {}, TO_ROOM);
    // Again, before the staff and the players hear of it: the farewell may have run programs that changed the player.
    if (!ch.valid || !save_or_stay(ch))
        return;

    log_format("%s has quit.", ch.name);
    wiznet_broadcast("{W$N rejoins the real world.{x", &ch, nullptr, WIZNET_LOGINS, {}, 0);
    info_channel(format_text("{W%s is sucked back into the sky, following the call of reality.{x\n\r", ch.name), ch);
    leave_world(ch);
}

void do_delete(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    if (!ch.pcdata->confirm_delete)
        return ask_to_confirm_delete(ch, argument);
    if (!argument.empty()) {
        ch.pcdata->confirm_delete = false;
        return text_to_char("Delete status removed.\n\r", ch);
    }
    if (const std::string_view refusal = quit_refusal(ch); !refusal.empty())
        return text_to_char(refusal, ch);

    const std::string name = ch.name.str();
    const int clan = ch.clan;
    const std::string path = player_file_path(name);
    wiznet_broadcast("$N turns $Mself into line noise.", &ch, nullptr, {}, {}, 0);
    clear_fighting(ch, true);
    do_quit(ch, "");
    if (ch.valid)
        return;
    remove_file(path);
    // Nobody is left to be listed, and no command could take a name off the roster for someone not in the game.
    strike_from_roster(clan, name);
}

void do_delet(character& ch, std::string_view)
{
    text_to_char("You must type the full command to delete yourself.\n\r", ch);
}

void do_qui(character& ch, std::string_view)
{
    text_to_char("If you want to QUIT, you have to spell it out.\n\r", ch);
}

void do_rent(character& ch, std::string_view)
{
    text_to_char("There is no rent here.  Just save and quit.\n\r", ch);
}

void do_deaf(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_DEAF, "You can now hear tells again.\n\r", "From now on, you won't hear tells.\n\r");
}

void do_quiet(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_QUIET, "Quiet mode removed.\n\r", "From now on, you will only hear says and emotes.\n\r");
}

void do_afk(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_AFK, "AFK mode removed. Type 'replay' to see tells.\n\r", "You are now in AFK mode.\n\r");
}

void do_bug(character& ch, std::string_view argument)
{
    if (append_tagged_line(ch, BUG_FILE, argument))
        text_to_char("Bug logged.\n\r", ch);
}

void do_typo(character& ch, std::string_view argument)
{
    if (append_tagged_line(ch, TYPO_FILE, argument))
        text_to_char("Typo logged.\n\r", ch);
}
