// Grades: the built-in levels land where docs/levels.md says, a grade depends
// on the board and the pieces' shapes only, the reasoning walk counts what
// the plain tiling search counts, and uniqueness means the homes and their
// mirror image only.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Levels.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"
#include "solver/PuzzleGrade.h"
#include "solver/ReasoningSearch.h"
#include "solver/UniqueTiling.h"

namespace ostrel::test {
namespace {

using Grade = PuzzleGrade::Grade;

BoardSnapshot LevelSnapshot(int id)
{
    Board board;
    EXPECT_TRUE(LoadLevel(board, id));
    return BoardSnapshot::Take(board);
}

std::optional<PuzzleGrade::Measure> GradeOf(const BoardSnapshot& snapshot)
{
    return PuzzleGrade::Of(snapshot);
}

TEST(PuzzleGrade, TheBuiltInLevelsLandWhereTheLevelPageSays)
{
    const struct {
        int id;
        Grade grade;
        std::uint64_t tilings;  // 0: the walk stops before it has them all
    } pinned[] = {
        {137, Grade::Easy, 2},   {138, Grade::Easy, 2},   {139, Grade::Easy, 14},  {140, Grade::Easy, 24},
        {141, Grade::Medium, 4}, {142, Grade::Easy, 8},   {143, Grade::Hard, 4},   {144, Grade::Expert, 2},
        {145, Grade::Hard, 2},   {146, Grade::Expert, 0}, {147, Grade::Expert, 0}, {148, Grade::Expert, 2},
    };
    int novice = 0, cryptic = 3;
    for (const auto& level : pinned) {
        SCOPED_TRACE("level " + std::to_string(level.id));
        const auto measure = GradeOf(LevelSnapshot(level.id));
        ASSERT_TRUE(measure);
        EXPECT_EQ(measure->grade, level.grade) << PuzzleGrade::Name(measure->grade);
        EXPECT_EQ(measure->figures.complete, level.tilings != 0);
        if (level.tilings) {
            EXPECT_EQ(measure->figures.tilings, level.tilings);
        }
        if (level.id < 141)
            novice = std::max(novice, int(measure->grade));
        if (level.id > 144)
            cryptic = std::min(cryptic, int(measure->grade));
    }
    // The bands come out in order: every Novice level easier than every Cryptic one.
    EXPECT_LT(novice, cryptic);
}

// Where the pieces start, turned over or placed, and the order the document
// lists them in, change nothing.
TEST(PuzzleGrade, DependsOnTheBoardAndShapesOnly)
{
    for (int id : {139, 141, 143, 145}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const BoardSnapshot start = LevelSnapshot(id);
        const auto before = GradeOf(start);
        ASSERT_TRUE(before);

        BoardSnapshot moved = start;
        for (BoardSnapshot::PieceInfo& p : moved.pieces) {
            p.x = -p.x + 1.5f;
            p.y = p.y * 0.5f - 2.0f;
            p.flipX = !p.flipX;
            p.flipY = p.number % 2 == 0;
            p.placed = p.number == 1;
        }
        std::reverse(moved.pieces.begin(), moved.pieces.end());
        for (std::size_t i = 0; i < moved.pieces.size(); ++i)
            moved.pieces[i].number = int(i) + 1;

        const auto after = GradeOf(moved);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->grade, before->grade);
        EXPECT_EQ(after->figures.tilings, before->figures.tilings);
        EXPECT_EQ(after->figures.solutions, before->figures.solutions);
        EXPECT_EQ(after->figures.reasoning.guesses, before->figures.reasoning.guesses);
        EXPECT_EQ(after->figures.reasoning.deadEnds, before->figures.reasoning.deadEnds);
        EXPECT_EQ(after->figures.reasoning.forced, before->figures.reasoning.forced);
        EXPECT_EQ(after->figures.reasoning.deepest, before->figures.reasoning.deepest);
        // And the same puzzle again gives the same figures.
        const auto again = GradeOf(start);
        EXPECT_EQ(again->figures.reasoning.deadEnds, before->figures.reasoning.deadEnds);
    }
}

// The reasoning walk finds every tiling the plain tiling search finds from the
// empty board, pieces of one shape told apart.
TEST(ReasoningSearch, CountsTheSameTilingsAsTheTilingSearch)
{
    for (int id = 137; id <= 143; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        BoardSnapshot snapshot = LevelSnapshot(id);
        std::vector<int> all;
        for (const auto& p : snapshot.pieces)
            if (p.placed)
                all.push_back(p.number);
        PositionSolver plain(snapshot, all);
        const auto counted = plain.Solve(ExactCover::Limits{0, 0, nullptr});
        ASSERT_EQ(counted.search.outcome, ExactCover::Outcome::Exhausted);
        const auto measure = GradeOf(snapshot);
        ASSERT_TRUE(measure);
        EXPECT_EQ(measure->figures.solutions, counted.search.solutions);
        EXPECT_LE(measure->figures.tilings, measure->figures.solutions);
    }
}

// Small regions where the reasoning is known: all forced, guesses that all
// lead to a tiling, and pieces that cannot cover the region.
TEST(ReasoningSearch, CountsForcedPlacementsGuessesAndDeadEnds)
{
    // Up trias have both coordinates 1 mod 3, down trias 2 mod 3; (1,1),
    // (2,2) and (4,1) make a row of three.
    const std::vector<Cell> row3 = {{1, 1}, {2, 2}, {4, 1}};
    const std::vector<Cell> row6 = {{1, 1}, {2, 2}, {4, 1}, {5, 2}, {7, 1}, {8, 2}};
    const Shape tri({{1, 1}, {2, 2}, {4, 1}});
    const Shape two({{1, 1}, {2, 2}});
    const Shape four({{1, 1}, {2, 2}, {4, 1}, {5, 2}});
    const struct {
        const char* name;
        std::vector<Cell> region;
        std::vector<Shape> pieces;
        std::uint64_t tilings, solutions;
        int forcedAtStart;
        std::uint64_t guesses, deadEnds;
    } cases[] = {
        // One piece, one place: forced at once.
        {"a piece that fills the region", row3, {tri}, 1, 1, 1, 0, 0},
        // Two triamonds in a strip of six: the first tria has one place
        // that covers it, but either piece can go there; swapped, they make
        // the same tiling.
        {"two pieces of one shape", row6, {tri, tri}, 1, 2, 0, 2, 0},
        // A strip of four and a diamond: the first tria is a guess between
        // them, and either way the other piece is forced.
        {"two tilings", row6, {four, two}, 2, 2, 0, 2, 0},
        // Area short by one: no tiling and no search.
        {"too little area", row6, {tri, two}, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReasoningSearch search(c.region, c.pieces);
        const auto f = search.Run(ReasoningSearch::Limits{});
        EXPECT_TRUE(f.complete);
        EXPECT_EQ(f.tilings, c.tilings);
        EXPECT_EQ(f.solutions, c.solutions);
        EXPECT_EQ(f.reasoning.forcedAtStart, c.forcedAtStart);
        EXPECT_EQ(f.reasoning.guesses, c.guesses);
        EXPECT_EQ(f.reasoning.deadEnds, c.deadEnds);
    }
}

TEST(PuzzleGrade, ThresholdsNamesAndParsing)
{
    auto figures = [](std::uint64_t solutions, std::uint64_t deadEnds) {
        ReasoningSearch::Figures f;
        f.solutions = f.tilings = solutions;
        f.reasoning.deadEnds = deadEnds;
        return f;
    };
    const struct {
        std::uint64_t solutions, deadEnds;
        Grade grade;
    } cases[] = {
        {2, 0, Grade::Easy},      {2, 19, Grade::Easy},  {2, 20, Grade::Medium},
        {4, 399, Grade::Medium},  {4, 400, Grade::Hard}, {2, 1999, Grade::Hard},
        {2, 2000, Grade::Expert}, {0, 5, Grade::Expert},  // cut short before a tiling
    };
    for (const auto& c : cases)
        EXPECT_EQ(PuzzleGrade::FromFigures(figures(c.solutions, c.deadEnds)), c.grade)
            << c.solutions << " solutions, " << c.deadEnds << " dead ends";
    for (int g = 0; g < PuzzleGrade::kGrades; ++g) {
        const char* name = PuzzleGrade::Name(Grade(g));
        EXPECT_EQ(PuzzleGrade::Parse(name), Grade(g));
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        EXPECT_EQ(PuzzleGrade::Parse(upper), Grade(g));
    }
    for (const char* bad : {"", "any", "Easyy", "hard "})
        EXPECT_FALSE(PuzzleGrade::Parse(bad)) << bad;
}

TEST(PuzzleGrade, APuzzleWhosePiecesDoNotCoverTheBoardHasNoGrade)
{
    BoardSnapshot snapshot = LevelSnapshot(138);
    snapshot.pieces.pop_back();
    EXPECT_FALSE(GradeOf(snapshot));
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(PuzzleGrade::Of(LevelSnapshot(143), &cancel));
}

TEST(UniqueTiling, TheGeneratedLevelsAreUniqueAndTheOlderOnesNot)
{
    for (int id = kFirstLevel; id <= kLastLevel; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const BoardSnapshot snapshot = LevelSnapshot(id);
        const auto expected = UniqueTiling::Expected(snapshot);
        // The home and its mirror image, which differ.
        ASSERT_EQ(expected.size(), 2u);
        const auto answer = UniqueTiling::Check(snapshot);
        // 137 and 138 have two tilings; 139 to 143 more.
        EXPECT_EQ(answer == UniqueTiling::Answer::Unique, id <= 138 || id >= 144);
    }
}

}  // namespace
}  // namespace ostrel::test
