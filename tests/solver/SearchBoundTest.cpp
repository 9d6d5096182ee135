// The bounds on a search for a graded or unique puzzle: a cut that cannot be
// proved unique within its bound is passed over, and a search whose seeds
// have used up the whole bound ends without a puzzle and says why. The work
// is counted in pieces placed, so these hold on any machine.
#include <gtest/gtest.h>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/GradedGenerator.h"
#include "solver/UniqueTiling.h"

namespace ostrel::test {
namespace {

BoardSnapshot LevelSnapshot(int id)
{
    Board board;
    EXPECT_TRUE(PuzzleReader(&board).LoadResource(id));
    return BoardSnapshot::Take(board);
}

// Many small pieces on the largest board: proving one tiling of such a cut
// takes far longer than any player waits.
GradedGenerator::Options ManySmallPieces()
{
    GradedGenerator::Options options;
    options.level = {10, 12, 44, 1};
    options.grade = PuzzleGrade::Grade::Expert;
    options.unique = true;
    return options;
}

}  // namespace

// Level 146 has one tiling and its mirror image; proving it walks far more
// than a few hundred placements.
TEST(SearchBound, AUniquenessCheckThatRunsOutIsUndecided)
{
    const BoardSnapshot level = LevelSnapshot(146);
    std::uint64_t all = 0;
    ASSERT_EQ(UniqueTiling::Check(level, nullptr, 0, &all), UniqueTiling::Answer::Unique);
    ASSERT_GT(all, 500u);
    const struct Case {
        std::uint64_t bound;
        UniqueTiling::Answer answer;
        std::uint64_t nodes;
    } cases[] = {
        {500, UniqueTiling::Answer::Undecided, 500},
        {all - 1, UniqueTiling::Answer::Undecided, all - 1},
        {all, UniqueTiling::Answer::Unique, all},
        {all + 1, UniqueTiling::Answer::Unique, all},
    };
    for (const Case& c : cases) {
        std::uint64_t nodes = 0;
        EXPECT_EQ(UniqueTiling::Check(level, nullptr, c.bound, &nodes), c.answer) << c.bound;
        EXPECT_EQ(nodes, c.nodes) << c.bound;
    }
    // A cut that is not unique is told at once, whatever the bound.
    std::uint64_t nodes = 0;
    EXPECT_EQ(UniqueTiling::Check(LevelSnapshot(141), nullptr, 500, &nodes), UniqueTiling::Answer::NotUnique);
    EXPECT_LE(nodes, 500u);
}

TEST(SearchBound, SeedsTooLargeToCheckArePassedOverAndCounted)
{
    GradedGenerator::Options options = ManySmallPieces();
    options.maxDraws = 8;
    options.maxNodesPerDraw = 20000;
    options.maxNodes = 0;
    const GradedGenerator::Result result = GradedGenerator::Generate(options);
    EXPECT_FALSE(result.made.ok);
    EXPECT_TRUE(result.made.document.empty());
    EXPECT_EQ(result.draws, 8);
    EXPECT_GE(result.undecided, 1);
    EXPECT_LE(result.nodes, 8u * 20000u);
    EXPECT_EQ(result.made.error, "no unique Expert puzzle in 8 seeds (" + std::to_string(result.undecided) +
                                     " of them too large to check for one tiling); try another grade, size or count");
}

TEST(SearchBound, TheWholeSearchEndsOnceItsBoundIsUsedUp)
{
    GradedGenerator::Options options = ManySmallPieces();
    options.maxNodesPerDraw = 30000;
    options.maxNodes = 100000;
    const GradedGenerator::Result result = GradedGenerator::Generate(options);
    EXPECT_FALSE(result.made.ok);
    // The last seed's check is cut to what the search had left.
    EXPECT_EQ(result.nodes, options.maxNodes);
    EXPECT_LT(result.draws, GradedGenerator::kMaxDraws);
    EXPECT_EQ(result.made.error, "no unique Expert puzzle after " + std::to_string(result.draws) +
                                     " seeds: their checks for one tiling reached the bound of 100000 pieces "
                                     "placed; try fewer pieces");
}

// The bounds the game and ostrel-cli use leave the ordinary searches as they
// were: a kind the Random Puzzle dialog offers still comes out, the same.
TEST(SearchBound, TheDefaultBoundsKeepOrdinarySearches)
{
    GradedGenerator::Options bounded;
    bounded.level = {6, 8, 10, 11};
    bounded.grade = PuzzleGrade::Grade::Hard;
    GradedGenerator::Options unbounded = bounded;
    unbounded.maxNodesPerDraw = 0;
    unbounded.maxNodes = 0;
    const GradedGenerator::Result a = GradedGenerator::Generate(bounded);
    const GradedGenerator::Result b = GradedGenerator::Generate(unbounded);
    ASSERT_TRUE(a.made.ok) << a.made.error;
    EXPECT_EQ(a.made.document, b.made.document);
    EXPECT_EQ(a.drawnSeed, b.drawnSeed);
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.undecided, 0);
}

}  // namespace ostrel::test
