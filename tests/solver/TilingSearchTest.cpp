// The tiling search against dancing links: the same solutions, one for one,
// on the hexiamond rhombus and on every built-in level (from its start, half
// played, with a piece lifted, and spoilt), and the same limits.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>

#include "Levels.h"
#include "Regions.h"
#include "SearchStops.h"
#include "SpoiltPosition.h"
#include "solver/PositionSolver.h"
#include "solver/SolutionPlayer.h"
#include "solver/TilingSearch.h"

namespace ostrel::test {
namespace {

using Solutions = std::set<std::vector<int>>;  // each the placement of every piece, by piece

// Each solution is a placement index for every piece, by piece. A failed insert means the search
// reported the same solution twice.
ExactCover::Result ByTilingSearch(TilingProblem& problem, Solutions& out)
{
    return problem
        .Solve(ExactCover::Limits{0, 0, nullptr},
               [&](const std::vector<int>& byPiece) {
                   EXPECT_TRUE(out.insert(byPiece).second) << "a solution found twice";
                   return true;
               })
        .search;
}

// The exact cover's rows are placement indices, so each row is filed under its placement's piece.
// For example, rows {5, 2}, where placement 5 belongs to piece 1 and placement 2 to piece 0, give
// {2, 5}. Each piece's slot starts at -1, so a piece left unplaced would show up in the
// comparison.
ExactCover::Result ByDancingLinks(TilingProblem& problem, Solutions& out, ExactCover::ColumnRule rule)
{
    const auto cover = problem.AsExactCover();
    cover->SetColumnRule(rule);
    const auto& placements = problem.Placements();
    return cover->Search(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<int>& rows) {
        std::vector<int> byPiece(std::size_t(problem.Pieces()), -1);
        for (int row : rows)
            byPiece[std::size_t(placements[std::size_t(row)].piece)] = row;
        EXPECT_TRUE(out.insert(byPiece).second) << "a solution found twice";
        return true;
    });
}

// The tiling search must exhaust the problem, and both searches must match in count and in the
// exact set of solutions. atLeast keeps an empty result from passing by agreeing with another
// empty result.
void ExpectTheSameSolutions(TilingProblem& problem, std::uint64_t atLeast)
{
    Solutions searched, linked;
    const auto search = ByTilingSearch(problem, searched);
    const auto links = ByDancingLinks(problem, linked, ExactCover::ColumnRule::FewestRows);
    EXPECT_EQ(search.outcome, ExactCover::Outcome::Exhausted);
    EXPECT_EQ(search.solutions, links.solutions);
    EXPECT_EQ(searched, linked);
    EXPECT_GE(search.solutions, atLeast);
}

TEST(TilingSearch, FindsTheRhombusTilingsThatDancingLinksFind)
{
    TilingProblem problem(Parallelogram(6, 6), TilingProblem::Moves::AllSymmetries);
    for (const Shape& hexiamond : Shape::Polyiamonds(6, Lattice::kSymmetries))
        problem.AddPiece(hexiamond);
    // 624 is also the rhombus6x6_hexiamonds figure in the tiling counts.
    ExpectTheSameSolutions(problem, 624);
}

// The column rule changes the work, never the solutions.
TEST(TilingSearch, BothColumnRulesOfDancingLinksAgree)
{
    TilingProblem problem(Parallelogram(9, 4), TilingProblem::Moves::AllSymmetries);
    for (const Shape& hexiamond : Shape::Polyiamonds(6, Lattice::kSymmetries))
        problem.AddPiece(hexiamond);
    // Both rules run on the same problem, so any difference between them is in the nodes visited.
    Solutions fewest, stopAtOne;
    const auto a = ByDancingLinks(problem, fewest, ExactCover::ColumnRule::FewestRows);
    const auto b = ByDancingLinks(problem, stopAtOne, ExactCover::ColumnRule::FewestRowsStopAtOne);
    EXPECT_EQ(a.solutions, 148u);
    EXPECT_EQ(fewest, stopAtOne);
    // Here FewestRows must visit strictly fewer nodes than the other rule.
    EXPECT_LT(a.total.nodes, b.total.nodes);
}

struct Position {
    const char* name;
    bool halfPlaced;  // the first half of the pieces played where a solution puts them
    bool liftOne;     // and the first of them treated as free again
};

void PrintTo(const Position& p, std::ostream* os)
{
    *os << p.name;
}

class TilingSearchOnLevels : public testing::TestWithParam<std::tuple<int, Position>> {};

TEST_P(TilingSearchOnLevels, FindsWhatDancingLinksFind)
{
    // The level id and how far to play it before comparing.
    const auto& [id, position] = GetParam();
    Board board;
    ASSERT_TRUE(LoadLevel(board, id));
    std::vector<int> lifted;
    if (position.halfPlaced) {
        // One solution is enough, because it only chooses where the played half of the pieces
        // goes.
        const auto solved = PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{1, 0, nullptr});
        ASSERT_TRUE(solved.Solvable());
        // The first moves.size() / 2 moves are played, so with 5 pieces 2 are placed.
        for (std::size_t k = 0; k < solved.moves.size() / 2; ++k)
            ASSERT_TRUE(SolutionPlayer::Play(board, solved.moves[k]));
        if (position.liftOne)
            lifted.push_back(solved.moves.front().piece);
    }
    // lifted is empty unless liftOne is set. Then it holds the piece of the first move played.
    PositionSolver solver(BoardSnapshot::Take(board), lifted);
    ExpectTheSameSolutions(solver.Problem(), 1);
}

// Every built-in level crossed with the three positions, named like "139_half".
INSTANTIATE_TEST_SUITE_P(
    BuiltInLevels, TilingSearchOnLevels,
    testing::Combine(testing::Range(kFirstLevel, kLastLevel + 1),
                     testing::Values(Position{"start", false, false}, Position{"half", true, false},
                                     Position{"lifted", true, true})),
    [](const auto& info) { return std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

// A position that cannot be completed: neither search finds anything.
TEST(TilingSearch, FindsNothingWhereDancingLinksFindNothing)
{
    // Level 139 has 28 tilings in the tiling counts, which gives Spoil pairs of solutions to
    // combine.
    SpoiltPosition spoilt;
    ASSERT_TRUE(Spoil(spoilt, 139));
    PositionSolver solver(BoardSnapshot::Take(spoilt.board));
    // atLeast is 0, so both searches must agree on finding nothing.
    ExpectTheSameSolutions(solver.Problem(), 0);
}

// Four cells in a row, 0 - 1 - 2 - 3, and two dominoes: two tilings.
TilingSearch TwoDominoes()
{
    // Each domino can go at 0-1, 1-2 or 2-3, but only 0-1 with 2-3 covers every cell. There are
    // two tilings, because the pieces are told apart: piece 0 at 0-1 and piece 1 at 2-3, or the
    // other way round.
    TilingSearch search(4, 2);
    for (int piece = 0; piece < 2; ++piece)
        for (int first = 0; first < 3; ++first)
            search.AddPlacement(piece, {first, first + 1});
    return search;
}

TEST(TilingSearch, RefusesMalformedPlacements)
{
    // Refused: an empty cell list, a negative cell, cell 4 past the last cell, a cell given twice,
    // piece -1, and piece 2 of only 2 pieces.
    TilingSearch search(4, 2);
    const std::vector<std::pair<int, std::vector<int>>> bad = {
        {0, {}}, {0, {-1, 0}}, {0, {3, 4}}, {0, {1, 1}}, {-1, {0, 1}}, {2, {0, 1}},
    };
    for (const auto& [piece, cells] : bad)
        EXPECT_EQ(search.AddPlacement(piece, cells), -1) << piece;
    // A refused placement must not be stored.
    EXPECT_EQ(search.Placements(), 0);
    // Cells in descending order are accepted, and placement indices count from 0 in the order they
    // are added.
    EXPECT_EQ(search.AddPlacement(0, {1, 0}), 0);
    EXPECT_EQ(search.AddPlacement(1, {3, 2}), 1);
    const auto result = search.Search(ExactCover::Limits{0, 0, nullptr});
    EXPECT_EQ(result.solutions, 1u);
    // The only solution uses both placements.
    EXPECT_EQ(std::set<int>(result.first.begin(), result.first.end()), (std::set<int>{0, 1}));
}

TEST(TilingSearch, EdgeCases)
{
    // solutions is the count expected when the search runs with no limits.
    struct Case {
        const char* name;
        int cells, pieces;
        std::vector<std::pair<int, std::vector<int>>> placements;
        std::uint64_t solutions;
    } cases[] = {
        {"nothing to fill, nothing to place", 0, 0, {}, 1},
        {"a cell nothing covers", 3, 1, {{0, {0, 1}}}, 0},
        {"all covered, a piece left over", 2, 2, {{0, {0, 1}}, {1, {0}}}, 0},
        {"cells across words", 130, 2, {{0, std::vector<int>(65, 0)}, {1, {}}}, 0},
    };
    // The last case: one piece on cells 0 .. 64, the other on 65 .. 129.
    for (int c = 0; c < 65; ++c)
        cases[3].placements[0].second[std::size_t(c)] = c;
    // The second piece gets cells 65 to 129, so the two placements cover all 130 cells with no
    // overlap.
    for (int c = 65; c < 130; ++c)
        cases[3].placements[1].second.push_back(c);
    // Set only now, because the initializer held placeholder cells that could not tile.
    cases[3].solutions = 1;
    // The first case, with no cells and no pieces, counts the empty tiling as one solution.
    for (const Case& c : cases) {
        TilingSearch search(c.cells, c.pieces);
        for (const auto& [piece, cells] : c.placements)
            EXPECT_GE(search.AddPlacement(piece, cells), 0) << c.name;
        const auto result = search.Search(ExactCover::Limits{0, 0, nullptr});
        EXPECT_EQ(result.solutions, c.solutions) << c.name;
        EXPECT_EQ(result.outcome, ExactCover::Outcome::Exhausted) << c.name;
    }
}

class TilingSearchStops : public testing::TestWithParam<StopCase> {};

TEST_P(TilingSearchStops, AtTheLimitAndCanSearchAgain)
{
    // TwoDominoes has 2 tilings, the figure passed as allSolutions.
    TilingSearch search = TwoDominoes();
    ExpectStopsAsLimited(search, GetParam(), 2);
}

// A node limit of 3 still finds 1 tiling. A visitor that stops after the first solution ends with
// SolutionLimit, the same outcome as maxSolutions 1. A search cancelled from the start finds
// nothing.
INSTANTIATE_TEST_SUITE_P(Limits, TilingSearchStops,
                         testing::Values(StopCase{"all", 0, 0, false, false, ExactCover::Outcome::Exhausted, 2},
                                         StopCase{"one", 1, 0, false, false, ExactCover::Outcome::SolutionLimit, 1},
                                         StopCase{"nodes", 0, 3, false, false, ExactCover::Outcome::NodeLimit, 1},
                                         StopCase{"cancelled", 0, 0, true, false, ExactCover::Outcome::Cancelled, 0},
                                         StopCase{"visitor", 0, 0, false, true, ExactCover::Outcome::SolutionLimit,
                                                  1}));

}  // namespace
}  // namespace ostrel::test
