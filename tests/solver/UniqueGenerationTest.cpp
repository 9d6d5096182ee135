// Unique random puzzles: for a hundred seeds of every size, the generator's
// puzzle has its homes and their mirror image top to bottom as its only
// tilings, as the game's own solver finds them from the document. The mirror
// is worked out here from the board's drawing coordinates, not by the
// generator's own means.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/GradedGenerator.h"
#include "solver/PositionSolver.h"
#include "solver/RandomPuzzleSizes.h"

namespace ostrel::test {
namespace {

using Size = RandomPuzzleSizes::Size;
using Tiling = std::set<std::set<int>>;  // each piece's trias

// The sanitizers make the solver many times slower; there a tenth of the
// seeds keeps the suite's time in bounds.
#ifdef OSTREL_SANITIZED_BUILD
constexpr int kSeeds = 10;
#else
constexpr int kSeeds = 100;
#endif

// The tria at the mirror image top to bottom of each tria: the board is
// centred on the origin, so the image of (x, y) is (x, -y).
std::vector<int> MirrorOf(const BoardSnapshot& board)
{
    std::vector<int> mirror(board.trias.size() + 1, 0);
    for (const auto& t : board.trias) {
        float best = 1e9f;
        for (const auto& u : board.trias) {
            const float d = std::hypot(u.x - t.x, u.y + t.y);
            if (d < best) {
                best = d;
                mirror[std::size_t(t.index)] = u.index;
            }
        }
        EXPECT_LT(best, 0.01f) << "tria " << t.index << " has no mirror image";
    }
    return mirror;
}

class UniqueGeneration : public testing::TestWithParam<Size> {};

TEST_P(UniqueGeneration, OnlyTheHomesAndTheirMirrorImageTileTheBoard)
{
    const Size& s = GetParam();
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GradedGenerator::Options options;
        options.level = {s.rows, s.cols, s.defaultPieces, std::uint64_t(seed)};
        options.unique = true;
        options.measure = false;
        const auto result = GradedGenerator::Generate(options);
        ASSERT_TRUE(result.made.ok) << result.made.error;

        Board board;
        ASSERT_TRUE(PuzzleReader(&board).LoadText(result.made.document));
        const BoardSnapshot snapshot = BoardSnapshot::Take(board);
        Tiling home, mirrored;
        const std::vector<int> mirror = MirrorOf(snapshot);
        for (const auto& p : snapshot.pieces) {
            std::set<int> trias, images;
            for (int t : p.parts) {
                trias.insert(t);
                images.insert(mirror[std::size_t(t)]);
            }
            home.insert(trias);
            mirrored.insert(images);
        }
        // A cut that is its own mirror image has that one tiling only.

        std::set<Tiling> found;
        PositionSolver solver(snapshot);
        const auto solved = solver.Solve(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<Move>& moves) {
            Tiling tiling;
            for (const Move& m : moves)
                tiling.insert(std::set<int>(m.trias.begin(), m.trias.end()));
            found.insert(tiling);
            return found.size() <= 2;
        });
        EXPECT_EQ(solved.search.outcome, ExactCover::Outcome::Exhausted);
        EXPECT_EQ(found, (std::set<Tiling>{home, mirrored}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UniqueGeneration, testing::ValuesIn(RandomPuzzleSizes::All()), [](const auto& info) {
    return std::to_string(info.param.rows) + "x" + std::to_string(info.param.cols);
});

// Asking for a grade gives a puzzle of that grade, the same one every time,
// and a grade no seed reaches is reported rather than looped on forever.
TEST(GradedGeneration, GivesTheGradeAskedForTheSameWayEveryTime)
{
    using Grade = PuzzleGrade::Grade;
    const struct {
        int rows, cols, pieces;
        Grade grade;
    } asked[] = {
        {6, 4, 6, Grade::Easy},
        {6, 6, 9, Grade::Medium},
        {6, 8, 12, Grade::Hard},
        {14, 4, 13, Grade::Expert},
    };
    for (const auto& a : asked) {
        SCOPED_TRACE(std::string(PuzzleGrade::Name(a.grade)));
        GradedGenerator::Options options;
        options.level = {a.rows, a.cols, a.pieces, 77};
        options.grade = a.grade;
        const auto first = GradedGenerator::Generate(options);
        ASSERT_TRUE(first.made.ok) << first.made.error;
        ASSERT_TRUE(first.measure);
        EXPECT_EQ(first.measure->grade, a.grade);
        EXPECT_EQ(first.drawnSeed, GradedGenerator::DrawnSeed(77, first.draws - 1));
        // The plain generator makes the same bytes from the seed drawn.
        const auto plain = LevelGenerator::Generate({a.rows, a.cols, a.pieces, first.drawnSeed});
        EXPECT_EQ(plain.document, first.made.document);
        EXPECT_EQ(GradedGenerator::Generate(options).made.document, first.made.document);
    }

    // Without a grade or uniqueness the seed itself is used.
    GradedGenerator::Options any;
    any.level = {6, 8, 10, 4711};
    any.unique = false;
    const auto plain = GradedGenerator::Generate(any);
    EXPECT_EQ(plain.draws, 1);
    EXPECT_EQ(plain.made.document, LevelGenerator::Generate({6, 8, 10, 4711}).document);
    EXPECT_TRUE(plain.measure);

    // Two pieces on the smallest board are never Expert.
    GradedGenerator::Options impossible;
    impossible.level = {6, 2, 3, 1};
    impossible.grade = Grade::Expert;
    impossible.maxDraws = 20;
    const auto none = GradedGenerator::Generate(impossible);
    EXPECT_FALSE(none.made.ok);
    EXPECT_EQ(none.draws, 20);
    EXPECT_NE(none.made.error.find("no unique Expert puzzle in 20 seeds"), std::string::npos) << none.made.error;

    std::atomic<bool> stop{true};
    GradedGenerator::Options stopped;
    stopped.level = {10, 12, 19, 1};
    stopped.level.stop = &stop;
    stopped.grade = Grade::Expert;
    EXPECT_EQ(GradedGenerator::Generate(stopped).made.error, LevelGenerator::kStopped);
}

}  // namespace
}  // namespace ostrel::test
