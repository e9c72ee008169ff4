/*
 * Declares the option commands and the two helpers behind them. The auto parameters make toggle a
 * template, so its body has to stay in this header for callers elsewhere; it works on any word
 * with toggle and has, such as act, plr2, comm or imm_flags. The character is const because it is
 * only the one who gets the answer; the change is made through the word passed by reference.
 */
#pragma once

#include "core/net/output.hpp"
#include "core/world/records.hpp"

// Flips one bit of a flag word and gives the answer for its new state.
void toggle(const character& ch, auto& word, auto bit, std::string_view when_cleared, std::string_view when_set)
{
    // Flip first, then read: when_set describes the bit after the call. For a bit that means
    // "off", callers swap the sense of the two texts.
    word.toggle(bit);
    text_to_char(word.has(bit) ? when_set : when_cleared, ch);
}

// A line of a list of switches. The label brings its own padding.
void show_switch(const character& ch, std::string_view label, bool on);

void do_autoassist(character& ch, std::string_view argument);
void do_autoexit(character& ch, std::string_view argument);
void do_autogold(character& ch, std::string_view argument);
void do_autogolem(character& ch, std::string_view argument);
void do_autolist(character& ch, std::string_view argument);
void do_autoloot(character& ch, std::string_view argument);
void do_autosac(character& ch, std::string_view argument);
void do_autosplit(character& ch, std::string_view argument);
void do_autotitle(character& ch, std::string_view argument);
void do_brief(character& ch, std::string_view argument);
void do_colour(character& ch, std::string_view argument);
void do_combine(character& ch, std::string_view argument);
void do_compact(character& ch, std::string_view argument);
void do_nofollow(character& ch, std::string_view argument);
void do_noloot(character& ch, std::string_view argument);
void do_nosummon(character& ch, std::string_view argument);
void do_prompt(character& ch, std::string_view argument);
void do_qprompt(character& ch, std::string_view argument);
void do_scroll(character& ch, std::string_view argument);
void do_shortfights(character& ch, std::string_view argument);
void do_show(character& ch, std::string_view argument);
void do_socials(character& ch, std::string_view argument);
