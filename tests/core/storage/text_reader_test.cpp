/*
 * Feeds short texts to the reader and checks the value that each kind of read returns, and where
 * it leaves off, as one read goes on from where the last one stopped. After a fault the reader
 * stays failed and at its end, and later reads return zero or empty values.
 */
#include "core/storage/text_reader.hpp"

#include "support/game_test.hpp"

class TextReader : public game_test {};

TEST_F(TextReader, NumbersAddTheirPartsAndSaturate)
{
    // A bar adds the next part, and a minus belongs to the first part alone: "-12|5" is -12 + 5 =
    // -7. Numbers too large for an int stop at its ends instead of wrapping round.
    const std::pair<const char*, int> cases[] = {
        {" \n+7", 7}, {"1|2|4", 7}, {"-12|5", -7}, {"99999999999999999999999", INT_MAX}, {"-4294967296", INT_MIN},
    };
    for (const auto& [text, number] : cases) {
        text_reader file{"numbers", text};
        EXPECT_EQ(fread_number(file), number) << text;
    }
    text_reader file{"stamp", "5000000000"};
    EXPECT_EQ(fread_long_number(file), 5'000'000'000);
}

TEST_F(TextReader, BitsAreLettersOrNumbers)
{
    // Letters are added, not joined bit by bit, so "AA" is 1 + 1 = 2. Here a minus covers the
    // whole sum, and "-12|5" is -17, unlike in fread_number. Small letters go on after Z, up to f
    // for bit 31, and z adds nothing.
    const std::pair<const char*, flag_bits> cases[] = {
        {"ABD", 0xB},
        {"AA", 2},
        {"C|8", 12},
        {"-12|5", -17u},
        {"fz", 0x80000000},
        {"-2147483648", 0x80000000},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", ~0u},
    };
    for (const auto& [text, bits] : cases) {
        text_reader file{"bits", text};
        EXPECT_EQ(fread_bits(file), bits) << text;
    }
}

TEST_F(TextReader, WordsLinesAndTexts)
{
    text_reader file{"texts", "'two words' \"it's\" plain skipped\r\n\n one ~ line\n Hello\r\nworld~ \n ~ a sword~"};
    EXPECT_EQ(fread_word(file), "two words");
    EXPECT_EQ(fread_word(file), "it's");
    EXPECT_EQ(fread_word(file), "plain");
    fread_skip_line(file);
    // A line ends at its line break, so a tilde inside it is kept, and blank lines before it are
    // passed over.
    EXPECT_EQ(fread_line_string(file).view(), "one ~ line");
    EXPECT_EQ(fread_string(file).view(), "Hello\n\rworld");
    EXPECT_TRUE(fread_string(file).empty());
    // Compares addresses and not letters: a text that is already in memory is shared instead of
    // being stored again.
    EXPECT_EQ(fread_string(file).view().data(), get_obj_index(SWORD)->short_descr.view().data());

    fread_skip_line(file);
    EXPECT_EQ(fread_word(file), "");
    EXPECT_FALSE(file.failed());
}

TEST_F(TextReader, AfterBootAFaultFailsOnlyThatFile)
{
    {
        text_reader file{"damaged", "1\n2\nthree 4"};
        // Adds 1 + 2 + 0 + 0. The 4 after the bad word must not be read, or the sum would be 7.
        EXPECT_EQ(fread_number(file) + fread_number(file) + fread_number(file) + fread_number(file), 3);
        EXPECT_TRUE(file.failed() && file.at_end());
        EXPECT_THAT(log_text(), HasSubstr("FILE: damaged LINE: 3\n"));
        expect_bug("Fread_number: bad format.");
    }
    // The inner block has ended, so the reader has taken itself out of this global again.
    EXPECT_EQ(file_being_read, nullptr);

    text_reader cut_text{"cut", "no tilde"};
    EXPECT_TRUE(fread_string(cut_text).empty());
    expect_bug("Fread_string: EOF");

    text_reader cut_line{"cut", "no line end"};
    fread_line_string(cut_line);
    expect_bug("Fread_string_eol  EOF");

    text_reader words{"long", std::string(255, 'a') + " " + std::string(256, 'b')};
    EXPECT_EQ(fread_word(words).size(), 255u);
    fread_word(words);
    expect_bug("Fread_word: word too long.");
}
