/*
 * Checks Board::Write and FormatDecimal. Decimals are written with one fractional digit. Loaded
 * levels are written back as their stored documents, and a write, read and second write gives
 * identical text. Placed pieces and turn-over values survive a save and load. Written captures a
 * board's output as a string, and ResourceText gives a level resource's raw bytes to compare
 * against.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "document/LevelData.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/WriteDecimal.h"
#include "resources/ResourceStore.h"

using namespace ostrel;

namespace {

std::string Written(const Board& board)
{
    std::ostringstream out;
    board.Write(out);
    return out.str();
}

std::string ResourceText(int id)
{
    const auto bytes = FindResource(ResourceType::Level, id);
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace

TEST(Writer, DecimalsHaveOneDigitAndNoBlanks)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {{9.0f, "9.0"},
                 {-2.9f, "-2.9"},
                 {12.0f, "12.0"},
                 {0.04f, "0.0"},
                 {-0.04f, "-0.0"},
                 {9999.9f, "9999.9"},
                 {-999.9f, "-999.9"},
                 {123456.0f, "123456.0"},
                 {-1e30f, "-1000000015047466219876688855040.0"},
                 {std::numeric_limits<float>::quiet_NaN(), "0.0"},
                 {std::numeric_limits<float>::infinity(), "0.0"}};
    // Values are rounded to one digit, so 0.04 gives 0.0 and -0.04 keeps its sign as -0.0. Large
    // values are written out in full without an exponent, and NaN and infinity become 0.0.
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimal(c.value), c.text) << c.value;
}

TEST(Writer, LevelOneIsWrittenAsItsDocumentWithoutTheExtraLine)
{
    Board board;
    PuzzleReader(&board).LoadResource(137);
    const std::string text = Written(board);
    std::string expected = ResourceText(137);
    // The stored level 137 ends with two CR LF pairs and the writer with one, so the last two
    // bytes are cut before comparing.
    ASSERT_EQ(expected.substr(expected.size() - 4), "\r\n\r\n");
    expected.resize(expected.size() - 2);
    EXPECT_EQ(text, expected);
    // Counts CR LF pairs, stepping past each one found so that none is counted twice.
    int lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 44);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "<BOARD NUMROWS=\"2\" NUMCOLS=\"8\" HEIGHT=\"9.0\">");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // every line end is CR LF
}

TEST(Writer, WriteReadWriteIsByteIdenticalForEveryLevel)
{
    for (const auto& level : test::kLevels) {
        Board board;
        PuzzleReader(&board).LoadResource(level.id);
        const std::string first = Written(board);
        Board again;
        // Reading the writer's own text and writing it again must change nothing, whatever the
        // resource's small differences.
        PuzzleReader(&again).LoadText(first);
        EXPECT_EQ(Written(again), first) << level.id;
        // Apart from the last line end of 137 and 138, and the first pieces of
        // 140 and 141, which snap home on loading, the documents are the writer's.
        if (level.id == 140 || level.id == 141)
            continue;
        std::string resource = ResourceText(level.id);
        if (level.id == 137)
            resource.resize(resource.size() - 2);
        // Level 138 is stored without a final CR LF, which the writer adds.
        if (level.id == 138)
            resource += "\r\n";
        EXPECT_EQ(first, resource) << level.id;
    }
}

TEST(Writer, APlacedPieceComesBackPlacedOnTheSameTrias)
{
    Board board;
    PuzzleReader(&board).LoadResource(141);
    // Move piece 7 (not turned over) home and drop it there, then save and load.
    Piece* p = board.pieces.At(6);
    // At(6) and SelectPiece(7) both address piece 7, the first counting from zero and the second
    // from one.
    board.SelectPiece(7);
    // The offset is the home centre minus the current location, so the drag ends exactly on the
    // piece's home, where Drop places it.
    board.Drag(p->HomeCentre().x - p->location.x, p->HomeCentre().y - p->location.y);
    board.Drop();
    ASSERT_EQ(p->state, Piece::Placed);
    std::vector<int> covered;
    for (Tria* t : p->cover)
        covered.push_back(t->index);

    // The reloaded piece must cover the same trias in the same order, and the board must report
    // the same occupied count, so placement is rebuilt from the saved position.
    Board loaded;
    PuzzleReader(&loaded).LoadText(Written(board));
    Piece* q = loaded.pieces.At(6);
    EXPECT_EQ(q->state, Piece::Placed);
    std::vector<int> coveredAgain;
    for (Tria* t : q->cover)
        coveredAgain.push_back(t->index);
    EXPECT_EQ(coveredAgain, covered);
    EXPECT_EQ(loaded.OccupiedCount(), board.OccupiedCount());
}

TEST(Writer, TurnOverValuesAreWrittenAsZeroOrOne)
{
    Board board;
    PuzzleReader(&board).LoadText(
        "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\">"
        "<PIECE POSX=\"-3.25\" POSY=\"1.1547\" FLIPX=\"3\" FLIPY=\"2\"><PART INDEX=\"1\"/></PIECE>");
    const std::string text = Written(board);
    // FLIPX 3 comes back as 1 and FLIPY 2 as 0, so the number read is not written back as it
    // stood.
    EXPECT_NE(text.find("FLIPX=\"1\" FLIPY=\"0\""), std::string::npos) << text;
}
