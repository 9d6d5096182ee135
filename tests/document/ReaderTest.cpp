/*
 * Tests PuzzleReader against the built-in levels and hand-written documents. Each test builds a
 * Board and loads a level resource, a temporary file or text into it. It then compares the result
 * with the level table in LevelData.h, or compares Describe texts of boards taken before and
 * after. Beyond correct boards, the tests fix how loading treats failure, unadmitted sizes, case
 * and line ends, zero bytes, odd turn-over values and tag-order quirks, and what the reader's
 * report records about bad parts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "document/LevelData.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "resources/ResourceStore.h"

using namespace ostrel;

namespace {

// Pieces as (x, y, flipx, flipy, parts) for comparing two boards.
std::string Describe(const Board& board)
{
    // Covers size, height and, for each piece, its number, location, turn-overs, state and tria
    // indices in order; the current piece is left out, so tests check it on its own.
    std::ostringstream out;
    out << board.Rows() << "x" << board.Cols() << " h" << board.GetHeight() << "\n";
    for (Piece* p : board.pieces) {
        out << int(p->number) << " " << p->location.x << "," << p->location.y << " " << p->flipX.IsFlipped()
            << p->flipY.IsFlipped() << " s" << p->state << " :";
        for (Tria* t : p->parts)
            out << " " << t->index;
        out << "\n";
    }
    return out.str();
}

bool Load(Board& board, const std::string& text)
{
    PuzzleReader reader(&board);
    return reader.LoadText(text);
}

std::string TempPath(const char* name)
{
    // googletest's TempDir ends with a separator, so the name is appended directly.
    return ::testing::TempDir() + name;
}

}  // namespace

TEST(Reader, BuiltInLevelsLoadAsDocumented)
{
    // test::kLevels lists, for each built-in level, its size, height, piece and tria counts, and
    // the byte size of its resource.
    for (const auto& level : test::kLevels) {
        Board board;
        PuzzleReader reader(&board);
        ASSERT_TRUE(reader.LoadResource(level.id)) << level.id;
        EXPECT_EQ(board.Rows(), level.rows) << level.id;
        EXPECT_EQ(board.Cols(), level.cols) << level.id;
        EXPECT_EQ(board.GetHeight(), level.height) << level.id;
        EXPECT_EQ(board.pieces.Count(), level.pieces) << level.id;
        EXPECT_EQ(board.trias.Count(), level.trias) << level.id;
        EXPECT_EQ(FindResource(ResourceType::Level, level.id)->size(), level.bytes) << level.id;
        // After a load, the first piece is the current one.
        EXPECT_EQ(board.current, board.pieces.At(0)) << level.id;
    }
}

TEST(Reader, EveryLevelUsesEachTriaOnceInEdgeConnectedPieces)
{
    for (const auto& level : test::kLevels) {
        Board board;
        PuzzleReader(&board).LoadResource(level.id);
        // A multiset keeps repeated tria indices, so the duplicate check below can see them.
        std::multiset<int> used;
        for (Piece* p : board.pieces) {
            for (Tria* t : p->parts)
                used.insert(t->index);
            // Connected through shared edges: flood from the first part.
            std::set<Tria*> reached{p->parts.At(0)};
            bool grew = true;
            while (grew) {
                grew = false;
                for (Tria* t : p->parts) {
                    if (reached.count(t))
                        continue;
                    for (Tria* r : reached) {
                        int shared = 0;
                        for (Vertex* c : t->corners)
                            shared += r->corners.Contains(c) ? 1 : 0;
                        // Two trias share an edge exactly when they share two corners; one shared
                        // corner is only a point of contact.
                        if (shared == 2) {
                            reached.insert(t);
                            grew = true;
                            break;
                        }
                    }
                }
            }
            EXPECT_EQ(int(reached.size()), p->parts.Count()) << level.id << " piece " << int(p->number);
        }
        // Every tria of the board, 1 to the level's count, is used once: the count, no duplicates,
        // the smallest and the largest.
        EXPECT_EQ(int(used.size()), level.trias) << level.id;
        EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), used.size()) << level.id;
        EXPECT_EQ(*used.begin(), 1);
        EXPECT_EQ(*used.rbegin(), level.trias);
    }
}

TEST(Reader, LevelsWithTheirFirstPieceAtHomeStartPlaced)
{
    // covered is the number of trias under the placed first piece, and percent follows from it
    // over the board's trias: 18 of a 6 x 6 board's 72 is 25.
    struct Case {
        int id, covered, percent;
    } cases[] = {{141, 18, 25}, {140, 10, 10}};
    for (const Case& c : cases) {
        RecordingNotifier notes;
        Board board;
        board.SetNotifier(&notes);
        PuzzleReader(&board).LoadResource(c.id);
        Piece* first = board.pieces.At(0);
        EXPECT_EQ(first->state, Piece::Placed) << c.id;
        EXPECT_EQ(board.OccupiedCount(), c.covered) << c.id;
        for (Piece* p : board.pieces) {
            if (p != first) {
                EXPECT_EQ(p->state, Piece::Free) << c.id << " piece " << int(p->number);
            }
        }
        // Although the notifier is attached before loading, only two notifications are seen: board
        // size first, then progress with the percent and 0.
        board.PostProgress();
        ASSERT_EQ(notes.posted.size(), 2u);
        EXPECT_EQ(notes.posted[0].kind, NotificationKind::BoardSize);
        EXPECT_EQ(notes.posted[1], (Notification{NotificationKind::Progress, c.percent, 0}));
    }
}

TEST(Reader, MissingLevelOrFileLeavesTheBoardUntouched)
{
    Board board;
    // The baseline is level 137 with piece 3 selected; none of the failed loads below may change
    // it.
    PuzzleReader(&board).LoadResource(137);
    const std::string before = Describe(board);
    board.SelectPiece(3);
    PuzzleReader missing(&board);
    // 136 is no built-in level; a missing file and a directory path fail as well.
    EXPECT_FALSE(missing.LoadResource(136));
    PuzzleReader noFile(&board);
    EXPECT_FALSE(noFile.LoadFile(TempPath("no-such-file.otr")));
    EXPECT_FALSE(noFile.LoadError().empty());
    PuzzleReader directory(&board);
    EXPECT_FALSE(directory.LoadFile(::testing::TempDir()));
    EXPECT_EQ(Describe(board), before);
    EXPECT_EQ(board.current, board.pieces.At(2));  // not even re-selected
}

TEST(Reader, LoadingTheSameLevelTwiceGivesTheSameBoard)
{
    Board board;
    PuzzleReader(&board).LoadResource(137);
    const std::string first = Describe(board);
    board.SelectPiece(2);
    board.Drag(1.0f, 1.0f);
    // Reloading after a selection and a drag restores every location and state.
    PuzzleReader(&board).LoadResource(137);
    EXPECT_EQ(Describe(board), first);
}

TEST(Reader, ResourceIdsUseTheirLowSixteenBits)
{
    Board board;
    // 137 + 0x10000 has 137 in its low sixteen bits, so it loads level 137, whose board has 2
    // rows.
    EXPECT_TRUE(PuzzleReader(&board).LoadResource(137 + 0x10000));
    EXPECT_EQ(board.Rows(), 2);
}

TEST(Reader, AnUnadmittedSizeBuildsNothingButRefits)
{
    Board board;
    PuzzleReader(&board).LoadResource(138);
    board.SelectPiece(3);
    const std::string before = Describe(board);
    PuzzleReader reader(&board);
    // A 4 x 4 board is not admitted: LoadText still returns true and the board keeps its pieces,
    // but selection goes back to the first piece and the report records the refused size.
    EXPECT_TRUE(
        reader.LoadText("<BOARD NUMROWS=\"4\" NUMCOLS=\"4\" HEIGHT=\"9.0\">\r\n"
                        "<PIECE POSX=\"0.0\" POSY=\"0.0\" FLIPX=\"0\" FLIPY=\"0\">\r\n"
                        "<PART INDEX=\"1\"/>\r\n</PIECE>\r\n</BOARD>\r\n"));
    EXPECT_EQ(Describe(board), before);
    EXPECT_EQ(board.current, board.pieces.At(0));
    EXPECT_TRUE(reader.GetReport().sizeRefused);
    EXPECT_EQ(reader.GetReport().refusedRows, 4);
}

TEST(Reader, TextWithoutATagIsFalseButStillRefits)
{
    Board board;
    PuzzleReader(&board).LoadResource(139);
    board.SelectPiece(4);
    // Without a complete tag LoadText returns false, yet the current piece is still reset and
    // level 139's eight pieces remain.
    EXPECT_FALSE(Load(board, "no tags here <BOARD"));
    EXPECT_EQ(board.current, board.pieces.At(0));
    EXPECT_EQ(board.pieces.Count(), 8);
}

TEST(Reader, LineEndsAndCaseDoNotMatter)
{
    // Three variants of level 142's bytes: without CR, without any line end, and with every letter
    // lowered, tag names and values alike.
    const auto bytes = FindResource(ResourceType::Level, 142);
    const std::string crlf(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string lf, oneLine, lower;
    for (char c : crlf) {
        if (c != '\r')
            lf.push_back(c);
        if (c != '\r' && c != '\n')
            oneLine.push_back(c);
        lower.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    Board a, b, c, d;
    Load(a, crlf);
    Load(b, lf);
    Load(c, oneLine);
    Load(d, lower);
    EXPECT_EQ(Describe(b), Describe(a));
    EXPECT_EQ(Describe(c), Describe(a));
    EXPECT_EQ(Describe(d), Describe(a));
}

TEST(Reader, AFileIsReadUpToItsFirstZeroByte)
{
    const std::string path = TempPath("zero.otr");
    {
        std::ofstream out(path, std::ios::binary);
        const std::string doc =
            "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\">"
            "<PIECE POSX=\"1.0\" POSY=\"1.0\" FLIPX=\"0\" FLIPY=\"0\"><PART INDEX=\"1\"/></PIECE>";
        // The zero byte ends what is read, so the piece after it is never seen.
        out << doc << '\0' << "<PIECE POSX=\"2.0\"><PART INDEX=\"2\"/></PIECE></BOARD>";
    }
    Board board;
    EXPECT_TRUE(PuzzleReader(&board).LoadFile(path));
    EXPECT_EQ(board.pieces.Count(), 1);
    std::remove(path.c_str());
}

TEST(Reader, TurnOverValuesReadAsOddOrNot)
{
    // FLIPX values and the turn-over each gives: 1 and 3 turn the piece, while 2, 0, -1 and x do
    // not.
    struct Case {
        const char* flipx;
        bool flipped;
    } cases[] = {{"1", true}, {"3", true}, {"2", false}, {"0", false}, {"-1", false}, {"x", false}};
    for (const Case& c : cases) {
        Board board;
        Load(board,
             std::string(
                 "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\"><PIECE POSX=\"5.0\" POSY=\"5.0\" FLIPX=\"") +
                 c.flipx + "\" FLIPY=\"0\"><PART INDEX=\"1\"/></PIECE></BOARD>");
        ASSERT_EQ(board.pieces.Count(), 1);
        EXPECT_EQ(board.pieces.At(0)->flipX.IsFlipped(), c.flipped) << c.flipx;
    }
}

TEST(Reader, GrammarQuirks)
{
    const std::string head = "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\">";
    struct Case {
        std::string body;
        std::vector<int> partsPerPiece;
    } cases[] = {
        // A second PIECE before the end tag closes the first and is lost itself.
        {"<PIECE><PART INDEX=\"1\"/><PIECE><PART INDEX=\"2\"/></PIECE>", {1}},
        // A stray end tag ends the reading of pieces.
        {"<PIECE><PART INDEX=\"1\"/></PIECE></PIECE><PIECE><PART INDEX=\"2\"/></PIECE>", {1}},
        // Bad and repeated indices add nothing.
        {"<PIECE><PART INDEX=\"0\"/><PART INDEX=\"-3\"/><PART INDEX=\"25\"/><PART/><PART INDEX=\"4\"/>"
         "<PART INDEX=\"4\"/></PIECE>",
         {1}},
        // Everything after the board's end tag is still read as its pieces.
        {"</BOARD><PIECE><PART INDEX=\"5\"/></PIECE>", {1}},
        // A second BOARD tag is skipped.
        {"<BOARD NUMROWS=\"2\" NUMCOLS=\"8\"><PIECE><PART INDEX=\"6\"/></PIECE>", {1}},
    };
    for (const Case& c : cases) {
        Board board;
        // Each body follows a head for a 6 x 2 board, and the 2 x 8 size in a second BOARD tag
        // must not replace it.
        Load(board, head + c.body);
        std::vector<int> parts;
        for (Piece* p : board.pieces)
            parts.push_back(p->parts.Count());
        EXPECT_EQ(parts, c.partsPerPiece) << c.body;
        EXPECT_EQ(board.Rows(), 6) << c.body;
    }
}

TEST(Reader, ReportNamesBadPartsAndRefusedSizes)
{
    Board board;
    PuzzleReader reader(&board);
    // Piece 2 names tria 1, which piece 1 already holds, and tria 99, beyond the 24 trias of a 6 x
    // 2 board.
    reader.LoadText(
        "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"1\"><PIECE><PART INDEX=\"1\"/></PIECE>"
        "<PIECE><PART INDEX=\"1\"/><PART INDEX=\"99\"/></PIECE></BOARD>");
    const auto& report = reader.GetReport();
    // A HEIGHT written without a decimal point still lets the board be built.
    EXPECT_TRUE(report.boardBuilt);
    ASSERT_EQ(report.badParts.size(), 2u);
    EXPECT_EQ(report.badParts[0].piece, 2);
    EXPECT_EQ(report.badParts[0].index, 1);
    // The reused index is reported with taken true, the out-of-range one with taken false.
    EXPECT_TRUE(report.badParts[0].taken);
    EXPECT_EQ(report.badParts[1].index, 99);
    EXPECT_FALSE(report.badParts[1].taken);
}
