/*
 * Commands that switch a character's options on and off, and the lists that show them. Most hand a
 * bit and two texts to toggle, which flips the bit and sends the text for its new state. The bits
 * lie in three words: act and plr2, whose use here is guarded by a test for players, and comm,
 * which is flipped for mobiles too. Prompt text and page length are values rather than bits, so
 * their commands check and store the argument themselves.
 */
#include "gameplay/information/toggles.hpp"

#include "core/core.hpp"

namespace {

// On a mobile the same bit means something else.
void toggle_for_player(character& ch, plr_flag bit, std::string_view when_cleared, std::string_view when_set)
{
    // A mobile gets no answer either.
    if (is_player(ch))
        toggle(ch, ch.act, bit, when_cleared, when_set);
}

} // namespace

// Adds the line end itself, so a caller passes just the padded label.
void show_switch(const character& ch, std::string_view label, bool on)
{
    format_to_char(ch, "%s%s", label, on ? "ON\n\r" : "OFF\n\r");
}

void do_autolist(character& ch, std::string_view)
{
    // The act bits read below are those of players.
    if (is_npc(ch))
        return;

    text_to_char("   action     status\n\r", ch);
    text_to_char("---------------------\n\r", ch);
    show_switch(ch, "autogolem     ", ch.act.has(PLR_AUTOGOLEM));
    // This bit is stored the other way round: set means that titles are off, hence the negation.
    show_switch(ch, "autotitle     ", !ch.plr2.has(PLR2_NOAUTOTITLE));
    show_switch(ch, "autoassist     ", ch.act.has(PLR_AUTOASSIST));
    show_switch(ch, "autoexit       ", ch.act.has(PLR_AUTOEXIT));
    show_switch(ch, "autogold       ", ch.act.has(PLR_AUTOGOLD));
    show_switch(ch, "autoloot       ", ch.act.has(PLR_AUTOLOOT));
    show_switch(ch, "autosac        ", ch.act.has(PLR_AUTOSAC));
    show_switch(ch, "autosplit      ", ch.act.has(PLR_AUTOSPLIT));
    show_switch(ch, "compact mode   ", ch.comm.has(COMM_COMPACT));
    show_switch(ch, "prompt         ", ch.comm.has(COMM_PROMPT));
    show_switch(ch, "combine items  ", ch.comm.has(COMM_COMBINE));
    // The bit gives permission to loot, so its being clear is what protects the corpse.
    text_to_char(ch.act.has(PLR_CAN_LOOT) ? "Your corpse may be looted.\n\r" : "Your corpse is safe from thieves.\n\r",
                 ch);
    text_to_char(ch.act.has(PLR_NOSUMMON) ? "You cannot be summoned.\n\r" : "You can be summoned.\n\r", ch);
    text_to_char(ch.act.has(PLR_NOFOLLOW) ? "You do not welcome followers.\n\r" : "You accept followers.\n\r", ch);
}

void do_autoassist(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOASSIST, "Autoassist {Rremoved{x.\n\r", "Autossist {Gset{x.\n\r");
}

void do_autoexit(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOEXIT, "Autoexit {Rremoved{x.\n\r", "Autoexit {Gset{x.\n\r");
}

void do_autogold(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOGOLD, "Autogold {Rremoved{x.\n\r", "Autogold {Gset{x.\n\r");
}

void do_autogolem(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOGOLEM, "Autogolem {Rremoved{x.\n\r", "Autogolem {Gset{x.\n\r");
}

void do_autoloot(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOLOOT, "Autolooting {Rremoved{x.\n\r", "Autolooting {Gset{x.\n\r");
}

void do_autosac(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOSAC, "Autosacrificing {Rremoved{x.\n\r", "Autosacrificing {Gset{x.\n\r");
}

void do_autosplit(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_AUTOSPLIT, "Autosplitting {Rremoved{x.\n\r", "Autosplitting {Gset.\n\r");
}

// Flips the permission to loot, so the command that sounds like protection sets the bit when it
// opens the corpse to others.
void do_noloot(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_CAN_LOOT, "{GYour corpse is now safe from thieves{x.\n\r",
                      "{M**{RYour corpse may now be looted.{M**{x\n\r");
}

void do_nofollow(character& ch, std::string_view)
{
    toggle_for_player(ch, PLR_NOFOLLOW, "{GYou now accept followers.{x\n\r", "{RYou no longer accept followers.{x\n\r");
    // Looks at the state after the flip: followers are let go only when the bit has just been set,
    // not when it is cleared. The test for a player is needed again, because a mobile's act was
    // not flipped and its bit has another meaning.
    if (is_player(ch) && ch.act.has(PLR_NOFOLLOW))
        release_followers(ch);
}

void do_nosummon(character& ch, std::string_view)
{
    constexpr std::string_view when_cleared = "You are {Gno longer immune {xto summon.\n\r";
    constexpr std::string_view when_set = "You are {Rnow immune {xto summoning.\n\r";

    // A mobile's immunity to summoning is kept among its immunities and a player's among its act
    // bits. Both read the same way, set meaning immune, so they share the texts.
    if (is_npc(ch))
        toggle(ch, ch.imm_flags, IMM_SUMMON, when_cleared, when_set);
    else
        toggle(ch, ch.act, PLR_NOSUMMON, when_cleared, when_set);
}

// The bit means "no titles", so the text for a cleared bit is the one that says the option is set.
void do_autotitle(character& ch, std::string_view)
{
    if (is_player(ch))
        toggle(ch, ch.plr2, PLR2_NOAUTOTITLE, "Autottitle {Gset{x.\n\r", "Autotitle {Rremoved{x.\n\r");
}

// No test for a player here or in the other commands that flip comm: the word is used for mobiles
// as well.
void do_brief(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_BRIEF, "{GFull descriptions activated{x.\n\r", "{RShort descriptions activated{x.\n\r");
}

void do_combine(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_COMBINE, "{RLong {xinventory selected.\n\r", "{GCombined {xinventory selected.\n\r");
}

void do_compact(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_COMPACT, "Compact mode {Rremoved{x.\n\r", "Compact mode {Gset{x.\n\r");
}

void do_show(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_SHOW_AFFECTS, "Affects will {Rno longer {xbe shown in score.\n\r",
           "Affects will {Gnow {xbe shown in score.\n\r");
}

void do_qprompt(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_QPROMPT, "Quest Prompt disabled\n\r", "Quest Prompt Enabled\n\r");
}

void do_shortfights(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_SHORTFIGHTS, "Long fights enables\n\r", "Short Fights enabled\n\r");
}

// Takes no settings: any word after the command is refused and the switch stays as it was.
void do_colour(character& ch, std::string_view argument)
{
    // On a mobile the same bit is ACT_WARRIOR.
    if (is_npc(ch))
        return;
    if (!first_word(argument).empty()) {
        raw_to_char("Colour Configuration is unavailable in this\n\r", ch);
        return raw_to_char("version of colour, sorry\n\r", ch);
    }

    // Flipped before the answer goes out, so the line sent already fits the new state.
    ch.act.toggle(PLR_COLOUR);
    if (ch.act.has(PLR_COLOUR))
        text_to_char("{bC{ro{yl{co{mu{gr{x is now {rON{x, Way Cool!\n\r", ch);
    else
        raw_to_char("Colour is now OFF, <sigh>\n\r", ch);
}

// Without an argument it shows or hides the prompt, with "color" it flips the coloured one, and
// other text becomes the prompt itself.
void do_prompt(character& ch, std::string_view argument)
{
    constexpr std::size_t PROMPT_LIMIT = 50;

    if (argument.empty())
        return toggle(ch, ch.comm, COMM_PROMPT, "You will {Rno longer see {xprompts.\n\r",
                      "You will {Gnow see {xprompts.\n\r");
    // Tests only the beginning, so no prompt text can start with this word. No message is sent.
    if (argument.starts_with("color"))
        return ch.comm.toggle(COMM_PROMPT_COLOR);

    std::string prompt = replace_tildes(argument.substr(0, PROMPT_LIMIT));
    // A blank keeps what the player types apart from the prompt: "<%h>" is stored as "<%h> ". It
    // is left out after a final "%c", and it is added after the cut, so 51 characters can be
    // stored.
    if (!is_suffix("%c", prompt))
        prompt += ' ';
    // A text of one's own takes the place of the coloured prompt. COMM_PROMPT is not touched, so a
    // hidden prompt stays hidden.
    ch.comm.clear(COMM_PROMPT_COLOR);
    ch.prompt = prompt;
    format_to_char(ch, "Prompt set to %s\n\r", prompt);
}

// ch.lines holds two lines fewer than the player asked for, and 0 stands for no paging. "scroll
// 24" stores 22, and a bare "scroll" adds the two again and says 24.
void do_scroll(character& ch, std::string_view argument)
{
    constexpr int LINES_KEPT_FREE = 2; // for the pager's own prompt
    constexpr int SHORTEST_PAGE = 10;
    constexpr int LONGEST_PAGE = 100;

    const std::string word = first_word(argument);
    // Zero needs its own answer, or it would be reported as a page of two lines.
    if (word.empty() && ch.lines == 0)
        return text_to_char("You do not page long messages.\n\r", ch);
    if (word.empty())
        return format_to_char(ch, "You currently display %d lines per page.\n\r", int64_t{ch.lines} + LINES_KEPT_FREE);
    if (!is_integer_text(word))
        return text_to_char("You must provide a number.\n\r", ch);

    const int lines = to_number(word);
    // Must come before the range test, which would refuse 0.
    if (lines == 0) {
        ch.lines = 0;
        return text_to_char("Paging disabled.\n\r", ch);
    }
    if (!is_between(lines, SHORTEST_PAGE, LONGEST_PAGE))
        return text_to_char("You must provide a reasonable number.\n\r", ch);

    ch.lines = lines - LINES_KEPT_FREE;
    format_to_char(ch, "Scroll set to %d lines.\n\r", lines);
}

void do_socials(character& ch, std::string_view)
{
    constexpr std::size_t COLUMNS = 6;

    std::string names;
    std::size_t listed = 0;
    for (const social_entry& social : social_table) {
        append_format(names, "%-12s", social.name);
        // Ends a row after each sixth name and after the last one. Eight names give breaks after 6
        // and 8; with twelve, the last name meets both conditions and still gets one break.
        if (++listed % COLUMNS == 0 || listed == social_table.size())
            names += "\n\r";
    }
    text_to_char(names, ch);
}
