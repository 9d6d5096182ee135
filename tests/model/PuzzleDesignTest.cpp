// Designing a puzzle: painting trias into pieces stroke by stroke, undo and
// redo of whole strokes, and the keyboard's cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/Board.h"
#include "model/PuzzleDesign.h"

using namespace ostrel;

namespace {

// Runs a little script on a 2 x 8 design: "paint 1 2 3" is one stroke over
// those trias, "new" starts a new piece, "piece N" makes N current, "erase"
// and "brush" pick the tool, "undo" and "redo" as in the designer.
PuzzleDesign Designed(const std::vector<std::string>& script)
{
    // A 2 x 8 design, whose valid trias are 1 to 32, as the off-board case below relies on.
    PuzzleDesign design(2, 8);
    for (const std::string& line : script) {
        std::istringstream words(line);
        std::string op;
        words >> op;
        if (op == "paint") {
            // Each paint line is exactly one stroke between BeginStroke and EndStroke, so undo and
            // redo treat it as a single step.
            design.BeginStroke();
            // Reading stops at the end of the line or at the first word that is not a number.
            for (int index; words >> index;)
                design.PaintAt(index);
            design.EndStroke();
        } else if (op == "new") {
            design.NewPiece();
        } else if (op == "piece") {
            int n = 0;
            // A "piece" line without a number leaves n at 0.
            words >> n;
            design.SetCurrentPiece(n);
        } else if (op == "erase") {
            design.SetTool(PuzzleDesign::Tool::Erase);
        } else if (op == "brush") {
            design.SetTool(PuzzleDesign::Tool::Paint);
        } else if (op == "undo") {
            design.Undo();
        } else if (op == "redo") {
            design.Redo();
        } else {
            // An unknown step is reported as a failure, but the rest of the script still runs.
            ADD_FAILURE() << "unknown step " << line;
        }
    }
    return design;
}

// The owners of trias 1 to 8, enough to tell the cases apart.
std::vector<int> FirstOwners(const PuzzleDesign& design)
{
    // Only the first eight owners are compared, since each case paints no higher than tria 8 that
    // stays on the board.
    return std::vector<int>(design.Owners().begin(), design.Owners().begin() + 8);
}

}  // namespace

TEST(PuzzleDesign, StrokesPaintAndUndoAsAWhole)
{
    const struct Case {
        const char* what;
        std::vector<std::string> script;
        std::vector<int> owners;  // of trias 1 to 8
        bool canUndo, canRedo;
    } cases[] = {
        {"one stroke", {"paint 1 2 3"}, {1, 1, 1, 0, 0, 0, 0, 0}, true, false},
        {"undone whole", {"paint 1 2 3", "undo"}, {0, 0, 0, 0, 0, 0, 0, 0}, false, true},
        {"redone whole", {"paint 1 2 3", "undo", "redo"}, {1, 1, 1, 0, 0, 0, 0, 0}, true, false},
        {"a new piece", {"paint 1 2", "new", "paint 3 4"}, {1, 1, 2, 2, 0, 0, 0, 0}, true, false},
        {"painting over another piece", {"paint 1 2 3", "new", "paint 3 4"}, {1, 1, 2, 2, 0, 0, 0, 0}, true, false},
        {"undo gives the trias back to their piece",
         {"paint 1 2 3", "new", "paint 3 4", "undo"},
         {1, 1, 1, 0, 0, 0, 0, 0},
         true,
         true},
        {"eraser", {"paint 1 2 3 4", "erase", "paint 2 3"}, {1, 0, 0, 1, 0, 0, 0, 0}, true, false},
        {"eraser undone", {"paint 1 2 3 4", "erase", "paint 2 3", "undo"}, {1, 1, 1, 1, 0, 0, 0, 0}, true, true},
        {"a new stroke forgets what was undone",
         {"paint 1", "paint 2", "undo", "paint 5", "redo"},
         {1, 0, 0, 0, 1, 0, 0, 0},
         true,
         false},
        {"nothing to undo", {"undo", "undo"}, {0, 0, 0, 0, 0, 0, 0, 0}, false, false},
        {"a stroke that changed nothing is no step", {"paint 1", "paint 1 1"}, {1, 0, 0, 0, 0, 0, 0, 0}, true, false},
        {"back to an existing piece",
         {"paint 1", "new", "paint 2", "piece 1", "paint 3"},
         {1, 2, 1, 0, 0, 0, 0, 0},
         true,
         false},
        {"trias off the board", {"paint 0 33 -1 1"}, {1, 0, 0, 0, 0, 0, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        const PuzzleDesign design = Designed(c.script);
        EXPECT_EQ(FirstOwners(design), c.owners) << c.what;
        EXPECT_EQ(design.CanUndo(), c.canUndo) << c.what;
        EXPECT_EQ(design.CanRedo(), c.canRedo) << c.what;
    }
    // Only the last stroke goes with one undo, however many it painted.
    PuzzleDesign design = Designed({"paint 1", "paint 2 3 4 5 6 7 8 9 10"});
    design.Undo();
    EXPECT_EQ(design.PaintedCount(), 1);
}

TEST(PuzzleDesign, ATriaPaintedAndPaintedBackInOneStrokeIsNoStep)
{
    PuzzleDesign design(2, 8);
    // A PaintAt outside a stroke is recorded as a stroke of its own.
    design.PaintAt(1);
    design.NewPiece();
    // Tria 1 goes to piece 2 and back to piece 1 in one stroke, so it ends as it began and no step
    // is recorded.
    design.BeginStroke();
    EXPECT_TRUE(design.PaintAt(1));  // to piece 2
    design.SetCurrentPiece(1);
    EXPECT_TRUE(design.PaintAt(1));  // and back to 1
    design.EndStroke();
    ASSERT_TRUE(design.Undo());
    EXPECT_EQ(design.OwnerOf(1), PuzzleDesign::kNoPiece) << "the undo took back the first stroke";
}

TEST(PuzzleDesign, NewPieceTakesTheLeastFreeNumber)
{
    PuzzleDesign design = Designed({"paint 1", "new", "paint 2", "new", "paint 3"});
    EXPECT_EQ(design.PieceNumbers(), (std::vector<int>{1, 2, 3}));
    design.SetTool(PuzzleDesign::Tool::Erase);
    design.PaintAt(2);
    // Erasing tria 2 leaves piece 2 without trias, so 2 is again the least free number and
    // NewPiece hands it out and makes it current.
    EXPECT_EQ(design.NewPiece(), 2);
    EXPECT_EQ(design.CurrentPiece(), 2);
    // The pieces come in the order of their numbers, trias ascending.
    design.SetTool(PuzzleDesign::Tool::Paint);
    design.BeginStroke();
    design.PaintAt(20);
    design.PaintAt(4);
    design.EndStroke();
    // Tria 20 was painted before tria 4, yet piece 2 lists them ascending, and the pieces come in
    // number order.
    EXPECT_EQ(design.Pieces(), (std::vector<std::vector<int>>{{1}, {4, 20}, {3}}));
    EXPECT_EQ(design.PaintedCount(), 4);
}

TEST(PuzzleDesign, UndoKeepsTheLastThousandStrokes)
{
    PuzzleDesign design(10, 12);
    // Five strokes beyond the limit, so the five oldest must fall out of the history.
    const int strokes = int(PuzzleDesign::kMaxStrokes) + 5;
    for (int i = 1; i <= strokes; ++i) {
        // A tria comes round again after 7 strokes, and 7 is odd, so it then goes to the other
        // piece; every stroke changes an owner and counts as a step.
        design.SetCurrentPiece(1 + i % 2);
        design.PaintAt(1 + i % 7);
    }
    int undone = 0;
    while (design.Undo())
        ++undone;
    EXPECT_EQ(undone, int(PuzzleDesign::kMaxStrokes));
    // As the first five strokes left it.
    EXPECT_EQ(FirstOwners(design), (std::vector<int>{0, 2, 1, 2, 1, 2, 0, 0}));
}

TEST(PuzzleDesign, MadeFromPiecesAndRefusedSizes)
{
    // Trias 99 and 0 lie off the board and are dropped. Tria 2 stays with piece 1, which listed it
    // first. Piece 3 is empty and piece 4 gets tria 4.
    const PuzzleDesign design(2, 8, {{1, 2, 99, 0}, {2, 3}, {}, {4}});
    EXPECT_EQ(FirstOwners(design), (std::vector<int>{1, 1, 2, 4, 0, 0, 0, 0}));
    // Piece 3 has no trias, so it is the least free number and becomes the current piece.
    EXPECT_EQ(design.CurrentPiece(), 3) << "painting goes on with a piece of its own";
    EXPECT_FALSE(design.CanUndo());

    // Each of these sizes yields a design with no trias; painting, cursor moves and Pieces must
    // then do nothing.
    for (auto [rows, cols] : {std::pair{4, 8}, {2, 7}, {0, 8}, {-2, 8}, {2, 0}}) {
        PuzzleDesign odd(rows, cols);
        EXPECT_EQ(odd.TriaCount(), 0) << rows << "x" << cols;
        EXPECT_FALSE(odd.PaintAt(1));
        EXPECT_FALSE(odd.PaintAtCursor());
        odd.MoveCursor(PuzzleDesign::Direction::Down);
        EXPECT_TRUE(odd.Pieces().empty());
    }
}

// The cursor against the board's own geometry: along a row to the tria that
// shares an edge, up and down by one row and at most half a unit sideways,
// and at the border it stays.
TEST(PuzzleDesign, CursorMovesAsTheLatticeLies)
{
    for (auto [rows, cols] : {std::pair{2, 8}, {6, 4}, {10, 12}}) {
        Board board;
        // A real board of the same size gives the tria centres that each cursor move is measured
        // against.
        board.Build(rows, cols, 10.0f);
        PuzzleDesign design(rows, cols);
        for (int index = 1; index <= design.TriaCount(); ++index) {
            int row = -1, place = -1;
            design.RowAndPlace(index, row, place);
            // RowAndPlace and IndexAt must be inverses for every tria.
            ASSERT_EQ(design.IndexAt(row, place), index);
            const Tria* from = board.TriaAt(index);
            for (auto direction : {PuzzleDesign::Direction::Left, PuzzleDesign::Direction::Right,
                                   PuzzleDesign::Direction::Up, PuzzleDesign::Direction::Down}) {
                design.SetCursor(index);
                design.MoveCursor(direction);
                const Tria* to = board.TriaAt(design.Cursor());
                const float dx = to->x - from->x, dy = to->y - from->y;
                const bool along = direction == PuzzleDesign::Direction::Left ||
                                   direction == PuzzleDesign::Direction::Right;
                const float sign = direction == PuzzleDesign::Direction::Right ||
                                           direction == PuzzleDesign::Direction::Up
                                       ? 1.0f
                                       : -1.0f;
                // The row runs from place 0 to 2 * cols - 1. Up is the positive direction and ends
                // at row 0; Down ends at row rows - 1.
                const bool atBorder = along ? (sign < 0 ? place == 0 : place == 2 * cols - 1)
                                            : (sign > 0 ? row == 0 : row == rows - 1);
                if (atBorder) {
                    EXPECT_EQ(design.Cursor(), index);
                } else if (along) {
                    EXPECT_NEAR(dx, sign * 0.5f, 1e-4f) << index;
                    // Two unit triangles sharing an edge have centres 1 / sqrt(3), about 0.5774,
                    // apart and 0.5 apart sideways.
                    EXPECT_NEAR(std::hypot(dx, dy), 0.5774f, 1e-3f) << index << " shares an edge";
                } else {
                    // A row is sqrt(3) / 2, about 0.866, high. The 0.3 tolerance allows for the
                    // centres of upward and downward triangles lying at different heights.
                    EXPECT_NEAR(dy, sign * 0.866f, 0.3f) << index;
                    EXPECT_LE(std::abs(dx), 0.5f + 1e-4f) << index;
                }
            }
        }
    }
    // Space paints the tria under the cursor, one stroke each.
    PuzzleDesign design(2, 8);
    design.SetCursor(1);
    // Each PaintAtCursor is its own stroke; moving right from tria 1 reaches tria 17, and the undo
    // then takes back only tria 17.
    EXPECT_TRUE(design.PaintAtCursor());
    design.MoveCursor(PuzzleDesign::Direction::Right);
    EXPECT_TRUE(design.PaintAtCursor());
    EXPECT_EQ(design.Pieces(), (std::vector<std::vector<int>>{{1, 17}}));
    design.Undo();
    EXPECT_EQ(design.Pieces(), (std::vector<std::vector<int>>{{1}}));
}
