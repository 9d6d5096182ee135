// The twelve built-in levels: well-formed, solvable from their start, and the
// generated ones (144 to 148) as docs/levels.md describes them.
#include <gtest/gtest.h>

#include <set>

#include "Levels.h"
#include "solver/BoardSnapshot.h"
#include "solver/LevelCheck.h"
#include "solver/LevelGenerator.h"
#include "solver/PositionSolver.h"
#include "solver/SolutionPlayer.h"

namespace ostrel::test {
namespace {

// Puts each finding on its own line, for failure messages.
std::string Join(const std::vector<std::string>& list)
{
    std::string out;
    for (const std::string& s : list)
        out += s + "\n";
    return out;
}

// testing::Range excludes its end, hence kLastLevel + 1 at the instantiation below.
class BuiltInLevel : public testing::TestWithParam<int> {};

TEST_P(BuiltInLevel, IsWellFormed)
{
    const std::string text = LevelText(GetParam());
    ASSERT_FALSE(text.empty());
    const LevelCheck::Findings f = LevelCheck::Check(text);
    EXPECT_TRUE(f.structure.empty()) << Join(f.structure);
    EXPECT_TRUE(f.crlf);
}

TEST_P(BuiltInLevel, CanBeSolvedFromItsStart)
{
    Board board;
    ASSERT_TRUE(LoadLevel(board, GetParam()));
    // The solver works on a snapshot, and its moves are then played on the original board. Those
    // moves must also leave the game's own board solved.
    const auto result = PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{});
    ASSERT_TRUE(result.Solvable());
    EXPECT_TRUE(SolutionPlayer::PlayAll(board, result.moves));
    EXPECT_TRUE(board.IsSolved());
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltInLevel, testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return std::to_string(info.param); });

class GeneratedLevelTest : public testing::TestWithParam<GeneratedLevel> {};

TEST_P(GeneratedLevelTest, StartsScatteredOnScreenAndReadsBackByteForByte)
{
    const LevelCheck::Findings f = LevelCheck::Check(LevelText(GetParam().id));
    EXPECT_TRUE(f.start.empty()) << Join(f.start);
    EXPECT_TRUE(f.writtenExactly);
}

TEST_P(GeneratedLevelTest, IsWhatTheGeneratorMakes)
{
    const GeneratedLevel& level = GetParam();
    // Running the generator again with the documented rows, columns, piece count and seed must
    // give the stored level text byte for byte.
    const auto made = LevelGenerator::Generate(
        LevelGenerator::Options{level.rows, level.cols, level.pieces, std::uint64_t(level.seed)});
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_EQ(made.document, LevelText(level.id));
}

TEST_P(GeneratedLevelTest, HasTheDocumentedNumberOfSolutions)
{
    const GeneratedLevel& level = GetParam();
    Board board;
    ASSERT_TRUE(LoadLevel(board, level.id));
    EXPECT_EQ(board.Rows(), level.rows);
    EXPECT_EQ(board.Cols(), level.cols);
    EXPECT_EQ(board.pieces.Count(), level.pieces);
    // One more than documented, so that a level with more would show.
    const auto result =
        PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{level.solutions + 1, 0, nullptr});
    // Exhausted, together with the exact count, shows that the search ended below the limit of
    // solutions + 1.
    EXPECT_EQ(result.search.outcome, ExactCover::Outcome::Exhausted);
    EXPECT_EQ(result.search.solutions, level.solutions);
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedLevelTest, testing::ValuesIn(kGeneratedLevels),
                         [](const auto& info) { return std::to_string(info.param.id); });

// Difficulty as dancing links measure it (the levels were chosen that way):
// the work to the first solution grows from level 143 through 148, and the
// new levels use the sizes 137 to 143 leave unused.
TEST(GeneratedLevels, GrowHarderAndUseTheUnusedSizes)
{
    // Starting at zero, level 143 only needs some work. Each later level must take strictly more
    // nodes to its first solution than the one before.
    std::uint64_t previous = 0;
    std::set<std::pair<int, int>> sizes;
    for (int id = 143; id <= kLastLevel; ++id) {
        Board board;
        ASSERT_TRUE(LoadLevel(board, id));
        sizes.insert({board.Rows(), board.Cols()});
        PositionSolver solver(BoardSnapshot::Take(board));
        // This is the bare exact-cover search of the position, with default limits. It measures
        // the work, and each level must have exactly one solution.
        const auto result = solver.Problem().AsExactCover()->Search(ExactCover::Limits{});
        ASSERT_EQ(result.solutions, 1u);
        EXPECT_GT(result.toFirst.nodes, previous) << id;
        previous = result.toFirst.nodes;
    }
    // Each of the three sizes must occur among levels 143 to 148.
    for (auto size : {std::pair{14, 4}, std::pair{6, 18}, std::pair{10, 12}})
        EXPECT_EQ(sizes.count(size), 1u) << size.first << "x" << size.second;
}

}  // namespace
}  // namespace ostrel::test
