/*
 * Counts down to a reboot that staff set, warning the players at each tick and then saving and
 * closing the game. The command writes the shared countdown and the tick handler reads and lowers
 * it. A positive value is a number of warnings, zero means reboot now, and the negative value
 * means nothing is planned.
 */
#include "staff_tools/admin/timed_reboot.hpp"

#include "core/core.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "staff_tools/admin/server_control.hpp"

namespace {

constexpr int COUNTDOWN_STOPPED = -1;

// The warnings that are still to be given.
int reboot_countdown = COUNTDOWN_STOPPED;

void warn_everyone(std::string_view text)
{
    // Connections that have no character yet are skipped.
    for (const descriptor& d : descriptor_list)
        if (d.ch)
            format_to_char(*d.ch, "\n\r{D[{RWARNING{D]{c {Y%s\n\r", text);
}

// Until everything is saved, the last step is tried again at every tick.
void timed_reboot()
{
    // An empty answer means that all was saved. Otherwise the function leaves before `close_game`,
    // and the countdown stays at 0, which is what brings the next try.
    if (const std::string unsaved = save_before_closing(); !unsaved.empty()) {
        log_bug("Timed_reboot: could not save %s.", unsaved);
        return wiznet_broadcast(act_format("The reboot waits: could not save %s.", unsaved), nullptr, nullptr, {}, {},
                                0);
    }
    close_game(format_text("%s\n\r{WMorvek{x taps the {BG{wu{Wa{Br{wd{Wi{Ba{Wn{x {RI{Wn{Gs{Ri{Wg{Gn{Ri{Wa{x on his "
                           "chest twice, and says loudly {W'{YREBOOT{G!!{W'{x",
                           CLOSING_WORDS));
}

} // namespace

void timed_reboot_tick()
{
    // With a countdown of 2, the first tick announces 2, the second announces 1, and the third
    // reboots. While nobody is connected a positive countdown stands still, but at 0 the reboot
    // goes ahead regardless.
    if (reboot_countdown == 0)
        timed_reboot();
    else if (reboot_countdown > 0 && !descriptor_list.empty())
        warn_everyone(format_text("You have %d ticks till reboot is started", reboot_countdown--));
}

void do_treboot(character& ch, std::string_view argument)
{
    const std::string steps = first_word(argument);
    if (steps.empty())
        return text_to_char("Set the Timed Reboot to what?\n\r", ch);
    // Bad input returns before the countdown is touched, so one already running goes on.
    if (!is_integer_text(steps))
        return text_to_char("Use a number argument please", ch);

    // Zero cancels and does not mean an immediate reboot.
    if (to_number(steps) <= 0) {
        reboot_countdown = COUNTDOWN_STOPPED;
        return text_to_char("You have just stopped the timed reboot\n\r", ch);
    }
    // Replaces a countdown that is already running.
    reboot_countdown = to_number(steps);
    format_to_char(ch, "You have set the time to reboot to %d\n\r", reboot_countdown);
    save_guilds();
}
