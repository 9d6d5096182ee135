// Dancing links on small matrices whose answers are known: Knuth's example,
// set partitions (Bell numbers), and the limits that stop a search.
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "SearchStops.h"
#include "solver/ExactCover.h"

namespace ostrel::test {
namespace {

// Every non-empty subset of n elements as a row: the exact covers are the
// partitions of the set, counted by the Bell numbers.
void AddAllSubsets(ExactCover& cover, int n)
{
    for (int mask = 1; mask < (1 << n); ++mask) {
        std::vector<int> columns;
        for (int k = 0; k < n; ++k)
            if (mask & (1 << k))
                columns.push_back(k);
        cover.AddRow(columns);
    }
}

TEST(ExactCover, FindsTheOneCoverOfKnuthsExample)
{
    ExactCover cover(7);
    const std::vector<std::vector<int>> rows = {{2, 4, 5}, {0, 3, 6}, {1, 2, 5}, {0, 3}, {1, 6}, {3, 4, 6}};
    for (const auto& r : rows)
        cover.AddRow(r);
    const ExactCover::Result result = cover.Search(ExactCover::Limits{0, 0, nullptr});
    EXPECT_EQ(result.outcome, ExactCover::Outcome::Exhausted);
    EXPECT_EQ(result.solutions, 1u);
    EXPECT_EQ(std::set<int>(result.first.begin(), result.first.end()), (std::set<int>{0, 3, 4}));
    EXPECT_GT(result.total.nodes, 0u);
    EXPECT_GE(result.total.updates, result.total.nodes);
    // Column a first: row B leads to b -> C and a dead end at e; then D, e -> A, b -> E.
    EXPECT_EQ(result.toFirst.nodes, 5u);
}

TEST(ExactCover, CountsSetPartitions)
{
    const std::uint64_t bell[] = {1, 1, 2, 5, 15, 52, 203, 877};
    for (int n = 1; n <= 7; ++n) {
        ExactCover cover(n);
        AddAllSubsets(cover, n);
        std::uint64_t visited = 0;
        const auto result = cover.Search(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<int>& rows) {
            ++visited;
            std::set<int> distinct(rows.begin(), rows.end());
            EXPECT_EQ(distinct.size(), rows.size());
            return true;
        });
        EXPECT_EQ(result.solutions, bell[n]) << n;
        EXPECT_EQ(visited, bell[n]) << n;
    }
}

TEST(ExactCover, AMatrixWithoutColumnsHasTheEmptyCover)
{
    ExactCover cover(0);
    const auto result = cover.Search(ExactCover::Limits{});
    EXPECT_EQ(result.solutions, 1u);
    EXPECT_TRUE(result.first.empty());
}

TEST(ExactCover, AColumnNoRowCoversHasNoSolution)
{
    ExactCover cover(3);
    cover.AddRow({0, 1});
    const auto result = cover.Search(ExactCover::Limits{0, 0, nullptr});
    EXPECT_EQ(result.solutions, 0u);
    EXPECT_EQ(result.outcome, ExactCover::Outcome::Exhausted);
}

TEST(ExactCover, RefusesMalformedRows)
{
    ExactCover cover(3);
    EXPECT_EQ(cover.AddRow({}), -1);
    EXPECT_EQ(cover.AddRow({0, 0}), -1);
    EXPECT_EQ(cover.AddRow({3}), -1);
    EXPECT_EQ(cover.AddRow({-1, 1}), -1);
    EXPECT_EQ(cover.AddRow({2, 0}), 0);
    EXPECT_EQ(cover.AddRow({1}), 1);
    EXPECT_EQ(cover.Rows(), 2);
    EXPECT_EQ(cover.Search(ExactCover::Limits{}).solutions, 1u);
}

class ExactCoverStops : public testing::TestWithParam<StopCase> {};

TEST_P(ExactCoverStops, AtTheLimitAndLeavesTheMatrixWhole)
{
    ExactCover cover(6);
    AddAllSubsets(cover, 6);  // 203 partitions
    // However it stopped, the next search sees the whole matrix.
    ExpectStopsAsLimited(cover, GetParam(), 203);
}

INSTANTIATE_TEST_SUITE_P(Limits, ExactCoverStops,
                         testing::Values(StopCase{"all", 0, 0, false, false, ExactCover::Outcome::Exhausted, 203},
                                         StopCase{"ten", 10, 0, false, false, ExactCover::Outcome::SolutionLimit, 10},
                                         StopCase{"nodes", 0, 6, false, false, ExactCover::Outcome::NodeLimit, 1},
                                         StopCase{"cancelled", 0, 0, true, false, ExactCover::Outcome::Cancelled, 0},
                                         StopCase{"visitor", 0, 0, false, true, ExactCover::Outcome::SolutionLimit, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::test
