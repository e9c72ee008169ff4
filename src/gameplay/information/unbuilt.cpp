// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/information/belongings.hpp"
#include "gameplay/information/help.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/information/rankings.hpp"
#include "gameplay/information/score.hpp"
#include "gameplay/information/settings.hpp"
#include "gameplay/information/toggles.hpp"
#include "gameplay/information/who.hpp"

// Weak definitions let this file be linked beside the real ones: an ordinary definition of the
// same function wins, with no clash of duplicates. The parameter types must match exactly, or the
// two are different overloads and the weak one stays in use. In a static library, a real
// definition is not fetched for its own sake once the weak one has satisfied the linker. The empty
// braces mean false here, so a caller is told that the check failed.
[[gnu::weak]] bool check_sight(character& ch)
{
    return {};
}
// Gives an empty string for every object, whatever the viewer or the brief flag.
[[gnu::weak]] std::string object_display_text(const object& obj, const character& viewer, bool brief)
{
    return {};
}
// Sends nothing at all, not even when show_nothing is set.
[[gnu::weak]] void show_object_list(const content_list& objects, character& viewer, bool brief, bool show_nothing) {}
// The pattern for the commands below: the argument is ignored, the character gets one fixed line,
// and nothing about it changes. The unused parameters are why the warning is switched off at the
// top.
[[gnu::weak]] void do_examine(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_exits(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_look(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_read(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The five commands of score.hpp have weak forms. Its three figures and show_score_remotely have
// none, so code that calls those links only with their real definitions.
[[gnu::weak]] void do_affects(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_score(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_time(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_weather(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_worth(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_credits(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_help(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_imotd(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_motd(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rules(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_story(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wizlist(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_compare(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// who.cpp has an ordinary definition of this one, and also of do_count, do_where, do_who, do_whois
// and do_whowas, so with that file linked these forms drop out.
[[gnu::weak]] void do_consider(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_count(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_equipment(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_inventory(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_where(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_who(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_whois(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Leaves the title as it was and, unlike the definition in settings.cpp, logs nothing for a
// mobile.
[[gnu::weak]] void set_title(character& ch, std::string_view title) {}
// The long description stays unchanged, without a message.
[[gnu::weak]] void set_long_descr(character& ch, std::string_view text) {}
// Belongs with the switches of toggles.cpp, whose own definition replaces this one when both are
// linked.
[[gnu::weak]] void do_autotitle(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// From here to do_wimpy, all but do_whowas are commands that settings.cpp defines.
[[gnu::weak]] void do_description(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Neither word is looked at, so no password is compared or stored.
[[gnu::weak]] void do_password(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Leaves confirm_pk alone, so no readiness builds up through this form.
[[gnu::weak]] void do_pk(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_report(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_title(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_whowas(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wimpy(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The rest of the switches from toggles.cpp start here. do_colour, do_qprompt and do_shortfights
// have no weak form in this file, so anything that refers to them needs toggles.cpp itself.
[[gnu::weak]] void do_autoassist(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autoexit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autogold(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autogolem(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autolist(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autoloot(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autosac(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_autosplit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_brief(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_combine(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_compact(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Only the line is sent: no bit is flipped and no followers are released.
[[gnu::weak]] void do_nofollow(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_noloot(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The same for mobiles and players, as no flag word is touched.
[[gnu::weak]] void do_nosummon(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_prompt(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_scroll(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_show(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_socials(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Returns without recording anything, so a caller may go on as if the trophy had been added.
[[gnu::weak]] void add_sever_trophy(character& ch, const character& victim) {}
// As with the sever trophy, neither character is changed.
[[gnu::weak]] void add_fatality_trophy(character& ch, const character& victim) {}
// The commands for kill and death figures send the fixed line instead of a list.
[[gnu::weak]] void do_mobdeaths(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_mobkills(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_showstats(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_trophy(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Changes no standings, whether or not remove_only is set.
[[gnu::weak]] void update_top_stats(character& ch, bool remove_only) {}
