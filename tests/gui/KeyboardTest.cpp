// Playing with the keyboard alone: Tab chooses the piece, Shift+arrows move
// it, the arrows turn it over, Space or Enter drops it.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "GameRun.h"
#include "app/Resource.h"
#include "model/KeyboardPlay.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"

namespace ostrel::test {

namespace {

class PlayKeyboard : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    int Current() { return run.TheBoard().current ? int(run.TheBoard().current->number) : 0; }

    // Tab until piece number is current; false when it never comes round.
    bool TabTo(int number)
    {
        for (int i = 0; i <= run.TheBoard().pieces.Count() && Current() != number; ++i)
            run.Key(Qt::Key_Tab);
        return Current() == number;
    }

    // Shift+arrows until the current piece's home centre lies at (x, y), as
    // near as the steps go; returns the number of presses.
    int StepTo(float x, float y)
    {
        Piece* piece = run.TheBoard().current;
        int presses = 0;
        for (; presses < 200; ++presses) {
            const float dx = x - piece->location.x, dy = y - piece->location.y;
            if (std::fabs(dx) > KeyboardPlay::kStepX / 2)
                run.Key(dx > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
            else if (std::fabs(dy) > KeyboardPlay::kStepY / 2)
                run.Key(dy > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
            else if (presses == 0)
                run.Key(Qt::Key_Right, Qt::ShiftModifier);  // onto the grid first
            else
                break;
        }
        return presses;
    }

    // Plays a solver move with keys only: choose, turn over, move, drop.
    void PlayMove(const Move& move, int dropKey)
    {
        ASSERT_TRUE(TabTo(move.piece)) << "piece " << move.piece;
        Piece* piece = run.TheBoard().current;
        if (piece->flipX.IsFlipped() != move.flipX)
            run.TurnOver(Qt::Key_Left);
        if (piece->flipY.IsFlipped() != move.flipY)
            run.TurnOver(Qt::Key_Down);
        ASSERT_EQ(piece->flipX.IsFlipped(), move.flipX);
        ASSERT_EQ(piece->flipY.IsFlipped(), move.flipY);
        EXPECT_LT(StepTo(move.x, move.y), 200) << "piece " << move.piece;
        EXPECT_EQ(piece->state, Piece::Fits) << "piece " << move.piece << " shows no fit before the drop";
        run.Key(dropKey);
        ASSERT_EQ(piece->state, Piece::Placed) << "piece " << move.piece;
        std::vector<int> covered;
        for (Tria* t : piece->cover)
            covered.push_back(t->index);
        std::sort(covered.begin(), covered.end());
        std::vector<int> wanted = move.trias;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(covered, wanted) << "piece " << move.piece;
    }

    std::vector<Move> Solution()
    {
        PositionSolver solver(BoardSnapshot::Take(run.TheBoard()));
        const PositionSolver::Result result = solver.Solve(ExactCover::Limits{});
        EXPECT_TRUE(result.Solvable());
        return result.moves;
    }

    GameRun run;
};

}  // namespace

TEST_F(PlayKeyboard, TabAndShiftTabGoThroughTheLoosePiecesThenThePlacedOnes)
{
    Board& board = run.TheBoard();
    run.PutPieceHome(2);
    ASSERT_EQ(board.PieceAt(2)->state, Piece::Placed);
    // Not placed: 1, 3, 4, 5; then placed: 2.
    board.SelectPiece(Board::kDeselectAll);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, 1},    {Qt::Key_Tab, Qt::NoModifier, 3},        {Qt::Key_Tab, Qt::NoModifier, 4},
        {Qt::Key_Tab, Qt::NoModifier, 5},    {Qt::Key_Tab, Qt::NoModifier, 2},        {Qt::Key_Tab, Qt::NoModifier, 1},
        {Qt::Key_Tab, Qt::ShiftModifier, 2}, {Qt::Key_Backtab, Qt::ShiftModifier, 5},
    };
    for (const Case& c : cases) {
        run.Key(c.key, c.modifiers);
        EXPECT_EQ(Current(), c.expected);
        EXPECT_EQ(board.current->selected, 1);
    }
    // Once the player has placed a piece, Tab goes on to the next one still
    // to place; from there through the rest, then the placed ones.
    run.PutPieceHome(1);
    ASSERT_EQ(Current(), 1);
    ASSERT_EQ(board.PieceAt(1)->state, Piece::Placed);
    for (int expected : {3, 4, 5, 1, 2, 3}) {
        run.Key(Qt::Key_Tab);
        EXPECT_EQ(Current(), expected);
    }
    // The focus stays in the game view.
    EXPECT_TRUE(run.View().hasFocus());
}

TEST_F(PlayKeyboard, ShiftArrowsMoveTheArrowsTurnOverAndSpaceOrEnterDrops)
{
    Board& board = run.TheBoard();
    ASSERT_TRUE(TabTo(3));
    Piece* piece = board.current;
    run.Key(Qt::Key_Left, Qt::ShiftModifier);  // onto the grid
    const Vec3 from = piece->location;
    const bool flippedX = piece->flipX.IsFlipped();
    const long frames = run.View().FramesDrawn();

    struct Case {
        int key;
        float dx, dy;
    };
    const Case cases[] = {
        {Qt::Key_Right, KeyboardPlay::kStepX, 0},
        {Qt::Key_Up, 0, KeyboardPlay::kStepY},
        {Qt::Key_Left, -KeyboardPlay::kStepX, 0},
        {Qt::Key_Down, 0, -KeyboardPlay::kStepY},
    };
    for (const Case& c : cases) {
        const Vec3 was = piece->location;
        run.Key(c.key, Qt::ShiftModifier);
        EXPECT_NEAR(piece->location.x - was.x, c.dx, 1e-4) << c.key;
        EXPECT_NEAR(piece->location.y - was.y, c.dy, 1e-4) << c.key;
        EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_X)) << "Shift+arrow turns nothing over";
        EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_Y));
    }
    // Every key draws once, the Shift key's own press included.
    EXPECT_EQ(run.View().FramesDrawn(), frames + 8);
    EXPECT_NEAR(piece->location.x, from.x, 1e-4);
    EXPECT_EQ(piece->flipX.IsFlipped(), flippedX);
    // The plain arrows still turn over.
    run.TurnOver(Qt::Key_Right);
    EXPECT_NE(piece->flipX.IsFlipped(), flippedX);

    // The solver's place for this piece, reached by keys and dropped with
    // Enter; then another with Space.
    const std::vector<Move> moves = Solution();
    int played = 0;
    for (const Move& move : moves) {
        if (move.piece == 3 || move.piece == 1) {
            PlayMove(move, move.piece == 3 ? Qt::Key_Return : Qt::Key_Space);
            ++played;
        }
    }
    EXPECT_EQ(played, 2);
    EXPECT_EQ(board.ProgressPercent(), (board.PieceAt(1)->parts.Count() + board.PieceAt(3)->parts.Count()) * 100 / 32);
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_progress.value() == board.ProgressPercent(); }));

    // Keys move a placed piece off the board again; a drop there leaves it free.
    run.Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(board.current->state, Piece::Free);
    EXPECT_LT(board.ProgressPercent(), 100);
    run.Key(Qt::Key_Space);
    EXPECT_NE(board.current->state, Piece::Placed);
}

TEST_F(PlayKeyboard, KeysAloneSolveLevel137AndTheLastPlacementIsUndoneAndRedone)
{
    Board& board = run.TheBoard();
    ASSERT_EQ(run.App().GetCurrentLevel(), 137);
    const std::vector<Move> moves = Solution();
    ASSERT_EQ(moves.size(), 5u);
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        PlayMove(moves[i], i % 2 ? Qt::Key_Return : Qt::Key_Space);
        ASSERT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
    }
    const Move& last = moves.back();
    PlayMove(last, Qt::Key_Space);
    Piece* piece = board.PieceAt(last.piece);

    // Solved: the board turns away toward level 138.
    EXPECT_EQ(run.App().GetCurrentLevel(), 138);
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));

    // Undo while it turns away: the last placement is taken back and the
    // level stays; the board turns back into view.
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(piece->state, Piece::Free);
    EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_progress.value() == board.ProgressPercent(); }));
    EXPECT_LT(board.ProgressPercent(), 100);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(board.Rows(), 2);
    EXPECT_EQ(board.Cols(), 8);
    EXPECT_TRUE(run.Frame().FindCommand(ID_EDIT_REDO)->isEnabled());

    // Redo: the placement again, the board solved again, on to level 138.
    run.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(piece->state, Piece::Placed);
    EXPECT_EQ(run.App().GetCurrentLevel(), 138);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(board.Rows(), 6);
    EXPECT_EQ(board.Cols(), 2);
    // A new level: nothing to undo or redo.
    EXPECT_FALSE(run.Frame().FindCommand(ID_EDIT_UNDO)->isEnabled());
    EXPECT_FALSE(run.Frame().FindCommand(ID_EDIT_REDO)->isEnabled());
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board.Rows(), 6);
}

}  // namespace ostrel::test
