// Hints: where the current piece goes in a solution that keeps the placed
// pieces, which piece to lift when there is none, and stopping a search from
// another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Levels.h"
#include "SpoiltPosition.h"
#include "solver/HintSearch.h"
#include "solver/Shape.h"

namespace ostrel::test {
namespace {

TEST(HintSearch, ShowsWhereTheCurrentPieceGoesAndThePositionStaysSolvable)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 139));
    // Follow hints for each piece in turn, from the last: each keeps a solution in reach.
    for (int number = 8; number >= 1; --number) {
        const auto hint = HintSearch::Find(BoardSnapshot::Take(board), number);
        ASSERT_EQ(hint.kind, HintSearch::Kind::Place) << number;
        EXPECT_EQ(hint.move.piece, number);
        EXPECT_GT(hint.work.nodes, 0u);
        ASSERT_TRUE(SolutionPlayer::Play(board, hint.move)) << number;
    }
    EXPECT_TRUE(board.IsSolved());
    EXPECT_EQ(HintSearch::Find(BoardSnapshot::Take(board), 1).kind, HintSearch::Kind::Solved);
}

TEST(HintSearch, APlacedPieceThatBelongsKeepsItsPlace)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 141));  // piece 1 starts placed at its home
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    const auto hint = HintSearch::Find(snapshot, 1);
    ASSERT_EQ(hint.kind, HintSearch::Kind::Place);
    EXPECT_EQ(hint.move.piece, 1);
    EXPECT_EQ(hint.move.trias, snapshot.pieces[0].cover);
    EXPECT_FLOAT_EQ(hint.move.x, snapshot.pieces[0].x);
    EXPECT_FLOAT_EQ(hint.move.y, snapshot.pieces[0].y);
}

TEST(HintSearch, WithoutACurrentPieceNamesTheFirstFreePiece)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 141));
    for (int number : {0, -5, 99}) {
        const auto hint = HintSearch::Find(BoardSnapshot::Take(board), number);
        ASSERT_EQ(hint.kind, HintSearch::Kind::Place);
        EXPECT_EQ(hint.move.piece, 2) << number;
    }
}

TEST(HintSearch, NamesAPieceToLiftWhenThePlacedPiecesBlockEverySolution)
{
    SpoiltPosition spoilt;
    ASSERT_TRUE(Spoil(spoilt, 139));
    const BoardSnapshot snapshot = BoardSnapshot::Take(spoilt.board);
    int freePiece = 0;
    for (const auto& p : snapshot.pieces)
        if (!p.placed && !freePiece)
            freePiece = p.number;
    const auto hint = HintSearch::Find(snapshot, freePiece);
    ASSERT_EQ(hint.kind, HintSearch::Kind::Lift);
    EXPECT_TRUE(hint.lift == spoilt.first || hint.lift == spoilt.second) << hint.lift;
    EXPECT_TRUE(hint.liftIsEnough);

    // Asked about one of the two, the hint moves that one instead.
    const auto moved = HintSearch::Find(snapshot, spoilt.second);
    ASSERT_EQ(moved.kind, HintSearch::Kind::Place);
    EXPECT_EQ(moved.move.piece, spoilt.second);
    ASSERT_TRUE(SolutionPlayer::Play(spoilt.board, moved.move));
    EXPECT_TRUE(PositionSolver(BoardSnapshot::Take(spoilt.board)).Solve(ExactCover::Limits{}).Solvable());
}

// A piece symmetric left to right is never told to turn over left to right,
// one symmetric top to bottom never top to bottom, one that a half turn maps
// onto itself never both ways, however it lies: the hint names the fewest
// turn-overs, and following it places the piece.
TEST(HintSearch, NamesTheFewestTurnOversThatMakeThePieceFit)
{
    int symmetricX = 0, symmetricY = 0, symmetricHalfTurn = 0;
    for (int level = kFirstLevel; level <= 143; ++level) {
        Board loaded;
        ASSERT_TRUE(LoadLevel(loaded, level));
        const BoardSnapshot start = BoardSnapshot::Take(loaded);
        for (const BoardSnapshot::PieceInfo& info : start.pieces) {
            std::vector<Cell> cells;
            for (int index : info.parts)
                cells.push_back(start.FindTria(index)->cell);
            const Shape shape(cells);
            auto same = [&](int symmetry) { return shape.Transformed(symmetry).Canonical() == shape.Canonical(); };
            const bool sameX = same(Lattice::kMirrorX), sameY = same(Lattice::kMirrorY);
            const bool sameHalfTurn = same(Lattice::kHalfTurn);
            if (!sameX && !sameY && !sameHalfTurn)
                continue;
            symmetricX += sameX ? 1 : 0;
            symmetricY += sameY ? 1 : 0;
            symmetricHalfTurn += sameHalfTurn ? 1 : 0;
            for (int lies = 0; lies < 4; ++lies) {
                SCOPED_TRACE(testing::Message() << "level " << level << " piece " << info.number << " lying " << lies);
                Board board;
                ASSERT_TRUE(LoadLevel(board, level));
                board.SelectPiece(info.number);
                Piece* piece = board.current;
                if (piece->flipX.IsFlipped() != bool(lies & 1))
                    while (board.FlipStepX()) {}
                if (piece->flipY.IsFlipped() != bool(lies & 2))
                    while (board.FlipStepY()) {}
                const auto hint = HintSearch::Find(BoardSnapshot::Take(board), info.number);
                ASSERT_EQ(hint.kind, HintSearch::Kind::Place);
                ASSERT_EQ(hint.move.piece, info.number);
                const bool turnX = hint.move.flipX != piece->flipX.IsFlipped();
                const bool turnY = hint.move.flipY != piece->flipY.IsFlipped();
                EXPECT_FALSE(sameX && turnX);
                EXPECT_FALSE(sameY && turnY);
                EXPECT_FALSE(sameHalfTurn && turnX && turnY);
                EXPECT_TRUE(SolutionPlayer::Play(board, hint.move));
                EXPECT_TRUE(PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{}).Solvable());
            }
        }
    }
    // The levels hold pieces of each kind, so that each was asked about.
    EXPECT_GT(symmetricX, 0);
    EXPECT_GT(symmetricY, 0);
    EXPECT_GT(symmetricHalfTurn, 0);
}

TEST(HintSearch, SaysWhenNoSolutionExistsAtAll)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 138));
    BoardSnapshot snapshot = BoardSnapshot::Take(board);
    snapshot.pieces.pop_back();
    EXPECT_EQ(HintSearch::Find(snapshot, 1).kind, HintSearch::Kind::Unsolvable);
}

TEST(HintSearch, StopsWhenCancelledOrOutOfNodes)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 143));
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    std::atomic<bool> cancel{true};
    EXPECT_EQ(HintSearch::Find(snapshot, 1, &cancel).kind, HintSearch::Kind::Stopped);
    EXPECT_EQ(HintSearch::Find(snapshot, 1, nullptr, 10).kind, HintSearch::Kind::Stopped);
    cancel = false;
    EXPECT_EQ(HintSearch::Find(snapshot, 1, &cancel).kind, HintSearch::Kind::Place);
}

// The game searches on a snapshot off its user-interface thread and raises
// the flag when the board changes; the search must notice and give up.
TEST(HintSearch, ASearchOnAnotherThreadStopsWhenTheFlagIsRaised)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 147));
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    std::atomic<bool> cancel{false}, found{false};
    PositionSolver::Result result;
    std::thread worker([&] {
        PositionSolver solver(snapshot);
        // Count them all, which takes long; the first solution waits for the flag.
        result = solver.Solve(ExactCover::Limits{0, 0, &cancel}, [&](const std::vector<Move>&) {
            found = true;
            while (!cancel)
                std::this_thread::yield();
            return true;
        });
        found = true;  // also when there was none, so that the test cannot hang
    });
    while (!found)
        std::this_thread::yield();
    board.SelectPiece(2);
    board.Drag(0.5f, 0.5f);  // the board moves on while the copy is searched
    cancel = true;
    worker.join();
    EXPECT_EQ(result.search.outcome, ExactCover::Outcome::Cancelled);
    EXPECT_EQ(result.search.solutions, 1u);
    EXPECT_FALSE(result.moves.empty());
}

}  // namespace
}  // namespace ostrel::test
