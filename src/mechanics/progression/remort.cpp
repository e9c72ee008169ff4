#include "mechanics/progression/remort.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/storage/character_records.hpp"
#include "core/storage/files.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/guilds/rosters.hpp"
#include "gameplay/objects/wearing.hpp"
#include "gameplay/talk/account.hpp"
#include "mechanics/progression/talents.hpp"

namespace {

void ask_to_confirm(character& ch)
{
    text_to_char("Type remort again to confirm this command.\n\r", ch);
    text_to_char("WARNING: This command is irreversible.\n\r", ch);
    text_to_char("Typing remort with an argument will undo remort status.\n\r", ch);
    ch.pcdata->confirm_remort = true;
    wiznet_broadcast("$N is contemplating remorting.", &ch, nullptr, {}, {}, effective_trust(ch));
}

void announce_remort(character& ch)
{
    text_to_char("You have chosen to remort.  You will now be dropped in at the race\n\r"
                 "selection section of character creation, and will be allowed to choose from\n\r"
                 "a wider selection of races and classes.\n\r\n\r"
                 "In the unlikely event that you are disconnected or the MUD\n\r"
                 "crashes while you are creating your character, create a new character\n\r"
                 "as normal and write a note to 'immortal'.\n\r"
                 "\n\r[Hit Enter to Continue]\n\r",
                 ch);
    wiznet_broadcast("$N has remorted.", &ch, nullptr, {}, {}, 0);
}

// What could not be taken off is still worn. Entering the game subtracts it from the maxima to find the permanent ones.
void count_worn_gear_in_maxima(character& ch)
{
    for (const object& obj : ch.carrying)
        if (is_worn(obj))
            for_each_affect_of(obj, [&](const affect& aff) {
                if (aff.location == APPLY_HP || aff.location == APPLY_MANA || aff.location == APPLY_MOVE)
                    apply_affect_modifier(ch, aff, true);
            });
}

// Until the save succeeds the player file still holds the hero, so no failure here loses the character.
void begin_next_life(descriptor& d, const std::string& name, int old_clan)
{
    const std::string remort_name = remort_file_name(name);
    if (load_char_obj(d, remort_name) != load_result::loaded) {
        queue_to_descriptor(d, "Your character could not be loaded.\n\r");
        return close_socket(d);
    }

    // The new life begins outside every guild, and no command could take it off the old roster afterwards.
    strike_from_roster(old_clan, name);

    d.ch->act.set(PLR_VORPAL);
    d.ch->act.clear(PLR_GUILD_LEADER);
    count_worn_gear_in_maxima(*d.ch);
    if (save_char_obj(*d.ch))
        remove_file(player_file_path(remort_name));
}

void remort(character& ch)
{
    if (const std::string_view refusal = unfinished_business(ch); !refusal.empty())
        return text_to_char(refusal, ch);

    // The remort file is written once on trial, so that a failure shows while nothing has changed yet.
    if (!save_char_obj(ch) || !save_remort_char(ch))
        return text_to_char("Your character could not be saved.\n\r", ch);

    clear_fighting(ch, true);
    announce_remort(ch);

    const life_watch life{ch};
    const weapon_check_pause keep_weapon{ch};
    do_remove(ch, "all");
    if (life.ended() || !ch.desc)
        return;

    ++ch.pcdata->remort_count;
    if (!save_remort_char(ch)) {
        --ch.pcdata->remort_count;
        return text_to_char("Your character could not be saved.\n\r", ch);
    }

    descriptor& d = *ch.desc;
    const std::string name = ch.name.str();
    const int clan = ch.clan;
    extract_char(ch, true);
    d.connected = CONN_REMORT;
    begin_next_life(d, name, clan);
}

} // namespace

bool resume_remort(character& ch)
{
    if (ch.level != 0 || !ch.act.has(PLR_VORPAL))
        return false;

    // The save in between has raised the version, and may have stopped short of replacing the hero's talents.
    ch.version = REMORT_FILE_VERSION;
    set_all_talents(ch, 0);
    return true;
}

void do_remor(character& ch, std::string_view)
{
    text_to_char("If you want to REMORT, you must spell it out.\n\r", ch);
}

void do_remort(character& ch, std::string_view argument)
{
    if (is_npc(ch) || !ch.desc)
        return;
    if (ch.level < LEVEL_HERO && !ch.act.has(PLR_VORPAL))
        return format_to_char(ch, "You must be level %d to remort\n\r", LEVEL_HERO);
    if (ch.pcdata->remort_count >= 1)
        return text_to_char("You have already reached the second tear of existance, no more can be achieved\n\r", ch);
    if (is_immortal(ch))
        return text_to_char("Immortals cant remort moron", ch);

    if (argument.empty())
        ch.pcdata->confirm_remort ? remort(ch) : ask_to_confirm(ch);
    else if (std::exchange(ch.pcdata->confirm_remort, false))
        text_to_char("Remort status removed.\n\r", ch);
    else
        text_to_char("Just type remort.  No argument.\n\r", ch);
}
