// How many tilings the solver counts, over several boards and piece sets: the
// figures were taken from the first-empty-tria search before its speed-ups,
// so a faster search that finds more or fewer shows here. Identical pieces
// count apart (two copies give two tilings for each way of placing them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Levels.h"
#include "Regions.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"

namespace ostrel::test {
namespace {

// The trias whose centroids lie in the hexagon of the given side around the origin.
std::vector<Cell> Hexagon(int side)
{
    // Every cell kept has a hexagonal norm, the largest of |x|, |y| and |x + y|, below 3 * side,
    // so each of its coordinates is inside the scanned window. A cell on the window's edge has a
    // norm of exactly 3 * side, and the strict test drops it.
    std::vector<Cell> cells;
    for (int y = -3 * side; y <= 3 * side; ++y)
        for (int x = -3 * side; x <= 3 * side; ++x)
            if (Lattice::IsValid(Cell{x, y}) && std::max({std::abs(x), std::abs(y), std::abs(x + y)}) < 3 * side)
                cells.push_back(Cell{x, y});
    return cells;
}

// The triangle of the given side with its corner at the origin.
std::vector<Cell> Triangle(int side)
{
    // Only cells with x + y < 3 * side are kept, and both coordinates start at 0, so no kept cell
    // reaches the window's upper bound. The corner sits at the origin and the triangle's edges lie
    // along x = 0, y = 0 and x + y = 3 * side.
    std::vector<Cell> cells;
    for (int y = 0; y <= 3 * side; ++y)
        for (int x = 0; x <= 3 * side; ++x)
            if (Lattice::IsValid(Cell{x, y}) && x + y < 3 * side)
                cells.push_back(Cell{x, y});
    return cells;
}

// Every shape of n trias, as Shape::Polyiamonds lists them when given all of the lattice's
// symmetries. Each listed shape is a separate piece to the problem.
std::vector<Shape> Free(int n)
{
    return Shape::Polyiamonds(n, Lattice::kSymmetries);
}

// Duplicates are kept, so Join({Free(4), Free(4)}) holds every tetriamond twice, and the two
// copies count as different pieces.
std::vector<Shape> Join(std::vector<std::vector<Shape>> sets)
{
    std::vector<Shape> out;
    for (auto& set : sets)
        out.insert(out.end(), set.begin(), set.end());
    return out;
}

// The region and the pieces are built by functions, so each instantiated test makes its own
// vectors. tilings is the exact count the search must reach, including 0 for sets that cannot tile
// their region.
struct CountCase {
    const char* name;
    std::function<std::vector<Cell>()> region;
    std::function<std::vector<Shape>()> pieces;
    TilingProblem::Moves moves;
    std::uint64_t tilings;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class TilingCount : public testing::TestWithParam<CountCase> {};

TEST_P(TilingCount, IsTheOneTakenBeforeTheSpeedUps)
{
    const CountCase& c = GetParam();
    // A new problem for each case, so no placements carry over from another case.
    TilingProblem problem(c.region(), c.moves);
    for (const Shape& piece : c.pieces())
        ASSERT_GE(problem.AddPiece(piece), 0);
    // This is asserted even for the cases that expect no tilings, so each 0 below comes from the
    // search and not from a mismatch in area.
    ASSERT_TRUE(problem.AreaMatches());
    std::uint64_t visited = 0;
    std::vector<int> firstSeen;
    // The visitor returns true so the search goes on to the end, and it keeps the first solution
    // it is given so the runs below can be compared with it.
    const auto counted = problem.Solve(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<int>& byPiece) {
        if (++visited == 1)
            firstSeen = byPiece;
        return true;
    });
    EXPECT_EQ(counted.search.outcome, ExactCover::Outcome::Exhausted);
    EXPECT_EQ(counted.search.solutions, c.tilings);
    // Every tiling the search counts must also reach the visitor, one call each.
    EXPECT_EQ(visited, c.tilings);
    // Counting without a visitor (a class of symmetric tilings at a time),
    // and counting up to a limit, agree; the first tiling stays the first.
    const auto unseen = problem.Solve(ExactCover::Limits{0, 0, nullptr});
    EXPECT_EQ(unseen.search.solutions, c.tilings);
    // The search without a visitor must still report the same first tiling as the search with one.
    EXPECT_EQ(unseen.first, firstSeen);
    // The limit is half the count, but at least 1. With 624 tilings the limit is 312, and 312 are
    // found. With 1 tiling the limit is 1 and min(1, 1) = 1. With 0 tilings the limit is 1 and
    // min(1, 0) = 0.
    const std::uint64_t limit = std::max<std::uint64_t>(1, c.tilings / 2);
    const auto limited = problem.Solve(ExactCover::Limits{limit, 0, nullptr});
    EXPECT_EQ(limited.search.solutions, std::min(limit, c.tilings));
}

using Moves = TilingProblem::Moves;
// One factory shared by the hexiamond cases, so each problem gets its own copy of the set.
const auto kHexiamonds = [] { return Free(6); };

INSTANTIATE_TEST_SUITE_P(
    Boards, TilingCount,
    testing::Values(
        // Six symmetries keep a lone tria, all alike; each of the hexagon's keeps the hexagon piece.
        CountCase{"one_tria",
                  [] {
                      // The upward tria of the first rhombus in Parallelogram, which is cell {3 *
                      // 0 + 1, 3 * 0 + 1}.
                      return std::vector<Cell>{Cell{1, 1}};
                  },
                  [] { return Free(1); }, Moves::AllSymmetries, 1},
        CountCase{"hexagon1_hexagon", [] { return Hexagon(1); }, [] { return std::vector<Shape>{Shape(Hexagon(1))}; },
                  Moves::AllSymmetries, 1},
        CountCase{"rhombus6x6_hexiamonds", [] { return Parallelogram(6, 6); }, kHexiamonds, Moves::AllSymmetries, 624},
        CountCase{"rhombus6x6_hexiamonds_turnovers", [] { return Parallelogram(6, 6); }, kHexiamonds, Moves::TurnOvers,
                  0},
        CountCase{"parallelogram9x4_hexiamonds", [] { return Parallelogram(9, 4); }, kHexiamonds, Moves::AllSymmetries,
                  148},
        CountCase{"parallelogram12x3_hexiamonds", [] { return Parallelogram(12, 3); }, kHexiamonds,
                  Moves::AllSymmetries, 0},
        CountCase{"parallelogram4x4_pentiamonds_tetriamonds", [] { return Parallelogram(4, 4); },
                  [] {
                      // Pentiamonds and tetriamonds together, each shape used once.
                      return Join({Free(5), Free(4)});
                  },
                  Moves::AllSymmetries, 272},
        CountCase{"parallelogram8x2_pentiamonds_tetriamonds", [] { return Parallelogram(8, 2); },
                  [] {
                      return Join({Free(5), Free(4)});
                  },
                  Moves::AllSymmetries, 4},
        CountCase{"parallelogram6x2_tetriamonds_twice", [] { return Parallelogram(6, 2); },
                  [] {
                      // Every tetriamond twice, and each copy is placed on its own.
                      return Join({Free(4), Free(4)});
                  },
                  Moves::AllSymmetries, 0},
        CountCase{"hexagon2_tetriamonds_twice", [] { return Hexagon(2); },
                  [] {
                      return Join({Free(4), Free(4)});
                  },
                  Moves::AllSymmetries, 48},
        CountCase{"hexagon2_tetriamonds_twice_turnovers", [] { return Hexagon(2); },
                  [] {
                      return Join({Free(4), Free(4)});
                  },
                  Moves::TurnOvers, 0},
        CountCase{"triangle6_six_hexiamonds", [] { return Triangle(6); },
                  [] {
                      std::vector<Shape> six = Free(6);
                      // Only the first six shapes in Polyiamonds' order are kept, so this count
                      // depends on that order.
                      six.resize(6);
                      return six;
                  },
                  Moves::AllSymmetries, 0},
        CountCase{"triangle6_tetriamonds_three_times", [] { return Triangle(6); },
                  [] {
                      return Join({Free(4), Free(4), Free(4)});
                  },
                  Moves::AllSymmetries, 18144},
        CountCase{"hexagon3_nine_hexiamonds", [] { return Hexagon(3); },
                  [] {
                      std::vector<Shape> nine = Free(6);
                      nine.resize(9);
                      return nine;
                  },
                  Moves::AllSymmetries, 1296},
        CountCase{"triangle4_tetriamonds_and_one_more", [] { return Triangle(4); },
                  [] {
                      // Every tetriamond, plus a second copy of the first one.
                      return Join({Free(4), {Free(4).front()}});
                  },
                  Moves::AllSymmetries, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every built-in level from its start, the pieces moved as a player moves them.
class LevelTilingCount : public testing::TestWithParam<std::pair<int, std::uint64_t>> {};

TEST_P(LevelTilingCount, IsTheOneTakenBeforeTheSpeedUps)
{
    // A built-in level's id and the number of ways the solver completes it from its start.
    const auto [id, tilings] = GetParam();
    Board board;
    ASSERT_TRUE(LoadLevel(board, id));
    // No limits and no visitor, so the search must run to Exhausted for its count to be the whole.
    const auto result = PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{0, 0, nullptr});
    EXPECT_EQ(result.search.outcome, ExactCover::Outcome::Exhausted);
    EXPECT_EQ(result.search.solutions, tilings);
}

// Levels 137 to 148, each named by its id.
INSTANTIATE_TEST_SUITE_P(BuiltInLevels, LevelTilingCount,
                         testing::Values(std::pair{137, 4}, std::pair{138, 2}, std::pair{139, 28}, std::pair{140, 12},
                                         std::pair{141, 4}, std::pair{142, 8}, std::pair{143, 4}, std::pair{144, 2},
                                         std::pair{145, 2}, std::pair{146, 2}, std::pair{147, 2}, std::pair{148, 2}),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
}  // namespace ostrel::test
