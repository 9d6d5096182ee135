// The level generator: the same seed gives the same level, and what it makes
// passes the level checks and can be solved.
#include <gtest/gtest.h>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/LevelCheck.h"
#include "solver/LevelGenerator.h"
#include "solver/PositionSolver.h"
#include "solver/SolutionPlayer.h"

namespace ostrel {

// Tests name the options a level was made with, not their bytes.
inline void PrintTo(const LevelGenerator::Options& o, std::ostream* os)
{
    *os << o.rows << "x" << o.cols << ", " << o.pieces << " pieces, seed " << o.seed;
}

}  // namespace ostrel

namespace ostrel::test {
namespace {

using Options = LevelGenerator::Options;

// Options give rows, cols, pieces and seed. Seed 42 twice must give equal documents, and seed 43
// another.
TEST(LevelGenerator, TheSameSeedGivesTheSameLevel)
{
    const auto a = LevelGenerator::Generate(Options{6, 8, 9, 42});
    const auto b = LevelGenerator::Generate(Options{6, 8, 9, 42});
    const auto c = LevelGenerator::Generate(Options{6, 8, 9, 43});
    ASSERT_TRUE(a.ok && b.ok && c.ok);
    EXPECT_EQ(a.document, b.document);
    EXPECT_NE(a.document, c.document);
}

class GeneratedBoard : public testing::TestWithParam<Options> {};

// Each made level must pass every level check, including CRLF line ends. It must also read back
// with its size, piece count and the height the generator reported.
TEST_P(GeneratedBoard, PassesTheChecksAndCanBeSolved)
{
    const Options& o = GetParam();
    const auto made = LevelGenerator::Generate(o);
    ASSERT_TRUE(made.ok) << made.error;
    const auto f = LevelCheck::Check(made.document);
    EXPECT_TRUE(f.structure.empty());
    EXPECT_TRUE(f.start.empty());
    EXPECT_TRUE(f.writtenExactly);
    EXPECT_TRUE(f.crlf);

    Board board;
    ASSERT_TRUE(PuzzleReader(&board).LoadText(made.document));
    EXPECT_EQ(board.Rows(), o.rows);
    EXPECT_EQ(board.Cols(), o.cols);
    EXPECT_EQ(board.pieces.Count(), o.pieces);
    EXPECT_FLOAT_EQ(board.GetHeight(), made.height);
    // No piece may be smaller than the generator's smallest piece size.
    for (Piece* p : board.pieces)
        EXPECT_GE(p->parts.Count(), LevelGenerator::kMinPieceSize);
    // The solver's moves are then played on the loaded board, which must end solved.
    const auto result = PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{});
    ASSERT_TRUE(result.Solvable());
    EXPECT_TRUE(SolutionPlayer::PlayAll(board, result.moves));
    EXPECT_TRUE(board.IsSolved());
}

// The sizes run from 2 × 8 to 10 × 12, including the narrow 6 × 2 and 14 × 4.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedBoard,
                         testing::Values(Options{2, 8, 4, 1}, Options{6, 2, 3, 7}, Options{6, 4, 6, 3},
                                         Options{6, 6, 8, 11}, Options{6, 8, 12, 5}, Options{14, 4, 10, 9},
                                         Options{6, 18, 12, 2}, Options{10, 12, 14, 4}),
                         [](const auto& info) {
                             // Names read rows x cols, then pieces, then seed, for example
                             // 6x8_12_5.
                             const Options& o = info.param;
                             return std::to_string(o.rows) + "x" + std::to_string(o.cols) + "_" +
                                    std::to_string(o.pieces) + "_" + std::to_string(o.seed);
                         });

TEST(LevelGenerator, RefusesWhatTheGameCannotPlay)
{
    // A 6 × 4 board has 48 trias, so 17 pieces average 48 / 17 ≈ 2.8 trias, and at least one must
    // have fewer than three.
    const Options refused[] = {
        {4, 4, 5, 1},   // not a size the game reads
        {6, 4, 1, 1},   // one piece is no puzzle
        {6, 4, 17, 1},  // pieces of fewer than three trias
        {6, 4, -3, 1},
    };
    for (const Options& o : refused) {
        // A refused level must come with an error text and an empty document.
        const auto made = LevelGenerator::Generate(o);
        EXPECT_FALSE(made.ok) << o.rows << "x" << o.cols << " " << o.pieces;
        EXPECT_FALSE(made.error.empty());
        EXPECT_TRUE(made.document.empty());
    }
}

}  // namespace
}  // namespace ostrel::test
