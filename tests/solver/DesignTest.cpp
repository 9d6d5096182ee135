// The designer's checks and its layout for play: small designs with known
// verdicts, the built-in levels taken as designs, and the puzzle a design
// starts as.
#include <gtest/gtest.h>

#include <numeric>

#include "Levels.h"
#include "document/PuzzleCode.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/PuzzleDesign.h"
#include "solver/BoardSnapshot.h"
#include "solver/DesignLayout.h"
#include "solver/DesignVerdict.h"
#include "solver/LevelCheck.h"
#include "solver/PositionSolver.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

using Pieces = std::vector<std::vector<int>>;

// Trias from..to, both included.
std::vector<int> Span(int from, int to)
{
    // The vector is sized to - from + 1, so to must not be below from. For example, Span(1, 4)
    // gives 1, 2, 3, 4.
    std::vector<int> out(std::size_t(to - from + 1));
    std::iota(out.begin(), out.end(), from);
    return out;
}

// A 2 x 8 design of four pieces that tiles its board in exactly two ways.
const Pieces kTwoWays = {{13, 29, 30},
                         {7, 8, 14, 15, 16, 23, 24, 31, 32},
                         {1, 2, 3, 9, 10, 17, 18, 25, 26},
                         {4, 5, 6, 11, 12, 19, 20, 21, 22, 27, 28}};

// Judges with a count limit of 1000 unless given another, so a design with more tilings is
// reported as at least 1000 ways.
DesignVerdict Judge(const PuzzleDesign& design, std::uint64_t limit = 1000)
{
    DesignVerdict::Options options;
    options.limit = limit;
    return DesignVerdict::Judge(DesignVerdict::From(design), options);
}

// Loads a built-in level and returns each piece's tria indices in the board's piece order, with
// the board size through rows and cols. A failed load is recorded by EXPECT_TRUE and yields no
// pieces.
Pieces LevelPieces(int id, int& rows, int& cols)
{
    Board board;
    EXPECT_TRUE(LoadLevel(board, id));
    rows = board.Rows();
    cols = board.Cols();
    Pieces pieces;
    for (const Piece* piece : board.pieces) {
        pieces.emplace_back();
        for (const Tria* t : piece->parts)
            pieces.back().push_back(t->index);
    }
    return pieces;
}

}  // namespace

// Each case is a 2 × 8 design of 32 trias. It is checked for playability, the kind and value of
// its count, its summary and its notes in order.
TEST(DesignVerdict, SmallDesigns)
{
    // On the 2 x 8 board trias 1 to 16 point down, 17 to 32 up; no two
    // downward trias share an edge.
    const struct Case {
        const char* what;
        Pieces pieces;
        bool playable;
        DesignVerdict::Count count;
        std::uint64_t tilings;
        std::string summary;
        std::vector<std::string> notes;
    } cases[] = {
        {"no pieces yet",
         {},
         false,
         DesignVerdict::Count::NotCounted,
         0,
         "no pieces yet",
         {"32 trias are in no piece"}},
        {"a hole: one tria in no piece",
         {Span(1, 31)},
         false,
         DesignVerdict::Count::NotCounted,
         0,
         "cannot be solved: 1 tria is in no piece",
         {"1 tria is in no piece", "piece 1 has more than 22 trias, more than any piece of the built-in levels"}},
        {"unsolvable: the lower row unpainted",
         {{1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 20, 21, 22, 23, 24}},
         false,
         DesignVerdict::Count::NotCounted,
         0,
         "cannot be solved: 16 trias are in no piece",
         {"16 trias are in no piece"}},
        {"the whole board as one piece",
         {Span(1, 32)},
         true,
         DesignVerdict::Count::Exact,
         1,
         "exactly 1 way",
         {"piece 1 has more than 22 trias, more than any piece of the built-in levels"}},
        {"a disconnected piece (the downward trias of both rows, then the upward)",
         {Span(1, 16), Span(17, 32)},
         false,
         DesignVerdict::Count::Exact,
         2,
         "exactly 2 ways",
         {"piece 1 is in parts that do not share an edge", "piece 2 is in parts that do not share an edge"}},
        {"exactly two ways", kTwoWays, true, DesignVerdict::Count::Exact, 2, "exactly 2 ways", {}},
        {"one-tria pieces",
         {Span(1, 30), {31}, {32}},
         true,
         DesignVerdict::Count::Exact,
         4,
         "exactly 4 ways",
         {"piece 1 has more than 22 trias, more than any piece of the built-in levels",
          "pieces 2 and 3 are a single tria"}},
        {"32 single trias: the count stops at its limit",
         [] {
             // Thirty-two one-tria pieces fit the board in far more than 1000 ways, so the count
             // stops at the limit Judge sets.
             Pieces singles;
             for (int i = 1; i <= 32; ++i)
                 singles.push_back({i});
             return singles;
         }(),
         true,
         DesignVerdict::Count::AtLeast,
         1000,
         "at least 1000 ways",
         {"pieces 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, "
          "28, 29, 30, 31 and 32 are a single tria"}},
    };
    // The note texts above name 22 trias, so the cases hold only while the largest built-in piece
    // has 22.
    ASSERT_EQ(DesignVerdict::LargestBuiltInPiece(), 22);
    for (const Case& c : cases) {
        // Designs with unpainted trias are not counted at all. The disconnected one is counted but
        // still not playable.
        const DesignVerdict verdict = Judge(PuzzleDesign(2, 8, c.pieces));
        EXPECT_EQ(verdict.Playable(), c.playable) << c.what;
        EXPECT_EQ(verdict.count, c.count) << c.what;
        EXPECT_EQ(verdict.tilings, c.tilings) << c.what;
        EXPECT_EQ(verdict.Summary(), c.summary) << c.what;
        EXPECT_EQ(verdict.Notes(), c.notes) << c.what;
    }
}

TEST(DesignVerdict, LargestPieceWarnsOnlyBeyondTheBuiltInOnes)
{
    // The upper reading row of a 6 x 18 board is 36 trias in a strip.
    const int largest = DesignVerdict::LargestBuiltInPiece();
    // Strips of 22 and 23 trias are painted along row 0. Only the longer one may be flagged as
    // oversized, and neither may be disconnected.
    for (int size : {largest, largest + 1}) {
        PuzzleDesign design(6, 18);
        // The strip is painted as one stroke, and the oversized check shows it makes a single
        // piece.
        design.BeginStroke();
        for (int place = 0; place < size; ++place)
            design.PaintAt(design.IndexAt(0, place));
        design.EndStroke();
        const DesignVerdict verdict = Judge(design);
        EXPECT_EQ(verdict.oversized.empty(), size == largest) << size;
        EXPECT_TRUE(verdict.disconnected.empty()) << size;
    }
}

TEST(DesignVerdict, ProgressAndCancel)
{
    const PuzzleDesign design(2, 8, kTwoWays);
    // Progress starts at -1 so that reading 1.0 afterwards shows the full count wrote it.
    std::atomic<double> progress{-1.0};
    DesignVerdict::Options options;
    options.progress = &progress;
    const DesignVerdict whole = DesignVerdict::Judge(DesignVerdict::From(design), options);
    EXPECT_EQ(whole.count, DesignVerdict::Count::Exact);
    EXPECT_EQ(progress.load(), 1.0);

    // Stopped at the first tiling: part of the way.
    PuzzleDesign singles(2, 8);
    // Each tria is painted and a new piece begun after it, giving 32 one-tria pieces.
    for (int i = 1; i <= 32; ++i) {
        singles.PaintAt(i);
        singles.NewPiece();
    }
    // With the limit at 1 the count stops at its first tiling, so progress must have been written
    // but stay short of 1.0.
    options.limit = 1;
    const DesignVerdict first = DesignVerdict::Judge(DesignVerdict::From(singles), options);
    EXPECT_EQ(first.count, DesignVerdict::Count::AtLeast);
    EXPECT_GE(progress.load(), 0.0);
    EXPECT_LT(progress.load(), 1.0);

    // The flag is set before Judge starts, so the count ends with no tilings found. The options
    // still carry the limit of 1 and the progress pointer.
    const std::atomic<bool> cancel{true};
    options.cancel = &cancel;
    const DesignVerdict cancelled = DesignVerdict::Judge(DesignVerdict::From(design), options);
    EXPECT_EQ(cancelled.count, DesignVerdict::Count::Cancelled);
    EXPECT_EQ(cancelled.Summary(), "count cancelled after 0 ways");
    EXPECT_TRUE(cancelled.Playable()) << "a design with every tria painted is itself a solution";
}

// A built-in level taken as a design counts the same tilings as the solver
// finds from the level's start, where no piece is placed.
TEST(DesignVerdict, GeneratedLevelsAsDesignsHaveTheirSolutionCounts)
{
    // Each generated level's pieces, taken as a design, must count exactly the level's listed
    // solutions and raise no notes.
    for (const GeneratedLevel& level : kGeneratedLevels) {
        if (level.rows == 10)
            continue;  // the 10 x 12 ones are the benchmark's
        int rows = 0, cols = 0;
        const Pieces pieces = LevelPieces(level.id, rows, cols);
        const DesignVerdict verdict = Judge(PuzzleDesign(rows, cols, pieces));
        EXPECT_TRUE(verdict.Playable()) << level.id;
        EXPECT_EQ(verdict.count, DesignVerdict::Count::Exact) << level.id;
        EXPECT_EQ(verdict.tilings, level.solutions) << level.id;
        EXPECT_TRUE(verdict.Notes().empty()) << level.id;
    }
}

TEST(DesignLayout, ADesignStartsAsALevelWould)
{
    for (int id = kFirstLevel; id <= kLastLevel; ++id) {
        int rows = 0, cols = 0;
        const Pieces pieces = LevelPieces(id, rows, cols);
        const PuzzleDesign design(rows, cols, pieces);
        // Seed 7 lays the start. The same seed must lay an equal puzzle, and seed 8 a different
        // one.
        const DesignLayout::Result laid = DesignLayout::Lay(design, 7);
        ASSERT_TRUE(laid.ok) << id << ": " << laid.error;
        EXPECT_EQ(laid.puzzle, DesignLayout::Lay(design, 7).puzzle) << "the same seed, the same start";
        EXPECT_NE(laid.puzzle, DesignLayout::Lay(design, 8).puzzle) << "another seed, another start";

        const std::string document = laid.puzzle.Document();
        const LevelCheck::Findings findings = LevelCheck::Check(document);
        // The streamed front() is only evaluated when the expectation fails, that is when the list
        // has an entry.
        EXPECT_TRUE(findings.structure.empty()) << id << ": " << findings.structure.front();
        EXPECT_TRUE(findings.start.empty()) << id << ": " << findings.start.front();
        EXPECT_TRUE(findings.writtenExactly) << id;

        Board board;
        ASSERT_TRUE(PuzzleReader(&board).LoadText(document));
        ASSERT_EQ(board.pieces.Count(), int(pieces.size()));
        // Laid pieces keep their trias sorted and in the design's piece order, so each design
        // piece is sorted before it is compared.
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            std::vector<int> sorted = pieces[p];
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(laid.puzzle.pieces[p].trias, sorted) << id;
        }
        // The laid start must be solvable under default search limits.
        EXPECT_TRUE(PositionSolver(BoardSnapshot::Take(board)).Solve(ExactCover::Limits{}).Solvable()) << id;
        // Saved, the game opens into the designer as the same design.
        PuzzleDescription saved;
        std::string reason;
        // FromBoard fills saved from the loaded board and fills reason when it cannot.
        ASSERT_TRUE(PuzzleDescription::FromBoard(board, saved, reason)) << reason;
        Pieces savedPieces;
        for (const auto& piece : saved.pieces)
            savedPieces.push_back(piece.trias);
        // The saved pieces are rebuilt into a design and compared through Pieces() with the design
        // the puzzle was laid from.
        EXPECT_EQ(PuzzleDesign(saved.rows, saved.cols, savedPieces).Pieces(), design.Pieces()) << id;
        // And it goes into a code and back unchanged.
        EXPECT_EQ(PuzzleCode::Decode(PuzzleCode::Encode(laid.puzzle).code).document, document) << id;
    }
}

// Each refusal must fail with its exact error text.
TEST(DesignLayout, RefusesWhatCannotBePlayed)
{
    const struct Case {
        const char* what;
        PuzzleDesign design;
        std::string error;
    } cases[] = {
        {"a board the game does not read", PuzzleDesign(10, 4, {Span(1, 80)}),
         "the game does not read a board of this size"},
        {"no pieces", PuzzleDesign(2, 8), "the design has no pieces"},
    };
    for (const Case& c : cases) {
        const DesignLayout::Result laid = DesignLayout::Lay(c.design, 1);
        EXPECT_FALSE(laid.ok) << c.what;
        EXPECT_EQ(laid.error, c.error) << c.what;
    }
    // A stop flag set beforehand makes Lay give up with the error "stopped" on a design it lays
    // otherwise.
    const std::atomic<bool> stop{true};
    EXPECT_EQ(DesignLayout::Lay(PuzzleDesign(2, 8, kTwoWays), 1, &stop).error, "stopped");
}
