/*
 * Checks the line editor as a player meets it. One of the sedit_start calls opens a string, and
 * from then on a typed line is either text to add or a dot command, until "@", "~", a lost link or
 * a full string ends the editing. The string is changed in place, so the tests read it after each
 * line. Wrapping and the line helpers are called directly at the end.
 */
#include "core/net/line_editor.hpp"
#include "support/game_test.hpp"

class LineEditor : public game_test {};

TEST_F(LineEditor, LinesAndDotCommandsChangeTheText)
{
    character& ann = player("Ann");
    ann.description = "one\n\r";
    sedit_start_append(ann, ann.description);
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("APPEND Mode"), HasSubstr(" 1. one\n\r")));

    const struct {
        const char* line;
        const char* answer;
        const char* text;
    } steps[] = {
        {"t~o", "", "one\n\rt-o\n\r"},
        {".S", "String so far:\n\r 1. one\n\r 2. t-o\n\r", "one\n\rt-o\n\r"},
        {".r t-o (Two 2)", "'t-o' replaced with 'Two 2'.\n\r", "one\n\rTwo 2\n\r"},
        {".r two x", "'two' not found.\n\r", "one\n\rTwo 2\n\r"},
        {".r", "usage:  .r \"old string\" \"new string\"\n\r", "one\n\rTwo 2\n\r"},
        {".lr 1 one", "Line replaced.\n\r", "one\n\rTwo 2\n\r"},
        {".lr 2 the end", "Line replaced.\n\r", "one\n\rthe end\n\r"},
        {".li 3 last", "Line inserted.\n\r", "one\n\rthe end\n\rlast\n\r"},
        {".ld 2", "Line deleted\n\r", "one\n\rlast\n\r"},
        {".ld 3", "No such line.\n\r", "one\n\rlast\n\r"},
        {".li 4 x", "No such line.\n\r", "one\n\rlast\n\r"},
        {".lr x x", "No such line.\n\r", "one\n\rlast\n\r"},
        {".f", "String formatted.\n\r", "One last\n\r"},
        {".cc", "SEdit:  Invalid dot command.\n\r", "One last\n\r"},
        {".c", "String cleared.\n\r", ""},
        {"@ and more", "", ""},
    };
    // The rows build on one another: each starts from the text that the row before left. A tilde
    // inside a line is stored as a hyphen.
    for (const auto& [line, answer, text] : steps) {
        EXPECT_EQ(type(ann, line), answer) << line;
        EXPECT_EQ(ann.description.view(), text) << line;
    }
    EXPECT_FALSE(ann.desc->edit_string);
}

TEST_F(LineEditor, NoCommandTakesTheTextPastTheLimit)
{
    character& ann = player("Ann");
    ann.description = std::string(4598, 'x') + "\n\r";
    sedit_start_append(ann, ann.description);

    // The text is full at 4598 + 2 = 4600 characters. The refused dot commands leave the editor
    // open, but a refused line of text closes it, so "four" has to come last.
    for (const char* line : {".li 1 more", ".r x longer", "four"})
        EXPECT_EQ(type(ann, line), "String too long, last line skipped.\n\r") << line;
    EXPECT_EQ(ann.description.size(), 4600u);
    EXPECT_FALSE(ann.desc->edit_string);
}

TEST_F(LineEditor, ProgramTextReachesItsTriggersHoweverEditingEnds)
{
    prog_code& program = alloc_prog_code();
    program.vnum = 3001;
    mpcode_list.push_front(program);
    prog_entry& binding = alloc_prog_entry();
    // The trigger has a code of its own, tied to the program by the vnum. It stays as it was
    // during editing and is brought up to date when editing ends, by a lost link as well.
    binding.vnum = 3001;
    get_mob_index(RAT)->mprogs.push_front(binding);

    character& imm = immortal("Imm");
    sedit_start_append(imm, program.code);
    type(imm, "say one");
    EXPECT_EQ(binding.code, "");
    EXPECT_EQ(type(imm, "~"), "Arreglando mob 3020.\n\r");
    EXPECT_EQ(binding.code, "say one\n\r");

    sedit_start_edit(imm, program.code);
    type(imm, "say two");
    drop_link(imm);
    EXPECT_EQ(binding.code, "say two\n\r");
}

TEST_F(LineEditor, WrappingTidiesSentencesAndBreaksAtBlanks)
{
    const std::string word(36, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"this is one. and two", "This is one.  And two\n\r"},
        {"what?! \"no.\"\n\rso (yes.) be  it", "What?!  \"no.\"  So (yes.)  Be it\n\r"},
        {"", "\n\r"},
        {") .", ") .\n\r"},
        {format_text("1%s %s %s %s %s", word, word, word, word, word),
         format_text("1%s\n\r%s %s\n\r%s %s\n\r", word, word, word, word, word)},
        {std::string(80, '1'), std::string(75, '1') + "-\n\r11111\n\r"},
    };
    // Two words of 36 with a blank make 73 and share a line; the leading 1 makes 74, which breaks.
    // A run without blanks is split after 75 characters with a hyphen.
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(wrap_string(text), wrapped);

    EXPECT_EQ(insert_line("no line end", "next", 2), "no line end\n\rnext\n\r");
    EXPECT_EQ(capitalize_each_word(trim_string("  ann  mcTavish ")), "Ann  McTavish");
}
