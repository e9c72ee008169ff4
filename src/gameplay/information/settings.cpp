/*
 * Commands with which a character changes what is stored about itself, plus one that reports its
 * condition aloud. Each checks its argument, answers and returns on a refusal, and otherwise
 * writes to the character or to its pcdata, which the code touches only for players. The password
 * change runs in two halves: do_password picks one of three callbacks, and check_password calls it
 * back with the answer once the hashing is done. The player-killer command also takes two steps,
 * with confirm_pk remembering the first between calls.
 */
#include "gameplay/information/settings.hpp"

#include "core/core.hpp"
#include "core/net/password_checks.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/talk/speech.hpp"

namespace {

void show_description(const character& ch)
{
    text_to_char("Your description is:\n\r", ch);
    text_to_char(ch.description.empty() ? "(None).\n\r" : ch.description.view(), ch);
}

// Lines end in "\n\r", so the last '\r' closes the last line and the one before it closes the
// rest. For "one\n\rtwo\n\r" these stand at 9 and 4, and the first five characters, "one\n\r", are
// kept.
void remove_last_description_line(character& ch)
{
    const std::string_view text = ch.description;
    if (text.empty())
        return text_to_char("No lines left to remove.\n\r", ch);

    const std::size_t end_of_rest = text.substr(0, text.rfind('\r')).rfind('\r');
    // With a single line there is no earlier '\r', so nothing would be left to keep.
    if (end_of_rest == text.npos) {
        ch.description = empty_string;
        return text_to_char("Description cleared.\n\r", ch);
    }

    ch.description = text.substr(0, end_of_rest + 1);
    show_description(ch);
}

// The login drops leading blanks, and a tilde ends a stored text.
bool is_usable_password(std::string_view password)
{
    // front() needs a word that is not empty; do_password sees to that by testing the length
    // first.
    return !is_space(password.front()) && password.find('~') == password.npos;
}

// False, with the old password still in force, when the new one cannot be stored.
bool store_password(character& ch, const std::optional<std::string>& hash)
{
    if (!hash)
        return false;

    // Kept so that a failed save can be undone in memory as well as in the file.
    const shared_text old_hash = ch.pcdata->password;
    ch.pcdata->password = *hash;
    if (save_char_obj(ch))
        return true;

    // A save can fail after the file with the password has been replaced.
    ch.pcdata->password = old_hash;
    // The result is not looked at, because the change has failed whichever way this goes.
    save_char_obj(ch);
    return false;
}

// The first of two steps: the flag set at the end lets the next bare pk go through.
void warn_about_pk(character& ch)
{
    text_to_char("Type pk again to confirm this command.\n\r", ch);
    text_to_char("WARNING: this command is virtually irreversible.\n\r", ch);
    text_to_char("If you don't know what pk is for read help pk, DON'T type this command again.\n\r", ch);
    text_to_char("Typing pk with an argument will undo pk readiness status.\n\r", ch);
    ch.pcdata->confirm_pk = true;
}

// Reached only after the warning. PLR_PK stays set from here on, and do_pk then has nothing more
// to do for a bare pk.
void become_player_killer(character& ch)
{
    ch.act.set(PLR_PK);
    act("{R$n glows briefly with a red aura, you get the feeling you should keep your distance.{x", ch, {}, {},
        TO_ROOM);
    text_to_char("{RYou are now a Player Killer, good luck, you'll need it.\n\r{x", ch);
    wiznet_broadcast(act_format("%s has become a player killer!", ch.name), &ch, nullptr, {}, {}, 0);
}

} // namespace

// Titles live in pcdata, so a mobile is logged and left alone.
void set_title(character& ch, std::string_view title)
{
    if (is_npc(ch))
        return log_bug("Set_title: NPC.");

    // The title is printed right behind the name, so it brings its own blank: "the Bold" is stored
    // as " the Bold", while ", the Bold" stays as it is.
    const bool joins_the_name = title.find_first_of(".,!?") == 0;
    ch.pcdata->title = format_text("%s%s", joins_the_name ? "" : " ", title);
}

void set_long_descr(character& ch, std::string_view text)
{
    ch.long_descr = text;
}

void do_title(character& ch, std::string_view argument)
{
    constexpr std::size_t TITLE_LIMIT = 45;

    if (is_npc(ch))
        return;
    if (argument.empty())
        return text_to_char("Change your title to what?\n\r", ch);

    // The cut comes first, and shorter text passes whole.
    const std::string title = replace_tildes(argument.substr(0, TITLE_LIMIT));
    set_title(ch, is_immortal(ch) ? title : caret_filter(title));
    text_to_char("Ok.\n\r", ch);
}

// A leading '-' drops the last line whatever follows it, a leading '+' adds a line, and other text
// replaces the whole description.
void do_description(character& ch, std::string_view argument)
{
    constexpr std::size_t DESCRIPTION_LIMIT = 1024;

    if (argument.empty())
        return show_description(ch);
    if (argument.starts_with('-'))
        return remove_last_description_line(ch);

    // Stays empty unless a line is being added, and the new text then replaces the old.
    std::string_view kept;
    if (argument.starts_with('+')) {
        kept = ch.description;
        argument = skip_spaces(argument.substr(1));
    }
    // The limit is tested on the text already held, not on the result: 1000 characters still take
    // one more line.
    if (kept.size() >= DESCRIPTION_LIMIT)
        return text_to_char("Description too long.\n\r", ch);

    // The new text is complete before it is assigned, which matters because kept looks into the
    // old one. The "\n\r" is what remove_last_description_line searches for.
    ch.description = format_text("%s%s\n\r", kept, replace_tildes(argument));
    show_description(ch);
}

void do_report(character& ch, std::string_view)
{
    // Built once for both the speaker and the room. It ends with the closing quote that both
    // messages open.
    const std::string figures =
        format_text("{YI have {G%ld{W/{c%ld {Yhp {G%d{W/{c%d {Ymana {G%d{C{W/{c%d {Ymv {W%d {Yxp.{w'{x\n\r", ch.hp,
                    ch.max_hp, ch.mana, ch.max_mana, ch.move, ch.max_move, ch.exp);
    format_to_char(ch, "{WYou {wsay '%s", figures);
    act(act_format("{W$n {wsays '%s", figures), ch, {}, {}, TO_ROOM);
}

// Without a word a fifth of the maximum is taken, and half of it is the most allowed. With 100 hit
// points that means 20 by default, 50 accepted and 51 refused; 0 is accepted too.
void do_wimpy(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    const int wimpy = word.empty() ? ch.max_hp / 5 : to_number(word);
    if (wimpy < 0)
        return text_to_char("Your courage exceeds your wisdom.\n\r", ch);
    if (wimpy > ch.max_hp / 2)
        return text_to_char("Such cowardice ill becomes you.\n\r", ch);

    ch.wimpy = wimpy;
    format_to_char(ch, "Wimpy set to %d hit points.\n\r", wimpy);
}

// First step of all three callbacks, so a wrong old password costs the same wait and gets the same
// answer whatever the new one was like.
bool old_password_matched(character& ch, const platform::password_answer& answer)
{
    if (answer.matched)
        return true;
    impose_wait(ch, 10 * PULSES_PER_SECOND);
    text_to_char("Wrong password.  Wait 10 seconds.\n\r", ch);
    return false;
}

// What is wrong with the new password is told only to someone who knew the old one.
void refuse_short_password(character& ch, const platform::password_answer& answer)
{
    if (old_password_matched(ch, answer))
        text_to_char("New password must be at least five characters long.\n\r", ch);
}

void refuse_unusable_password(character& ch, const platform::password_answer& answer)
{
    if (old_password_matched(ch, answer))
        text_to_char("New password not acceptable, try again.\n\r", ch);
}

void change_password(character& ch, const platform::password_answer& answer)
{
    if (!old_password_matched(ch, answer))
        return;
    if (!store_password(ch, answer.hash))
        return text_to_char("The new password could not be saved; your old one still holds.\n\r", ch);
    text_to_char("Ok.\n\r", ch);
}

void do_password(character& ch, std::string_view argument)
{
    constexpr std::size_t SHORTEST_PASSWORD = 5;

    if (is_npc(ch))
        return;

    // Each call takes the first word off argument, so the order of these two lines decides which
    // one is the old password.
    const std::string old_password = peel_argument_keep_case(argument);
    const std::string new_password = peel_argument_keep_case(argument);
    if (old_password.empty() || new_password.empty())
        return text_to_char("Syntax: password <old> <new>.\n\r", ch);

    // The old password is checked first in every case, and the answer comes once it has been hashed.
    const std::string_view stored = ch.pcdata->password.view();
    // Length goes first because is_usable_password looks at the first character. Only the last
    // branch hands over the new password, as the other two never store it.
    if (new_password.size() < SHORTEST_PASSWORD)
        check_password(ch, old_password, stored, refuse_short_password);
    else if (!is_usable_password(new_password))
        check_password(ch, old_password, stored, refuse_unusable_password);
    else
        check_password(ch, old_password, stored, change_password, new_password);
}

// A bare pk warns the first time and acts the second. An argument takes back the readiness but
// leaves PLR_PK itself alone.
void do_pk(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return act("{RNO, THIS CAN CRASH THE MUD{x", ch, {}, {}, TO_ROOM);
    if (!argument.empty()) {
        // Reads and clears the flag in one go, so the answer can tell whether there was anything
        // to take back.
        const bool was_ready = std::exchange(ch.pcdata->confirm_pk, false);
        return text_to_char(was_ready ? "PK readiness status removed.\n\r" : "Just type pk. No argument.\n\r", ch);
    }

    if (!ch.pcdata->confirm_pk)
        warn_about_pk(ch);
    else if (!ch.act.has(PLR_PK))
        become_player_killer(ch);
}
