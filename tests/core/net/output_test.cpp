/*
 * Checks what a reader is sent: colour codes, prompts, pages, a snooper's view and the sentences
 * that act builds for a room. A test sets up characters, sends something and compares it with
 * heard, which takes the output away. Where got_command is set, the text counts as an answer to a
 * command; otherwise it starts with a line end of its own. The quicker ways to the same output,
 * such as formats expanded ahead and kept prompts, are compared with the plain way, from the same
 * random seed where colours are drawn.
 */
#include "core/net/pager.hpp"
#include "server/game_loop.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

using testing::EndsWith;

class Output : public game_test {
protected:
    // What the loop sends after a command that has said nothing.
    std::string prompt_of(character& ch)
    {
        // Drops what was sent earlier, so that the prompt alone is returned.
        heard(ch);
        ch.desc->got_command = true;
        flush_output(*ch.desc, true);
        return heard(ch);
    }

    character& prompted_player(std::string_view prompt)
    {
        // Without COMM_COMPACT one more line end would go out ahead of the prompt.
        character& ch = player("Ann");
        ch.comm.set(COMM_PROMPT | COMM_COMPACT);
        ch.prompt = prompt;
        return ch;
    }
};

TEST_F(Output, ColourCodesBecomeSequencesOrVanish)
{
    struct row {
        std::string_view text, coloured, plain;
    };
    auto& ann = player("Ann");
    // An unknown code, or a brace with nothing after it, resets the colour for a reader with
    // colour and vanishes for one without. The line end of {/ and the bell of {* are likewise sent
    // only to a reader with colour.
    for (const auto& [text, coloured, plain] : {
             row{"{RHello{x", "\033[1;31mHello\033[0m", "Hello"},
             row{"{ba{Db", "\033[0;34ma\033[1;30mb", "ab"},
             row{"a{{b", "a{b", "ab"},
             row{"{/{*", "\n\a", ""},
             row{"{q{\xff", "\033[0m\033[0m", ""},
             row{"end{", "end\033[0m", "end"},
         }) {
        ann.act.set(PLR_COLOUR);
        EXPECT_EQ(colour_to_buffer(text, ann), coloured);
        ann.act.clear(PLR_COLOUR);
        EXPECT_EQ(colour_to_buffer(text, ann), plain);
    }

    // A mobile's warrior bit is a player's colour bit.
    ann.act.set(ACT_NPC | ACT_WARRIOR);
    EXPECT_EQ(colour_to_buffer("{RHello", ann), "Hello");
}

TEST_F(Output, AFormattedTextIsColouredAsAWhole)
{
    // A code may be split between the format and a value, or between two values, or run over an empty one.
    struct row {
        format_for<std::string_view, std::string_view, std::string_view> format;
        std::string_view first, second, third, coloured, plain;
    };
    auto& ann = player("Ann");
    ann.desc->got_command = true;
    // In the fourth row %-3s pads the brace to "{  ". The brace and the first blank form an
    // unknown code, hence the first reset; the second blank is shown, and the brace at the very
    // end gives the other reset. In the last row %.1s cuts "Gx" to the G that completes the
    // format's brace.
    for (const auto& [format, first, second, third, coloured, plain] : {
             row{"%s%s%s", "{", "R", "a", "\033[1;31ma", "a"},
             row{"%s%s%s", "{", "", "{", "{", ""},
             row{"%s%s%s", "a{", "{b", "{", "a{b\033[0m", "ab"},
             row{"{%s%%%-3s{%s", "R", "{", "", "\033[1;31m%\033[0m \033[0m", "% "},
             row{"%s{%.1s%s", "a", "Gx", "{/", "a\033[1;32m\n", "a"},
         }) {
        ann.act.set(PLR_COLOUR);
        format_to_char(ann, format, first, second, third);
        EXPECT_EQ(heard(ann), coloured);
        ann.act.clear(PLR_COLOUR);
        format_to_char(ann, format, first, second, third);
        EXPECT_EQ(heard(ann), plain);
    }

    // Texts longer than what the expansion gathers before it hands over, with a code on either side of the seam.
    const std::string before(510, 'a'), after(600, 'b');
    ann.act.set(PLR_COLOUR);
    format_to_char(ann, "%s%s%s", before + "{", "R" + after, "{");
    EXPECT_EQ(heard(ann), before + "\033[1;31m" + after + "\033[0m");
    text_to_char(after + "{G" + before + "{{", ann);
    EXPECT_EQ(heard(ann), after + "\033[1;32m" + before + "{");
    format_to_char(ann, "%s%s%s", std::string(490, 'a'), "{R{R{Rbcdefghi", "{");
    const std::string red = "\033[1;31m";
    EXPECT_EQ(heard(ann), std::string(490, 'a') + red + red + red + "bcdefghi\033[0m");
}

// A format's own codes and those of its values are met in the order of the formatted text, and a colour drawn at
// random is drawn at its place among them.
TEST_F(Output, AFormattedTextDrawsItsRandomColoursInTheOrderOfTheText)
{
    struct row {
        format_for<std::string_view, int, std::string_view> format;
        std::string_view first, third;
    };
    auto& ann = player("Ann");
    ann.desc->got_command = true;
    for (const auto& [format, first, third] : {
             row{"{O%s{O%d{%s{O", "{Oa{", "Ox{O"},
             row{"%s{O%3d{%s", "{O", "O"},
             row{"{R%-4s{O%%{%d{O%s", "{", "{O{"},
         }) {
        for (const bool colour : {true, false}) {
            colour ? ann.act.set(PLR_COLOUR) : ann.act.clear(PLR_COLOUR);
            // Both ways start from the same seed. The number drawn afterwards shows whether they
            // used equally many draws, which equal texts alone would not prove: without colour, a
            // drawn colour leaves no trace in the text.
            random_init(11);
            format_to_char(ann, format, first, 42, third);
            const std::string formatted = heard(ann);
            const int next_draw = random_next();

            random_init(11);
            // The model is the slow way: format the whole text first, then colour it in one go.
            EXPECT_EQ(formatted, colour_to_buffer(format_text(format, first, 42, third), ann)) << format.text;
            EXPECT_EQ(random_next(), next_draw) << format.text;
        }
    }
}

// A long value first, of every length that brings the format's own text and codes after it across the end of what
// the expansion gathers before it hands over.
TEST_F(Output, AFormatsOwnCodesAreWholeWhereverTheExpansionHandsOver)
{
    auto& ann = player("Ann");
    ann.desc->got_command = true;
    ann.act.set(PLR_COLOUR);
    // Values complete the codes of the format here: {%s with "Green" is the code {G followed by
    // "reen", and {%d takes the 4 of 42 as its code letter.
    constexpr format_for<std::string_view, int, std::string_view> format =
        "%s{R{O{G{b{C{M{Y{W words in between {%d{{r{%% and {O{%s {Dthe end{x";
    for (std::size_t length = 900; length < 1100; ++length) {
        const std::string first(length, 'a');
        random_init(5);
        format_to_char(ann, format, first, 42, "Green");
        const std::string formatted = heard(ann);
        const int next_draw = random_next();

        random_init(5);
        ASSERT_EQ(formatted, colour_to_buffer(format_text(format, std::string_view{first}, 42, "Green"), ann))
            << length;
        ASSERT_EQ(random_next(), next_draw) << length;
    }
}

// A format expanded as the program is built sends what its text sends when it is expanded as it goes: with values
// that leave a mark for the text or the number after them, over an empty one, with widths, and with a value long
// enough to bring the format's own text across the end of what the expansion gathers before it hands over. Each
// format takes what it needs of the same values.
TEST_F(Output, AFormatExpandedAheadSendsWhatItsTextWould)
{
    // Being constexpr, these are expanded by the compiler, and only the values are left to be
    // filled in when the test runs.
    static constexpr auto codes_around = expand_format<std::string_view, std::string_view>("{R%s{x and %s{{\n\r");
    static constexpr auto codes_after = expand_format<std::string_view, std::string_view>("%s%s{/{*end{bx");
    static constexpr auto widths = expand_format<std::string_view, std::string_view>("{Wx%-4s|%3.1s{x{D");
    static constexpr auto numbers = expand_format<std::string_view, std::string_view, int, int>("%s%s%2d|%ld{x");
    static constexpr auto no_values = expand_format<>("{ga{Gb{{c{/");
    struct row {
        std::string_view text;
        expanded_format_parts parts;
    };
    auto& ann = player("Ann");
    ann.desc->got_command = true;
    for (const auto& [text, parts] : {row{codes_around.text(), codes_around.parts()},
                                      row{codes_after.text(), codes_after.parts()}, row{widths.text(), widths.parts()},
                                      row{numbers.text(), numbers.parts()}, row{no_values.text(), no_values.parts()}}) {
        for (const bool colour : {true, false}) {
            colour ? ann.act.set(PLR_COLOUR) : ann.act.clear(PLR_COLOUR);
            // "Bob{" before an empty value leaves its brace open for whatever the format has next.
            // Where the two values stand side by side, "{" and "{" make one plain brace, and ""
            // with "R" puts nothing in front of the R.
            for (const auto& [first, second] :
                 {std::pair<std::string_view, std::string_view>{"Ann", "{Gb{"}, {"Bob{", ""}, {"{", "{"}, {"", "R"}}) {
                // Apart from 0, the lengths lie close together around 1024. The padding goes in
                // front of the first value, so a brace at the end of that value still meets what
                // follows it.
                for (const std::size_t length : {0, 1000, 1010, 1016, 1020, 1022, 1023, 1024, 1025, 1030}) {
                    const std::string long_first = std::string(length, 'z') + std::string(first);
                    unchecked_format_to_char(ann, text, {std::string_view{long_first}, second, 7, -12345});
                    // Expanding the same text as it goes gives the model for the parts expanded
                    // ahead.
                    const std::string expected = heard(ann);
                    expanded_format_to_char(ann, parts, {std::string_view{long_first}, second, 7, -12345});
                    ASSERT_EQ(heard(ann), expected) << text << " | " << first << " | " << second << " | " << length;
                }
            }
        }
    }
}

// A number goes straight into the expansion, as "%d" shows it in any width that a format may give it.
TEST_F(Output, AFormatExpandedAheadShowsNumbersInTheirWidths)
{
    static constexpr auto numbers = expand_format<int64_t, int64_t, int64_t, int64_t>("%d|%7d|%19d|%99d{x");
    auto& ann = player("Ann");
    ann.desc->got_command = true;
    // INT64_MIN has no positive counterpart, so digits cannot be had by simply negating it. Its 20
    // characters are also wider than the widths 7 and 19, which must then widen and not cut.
    for (const int64_t value : {int64_t{0}, int64_t{7}, int64_t{-7}, int64_t{10}, int64_t{-100}, int64_t{1234567},
                                int64_t{-12345678}, INT64_MAX, INT64_MIN}) {
        // INT64_MIN gives the longest text: three times 20 characters, 99 for the last field and
        // three bars make 162, and the closing null 163.
        char expected[200];
        std::snprintf(expected, sizeof expected, "%lld|%7lld|%19lld|%99lld", static_cast<long long>(value),
                      static_cast<long long>(value), static_cast<long long>(value), static_cast<long long>(value));
        expanded_format_to_char(ann, numbers.parts(), {value, value, value, value});
        EXPECT_EQ(heard(ann), expected) << value;
    }
}

TEST_F(Output, OnlyUnaskedOutputStartsOnAFreshLine)
{
    auto& ann = player("Ann");
    EXPECT_EQ(type(ann, "xyzzy"), "Huh?\n\r");
    // The pass finishes the answer to the command, so what comes after it is unasked. Only the
    // first text gets the line end in front; the second follows on directly.
    pulses(1);
    heard(ann);
    text_to_char("One.", ann);
    text_to_char("Two.", ann);
    EXPECT_EQ(heard(ann), "\n\rOne.Two.");
}

TEST_F(Output, PromptCodesShowTheCharacterAndItsRoom)
{
    auto& ann = prompted_player("%h/%Hhp %e%% %a%c%R%q|%");
    ann.hp = 20;
    ann.alignment = -400;
    ann.prefix = "{Rsay";
    // %c breaks the line. %R is a blank for a mortal, though it gives the room's number to an
    // immortal below, and the unknown %q is a blank too. The prefix keeps its {R as typed.
    EXPECT_EQ(prompt_of(ann), "\n\r20/100hp N% -400\n\r  | {Rsay");

    ann.prefix = "";
    ann.prompt = "%a %r %e";
    ann.level = 9;
    ann.affected_by.set(AFF_BLIND);
    relocate_char(ann, &room(ISLAND));
    // At level 9 the alignment of -400 is put into a word, and blindness hides the name of the
    // room.
    EXPECT_EQ(prompt_of(ann), "\n\revil darkness none");

    ann.prompt = "%R";
    ann.level = LEVEL_IMMORTAL;
    ann.comm.set(COMM_QPROMPT);
    ann.quest_time_left = 7;
    EXPECT_EQ(prompt_of(ann), "[QP:0 QTL:7]\n\r3004");

    ann.comm.set(COMM_AFK);
    // The mark replaces the prompt and the quest part together. An empty prompt comes before it,
    // though: the next check gets the default prompt with COMM_AFK still set.
    EXPECT_EQ(prompt_of(ann), "<AFK> ");
    ann.prompt = "";
    EXPECT_EQ(prompt_of(ann), "<20hp 100m 100mv> ");

    ann.comm.clear(COMM_AFK);
    ann.comm.clear(COMM_QPROMPT);
    ann.prompt = "%h";
    ann.wiznet.set(WIZNET_DEBUG);
    // The mark stands ahead of the prompt's line end, and behind the quest part when both are
    // shown.
    EXPECT_EQ(prompt_of(ann), "<DEBUG>\n\r20");
    ann.comm.set(COMM_QPROMPT);
    EXPECT_EQ(prompt_of(ann), "[QP:0 QTL:7]<DEBUG>\n\r20");
}

TEST_F(Output, TheBandedPromptColoursHitPointsByWhatIsLeft)
{
    // COMM_PROMPT_COLOR puts the built-in prompt in place of the character's own, so this text is
    // not shown.
    auto& ann = prompted_player("ignored");
    ann.comm.set(COMM_PROMPT_COLOR);
    ann.act.set(PLR_COLOUR);
    // With a maximum of 100 the hit points are also the percentage. 75 and 74 lie on either side
    // of one edge, 8 and 7 of another; 49 and 24 fall into the bands between.
    for (const auto& [hp, band] : {std::pair{75, "{G"}, {74, "{g"}, {49, "{Y"}, {24, "{r"}, {8, "{r"}, {7, "{R"}}) {
        ann.hp = hp;
        EXPECT_THAT(prompt_of(ann), HasSubstr(colour_to_buffer(format_text("{c<%s%d{c/100hp", band, hp), ann)));
    }
}

// A connection keeps the prompt that it was sent last, to send again while nothing in it has changed.
TEST_F(Output, TheBandedPromptFollowsEveryChangeOfWhatItShows)
{
    auto& ann = prompted_player("ignored");
    ann.comm.set(COMM_PROMPT_COLOR);
    ann.act.set(PLR_COLOUR);
    // Emptying last_prompt leaves nothing to send again, so the prompt has to be built from the
    // character as it is now.
    const auto as_if_new = [&] {
        ann.desc->last_prompt = {};
        return prompt_of(ann);
    };
    EXPECT_EQ(prompt_of(ann),
              "\n\r" + colour_to_buffer("{c<{G100{c/100hp {G100{c/100m {G100{c/100mv {W1000tnl{c>{x ", ann));

    // The changes add up, since the character is not reset between them. Each must alter the
    // prompt: one that the kept prompt failed to notice would make after equal to before.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { ann.hp = 9; },
             [&] { ann.max_hp = 50; },
             [&] { ann.mana = 7; },
             [&] { ann.max_mana = 70; },
             [&] { ann.move = 3; },
             [&] { ann.max_move = 30; },
             [&] { ann.exp = 400; },
             [&] { ann.level = 4; },
             [&] { ann.comm.clear(COMM_COMPACT); },
             [&] { ann.wiznet.set(WIZNET_DEBUG); },
             [&] { ann.wiznet.clear(WIZNET_DEBUG); },
             [&] { ann.comm.set(COMM_COMPACT); },
             [&] { ann.prefix = "say"; },
             [&] { ann.prefix = "{Rsay"; },
             [&] { ann.prefix = "{Gsay{"; },
             [&] { ann.prefix = std::string(150, 'x'); },
             [&] { ann.hp = 10; },
             [&] { ann.act.clear(PLR_COLOUR); },
             [&] { ann.prefix = ""; },
         }) {
        const std::string before = prompt_of(ann);
        change();
        const std::string after = prompt_of(ann);
        EXPECT_NE(after, before);
        EXPECT_EQ(after, as_if_new());
        // Nothing has changed since the last prompt, so this one may come from what was kept and
        // must read the same.
        EXPECT_EQ(prompt_of(ann), after);
    }

    // A colour drawn at random is drawn anew for every prompt, as though none had been kept.
    ann.act.set(PLR_COLOUR);
    ann.prefix = "{Osay";
    random_init(3);
    const std::string first = prompt_of(ann), second = prompt_of(ann);
    // Equal texts are not enough: the two runs must also leave the random numbers at the same
    // place.
    const int next_draw = random_next();
    random_init(3);
    EXPECT_EQ(as_if_new(), first);
    EXPECT_EQ(as_if_new(), second);
    EXPECT_EQ(random_next(), next_draw);
}

// A kept prompt goes out in one piece with the line ends ahead of it, but leaves an output that it takes to its limit
// as the pieces sent one by one would.
TEST_F(Output, AKeptPromptFillsTheOutputToItsLimitAsANewOneWould)
{
    auto& ann = prompted_player("ignored");
    ann.comm.clear(COMM_COMPACT);
    ann.comm.set(COMM_PROMPT_COLOR);
    // Fills the output until only room characters are left below the limit, flushes a prompt into
    // it and returns what was added behind the filling.
    const auto sent_into = [&](std::size_t room, bool kept) {
        // An earlier call may have set the mark, and a connection that has it is sent no prompt.
        ann.desc->overflowed = false;
        prompt_of(ann);
        if (!kept)
            ann.desc->last_prompt = {};
        // Makes sure that the two ways really differ: without a kept prompt, the comparison would
        // set a new one against another new one.
        EXPECT_EQ(ann.desc->last_prompt.size > 0, kept);
        ann.desc->outbuf.assign(OUTPUT_LIMIT - room, 'x');
        ann.desc->got_command = true;
        flush_output(*ann.desc, true);
        return heard(ann).substr(OUTPUT_LIMIT - room);
    };
    for (const std::size_t room : {1, 3, 5, 300})
        EXPECT_EQ(sent_into(room, true), sent_into(room, false)) << room;
    // The two line ends take four of the five characters. The prompt does not fit into the one
    // left and is dropped whole, not cut.
    EXPECT_EQ(sent_into(5, true), "\n\r\n\r");
    EXPECT_EQ(sent_into(300, true), "\n\r\n\r<100/100hp 100/100m 100/100mv 1000tnl> ");
    expect_bug("Buffer overflow. Closing.");
}

TEST_F(Output, TheOpponentsHealthBarKeepsItsWidth)
{
    struct row {
        int hp, max_hp;
        std::string_view bar;
    };
    auto& ann = player("Ann");
    auto& guard = mobile(GUARD);
    ann.fighting = &guard;
    // A cell is shown for each full tenth: 99 of 100 gives nine and 47 gives four. Less than
    // nothing, or a maximum of 0, gives none, and more than the maximum stops at ten. INT_MAX
    // would overflow an int if it were multiplied before the division. The width stays at 23: nine
    // cells of two, one of three and the brackets.
    for (const auto& [hp, max_hp, bar] : {
             row{100, 100, "[.1.2.3.4.5.6.7.8.9.10]"},
             row{INT_MAX, 1, "[.1.2.3.4.5.6.7.8.9.10]"},
             row{99, 100, "[.1.2.3.4.5.6.7.8.9.  ]"},
             row{47, 100, "[.1.2.3.4.            ]"},
             row{-9, 100, "[                     ]"},
             row{5, 0, "[                     ]"},
         }) {
        guard.hp = hp;
        guard.max_hp = max_hp;
        EXPECT_EQ(prompt_of(ann), format_text("%s \n\r\n\r", bar));
    }

    // Each cell in its own colour, for a reader with colour.
    ann.act.set(PLR_COLOUR);
    guard.hp = 47;
    guard.max_hp = 100;
    EXPECT_EQ(prompt_of(ann), colour_to_buffer("{D[{r.1{R.2{M.3{m.4{W.            {D]{x \n\r\n\r", ann));
}

TEST_F(Output, ThePagerShowsAPageForEachEmptyLineUntilAWordIsTyped)
{
    auto& ann = player("Ann");
    ann.lines = 3;
    ann.desc->got_command = true;
    paged_text_to_char("1\n\r2\n\r3\n\r4\n\r5\n\r6\n\r7\n\r8\n\r", ann);
    EXPECT_EQ(heard(ann), "1\n\r2\n\r3\n[Hit Return to continue]\n\r");
    // The first page stops between the \n and the \r of its third line, so this one begins with
    // that \r and goes on with two lines.
    EXPECT_EQ(type(ann, ""), "\r4\n\r5\n\r[Hit Return to continue]\n\r");
    // The word only ends the paging and is used up by it; it runs as a command the second time.
    EXPECT_EQ(type(ann, "xyzzy"), "");
    EXPECT_EQ(type(ann, "xyzzy"), "Huh?\n\r");

    paged_text_to_char("1\n\r2\n\r3\n\r \n\r", ann);
    EXPECT_FALSE(is_paging(*ann.desc)) << "only blank space was left";

    paged_text_to_char("1\n\r2\n\r3\n\r4\n\r", ann);
    // One line is still waiting here, and a message from act gives it up.
    act("You sneeze.", ann, {}, {}, TO_ACTOR);
    EXPECT_FALSE(is_paging(*ann.desc));
}

TEST_F(Output, ASnooperSeesCommandsOutputAndTheEnd)
{
    auto& ann = player("Ann");
    auto& ivo = immortal("Ivo", ISLAND);
    ann.desc->snooper = ivo.desc;

    type(ann, "xyzzy");
    // The snooper gets the typed line behind a percent sign and the victim's output behind her
    // name.
    EXPECT_THAT(heard(ivo), AllOf(HasSubstr("% xyzzy\n\r"), EndsWith("Ann> Huh?\n\r")));
    type(ann, "password secret other");
    // A line with a password is passed on as an empty one, so that the snooper still sees that
    // something was typed.
    EXPECT_THAT(heard(ivo), AllOf(HasSubstr("% \n\r"), Not(HasSubstr("secret"))));
    drop_link(ann);
    EXPECT_THAT(heard(ivo), HasSubstr("Your victim has left the game."));
}

TEST_F(Output, AnOverflowClosesTheConnectionOnlyWhenThePassEnds)
{
    auto& ann = player("Ann");
    for (int block = 0; block < 10; ++block)
        text_to_char(std::string(100'000, 'x'), ann);
    // The link is still there after the overflow, so code in the middle of writing to her does not
    // lose the descriptor under its hands. The next pass closes it.
    ASSERT_TRUE(ann.desc);

    pulses(1);
    EXPECT_FALSE(ann.desc);
    const std::string log = log_text();
    // The first and the last find meet only when the overflow was logged once, however many blocks
    // came after it.
    EXPECT_EQ(log.find("Buffer overflow"), log.rfind("Buffer overflow"));
    expect_bug("Buffer overflow. Closing.");
}

// Nothing more goes to a connection that overflowed, so nothing is drawn for a colour that it would not be sent.
TEST_F(Output, AConnectionThatOverflowedDrawsNoColourForItsPrompt)
{
    auto& ann = prompted_player("ignored");
    ann.act.set(PLR_COLOUR);
    ann.prefix = "{Osay";
    for (const bool banded : {false, true}) {
        if (banded)
            ann.comm.set(COMM_PROMPT_COLOR);
        random_init(7);
        // The first number after this seed. A draw made for the {O of the prompt would use it up,
        // and the check below would get the second.
        const int undisturbed = random_next();

        random_init(7);
        ann.desc->overflowed = true;
        EXPECT_EQ(prompt_of(ann), "");
        ann.desc->overflowed = false;
        EXPECT_EQ(random_next(), undisturbed) << (banded ? "banded" : "own");
    }
}

TEST_F(Output, AClientThatNeverReadsLosesOnlyItsOwnLink)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    // The count bounds the test, should the link stay up although nobody reads.
    for (int pass = 0; pass < 200 && ann.desc; ++pass) {
        text_to_char(std::string(100'000, 'x'), ann);
        run_game_pass();
    }
    EXPECT_FALSE(ann.desc);
    EXPECT_THAT(heard(bob), HasSubstr("Ann has lost his link."));
    // It ends in a refused send or in a full buffer, depending on how the system reports a full socket.
    if (log_text().find("Buffer overflow") != std::string::npos)
        expect_bug("Buffer overflow");
}

class Act : public game_test {};

TEST_F(Act, EachAudienceReachesItsOwnReaders)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    auto& cid = player("Cid");
    auto& dot = player("Dot");
    dot.position = POSITION_SLEEPING;

    // Sends one sentence and returns the initials of those who got it. Each of the four is emptied
    // by heard, so one call leaves nothing for the next.
    const auto readers = [&](act_target audience, int min_position = POSITION_RESTING) {
        act("Hello.", ann, {}, bob, audience, min_position);
        std::string initials;
        for (character* ch : {&ann, &bob, &cid, &dot})
            if (!heard(*ch).empty())
                initials += ch->name.view().front();
        return initials;
    };
    EXPECT_EQ(readers(TO_ACTOR), "A");
    EXPECT_EQ(readers(TO_VICT), "B");
    EXPECT_EQ(readers(TO_ROOM), "BC");
    EXPECT_EQ(readers(TO_ROOM_NOT_VICT), "C");
    EXPECT_EQ(readers(TO_ALL), "ABC");
    // Dot sleeps, which is below the default of resting, so she is reached only when the lowest
    // position is asked for.
    EXPECT_EQ(readers(TO_ALL, POSITION_DEAD), "ABCD");
    relocate_char(bob, &room(ISLAND));
    // The victim is reached by name and not by place: Bob hears it from another room.
    EXPECT_EQ(readers(TO_VICT), "B");
}

TEST_F(Act, CodesSayWhatTheReaderMaySee)
{
    auto& ann = player("Ann", {.sex = SEX_FEMALE});
    auto& bob = player("Bob");
    auto& sword = give(ann, SWORD);
    const auto sentence = [&](act_template format, act_arg first, act_arg second) {
        // Marks the sentence as an answer, or it would begin with a line end.
        bob.desc->got_command = true;
        act(format, ann, first, second, TO_ROOM);
        return heard(bob);
    };

    EXPECT_EQ(sentence("$e $m $s $n, $E $M $S $N", {}, bob), "She her her Ann, he him his Bob\n\r");
    EXPECT_EQ(sentence("$p, $P", sword, give(ann, BAG)), "A sword, a bag\n\r");
    // The text put in by $t is not searched for codes again, so its $n stays. $d takes the first
    // word of its text in small letters, and "door" when there is none.
    EXPECT_EQ(sentence("$t $T $d", "$n", "Gate north"), "$n Gate north gate\n\r");
    EXPECT_EQ(sentence("$d", {}, {}), "Door\n\r");
    // The capital goes to the first letter shown, past the colour codes and past the start of the
    // object's name.
    EXPECT_EQ(sentence("{W{g$p{x glints.", sword, {}), "A sword glints.\n\r");
    // act_format keeps the dollar signs of its values from being read as codes, even where they
    // are doubled.
    EXPECT_EQ(sentence(act_format("$n: %s", "$t$$p$"), {}, {}), "Ann: $t$$p$\n\r");

    ann.affected_by.set(AFF_INVISIBLE);
    sword.extra_flags.set(EXTRA_INVIS);
    EXPECT_EQ(sentence("$n drops $p.", sword, {}), "Someone drops something.\n\r");

    EXPECT_EQ(sentence("a{{Rb", {}, {}), "ARb\n\r");
    bob.act.set(PLR_COLOUR);
    EXPECT_EQ(sentence("a{{Rb", {}, {}), "A\033[1;31mb\n\r");
}

TEST_F(Act, ABadCodeIsMarkedAndLogged)
{
    struct row {
        std::string_view format;
        act_arg first, second;
        std::string_view bug;
    };
    auto& ann = player("Ann");
    auto& sword = give(ann, SWORD);
    // The number logged is that of the character after the dollar: 120 is x, and 0 stands for the
    // end of the format. An argument of the wrong kind is logged like an unknown code, while $N
    // with no argument at all has a message of its own.
    for (const auto& [format, first, second, bug] : {
             row{"[$x]", {}, {}, "bad code 120."},
             row{"[$t]", {}, {}, "bad code 116."},
             row{"[$p]", "text", {}, "bad code 112."},
             row{"[$N]", {}, sword, "bad code 78."},
             row{"[$d]", {}, ann, "bad code 100."},
             row{"[$N]", {}, {}, "missing arg2 for code 78."},
             row{"[$", {}, {}, "bad code 0."},
         }) {
        act(act_template::from_data(format), ann, first, second, TO_ACTOR);
        EXPECT_THAT(heard(ann), HasSubstr("[ <@@@> ")) << format;
        expect_bug(bug);
    }

    act("Hello.", ann, {}, sword, TO_VICT);
    expect_bug("Act: null vch with TO_VICT.");
}

TEST_F(Act, MobilesGetTheSentenceInTurnAndThenThingsGetTheBareFormat)
{
    mob_index& rat = *get_mob_index(RAT);
    // A mobile's trigger is matched against the sentence as read, with the name in it. Those of
    // the things and the room below are matched against the bare format, which still has its $n.
    bind_program(rat, TRIGGER_ACT, "Ann waves", "mob echo Rat.");
    // Each program echoes a word of its own, so the order of the words heard is the order in which
    // the triggers ran.
    for (const auto& [vnum, code] : {std::pair{BAG, "obj echo Floor."},
                                     {SWORD, "obj echo Actor."},
                                     {KEY, "obj echo Earlier."},
                                     {BREAD, "obj echo Later."}})
        bind_program(*get_obj_index(vnum), TRIGGER_ACT, "$n waves", code);
    bind_program(room(HALL), TRIGGER_ACT, "$n waves", "room echo Room.");

    // The order of arrival matters, since the newest in the room is served first: Cid reads the
    // sentence before the rat reacts, and Bob after it.
    auto& earlier = player("Bob");
    mobile(RAT);
    auto& ann = player("Ann");
    auto& later = player("Cid");
    place(BAG);
    give(ann, SWORD);
    give(earlier, KEY);
    give(later, BREAD);
    // "Later." is missing on purpose: the bread carried by Cid, who came in after Ann, gets no
    // turn.
    const std::string things = "Floor.\n\rActor.\n\rEarlier.\n\rRoom.\n\r";

    act("$n waves.", ann, {}, {}, TO_ROOM);
    EXPECT_THAT(heard(later), EndsWith("Ann waves.\n\rRat.\n\r" + things));
    EXPECT_THAT(heard(earlier), EndsWith("Rat.\n\rAnn waves.\n\r" + things));

    act("$n waves.", ann, {}, {}, TO_ALL);
    // With TO_ALL the mobiles still react, but the things and the room do not.
    EXPECT_THAT(heard(later), EndsWith("Ann waves.\n\rRat.\n\r"));

    // While this object lives, the triggers of mobiles are held back, and those of the things
    // still run.
    const act_trigger_pause only_things_listen;
    act("$n waves.", ann, {}, {}, TO_ROOM);
    EXPECT_THAT(heard(later), EndsWith("Ann waves.\n\r" + things));
}

TEST_F(Act, AMessageStopsOnceATriggerHasExtractedSomethingItSpeaksOf)
{
    auto& last_reader = player("Ann");
    mob_index& rat = *get_mob_index(RAT);
    mobile(RAT);
    auto& first_reader = player("Bob");
    bind_program(room(HALL), TRIGGER_ACT, "shows", "room echo Room.");
    new_mobile_type(3030, "pedlar");

    // Each round removes another of those that the sentence names: the one who acts, the object,
    // then the one it is shown to.
    for (const std::string_view victim : {"pedlar", "sword", "guard"}) {
        bind_program(rat, TRIGGER_ACT, "shows", format_text("mob purge %s", victim));
        act("$n shows $p to $N.", mobile(3030), place(SWORD), mobile(GUARD), TO_ROOM_NOT_VICT);
        EXPECT_THAT(heard(first_reader), HasSubstr("shows a sword to a guard.")) << victim;
        // Bob came in last and reads before the rat's trigger runs. Ann would be next, but the
        // sentence can no longer be built for her. The room's program is skipped too, or she would
        // hear its echo.
        EXPECT_EQ(heard(last_reader), "") << victim;
    }
}

TEST_F(Act, AnImmortalInAMobileHearsTheRoom)
{
    auto& ivo = immortal("Ivo", ISLAND);
    auto& rat = mobile(RAT);
    type(ivo, "");
    descriptor& d = *std::exchange(ivo.desc, nullptr);
    d.original = &ivo;
    d.ch = &rat;
    rat.desc = &d;

    act("$n waves.", player("Ann"), {}, {}, TO_ROOM);
    // The rat's place decides who hears it, not that of Ivo, who is still on the island.
    EXPECT_EQ(heard(d), "Ann waves.\n\r");
}

TEST_F(Act, ArenasAreRelayedToTheirOwnViewingRooms)
{
    // Creates a viewing room only where the world does not have it already, so that no vnum is
    // used twice.
    for (const int vnum : {ROOM_VNUM_WAR_VIEWING, ROOM_VNUM_DUEL_VIEWING})
        if (!room_index_hash.find(vnum))
            new_room(vnum);
    auto& ann = player("Ann");
    auto& war_fan = player("Bob", {.room = ROOM_VNUM_WAR_VIEWING});
    auto& duel_fan = player("Cid", {.room = ROOM_VNUM_DUEL_VIEWING});
    war_fan.position = POSITION_SLEEPING;

    room(HALL).room_flags.set(ROOM_ARENA);
    act("$n charges.", ann, {}, {}, TO_ROOM);
    act("You charge.", ann, {}, {}, TO_ALL);
    // Sleeping does not keep the relay from Bob. Only the TO_ROOM sentence is passed on, and "You
    // charge." stays in the arena.
    EXPECT_EQ(heard(war_fan), "\n\rAnn charges.\n\r");
    EXPECT_EQ(heard(duel_fan), "");

    // One toggle clears ROOM_ARENA, set above, and sets ROOM_HON_CIRC, so the relay moves from the
    // war room to the duel room.
    room(HALL).room_flags.toggle(ROOM_ARENA | ROOM_HON_CIRC);
    act("$n bows.", ann, {}, {}, TO_ROOM_NOT_VICT);
    EXPECT_EQ(heard(war_fan), "");
    EXPECT_EQ(heard(duel_fan), "\n\rAnn bows.\n\r");
}
