/*
 * Checks PuzzleReader's text scanning. AttrInt and AttrFloat pull a quoted attribute value out of
 * one tag string. ParseInt and ParseFloat turn text into numbers, clamping or giving zero for
 * anything unreadable. NextTag walks the text given to SetText and returns one upper-cased tag per
 * call until it returns false. Each tag case builds its own Board and reader, since NextTag keeps
 * its place in the text between calls.
 */
#include <gtest/gtest.h>

#include "document/PuzzleReader.h"
#include "model/Board.h"

using namespace ostrel;

TEST(Scanner, ReadsIntegerAndDecimalAttributes)
{
    const std::string tag = "<BOARD NUMROWS=\"6\" NUMCOLS=\"4\" HEIGHT=\"12.0\">";
    EXPECT_EQ(PuzzleReader::AttrInt(tag, "NUMROWS"), 6);
    EXPECT_EQ(PuzzleReader::AttrInt(tag, "NUMCOLS"), 4);
    EXPECT_EQ(PuzzleReader::AttrFloat(tag, "HEIGHT"), 12.0f);
    // An attribute missing from the tag reads as 0 rather than failing.
    EXPECT_EQ(PuzzleReader::AttrInt(tag, "INDEX"), 0);
}

TEST(Scanner, ValuesNeedTheirQuotes)
{
    EXPECT_EQ(PuzzleReader::AttrInt("<PART INDEX=\"17\"/>", "INDEX"), 17);
    // With no quote after the name, there is no value to read, so the result is 0.
    EXPECT_EQ(PuzzleReader::AttrInt("<PART INDEX=17/>", "INDEX"), 0);
    // The first quoted value after FLIPX is FLIPY's.
    const std::string piece = "<PIECE POSX=\"1.0\" POSY=\"2.0\" FLIPX=1 FLIPY=\"0\">";
    EXPECT_EQ(PuzzleReader::AttrInt(piece, "FLIPX"), 0);
    EXPECT_EQ(PuzzleReader::AttrInt("<PIECE FLIPX=1 FLIPY=\"3\">", "FLIPX"), 3);
    EXPECT_EQ(PuzzleReader::AttrInt("<PART INDEX=\"17/>", "INDEX"), 0);  // no closing quote
}

TEST(Scanner, NumberConversions)
{
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {{" 12ab", 12},
                {"a12", 0},
                {"", 0},
                {"-7", -7},
                {"+5", 5},
                {"99999999999", 2147483647},
                {"-99999999999", -2147483647 - 1},
                {"4294967302", 2147483647}};  // never wraps round to 6
    // Leading blanks are skipped and reading stops at the first non-digit. Numbers past the int
    // range are clamped, so 4294967302 (2^32 + 6) gives 2147483647 instead of 6.
    for (const IntCase& c : ints)
        EXPECT_EQ(PuzzleReader::ParseInt(c.text), c.value) << c.text;

    struct FloatCase {
        const char* text;
        float value;
    } floats[] = {{"-4.8", -4.8f}, {"1e1", 10.0f}, {" 3.5x", 3.5f},     {"x3.5", 0.0f},
                  {"nan", 0.0f},   {"inf", 0.0f},  {"-infinity", 0.0f}, {"1e300", 0.0f}};
    // ParseFloat gives 0 for NaN, for infinities and for values beyond float range such as 1e300.
    for (const FloatCase& c : floats)
        EXPECT_EQ(PuzzleReader::ParseFloat(c.text), c.value) << c.text;

    // A text of 100 characters reads as 0 whatever its digits, while 99 characters still parse;
    // the trailing 7 shows which side of the cut each text falls.
    const std::string hundred(99, '0');
    EXPECT_EQ(PuzzleReader::ParseInt(hundred + "7"), 0);  // 100 characters
    EXPECT_EQ(PuzzleReader::ParseInt(hundred), 0);
    EXPECT_EQ(PuzzleReader::ParseInt(std::string(98, '0') + "7"), 7);  // 99 characters
}

TEST(Scanner, TagRulesForStraySigns)
{
    struct Case {
        const char* text;
        std::vector<std::string> tags;
    } cases[] = {
        {"x <a> y\r\n<b c=\"1\">z", {"<A>", "<B C=\"1\">"}},
        {"", {}},
        {"<a <b>", {"<B>"}},                         // the later '<' begins the tag
        {"<a>>", {"<A>", "<A>>"}},                   // a '>' without '<' starts at the previous '<'
        {"ab>", {"AB>"}},                            // no '<' yet: from the start of the text
        {"<a><b", {"<A>"}},                          // an unclosed tag is never returned
        {"<a \">\" b>", {"<A \">", "<A \">\" B>"}},  // quotes mean nothing to the scan
    };
    for (const Case& c : cases) {
        Board board;
        PuzzleReader reader(&board);
        reader.SetText(c.text);
        std::vector<std::string> tags;
        std::string tag;
        // Text between tags, CR LF included, is dropped, and tag names come back upper-cased.
        while (reader.NextTag(tag))
            tags.push_back(tag);
        EXPECT_EQ(tags, c.tags) << c.text;
        EXPECT_FALSE(reader.NextTag(tag));
        EXPECT_EQ(tag, c.tags.empty() ? "" : c.tags.back());  // untouched by the failing call
    }
}
