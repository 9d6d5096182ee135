// Playing from the keyboard: the Tab order and moves that can always reach a fit.
#include <gtest/gtest.h>

#include <cmath>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/BoardFixture.h"
#include "model/KeyboardPlay.h"

using namespace ostrel;

TEST(KeyboardPlay, TabGoesThroughTheLoosePiecesThenThePlacedOnes)
{
    Board board;
    board.Build(6, 4, 12.0f);
    EXPECT_EQ(KeyboardPlay::SelectNext(board, true), 0) << "a board without pieces";
    for (int i = 0; i < 5; ++i)
        test::AddPiece(board, {1 + i}, 3.0f + float(i), 5.0f);
    // Pieces 2 and 4 placed on their homes.
    for (int number : {2, 4}) {
        board.SelectPiece(number);
        Piece* p = board.current;
        board.Drag(p->HomeCentre().x - p->location.x, p->HomeCentre().y - p->location.y);
        board.Drop();
        ASSERT_EQ(p->state, Piece::Placed);
    }
    EXPECT_EQ(KeyboardPlay::TabOrder(board), (std::vector<int>{1, 3, 5, 2, 4}));

    struct Case {
        int current;  // 0: none
        bool forward;
        int expected;
    };
    const Case cases[] = {
        {0, true, 1}, {0, false, 4}, {1, true, 3}, {5, true, 2}, {4, true, 1}, {1, false, 4}, {2, false, 5},
    };
    for (const Case& c : cases) {
        board.SelectPiece(c.current ? c.current : Board::kDeselectAll);
        EXPECT_EQ(KeyboardPlay::SelectNext(board, c.forward), c.expected)
            << "from " << c.current << (c.forward ? " forward" : " back");
        ASSERT_NE(board.current, nullptr);
        EXPECT_EQ(int(board.current->number), c.expected);
        EXPECT_EQ(board.current->selected, 1);
    }
}

TEST(KeyboardPlay, StepsAreHalfATriaWideAndOneRowHighOnTheGrid)
{
    Board board;
    board.Build(6, 4, 12.0f);
    Piece* piece = test::AddPiece(board, {1, 25, 2}, 0.37f, -0.21f);
    board.SelectPiece(1);
    ASSERT_TRUE(KeyboardPlay::MoveCurrent(board, 1, 0));  // lands on the grid
    const Vec3 from = piece->location;
    ASSERT_TRUE(KeyboardPlay::MoveCurrent(board, 1, 0));
    EXPECT_NEAR(piece->location.x - from.x, 0.5f, 1e-5f);
    EXPECT_NEAR(piece->location.y - from.y, 0.0f, 1e-5f);
    ASSERT_TRUE(KeyboardPlay::MoveCurrent(board, 0, -1));
    EXPECT_NEAR(piece->location.y - from.y, -0.866f, 1e-5f);
    ASSERT_TRUE(KeyboardPlay::MoveCurrent(board, -1, 1));
    EXPECT_NEAR(piece->location.x, from.x, 1e-5f);
    EXPECT_NEAR(piece->location.y, from.y, 1e-5f);

    board.SelectPiece(Board::kDeselectAll);
    EXPECT_FALSE(KeyboardPlay::MoveCurrent(board, 1, 0));
}

// From any starting point, and turned over any way, the keys reach places
// where a drop places the piece: the moves keep it on the trias' grid.
TEST(KeyboardPlay, KeyMovesReachAFitWhateverTheStartAndTurnOver)
{
    const float starts[][2] = {{0.0f, 0.0f}, {0.23f, 0.41f}, {-0.26f, 0.44f}, {0.13f, -0.37f}};
    for (int flips = 0; flips < 4; ++flips) {
        for (const auto& start : starts) {
            Board board;
            PuzzleReader reader(&board);
            ASSERT_TRUE(reader.LoadResource(141));
            board.SelectPiece(3);
            Piece* piece = board.current;
            // Turned over as asked, then over the board's middle, off the grid.
            if (piece->flipX.IsFlipped() != bool(flips & 1))
                while (board.FlipStepX()) {}
            if (piece->flipY.IsFlipped() != bool(flips & 2))
                while (board.FlipStepY()) {}
            board.Drag(start[0] - piece->location.x, start[1] - piece->location.y);
            board.Drop();
            ASSERT_EQ(piece->state, Piece::Free);

            int fits = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -6; dx <= 6; ++dx) {
                    KeyboardPlay::MoveCurrent(board, dx, dy);
                    fits += piece->state == Piece::Fits ? 1 : 0;
                    KeyboardPlay::MoveCurrent(board, -dx, -dy);
                }
            }
            EXPECT_GT(fits, 0) << "turn-over " << flips << " start " << start[0] << ", " << start[1];

            // And a drop at such a place puts every part exactly on a tria.
            for (int dx = -6; dx <= 6 && piece->state != Piece::Fits; ++dx)
                for (int dy = -3; dy <= 3 && piece->state != Piece::Fits; ++dy) {
                    KeyboardPlay::MoveCurrent(board, dx, dy);
                    if (piece->state != Piece::Fits)
                        KeyboardPlay::MoveCurrent(board, -dx, -dy);
                }
            board.Drop();
            ASSERT_EQ(piece->state, Piece::Placed);
            for (const Tria* part : piece->parts) {
                const Vec3 at = piece->PartLocation(*part);
                bool onTria = false;
                for (const Tria* t : piece->cover)
                    onTria = onTria || t->PlanarDistance(at) < 1e-3f;
                EXPECT_TRUE(onTria);
            }
        }
    }
}
