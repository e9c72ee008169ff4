// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/talk/account.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "gameplay/talk/channels.hpp"
#include "gameplay/talk/groups.hpp"
#include "gameplay/talk/jukebox.hpp"
#include "gameplay/talk/notes.hpp"
#include "gameplay/talk/speech.hpp"

// Gives the talk, group, note, music and settings functions weak default bodies, so that calls to
// them link with or without a strong definition elsewhere. At link time a strong definition of the
// same function replaces the weak one without a duplicate-symbol error, and callers need no
// change. The do_ commands answer the character with one fixed line and ignore the argument; the
// other functions do nothing or return a plain default. No state is kept here, so the functions
// can be replaced one at a time and in any order.
[[gnu::weak]] void do_channels(character& ch, std::string_view argument)
{
    // The command is answered rather than met with silence, and nothing else about the character
    // is changed here.
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_clan(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The linker matches the full signature, since C++ symbol names encode the parameter types. A
// strong version that took a const std::string& would be another overload, and callers using the
// string_view declaration would still reach this one.
[[gnu::weak]] void do_gossip(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_grats(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_immtalk(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_music(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_question(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_quote(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] std::string caret_filter(std::string_view text)
{
    // Copies the text as it is, so a "^" and the character after it pass through. The result owns
    // its characters and may outlive the view.
    return std::string{text};
}
[[gnu::weak]] void do_emote(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pmote(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pose(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_replay(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_reply(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// If the strong do_say sits in a static library, the linker does not pull in its object file
// merely to replace this body, because the weak definition already satisfies the name. Link that
// object file directly.
[[gnu::weak]] void do_say(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_shout(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_tell(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_yell(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_afk(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_bug(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_deaf(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// A separate symbol from do_delete: a strong definition of one leaves the other with its weak
// body. The same holds for do_qui and do_quit.
[[gnu::weak]] void do_delet(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_delete(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_qui(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_quiet(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_quit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rent(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Writes nothing to storage; the message is the only effect.
[[gnu::weak]] void do_save(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_typo(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Leaves both characters untouched, so code after the call cannot count on ch having a master.
[[gnu::weak]] void add_follower(character& ch, character& master) {}
[[gnu::weak]] void stop_follower(character& ch) {}
[[gnu::weak]] bool in_same_group(const character* a, const character* b)
{
    // Value-initialises the bool to false. Neither pointer is read, so null gives false too, and
    // so does a character compared with itself.
    return {};
}
[[gnu::weak]] void do_follow(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_group(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_gtell(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_order(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_split(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Drops the text without showing it to anyone, as do the three channels below. The caller has
// still paid for building the string.
[[gnu::weak]] void info_channel(std::string_view text, const character& subject) {}
[[gnu::weak]] void war_channel(std::string_view text) {}
[[gnu::weak]] void honor_circle_channel(std::string_view text) {}
[[gnu::weak]] void raid_channel(std::string_view text) {}
[[gnu::weak]] void do_beep(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_colour(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_noinfo(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_nowar(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_qprompt(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_scan(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_shortfights(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_changes(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_idea(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_news(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_note(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_penalty(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_unread(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Loads nothing, and music_tick below advances nothing. A strong do_play linked with this body
// must not expect songs to have been loaded by it.
[[gnu::weak]] void load_music() {}
[[gnu::weak]] void music_tick() {}
[[gnu::weak]] void do_play(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Returns with any pet still in place, so a caller that goes on to remove ch must not assume that
// the link is gone.
[[gnu::weak]] void dismiss_pet(character& ch) {}
[[gnu::weak]] void release_followers(character& ch) {}
