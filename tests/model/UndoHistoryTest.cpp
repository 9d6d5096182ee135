// The undo history: long runs of random moves on real levels, undone to the
// start and redone to the end, compared state for state.
#include <gtest/gtest.h>

#include <random>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/BoardFixture.h"
#include "model/BoardState.h"
#include "model/KeyboardPlay.h"
#include "model/UndoHistory.h"
#include "model/VisibleArea.h"

using namespace ostrel;

namespace {

// Plays random moves the way the game view makes them: each one opened,
// made of play operations, ended by a drop or a completed turn-over.
class RandomPlayer {
public:
    RandomPlayer(Board& board, UndoHistory& history, unsigned seed) : board(board), history(history), random(seed) {}

    struct Step {
        BoardState before, after;
    };
    std::vector<Step> steps;  // the moves that changed the position, in order
    int placements = 0;

    void PlayOne()
    {
        const int pieces = board.pieces.Count();
        board.SelectPiece(1 + Below(pieces));
        const BoardState before = BoardState::Take(board);
        history.BeginMove(board);
        switch (Below(6)) {
        case 0:  // a drag of a few pointer moves, then the drop
            for (int i = 0, n = 1 + Below(4); i < n; ++i)
                board.Drag(Uniform(-3, 3), Uniform(-3, 3));
            board.Drop();
            break;
        case 1:  // a whole turn-over
            if (Below(2))
                while (board.FlipStepX()) {
                }
            else
                while (board.FlipStepY()) {
                }
            break;
        case 2:  // the piece carried onto its home (face up it fits there when free)
            while (board.current->flipX.IsFlipped() && board.FlipStepX()) {
            }
            while (board.current->flipY.IsFlipped() && board.FlipStepY()) {
            }
            board.Drag(board.current->HomeCentre().x - board.current->location.x + Uniform(-0.2f, 0.2f),
                       board.current->HomeCentre().y - board.current->location.y + Uniform(-0.2f, 0.2f));
            board.Drop();
            placements += board.current->state == Piece::Placed ? 1 : 0;
            break;
        case 3:  // keyboard steps, then the drop
            for (int i = 0, n = 1 + Below(5); i < n; ++i)
                KeyboardPlay::MoveCurrent(board, Below(3) - 1, Below(3) - 1);
            board.Drop();
            break;
        case 4:  // gather, in a view of some shape
            board.SetAspect(Uniform(0.6f, 2.0f));
            VisibleArea::Of(board).Gather(board);
            break;
        default:  // a click: no change, no step
            board.Drop();
            break;
        }
        if (history.EndMove(board))
            steps.push_back(Step{before, BoardState::Take(board)});
        else
            EXPECT_TRUE(before.SamePosition(BoardState::Take(board)));
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

    Board& board;
    UndoHistory& history;
    std::mt19937 random;
};

class UndoHistoryTest : public ::testing::TestWithParam<int> {
protected:
    void Load(int level)
    {
        PuzzleReader reader(&board);
        ASSERT_TRUE(reader.LoadResource(level));
    }
    Board board;
    UndoHistory history;
};

}  // namespace

TEST_P(UndoHistoryTest, UndoesEveryMoveToTheStartAndRedoesThemToTheEnd)
{
    Load(GetParam());
    const BoardState start = BoardState::Take(board);
    RandomPlayer player(board, history, unsigned(GetParam()));
    for (int i = 0; i < 400; ++i)
        player.PlayOne();
    ASSERT_GT(player.steps.size(), 200u);
    ASSERT_GT(player.placements, 10);
    ASSERT_EQ(history.UndoCount(), player.steps.size());
    const BoardState end = BoardState::Take(board);

    for (std::size_t k = player.steps.size(); k-- > 0;) {
        ASSERT_TRUE(history.Undo(board)) << "step " << k;
        ASSERT_TRUE(BoardState::Take(board) == player.steps[k].before) << "after undoing step " << k;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(board));
    // Back at the start; only which piece is current may differ, since the
    // first move began by choosing its piece.
    EXPECT_TRUE(BoardState::Take(board).SamePosition(start));

    for (std::size_t k = 0; k < player.steps.size(); ++k) {
        ASSERT_TRUE(history.Redo(board)) << "step " << k;
        ASSERT_TRUE(BoardState::Take(board) == player.steps[k].after) << "after redoing step " << k;
    }
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(BoardState::Take(board).SamePosition(end));
}

INSTANTIATE_TEST_SUITE_P(Levels, UndoHistoryTest, ::testing::Values(137, 141, 143, 148));

TEST(UndoHistory, UndoPutsBackPiecesTriasAndPlacedStateExactly)
{
    Board board;
    board.Build(6, 4, 12.0f);
    Piece* a = test::AddPiece(board, {1, 25}, 3.0f, 3.0f, 1, 0);
    test::AddPiece(board, {2}, -4.0f, 2.0f);
    UndoHistory history;

    // Piece 1 turned face up and carried home: placed on trias 1 and 25.
    board.SelectPiece(1);
    history.BeginMove(board);
    while (board.FlipStepX()) {
    }
    board.Drag(a->HomeCentre().x - a->location.x, a->HomeCentre().y - a->location.y);
    board.Drop();
    ASSERT_TRUE(history.EndMove(board));
    ASSERT_EQ(a->state, Piece::Placed);
    ASSERT_EQ(board.TriaAt(25)->occupied, 1);

    ASSERT_TRUE(history.Undo(board));
    EXPECT_EQ(a->state, Piece::Free);
    EXPECT_EQ(a->location.x, 3.0f);
    EXPECT_EQ(a->location.y, 3.0f);
    EXPECT_TRUE(a->flipX.IsFlipped());
    EXPECT_EQ(a->flipX.Angle(), 180);
    EXPECT_EQ(board.TriaAt(1)->occupied, 0);
    EXPECT_EQ(board.TriaAt(25)->occupied, 0);
    EXPECT_EQ(board.current, a);

    ASSERT_TRUE(history.Redo(board));
    EXPECT_EQ(a->state, Piece::Placed);
    EXPECT_FALSE(a->flipX.IsFlipped());
    EXPECT_EQ(a->flipX.Angle(), 0);
    EXPECT_EQ(board.TriaAt(1)->occupied, 1);
    EXPECT_EQ(board.TriaAt(25)->occupied, 1);
    EXPECT_EQ(a->cover.Count(), 2);
}

TEST(UndoHistory, ANewMoveForgetsWhatWasUndoneAndAnOpenMoveEndsBeforeUndo)
{
    Board board;
    board.Build(6, 4, 12.0f);
    Piece* a = test::AddPiece(board, {1}, 5.0f, 5.0f);
    board.SelectPiece(1);
    UndoHistory history;
    auto move = [&](float dx) {
        history.BeginMove(board);
        board.Drag(dx, 0);
        board.Drop();
        return history.EndMove(board);
    };
    ASSERT_TRUE(move(1));
    ASSERT_TRUE(move(1));
    ASSERT_TRUE(history.Undo(board));
    EXPECT_TRUE(history.CanRedo());
    ASSERT_TRUE(move(-2));
    EXPECT_FALSE(history.CanRedo()) << "the undone move is forgotten";
    EXPECT_EQ(history.UndoCount(), 2u);

    // A drag still open (a keyboard move not yet dropped) is ended by Undo
    // and undone at once.
    const float x = a->location.x;
    history.BeginMove(board);
    board.Drag(0.5f, 0);
    EXPECT_TRUE(history.MoveOpen());
    ASSERT_TRUE(history.Undo(board));
    EXPECT_FALSE(history.MoveOpen());
    EXPECT_EQ(a->location.x, x);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(history.RedoCount(), 1u);

    // BeginMove on an open move keeps the first state.
    history.BeginMove(board);
    board.Drag(1, 0);
    history.BeginMove(board);
    board.Drag(1, 0);
    ASSERT_TRUE(history.EndMove(board));
    ASSERT_TRUE(history.Undo(board));
    EXPECT_EQ(a->location.x, x);

    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Undo(board));
}

TEST(UndoHistory, KeepsTheLatestStepsUpToItsLimit)
{
    Board board;
    board.Build(6, 4, 12.0f);
    Piece* a = test::AddPiece(board, {1}, 5.0f, 5.0f);
    board.SelectPiece(1);
    UndoHistory history;
    for (std::size_t i = 0; i < UndoHistory::kMaxSteps + 5; ++i) {
        history.BeginMove(board);
        board.Drag(0.001f, 0);
        board.Drop();
        history.EndMove(board);
    }
    EXPECT_EQ(history.UndoCount(), UndoHistory::kMaxSteps);
    const float x = a->location.x;
    while (history.Undo(board)) {
    }
    EXPECT_NEAR(a->location.x, x - 0.001f * float(UndoHistory::kMaxSteps), 1e-3);
    EXPECT_GT(a->location.x, 5.0f) << "the five oldest moves are no longer undone";
}

TEST(UndoHistory, ABoardOfAnotherShapeIsNotTouchedAndTheHistoryIsForgotten)
{
    Board board;
    board.Build(6, 4, 12.0f);
    test::AddPiece(board, {1}, 5.0f, 5.0f);
    board.SelectPiece(1);
    UndoHistory history;
    history.BeginMove(board);
    board.Drag(1, 0);
    board.Drop();
    ASSERT_TRUE(history.EndMove(board));

    Board other;
    other.Build(2, 8, 9.0f);
    test::AddPiece(other, {3}, 1.0f, 1.0f);
    const BoardState before = BoardState::Take(other);
    EXPECT_FALSE(history.Undo(other));
    EXPECT_TRUE(BoardState::Take(other) == before);
    EXPECT_FALSE(history.CanUndo());
}
