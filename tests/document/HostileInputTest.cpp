// Documents no game ever wrote: each must load without a crash, leave the board
// as the reading rules say, and take time proportional to its size (a
// quadratic scan would not finish within the test's time-out).
#include <gtest/gtest.h>

#include <random>

#include "document/PuzzleReader.h"
#include "model/Board.h"

using namespace ostrel;

namespace {

constexpr std::size_t kBig = 16u << 20;  // 16 MiB

// Every test starts from this 10 x 12 board, which has 2 * 10 * 12 = 240 trias, so PART indexes 1
// to 240 are in range.
const char* kHead = "<BOARD NUMROWS=\"10\" NUMCOLS=\"12\" HEIGHT=\"20.0\">";

}  // namespace

TEST(HostileInput, AMillionPartTags)
{
    std::string text = std::string(kHead) + "<PIECE POSX=\"1.0\" POSY=\"2.0\" FLIPX=\"0\" FLIPY=\"0\">";
    // The indexes cycle through 1 to 300, so 241 to 300 fall outside the board and every index
    // repeats.
    for (int i = 0; i < 1000000; ++i)
        text += "<PART INDEX=\"" + std::to_string(i % 300 + 1) + "\"/>";
    text += "</PIECE></BOARD>";
    Board board;
    PuzzleReader reader(&board);
    EXPECT_TRUE(reader.LoadText(text));
    ASSERT_EQ(board.pieces.Count(), 1);
    // Each in-range index is taken once; every repeat and every out-of-range index counts as bad,
    // giving 1000000 - 240.
    EXPECT_EQ(board.pieces.At(0)->parts.Count(), 240);
    EXPECT_EQ(reader.GetReport().badPartCount, 1000000 - 240);
    // The list of bad parts stops at its cap while the count keeps growing.
    EXPECT_EQ(reader.GetReport().badParts.size(), PuzzleReader::kMaxBadParts);
}

TEST(HostileInput, ManyPiecesAreCappedWithAWord)
{
    std::string text = kHead;
    for (int i = 0; i < 100000; ++i)
        text += "<PIECE POSX=\"1\"><PART INDEX=\"" + std::to_string(i + 1) + "\"/></PIECE>";
    Board board;
    PuzzleReader reader(&board);
    reader.LoadText(text);
    // Pieces past the cap are not built but are counted as dropped.
    EXPECT_EQ(board.pieces.Count(), Board::kMaxPieces);
    EXPECT_EQ(reader.GetReport().droppedPieces, 100000 - Board::kMaxPieces);
    // Pick names never repeat.
    int n = 0;
    // The kept pieces are numbered 1, 2, 3 and so on, in order and with no gap.
    for (Piece* p : board.pieces)
        EXPECT_EQ(int(p->number), ++n);
}

TEST(HostileInput, ARunOfClosingSignsSharesOneTagStart)
{
    // Every '>' returns a longer tag from the same '<'; each contains PART.
    std::string text = std::string(kHead) + "<PIECE><PART INDEX=\"7\"/";
    // This appends 16 MiB of '>' after a PART tag that has no closing sign.
    text.append(kBig, '>');
    Board board;
    PuzzleReader reader(&board);
    EXPECT_TRUE(reader.LoadText(text));
    ASSERT_EQ(board.pieces.Count(), 1);
    EXPECT_EQ(board.pieces.At(0)->parts.Count(), 1);
}

TEST(HostileInput, OneEndlessTag)
{
    std::string text = std::string(kHead) + "<PIECE POSY=\"50.0\" POSX=\"";
    // The POSX value is 16 MiB of digits with no closing quote until the end.
    text.append(kBig, '9');
    text += "\"><PART INDEX=\"1\"/>";
    Board board;
    PuzzleReader reader(&board);
    reader.LoadText(text);
    ASSERT_EQ(board.pieces.Count(), 1);
    EXPECT_EQ(board.pieces.At(0)->location.x, 0.0f);  // a value of 100 characters or more reads as 0
}

TEST(HostileInput, QuotesWithoutEnd)
{
    std::string text = std::string(kHead) + "<PIECE POSX=\"1\" POSY=";
    // The '>' signs before the quote fall in an unquoted value; those after it fall in a quoted
    // value that is never closed.
    for (std::size_t i = 0; i < kBig / 2; ++i)
        text += ">";
    text += "\"";
    text.append(kBig / 2, '>');
    Board board;
    PuzzleReader(&board).LoadText(text);
    // The board from kHead is still built despite the broken PIECE tag.
    EXPECT_EQ(board.Rows(), 10);
}

TEST(HostileInput, RandomBytes)
{
    // A fixed seed makes every failing round repeat exactly.
    std::mt19937 rng(20261215);
    const char alphabet[] = "<>\"/=BOARDPIECEPARTINDEXNUMROWSCOLSHEIGHTPOSXYFLIP 0123456789.-\r\n";
    for (int round = 0; round < 200; ++round) {
        std::string text;
        if (round % 2 == 0)
            text = kHead;
        const std::size_t length = rng() % 20000;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(round % 3 == 0 ? char(rng() & 0xff) : alphabet[rng() % (sizeof alphabet - 1)]);
        Board board;
        PuzzleReader reader(&board);
        reader.LoadText(text);
        // The board must also survive use after a hostile load, not just the load.
        board.SelectPiece(1);
        board.Drag(0.5f, 0.5f);
        board.Drop();
        board.IsSolved();
        EXPECT_LE(board.pieces.Count(), Board::kMaxPieces);
    }
}
