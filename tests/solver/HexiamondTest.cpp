// The solver against published counts: the twelve hexiamonds tile a 6 x 6
// rhombus in 624 ways (156 up to its symmetries) and a 4 x 9 parallelogram
// in 148 ways (74 up to its symmetries).
#include <gtest/gtest.h>

#include "Regions.h"

namespace ostrel::test {
namespace {

TEST(Polyiamonds, CountsPerClassOfSymmetries)
{
    // Fixed (translation only), one-sided (turns) and free (turns and mirrors).
    const int fixed[] = {2, 3, 6, 14, 36, 94};
    const int oneSided[] = {1, 1, 1, 4, 6, 19};
    const int free[] = {1, 1, 1, 3, 4, 12};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(int(Shape::Polyiamonds(n, 1).size()), fixed[n - 1]);
        EXPECT_EQ(int(Shape::Polyiamonds(n, 6).size()), oneSided[n - 1]);
        EXPECT_EQ(int(Shape::Polyiamonds(n, 12).size()), free[n - 1]);
    }
    for (const Shape& s : Shape::Polyiamonds(6, 12))
        EXPECT_TRUE(s.IsConnected());
}

struct PublishedCount {
    int cols, rows;
    int symmetries;  // of the region
    std::uint64_t all, classes;
};

void PrintTo(const PublishedCount& p, std::ostream* os)
{
    *os << p.cols << "x" << p.rows;
}

class Hexiamonds : public testing::TestWithParam<PublishedCount> {};

TEST_P(Hexiamonds, FillTheRegionThePublishedNumberOfWays)
{
    const PublishedCount& p = GetParam();
    const auto region = Parallelogram(p.cols, p.rows);
    EXPECT_EQ(int(RegionSymmetries(region).size()), p.symmetries);
    const TilingCounts counts = CountTilings(region, Shape::Polyiamonds(6, 12));
    EXPECT_EQ(counts.search.outcome, ExactCover::Outcome::Exhausted);
    EXPECT_EQ(counts.search.solutions, p.all);
    EXPECT_EQ(counts.all, p.all);
    EXPECT_EQ(counts.classes, p.classes);
}

INSTANTIATE_TEST_SUITE_P(Published, Hexiamonds,
                         testing::Values(PublishedCount{6, 6, 4, 624, 156}, PublishedCount{9, 4, 2, 148, 74}),
                         [](const auto& info) {
                             return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows);
                         });

}  // namespace
}  // namespace ostrel::test
