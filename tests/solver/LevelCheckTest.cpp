// The level checks find what is wrong with a spoilt copy of a good level.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>

#include "Levels.h"
#include "solver/LevelCheck.h"

namespace ostrel::test {
namespace {

// Only the first occurrence is replaced. When `from` is absent, the text comes back unchanged, and
// ASSERT_NE(spoilt, good) in the test then reports that the spoil had nothing to act on.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The PIECE start tag of piece number n (from 1).
std::string PieceTag(const std::string& text, int n)
{
    // Each pass searches from one past the previous hit, so it cannot find the same tag again. For
    // n = 3, the third pass lands on the third "<PIECE".
    std::size_t at = 0;
    for (int k = 0; k < n; ++k)
        at = text.find("<PIECE", at + 1);
    // The substring runs through the closing '>'. The whole start tag, with all its attributes,
    // can then be swapped by ReplaceFirst.
    return text.substr(at, text.find('>', at) + 1 - at);
}

// One way to damage the level text, paired with the wording the checker must report. `structure`
// chooses whether that wording is looked for among the structure findings or the start findings.
struct Spoil {
    const char* name;
    std::function<std::string(const std::string&)> apply;
    const char* finding;  // expected among the structure or start findings
    bool structure;
};

// Every spoil starts from level 144's text. The first five break the level's structure; the last
// five leave it readable and spoil only the start position.
const Spoil kSpoils[] = {
    {"part_missing", [](const std::string& t) { return ReplaceFirst(t, "<PART INDEX=\"1\"/>\r\n", ""); },
     "tria 1 belongs to no piece", true},
    {"part_twice", [](const std::string& t) { return ReplaceFirst(t, "<PART INDEX=\"2\"/>", "<PART INDEX=\"1\"/>"); },
     "names tria 1, which is taken", true},
    {"part_out_of_range",
     [](const std::string& t) { return ReplaceFirst(t, "<PART INDEX=\"2\"/>", "<PART INDEX=\"113\"/>"); },
     "names tria 113, which does not exist", true},
    {"piece_in_two",
     // Piece 1 lies at the top of the board; tria 112 at the bottom. Piece 1
     // claims it first, so the piece that had it also loses it.
     [](const std::string& t) {
         // The added part goes on its own CRLF line, like the lines around it.
         return ReplaceFirst(t, "<PART INDEX=\"1\"/>", "<PART INDEX=\"1\"/>\r\n<PART INDEX=\"112\"/>");
     },
     "piece 1 is not edge-connected", true},
    {"size_refused", [](const std::string& t) { return ReplaceFirst(t, "NUMROWS=\"14\"", "NUMROWS=\"4\""); },
     "no board of an admitted size", true},
    {"piece_at_home",
     [](const std::string& t) {
         // Level 144 is loaded to read piece 3's home centre. Its third PIECE tag is then
         // rewritten to start there unturned, so the piece already fits where it starts.
         Board board;
         LoadLevel(board, 144);
         const Vec3& home = board.PieceAt(3)->HomeCentre();
         // The buffer only needs room for the fixed attributes and two numbers printed to one
         // decimal.
         char tag[100];
         std::snprintf(tag, sizeof tag, "<PIECE POSX=\"%.1f\" POSY=\"%.1f\" FLIPX=\"0\" FLIPY=\"0\">", double(home.x),
                       double(home.y));
         return ReplaceFirst(t, PieceTag(t, 3), tag);
     },
     "piece 3 fits where it starts", false},
    {"piece_off_screen",
     [](const std::string& t) {
         // An x of 40 moves piece 2 well to the side, which the checker must find outside the
         // visible region.
         return ReplaceFirst(t, PieceTag(t, 2), "<PIECE POSX=\"40.0\" POSY=\"0.0\" FLIPX=\"0\" FLIPY=\"0\">");
     },
     "piece 2 reaches out of the visible region", false},
    {"piece_over_board",
     [](const std::string& t) {
         // A point the checker must find lies over the board, so piece 2 starts on it instead of
         // beside it.
         return ReplaceFirst(t, PieceTag(t, 2), "<PIECE POSX=\"0.3\" POSY=\"0.1\" FLIPX=\"0\" FLIPY=\"0\">");
     },
     "piece 2 starts over the board", false},
    {"pieces_on_each_other",
     [](const std::string& t) {
         // The POSX and POSY pair is copied from the first piece's tag into the second's. Both
         // pieces then start at the same spot, and piece 2 keeps its own turn-over flags.
         const std::string first = PieceTag(t, 1);
         const std::regex pos("POSX=\"[^\"]*\" POSY=\"[^\"]*\"");
         std::smatch m;
         std::regex_search(first, m, pos);
         const std::string second = PieceTag(t, 2);
         return ReplaceFirst(t, second, std::regex_replace(second, pos, m.str()));
     },
     "piece 1 and piece 2 overlap", false},
    {"none_turned_over",
     [](const std::string& t) {
         // Clearing every FLIPX and FLIPY flag leaves each piece lying unturned at the start.
         const std::string out = std::regex_replace(t, std::regex("FLIPX=\"1\""), "FLIPX=\"0\"");
         return std::regex_replace(out, std::regex("FLIPY=\"1\""), "FLIPY=\"0\"");
     },
     "no piece is turned over", false},
};

// Google Test prints a failing parameter by its spoil name through this overload.
void PrintTo(const Spoil& spoil, std::ostream* os)
{
    *os << spoil.name;
}

class SpoiltLevel : public testing::TestWithParam<Spoil> {};

TEST_P(SpoiltLevel, IsFoundOut)
{
    const Spoil& spoil = GetParam();
    const std::string good = LevelText(144);
    // The good text must have no findings first, so any finding after the spoil is caused by it.
    const LevelCheck::Findings before = LevelCheck::Check(good);
    ASSERT_TRUE(before.structure.empty() && before.start.empty());

    const std::string spoilt = spoil.apply(good);
    const std::string expected = spoil.finding;
    ASSERT_NE(spoilt, good);
    const LevelCheck::Findings f = LevelCheck::Check(spoilt);
    // Findings are matched by substring, so a finding may carry more text than the expected
    // wording.
    const auto& list = spoil.structure ? f.structure : f.start;
    bool found = false;
    for (const std::string& s : list)
        found = found || s.find(expected) != std::string::npos;
    // All findings from both lists are gathered only for the failure message.
    std::string all;
    for (const auto* l : {&f.structure, &f.start})
        for (const std::string& s : *l)
            all += s + "\n";
    EXPECT_TRUE(found) << "expected \"" << expected << "\" among:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Spoils, SpoiltLevel, testing::ValuesIn(kSpoils),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheck, WantsCrLfLineEnds)
{
    const std::string good = LevelText(144);
    EXPECT_TRUE(LevelCheck::Check(good).crlf);
    // With every CRLF turned into LF, the checker must report the line ends and the failed
    // byte-for-byte read-back, but no structural fault.
    const std::string lf = std::regex_replace(good, std::regex("\r\n"), "\n");
    const LevelCheck::Findings f = LevelCheck::Check(lf);
    EXPECT_FALSE(f.crlf);
    EXPECT_FALSE(f.writtenExactly);
    EXPECT_TRUE(f.structure.empty()) << "the reader itself does not mind";
}

}  // namespace
}  // namespace ostrel::test
