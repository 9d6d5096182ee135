// Keeping pieces in sight: a piece let go out of sight comes back just inside
// the nearest edge; Gather puts the loose pieces back around the board.
#include <gtest/gtest.h>

#include <cmath>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/BoardFixture.h"
#include "model/BoardState.h"
#include "model/VisibleArea.h"

using namespace ostrel;

namespace {

// Tolerance for comparing computed piece bounds and positions.
constexpr float kEps = 1e-4f;
// An aspect narrower than the 4 / 3 that the levels are loaded with.
constexpr float kNarrow = 1.0f;

Board& LoadLevel(Board& board, int level, float aspect)
{
    PuzzleReader reader(&board);
    // A failed load is reported, but the test carries on with whatever the board holds.
    EXPECT_TRUE(reader.LoadResource(level));
    board.SetAspect(aspect);
    return board;
}

// Every loose piece wholly in sight, clear of the others; the placed ones
// where they were.
void ExpectGathered(const Board& board, const VisibleArea& area, float gap)
{
    // Placed pieces are checked too, both for being in sight and for lying clear of the loose
    // ones.
    std::vector<PieceOutline> outlines;
    for (const Piece* piece : board.pieces) {
        EXPECT_TRUE(area.Holds(*piece, 0.0f)) << "piece " << int(piece->number) << " is not wholly in sight";
        outlines.emplace_back(*piece);
    }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t j = i + 1; j < outlines.size(); ++j)
            EXPECT_FALSE(outlines[i].Overlaps(outlines[j], gap - kEps))
                << "pieces " << i + 1 << " and " << j + 1 << " lie too close";
}

}  // namespace

TEST(VisibleArea, APieceWhollyOutOfSightComesBackJustInsideTheNearestEdge)
{
    Board board;
    board.Build(6, 4, 12.0f);
    // Aspect 1.5 at a height of 12 gives 18 x 12, so the edges lie at x = +-9 and y = +-6.
    board.SetAspect(1.5f);  // 18 x 12 units about the centre
    const VisibleArea area = VisibleArea::Of(board);
    ASSERT_EQ(area.Region().right, 9.0f);
    ASSERT_EQ(area.Region().top, 6.0f);
    const float m = VisibleArea::kEdgeMargin;

    struct Case {
        const char* where;
        float x, y;       // where the piece is let go
        float left, top;  // expected bounds afterwards: NAN where unchanged
        float right, bottom;
    };
    const Case cases[] = {
        {"left", -15, 0, -9 + m, NAN, NAN, NAN},
        {"right", 20, 1, NAN, NAN, 9 - m, NAN},
        {"above", 2, 9, NAN, 6 - m, NAN, NAN},
        {"below", -3, -30, NAN, NAN, NAN, -6 + m},
        {"beyond the upper left corner", -40, 40, -9 + m, 6 - m, NAN, NAN},
        {"beyond the lower right corner", 12, -8, NAN, NAN, 9 - m, -6 + m},
    };
    for (const Case& c : cases) {
        // The board is rebuilt for each case, so only that case's piece is on it; the area
        // computed above still matches its size.
        board.Clear();
        board.Build(6, 4, 12.0f);
        // The last two arguments turn the piece over both ways; bringing it back must keep both
        // turns.
        Piece* piece = test::AddPiece(board, {1, 25, 2}, c.x, c.y, 1, 1);
        ASSERT_FALSE(area.Shows(*piece)) << c.where;
        const PieceOutline::Box was = PieceOutline(*piece).Bounds();
        // BringBack returns true because the piece had to move.
        ASSERT_TRUE(area.BringBack(board, *piece)) << c.where;
        const PieceOutline::Box now = PieceOutline(*piece).Bounds();
        EXPECT_TRUE(area.Holds(*piece, m - kEps)) << c.where;
        auto expect = [&](float want, float got, float before, const char* side) {
            if (std::isnan(want))
                EXPECT_NEAR(got, before, kEps) << c.where << ": " << side << " should not move";
            else
                EXPECT_NEAR(got, want, kEps) << c.where << ": " << side;
        };
        // When the case names a horizontal edge, both sides are checked and the unnamed one is
        // compared with itself. Otherwise the left edge must stay where it was, which shows that
        // the piece did not move sideways.
        if (!std::isnan(c.left) || !std::isnan(c.right)) {
            expect(c.left, now.left, now.left, "left");
            expect(c.right, now.right, now.right, "right");
        } else {
            expect(NAN, now.left, was.left, "left");
        }
        // The vertical sides follow the same rule, with the bottom edge standing for no vertical
        // move.
        if (!std::isnan(c.top) || !std::isnan(c.bottom)) {
            expect(c.top, now.top, now.top, "top");
            expect(c.bottom, now.bottom, now.bottom, "bottom");
        } else {
            expect(NAN, now.bottom, was.bottom, "bottom");
        }
        EXPECT_TRUE(piece->flipX.IsFlipped() && piece->flipY.IsFlipped()) << c.where;
        EXPECT_EQ(piece->state, Piece::Free) << c.where;
    }

    // A piece with one corner still in sight stays where it is.
    board.Clear();
    board.Build(6, 4, 12.0f);
    Piece* piece = test::AddPiece(board, {1}, 0, 0);
    const PieceOutline::Box b = PieceOutline(*piece).Bounds();
    // The left edge lands at b.left + (-9 - b.left - 0.9) = -9.9, which is 0.9 beyond the left
    // edge at -9.
    piece->MoveBy(-9.0f - b.left - 0.9f, 0);  // all but its last 0.1 unit beyond the left edge
    ASSERT_TRUE(area.Shows(*piece));
    const Vec3 at = piece->location;
    // A piece still partly shown is left alone, and BringBack returns false.
    EXPECT_FALSE(area.BringBack(board, *piece));
    EXPECT_EQ(piece->location.x, at.x);
    EXPECT_EQ(piece->location.y, at.y);
}

TEST(VisibleArea, GatherLeavesATidyStartAsItIsAndTidiesTheOthers)
{
    for (int level = 137; level <= 148; ++level) {
        Board board;
        LoadLevel(board, level, 4.0f / 3.0f);
        const BoardState start = BoardState::Take(board);
        const VisibleArea area = VisibleArea::Of(board);
        // Gather returns how many pieces it moved.
        const int moved = area.Gather(board);
        // The generated levels start with every piece in sight, off the board
        // and the arrows; some of the first ones do not.
        if (level >= 144) {
            EXPECT_EQ(moved, 0) << "level " << level;
            EXPECT_TRUE(BoardState::Take(board) == start) << "level " << level;
        }
        ExpectGathered(board, area, 0.0f);
        const BoardState gathered = BoardState::Take(board);
        // A second Gather on a gathered board must move nothing and change nothing.
        EXPECT_EQ(area.Gather(board), 0) << "level " << level;
        EXPECT_TRUE(BoardState::Take(board) == gathered) << "level " << level;
    }
}

TEST(VisibleArea, GatherBringsPiecesBackAroundTheBoardInANarrowView)
{
    for (int level : {137, 141, 146}) {
        Board board;
        LoadLevel(board, level, 4.0f / 3.0f);
        // A piece placed stays placed; one dropped over the board and one far
        // away come back.
        Piece* placed = board.PieceAt(1);
        // Piece 1 is turned face up and carried onto its home so that it lies placed.
        board.SelectPiece(1);
        while (placed->flipX.IsFlipped() && board.FlipStepX()) {}
        while (placed->flipY.IsFlipped() && board.FlipStepY()) {}
        board.Drag(placed->HomeCentre().x - placed->location.x, placed->HomeCentre().y - placed->location.y);
        board.Drop();
        ASSERT_EQ(placed->state, Piece::Placed) << "level " << level;
        const Vec3 home = placed->location;
        board.SelectPiece(2);
        // Piece 2 is dropped at about (0.3, 0.2), near the centre and over the board.
        board.Drag(-board.PieceAt(2)->location.x + 0.3f, -board.PieceAt(2)->location.y + 0.2f);
        board.Drop();
        board.SelectPiece(3);
        // Piece 3 is thrown far off, out of any view.
        board.Drag(100.0f, -70.0f);
        board.Drop();

        // The view is narrowed only after the moves, so the area below is the narrow one.
        board.SetAspect(kNarrow);  // the window made tall and narrow
        // Faces and states are recorded so the checks below can show that Gather keeps every turn
        // and every placed piece.
        std::vector<std::pair<bool, bool>> turns;
        for (const Piece* piece : board.pieces)
            turns.emplace_back(piece->flipX.IsFlipped(), piece->flipY.IsFlipped());
        const int occupied = board.OccupiedCount();
        std::vector<int> states;
        for (const Piece* piece : board.pieces)
            states.push_back(piece->state);
        const VisibleArea area = VisibleArea::Of(board);
        // At least pieces 2 and 3 must move.
        EXPECT_GE(area.Gather(board), 2) << "level " << level;

        ExpectGathered(board, area, 0.0f);
        EXPECT_EQ(placed->location.x, home.x);
        EXPECT_EQ(placed->location.y, home.y);
        EXPECT_EQ(placed->state, Piece::Placed);
        EXPECT_EQ(board.OccupiedCount(), occupied);
        std::size_t i = 0;
        for (const Piece* piece : board.pieces) {
            EXPECT_EQ(std::make_pair(piece->flipX.IsFlipped(), piece->flipY.IsFlipped()), turns[i++]);
            // i has already been advanced, so i - 1 is this piece's entry.
            const int was = states[i - 1];
            // A placed piece stays placed; any other state, such as Fits, is expected to end as
            // Free.
            EXPECT_EQ(piece->state, was == Piece::Placed ? Piece::Placed : Piece::Free)
                << "level " << level << " piece " << int(piece->number);
        }
        for (const Vertex* v : board.vertices)
            EXPECT_EQ(v->state, 0);

        // Gathered once, they lie well: a second gather moves nothing.
        const BoardState gathered = BoardState::Take(board);
        EXPECT_EQ(area.Gather(board), 0) << "level " << level;
        EXPECT_TRUE(BoardState::Take(board) == gathered);
    }
}

TEST(VisibleArea, GatherInAViewWithoutRoomStillPutsEveryPieceInSight)
{
    Board board;
    // An aspect of 0.3 leaves the view far too narrow to lay the pieces beside the board.
    LoadLevel(board, 141, 0.3f);  // far too narrow for the pieces beside the board
    std::vector<int> states;
    for (const Piece* piece : board.pieces)
        states.push_back(piece->state == Piece::Placed ? Piece::Placed : Piece::Free);
    const VisibleArea area = VisibleArea::Of(board);
    area.Gather(board);
    for (const Piece* piece : board.pieces) {
        // A piece wider than the region cannot be held whole, but it must at least be shown.
        EXPECT_TRUE(area.Holds(*piece, 0.0f) ||
                    PieceOutline(*piece).Bounds().right - PieceOutline(*piece).Bounds().left >
                        area.Region().right - area.Region().left)
            << "piece " << int(piece->number);
        EXPECT_TRUE(area.Shows(*piece)) << "piece " << int(piece->number);
        // The states are indexed by number - 1, which relies on the pieces being listed in number
        // order from 1.
        EXPECT_EQ(piece->state, states[std::size_t(piece->number - 1)]) << "piece " << int(piece->number);
    }
}

TEST(VisibleArea, RoomAroundTheBoardTellsWhetherGatherMustLayAPieceOverIt)
{
    struct Case {
        const char* what;
        float aspect, zoom;
        bool roomy;
    };
    const Case cases[] = {
        {"the usual window", 4.0f / 3.0f, 1.0f, true},
        {"far too narrow", 0.3f, 1.0f, false},
        {"far too narrow, zoomed well out", 0.3f, 0.3f, true},
    };
    for (const Case& c : cases) {
        Board board;
        LoadLevel(board, 141, c.aspect);
        // The region is centred at the origin; dividing by the zoom enlarges it, so zoom 0.3 shows
        // 1 / 0.3 times as much.
        const VisibleArea area = VisibleArea::Of(board, 0.0f, 0.0f, board.viewWidth / c.zoom,
                                                 board.GetHeight() / c.zoom);
        const BoardState before = BoardState::Take(board);
        // RoomAroundBoard only answers; it must leave the board as it was.
        EXPECT_EQ(area.RoomAroundBoard(board), c.roomy) << c.what;
        EXPECT_TRUE(BoardState::Take(board) == before) << c.what << ": asking moved something";
        // With room, Gather lays no loose piece over a tria of the board.
        if (!c.roomy)
            continue;
        area.Gather(board);
        ExpectGathered(board, area, 0.0f);
        for (const Piece* piece : board.pieces) {
            if (piece->state == Piece::Placed)
                continue;
            const PieceOutline outline(*piece);
            // Every triangle of each loose piece is tested against every tria of the board with no
            // margin.
            for (const Tria* t : board.trias)
                for (const PieceOutline::Triangle& part : outline.Triangles())
                    EXPECT_FALSE(
                        PieceOutline::Overlap(part, PieceOutline::TriangleAt(t->x, t->y, t->orientation), 0.0f))
                        << c.what << ": piece " << int(piece->number) << " over tria " << t->index;
        }
    }
}

TEST(VisibleArea, AZoomedViewKeepsPiecesInWhatItShows)
{
    Board board;
    LoadLevel(board, 141, 4.0f / 3.0f);
    // Zoomed in twice about a point right of and above the centre.
    const VisibleArea area = VisibleArea::Of(board, 3.0f, 1.0f, board.viewWidth / 2.0f, board.GetHeight() / 2.0f);
    EXPECT_NEAR(area.Region().left, 3.0f - board.viewWidth / 4.0f, kEps);
    EXPECT_NEAR(area.Region().top, 1.0f + board.GetHeight() / 4.0f, kEps);
    Piece* piece = board.PieceAt(2);
    board.SelectPiece(2);
    // Piece 2 ends at about x = -200, y = 0, wholly beyond the left edge of the zoomed region.
    board.Drag(-200.0f - piece->location.x, -piece->location.y);
    board.Drop();
    ASSERT_FALSE(area.Shows(*piece));
    EXPECT_TRUE(area.BringBack(board, *piece));
    EXPECT_TRUE(area.Holds(*piece, VisibleArea::kEdgeMargin - kEps));
    // Brought back across the left edge, the piece's left bound lies at the region's left plus the
    // margin.
    EXPECT_NEAR(PieceOutline(*piece).Bounds().left, area.Region().left + VisibleArea::kEdgeMargin, 1e-3);
}
