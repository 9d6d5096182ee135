// The fit test looks only at the trias near each part. Here it is held
// against a walk over every tria of the board, after every step of many
// random drags, drops and turn-overs on each built-in level.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <vector>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/Levels.h"

using namespace ostrel;

namespace {

constexpr int kFirstLevel = Levels::kFirst;
constexpr int kLastLevel = Levels::kLast;

struct Fit {
    bool fits = false;
    std::vector<Tria*> cover;
    std::vector<int> matched;  // by part
    bool anyMatch = false;
    Vec3 snap;  // of the last match
};

// Every board tria, in board order, for every part.
Fit FitByWalkingTheBoard(const Board& board, const Piece& piece)
{
    Fit fit;
    fit.fits = true;
    for (Tria* part : piece.parts) {
        const Vec3 where = piece.PartLocation(*part);
        int matched = 0;
        for (Tria* t : board.trias) {
            if (t->orientation == piece.flipY.Direction() * part->orientation && !t->occupied &&
                t->PlanarDistance(where) < Piece::kFitTolerance) {
                matched = 1;
                fit.cover.push_back(t);
                fit.anyMatch = true;
                fit.snap = *t;
                fit.snap.Subtract(where);
            }
        }
        fit.matched.push_back(matched);
        fit.fits = fit.fits && matched;
    }
    return fit;
}

std::vector<Tria*> Cover(const Piece& piece)
{
    std::vector<Tria*> out;
    for (Tria* t : piece.cover)
        out.push_back(t);
    return out;
}

class FitSearch : public testing::TestWithParam<int> {};

TEST_P(FitSearch, AgreesWithAWalkOverTheWholeBoard)
{
    Board board;
    ASSERT_TRUE(PuzzleReader(&board).LoadResource(GetParam()));
    std::mt19937 dice{std::uint32_t(GetParam())};
    std::uniform_int_distribution<int> anyPiece(1, board.pieces.Count());
    std::uniform_int_distribution<int> anyTria(1, board.trias.Count());
    std::uniform_real_distribution<float> near(-0.6f, 0.6f);
    std::uniform_real_distribution<float> step(-0.15f, 0.15f);
    std::uniform_int_distribution<int> percent(0, 99);

    int fits = 0, misses = 0;
    for (int drag = 0; drag < 400; ++drag) {
        board.SelectPiece(anyPiece(dice));
        Piece& piece = *board.current;
        if (percent(dice) < 10)
            while (board.FlipStepX() || board.FlipStepY()) {}
        // Over a random tria of the board, then a few small steps from there.
        const Vec3 target = *board.TriaAt(anyTria(dice));
        const Vec3 first = piece.PartLocation(*piece.parts.Head()->item);
        float dx = target.x - first.x + near(dice), dy = target.y - first.y + near(dice);
        for (int move = 0; move < 8; ++move) {
            const Vec3 snapBefore = piece.snap;
            board.Drag(dx, dy);
            const Fit expected = FitByWalkingTheBoard(board, piece);
            ASSERT_EQ(piece.state == Piece::Fits, expected.fits) << "drag " << drag << " move " << move;
            ASSERT_EQ(Cover(piece), expected.cover);
            int part = 0;
            for (Tria* t : piece.parts)
                ASSERT_EQ(t->matched, expected.matched[std::size_t(part++)]);
            const Vec3 snap = expected.anyMatch ? expected.snap : snapBefore;
            ASSERT_EQ(piece.snap.x, snap.x);
            ASSERT_EQ(piece.snap.y, snap.y);
            // The lit corners are those of the trias a fitting piece would cover.
            std::set<const Vertex*> lit;
            if (expected.fits)
                for (Tria* t : expected.cover)
                    for (Vertex* corner : t->corners)
                        lit.insert(corner);
            for (Vertex* v : board.vertices)
                ASSERT_EQ(v->state, lit.count(v) ? 1 : 0);
            (expected.fits ? fits : misses) += 1;
            dx = step(dice);
            dy = step(dice);
        }
        if (percent(dice) < 30)
            board.Drop();
    }
    // The drags met both outcomes often.
    EXPECT_GT(fits, 100);
    EXPECT_GT(misses, 100);
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, FitSearch, testing::Range(kFirstLevel, kLastLevel + 1));

// Far off, and not even a number: no fit, and no fault.
TEST(FitSearchFarAway, FindsNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = std::numeric_limits<float>::max();
    const float cases[][2] = {{1.0e6f, 0.0f}, {-1.0e30f, 1.0e30f}, {huge, -huge}, {nan, 0.0f}, {0.0f, nan}};
    for (const auto& c : cases) {
        Board fresh;
        ASSERT_TRUE(PuzzleReader(&fresh).LoadResource(kLastLevel));
        fresh.SelectPiece(1);
        fresh.Drag(c[0], c[1]);
        EXPECT_EQ(fresh.current->state, Piece::Free) << c[0] << " " << c[1];
        EXPECT_EQ(fresh.current->cover.Count(), 0);
    }
}

}  // namespace
