/*
 * Judges a painted design as a puzzle. It checks the size and tria count, builds a board the
 * game's way to learn each tria's lattice cell, groups cells by owning piece, and flags unpainted
 * trias, disconnected pieces, single-tria pieces and pieces larger than any in the built-in
 * levels. Only with every tria painted does it hand the region and pieces to TilingProblem,
 * allowing turn-overs, and turn the search outcome into a Count. Summary and Notes then word the
 * findings for the player.
 */
#include "solver/DesignVerdict.h"

#include <algorithm>
#include <map>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/PuzzleDesign.h"
#include "solver/BoardSnapshot.h"
#include "solver/Shape.h"
#include "solver/TilingProblem.h"

namespace ostrel {

namespace {

// Resource ids of the built-in levels scanned by LargestBuiltInPiece, both ends included.
constexpr int kFirstLevel = 137;
constexpr int kLastLevel = 148;

std::string Counted(std::size_t n, const char* one, const char* many)
{
    // One takes the singular: 1 way, but 3 ways.
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string List(const std::vector<int>& numbers)
{
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    return out;
}

}  // namespace

DesignVerdict::Input DesignVerdict::From(const PuzzleDesign& design)
{
    return Input{design.Rows(), design.Cols(), design.Owners()};
}

int DesignVerdict::LargestBuiltInPiece()
{
    // Computed on the first call only; later calls return the stored value. A level that fails to
    // load is skipped, so with none loaded the answer is 0 and every piece counts as oversized.
    static const int largest = [] {
        int most = 0;
        for (int id = kFirstLevel; id <= kLastLevel; ++id) {
            Board board;
            if (PuzzleReader(&board).LoadResource(id))
                for (const Piece* piece : board.pieces)
                    most = std::max(most, piece->parts.Count());
        }
        return most;
    }();
    return largest;
}

DesignVerdict DesignVerdict::Judge(const Input& input, const Options& options)
{
    DesignVerdict verdict;
    const int trias = int(input.owners.size());
    // A board of r rows and c columns has 2 * r * c trias, so 3 by 4 needs 24 owners; anything
    // else returns a verdict with no pieces and nothing counted.
    if (trias == 0 || !PuzzleDesign::IsLatticeSize(input.rows, input.cols) || trias != 2 * input.rows * input.cols)
        return verdict;

    // The lattice cells of the trias, from a board built the game's way.
    Board board;
    board.Build(input.rows, input.cols, 10.0f);
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);

    // std::map keeps pieces in ascending number order, so findings and the pieces handed to the
    // problem come out sorted by number.
    std::map<int, std::vector<Cell>> byPiece;
    for (int index = 1; index <= trias; ++index) {
        const int owner = input.owners[std::size_t(index - 1)];
        if (owner == PuzzleDesign::kNoPiece)
            verdict.unpainted.push_back(index);
        else
            byPiece[owner].push_back(snapshot.FindTria(index)->cell);
    }
    // Counts distinct owner numbers, not the highest: owners 1, 2 and 5 make 3 pieces.
    verdict.pieces = int(byPiece.size());
    const int largest = LargestBuiltInPiece();
    for (const auto& [number, cells] : byPiece) {
        if (!Shape(cells).IsConnected())
            verdict.disconnected.push_back(number);
        if (cells.size() == 1)
            verdict.singleTria.push_back(number);
        if (int(cells.size()) > largest)
            verdict.oversized.push_back(number);
    }
    // With unpainted trias or no pieces no count is tried; count stays NotCounted, while the
    // findings gathered above are kept.
    if (!verdict.unpainted.empty() || byPiece.empty())
        return verdict;

    std::vector<Cell> region;
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        region.push_back(t.cell);
    TilingProblem problem(region, TilingProblem::Moves::TurnOvers);
    for (const auto& [number, cells] : byPiece)
        problem.AddPiece(Shape(cells));
    problem.SetProgress(options.progress);
    // maxNodes is 0, so only the solution limit or a cancel cuts the search short; a limit of 0
    // counts every tiling.
    const TilingProblem::Result result = problem.Solve(ExactCover::Limits{options.limit, 0, options.cancel});
    verdict.tilings = result.search.solutions;
    // Both limit outcomes leave more tilings possible, so the count is only a lower bound.
    switch (result.search.outcome) {
    case ExactCover::Outcome::Exhausted:
        verdict.count = Count::Exact;
        break;
    case ExactCover::Outcome::SolutionLimit:
    case ExactCover::Outcome::NodeLimit:
        verdict.count = Count::AtLeast;
        break;
    case ExactCover::Outcome::Cancelled:
        verdict.count = Count::Cancelled;
        break;
    }
    return verdict;
}

bool DesignVerdict::Playable() const
{
    // A design with every tria painted is itself a tiling: it can always be
    // solved, whatever the count came to.
    return unpainted.empty() && disconnected.empty() && pieces > 0;
}

std::string DesignVerdict::Summary() const
{
    // Missing pieces are reported before unpainted trias, and both before any count is worded.
    if (pieces == 0)
        return "no pieces yet";
    if (!unpainted.empty())
        return "cannot be solved: " + Counted(unpainted.size(), "tria is", "trias are") + " in no piece";
    switch (count) {
    case Count::NotCounted:
        return "not counted";
    case Count::Cancelled:
        return "count cancelled after " + Counted(tilings, "way", "ways");
    case Count::AtLeast:
        return "at least " + Counted(tilings, "way", "ways");
    case Count::Exact:
        break;
    }
    // Reached only for Exact, which breaks out of the switch.
    return "exactly " + Counted(tilings, "way", "ways");
}

std::vector<std::string> DesignVerdict::Notes() const
{
    std::vector<std::string> notes;
    if (!unpainted.empty())
        notes.push_back(Counted(unpainted.size(), "tria is", "trias are") + " in no piece");
    for (int number : disconnected)
        notes.push_back("piece " + std::to_string(number) + " is in parts that do not share an edge");
    // Oversized and single-tria pieces each make one note listing every number, while each
    // disconnected piece gets a note of its own.
    if (!oversized.empty())
        notes.push_back((oversized.size() == 1 ? "piece " : "pieces ") + List(oversized) + " " +
                        (oversized.size() == 1 ? "has" : "have") + " more than " +
                        std::to_string(LargestBuiltInPiece()) + " trias, more than any piece of the built-in levels");
    if (!singleTria.empty())
        notes.push_back((singleTria.size() == 1 ? "piece " : "pieces ") + List(singleTria) + " " +
                        (singleTria.size() == 1 ? "is" : "are") + " a single tria");
    return notes;
}

}  // namespace ostrel
