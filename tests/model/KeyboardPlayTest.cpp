// Playing from the keyboard: the Tab order and moves that can always reach a fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/BoardFixture.h"
#include "model/KeyboardPlay.h"
#include "model/PlaySession.h"

using namespace ostrel;

namespace {

// Drags the current piece onto its home and drops it there.
void PlaceCurrent(PlaySession& session)
{
    Piece* p = session.GetBoard().current;
    session.Drag(p->HomeCentre().x - p->location.x, p->HomeCentre().y - p->location.y);
    session.Drop();
}

}  // namespace

TEST(KeyboardPlay, TabGoesThroughTheLoosePiecesThenThePlacedOnes)
{
    Board board;
    board.Build(6, 4, 12.0f);
    EXPECT_EQ(KeyboardPlay::SelectNext(board, true), 0) << "a board without pieces";
    for (int i = 0; i < 5; ++i)
        test::AddPiece(board, {1 + i}, 3.0f + float(i), 5.0f);
    // Pieces 2 and 4 placed on their homes.
    PlaySession session(board);
    for (int number : {2, 4}) {
        board.SelectPiece(number);
        PlaceCurrent(session);
        ASSERT_EQ(board.current->state, Piece::Placed);
    }
    EXPECT_EQ(KeyboardPlay::TabOrder(board, true), (std::vector<int>{1, 3, 5, 2, 4}));

    struct Case {
        int current;  // 0: none
        bool amongPlaced;
        bool forward;
        int expected;
    };
    const Case cases[] = {
        // From a loose piece, or none, the loose ones first, then the placed ones.
        {0, false, true, 1},
        {0, false, false, 4},
        {1, false, true, 3},
        {3, false, true, 5},
        {5, false, true, 2},
        {1, false, false, 4},
        // Going through the placed ones, then round to the loose ones.
        {2, true, true, 4},
        {4, true, true, 1},
        {2, true, false, 5},
        {4, true, false, 2},
        // From a piece the player has placed, on to the loose ones about it.
        {2, false, true, 3},
        {2, false, false, 1},
        {4, false, true, 5},
        {4, false, false, 3},
    };
    for (const Case& c : cases) {
        board.SelectPiece(c.current ? c.current : Board::kDeselectAll);
        EXPECT_EQ(KeyboardPlay::SelectNext(board, c.forward, c.amongPlaced), c.expected)
            << "from " << c.current << (c.amongPlaced ? " among the placed" : "") << (c.forward ? " forward" : " back");
        ASSERT_NE(board.current, nullptr);
        EXPECT_EQ(int(board.current->number), c.expected);
        EXPECT_EQ(board.current->selected, 1);
    }

    // Every piece placed: Tab goes round them all.
    for (int number : {1, 3, 5}) {
        board.SelectPiece(number);
        PlaceCurrent(session);
    }
    board.SelectPiece(5);
    EXPECT_EQ(KeyboardPlay::SelectNext(board, true), 1);
    EXPECT_EQ(KeyboardPlay::SelectNext(board, true, true), 2);
}

// The session knows whether Tab itself chose the placed current piece: only
// then does Tab go on through the placed ones.
TEST(KeyboardPlay, AfterAPieceIsPlacedTabGoesOnToTheNextOneToPlace)
{
    Board board;
    board.Build(6, 4, 12.0f);
    for (int i = 0; i < 5; ++i)
        test::AddPiece(board, {1 + i}, 3.0f + float(i), 5.0f);
    PlaySession session(board);
    board.SelectPiece(Board::kDeselectAll);

    // "tab", "back": Tab, Shift+Tab; "place": the current piece onto its
    // home; "undo": Edit > Undo.
    struct Step {
        const char* action;
        int current;  // after it
    };
    const Step steps[] = {
        {"tab", 1},   {"tab", 2},  {"tab", 3},  {"place", 3}, {"tab", 4},  {"back", 2},  // placed: 3
        {"place", 2}, {"tab", 4},  {"tab", 5},  {"tab", 2},   {"tab", 3},  {"tab", 1},   // placed: 2, 3
        {"place", 1}, {"tab", 4},  {"tab", 5},  {"tab", 1},   {"tab", 2},                // placed: 1, 2, 3
        {"back", 1},  {"back", 5}, {"back", 4}, {"back", 3},  {"undo", 1}, {"tab", 4},
        {"back", 1},  {"back", 3}, {"back", 2}, {"back", 5},  // placed: 2, 3
    };
    int i = 0;
    for (const Step& step : steps) {
        const std::string action = step.action;
        if (action == "tab" || action == "back")
            EXPECT_EQ(session.SelectNext(action == "tab"), step.current) << "step " << i;
        else if (action == "place")
            PlaceCurrent(session);
        else if (action == "undo")
            session.Undo();
        ASSERT_NE(board.current, nullptr) << "step " << i;
        EXPECT_EQ(int(board.current->number), step.current) << "step " << i;
        ++i;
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
