// Random puzzles: every size the game reads is offered with a range of piece
// counts that the generator fills, what it makes passes the built-in levels'
// checks, and a size, count and seed always give the same bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/LevelCheck.h"
#include "solver/LevelGenerator.h"
#include "solver/PositionSolver.h"
#include "solver/RandomPuzzleSizes.h"
#include "solver/SolutionPlayer.h"

#include "DocumentDigest.h"

namespace ostrel::test {
namespace {

using Size = RandomPuzzleSizes::Size;

std::string SizeName(const Size& s)
{
    return std::to_string(s.rows) + "x" + std::to_string(s.cols);
}

TEST(RandomPuzzleSizes, OfferEverySizeTheGameReadsWithASensibleRange)
{
    const auto& sizes = RandomPuzzleSizes::All();
    ASSERT_EQ(sizes.size(), 8u);
    int lastTrias = 0;
    for (const Size& s : sizes) {
        SCOPED_TRACE(SizeName(s));
        EXPECT_TRUE(PuzzleReader::IsAdmittedSize(s.rows, s.cols));
        EXPECT_EQ(RandomPuzzleSizes::Find(s.rows, s.cols), &s);
        EXPECT_GT(s.Trias(), lastTrias);
        lastTrias = s.Trias();
        EXPECT_GE(s.minPieces, 2);
        EXPECT_LE(s.minPieces, s.defaultPieces);
        EXPECT_LE(s.defaultPieces, s.maxPieces);
        EXPECT_LE(s.maxPieces * LevelGenerator::kMinPieceSize, s.Trias());
    }
    EXPECT_EQ(RandomPuzzleSizes::Find(4, 4), nullptr);
    EXPECT_EQ(RandomPuzzleSizes::Largest().Trias(), lastTrias);
}

class EverySize : public testing::TestWithParam<Size> {};

// The ends of each range and the count offered first, for a few seeds: each
// is made, and passes what the built-in levels 144 to 148 pass.
TEST_P(EverySize, FillsItsRangeWithPuzzlesThatPassTheLevelChecks)
{
    const Size& s = GetParam();
    for (int pieces : {s.minPieces, s.defaultPieces, s.maxPieces}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(pieces) + " pieces, seed " + std::to_string(seed));
            const auto made = LevelGenerator::Generate({s.rows, s.cols, pieces, seed});
            ASSERT_TRUE(made.ok) << made.error;
            const auto f = LevelCheck::Check(made.document);
            EXPECT_TRUE(f.structure.empty()) << f.structure.front();
            EXPECT_TRUE(f.start.empty()) << f.start.front();
            EXPECT_TRUE(f.writtenExactly);
            EXPECT_TRUE(f.crlf);
        }
    }
}

// The count offered first is solved by the solver, and its moves played
// through the game's own rules finish the board.
TEST_P(EverySize, TheDefaultPuzzleIsSolvableByTheGamesRules)
{
    const Size& s = GetParam();
    const auto made = LevelGenerator::Generate({s.rows, s.cols, s.defaultPieces, 4711});
    ASSERT_TRUE(made.ok) << made.error;
    Board board;
    ASSERT_TRUE(PuzzleReader(&board).LoadText(made.document));
    EXPECT_EQ(board.pieces.Count(), s.defaultPieces);
    const auto result = PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{});
    ASSERT_TRUE(result.Solvable());
    EXPECT_TRUE(SolutionPlayer::PlayAll(board, result.moves));
    EXPECT_TRUE(board.IsSolved());
}

INSTANTIATE_TEST_SUITE_P(Sizes, EverySize, testing::ValuesIn(RandomPuzzleSizes::All()),
                         [](const auto& info) { return SizeName(info.param); });

// Shared seeds give the same puzzle on every machine: these digests were
// taken from the generator's output and must never change.
TEST(RandomPuzzle, ASizeCountAndSeedAlwaysGiveTheSameBytes)
{
    const struct {
        int rows, cols, pieces;
        std::uint64_t seed;
        std::size_t length;
        std::uint64_t digest;
    } pinned[] = {
        {6, 2, 4, 4711u, 774u, 0xb2ed6ffa7a332909ull},    {2, 8, 5, 4711u, 995u, 0x997835282efee4adull},
        {6, 4, 8, 4711u, 1503u, 0x53bcc09c7fac9c3eull},   {6, 6, 9, 4711u, 2045u, 0x59bc96a05a2ed35eull},
        {6, 8, 10, 4711u, 2586u, 0x14c302fa0d3ea3aaull},  {14, 4, 13, 4711u, 3107u, 0x2370e191fda284c4ull},
        {6, 18, 18, 4711u, 5603u, 0x1cc495a0b6b05375ull}, {10, 12, 19, 4711u, 6173u, 0xe91b6e7c09aeda75ull},
        {2, 8, 3, 0u, 872u, 0x10394f0dc74b5d8aull},       {10, 12, 44, 123456789u, 7729u, 0x8d9c7f8b2801b73bull},
    };
    for (const auto& p : pinned) {
        SCOPED_TRACE(std::to_string(p.rows) + "x" + std::to_string(p.cols) + ", " + std::to_string(p.pieces) +
                     " pieces, seed " + std::to_string(p.seed));
        const auto made = LevelGenerator::Generate({p.rows, p.cols, p.pieces, p.seed});
        ASSERT_TRUE(made.ok) << made.error;
        EXPECT_EQ(made.document.size(), p.length);
        EXPECT_EQ(Digest(made.document), p.digest);
    }
}

TEST(RandomPuzzle, AStopRequestEndsTheGeneratorWithoutAPuzzle)
{
    std::atomic<bool> stop{true};
    const Size& s = RandomPuzzleSizes::Largest();
    LevelGenerator::Options options{s.rows, s.cols, s.defaultPieces, 1};
    options.stop = &stop;
    const auto made = LevelGenerator::Generate(options);
    EXPECT_FALSE(made.ok);
    EXPECT_EQ(made.error, LevelGenerator::kStopped);
    EXPECT_TRUE(made.document.empty());
    // Not stopped, the same options make it.
    stop = false;
    EXPECT_TRUE(LevelGenerator::Generate(options).ok);
}

}  // namespace
}  // namespace ostrel::test
