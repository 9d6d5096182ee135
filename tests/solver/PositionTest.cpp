// Completing positions of the built-in levels: every solution the solver
// reports plays out on the game's board, placed pieces stay put, and a
// position spoilt by two pieces is recognised as such.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Levels.h"
#include "SpoiltPosition.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"
#include "solver/SolutionPlayer.h"

namespace ostrel::test {
namespace {

// Zero limits and no cancel flag. The tests expect these searches to end Exhausted with every
// solution counted.
const ExactCover::Limits kAll{0, 0, nullptr};

bool AtHome(const BoardSnapshot& s, const Move& m)
{
    // This assumes that every move names a piece of the snapshot.
    const auto& p = *s.FindPiece(m.piece);
    return !m.flipX && !m.flipY && std::fabs(m.x - p.homeX) < 1e-3f && std::fabs(m.y - p.homeY) < 1e-3f;
}

TEST(PositionSolver, EverySolutionOfLevels137To143PlaysOutOnTheBoard)
{
    std::set<std::pair<bool, bool>> turnOvers;
    for (int id = kFirstLevel; id <= 143; ++id) {
        SCOPED_TRACE(id);
        Board board;
        ASSERT_TRUE(LoadLevel(board, id));
        const BoardSnapshot snapshot = BoardSnapshot::Take(board);
        PositionSolver solver(snapshot);
        std::uint64_t played = 0;
        bool homeFound = false;
        // Each solution is replayed on a freshly loaded board, so no solution depends on moves
        // from an earlier one. Returning true keeps the search going.
        const auto result = solver.Solve(kAll, [&](const std::vector<Move>& moves) {
            Board fresh;
            LoadLevel(fresh, id);
            EXPECT_TRUE(SolutionPlayer::PlayAll(fresh, moves));
            EXPECT_TRUE(fresh.IsSolved());
            bool allHome = true;
            for (const Move& m : moves) {
                turnOvers.insert({m.flipX, m.flipY});
                allHome = allHome && AtHome(snapshot, m);
            }
            homeFound = homeFound || allHome;
            ++played;
            return true;
        });
        EXPECT_EQ(result.search.outcome, ExactCover::Outcome::Exhausted);
        EXPECT_EQ(played, result.search.solutions);
        EXPECT_GE(played, 2u) << "the pieces' homes and their half turn";
        EXPECT_TRUE(homeFound) << "every piece at its home is a solution";
    }
    // The pairs are gathered across all seven levels, so together the levels must use all four
    // combinations of flipX and flipY.
    EXPECT_EQ(turnOvers.size(), 4u) << "solutions use every turn-over state";
}

TEST(PositionSolver, PlacedPiecesStayWhereTheyAre)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 141));
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    ASSERT_TRUE(snapshot.pieces[0].placed);
    const std::vector<int>& cover = snapshot.pieces[0].cover;
    PositionSolver solver(snapshot);
    // In level 141, piece 1 starts placed. That leaves 8 free pieces, and the 72 - 18 free trias
    // mean piece 1 covers 18.
    EXPECT_EQ(solver.FreePieces(), 8);
    EXPECT_EQ(solver.FreeTrias(), 72 - 18);
    const auto result = solver.Solve(kAll, [&](const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            EXPECT_NE(m.piece, 1);
            for (int t : m.trias)
                EXPECT_EQ(std::count(cover.begin(), cover.end(), t), 0);
        }
        return true;
    });
    EXPECT_GT(result.search.solutions, 0u);

    // Lifting the placed piece frees its trias and can only add solutions.
    PositionSolver lifted(snapshot, {1});
    EXPECT_EQ(lifted.FreePieces(), 9);
    EXPECT_EQ(lifted.FreeTrias(), 72);
    EXPECT_GE(lifted.Solve(kAll).search.solutions, result.search.solutions);
}

TEST(PositionSolver, AFullBoardIsCompleteWithoutMoves)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 137));
    const auto first = PositionSolver(BoardSnapshot::Take(board)).Solve(kAll);
    // Playing the first solution places every piece. Solving that full board again gives exactly
    // one solution with no moves.
    ASSERT_TRUE(SolutionPlayer::PlayAll(board, first.moves));
    const BoardSnapshot solved = BoardSnapshot::Take(board);
    const auto result = PositionSolver(solved).Solve(kAll);
    EXPECT_EQ(result.search.solutions, 1u);
    EXPECT_TRUE(result.moves.empty());
}

TEST(PositionSolver, PiecesThatCannotFillTheFreeTriasHaveNoSolution)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, 138));
    BoardSnapshot snapshot = BoardSnapshot::Take(board);
    // Dropping the last piece leaves too little area. Impossible with zero nodes searched shows
    // the position is refused before any search.
    snapshot.pieces.pop_back();  // too little area left
    const auto result = PositionSolver(snapshot).Solve(kAll);
    EXPECT_TRUE(result.Impossible());
    EXPECT_EQ(result.search.total.nodes, 0u);

    // A part naming no tria of the board: nothing to search, no crash.
    BoardSnapshot broken = BoardSnapshot::Take(board);
    // 9999 names no tria of the board.
    broken.pieces[0].parts[0] = 9999;
    EXPECT_TRUE(PositionSolver(broken).Solve(kAll).Impossible());
}

TEST(PositionSolver, RecognisesAPositionThatCannotBeCompleted)
{
    SpoiltPosition spoilt;
    ASSERT_TRUE(Spoil(spoilt, 139));
    const BoardSnapshot snapshot = BoardSnapshot::Take(spoilt.board);
    // The spoilt position has exactly two pieces placed. Together they block every completion,
    // though each alone would not.
    EXPECT_EQ(snapshot.PlacedCount(), 2);
    const auto result = PositionSolver(snapshot).Solve(kAll);
    EXPECT_TRUE(result.Impossible());
    // Either piece lifted, the rest can be completed.
    EXPECT_TRUE(PositionSolver(snapshot, {spoilt.first}).Solve(kAll).Solvable());
    EXPECT_TRUE(PositionSolver(snapshot, {spoilt.second}).Solve(kAll).Solvable());
}

}  // namespace
}  // namespace ostrel::test
