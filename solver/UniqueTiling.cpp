/*
 * Decides whether a puzzle's only tilings are its pieces' home tiling and that tiling's images
 * under the board's own symmetries. Expected builds those tilings from the snapshot, each as a
 * sorted list of sorted region indices, so the order of pieces and of cells never matters. Check
 * runs TilingProblem on the same region and pieces and compares each tiling found with that list.
 */
#include "solver/UniqueTiling.h"

#include <algorithm>
#include <map>

#include "solver/TilingProblem.h"

namespace ostrel {

namespace {

// Region cells of the snapshot: tria i + 1 is region index i.
std::vector<Cell> RegionOf(const BoardSnapshot& snapshot)
{
    std::vector<Cell> cells;
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        cells.push_back(t.cell);
    return cells;
}

// Each piece's cells are looked up through its tria indices; an index that FindTria does not find
// is left out of the shape.
std::vector<Shape> PiecesOf(const BoardSnapshot& snapshot)
{
    std::vector<Shape> pieces;
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces) {
        std::vector<Cell> cells;
        for (int index : p.parts)
            if (const BoardSnapshot::TriaInfo* t = snapshot.FindTria(index))
                cells.push_back(t->cell);
        pieces.emplace_back(std::move(cells));
    }
    return pieces;
}

}  // namespace

std::vector<ReasoningSearch::Tiling> UniqueTiling::Expected(const BoardSnapshot& snapshot)
{
    const std::vector<Cell> region = RegionOf(snapshot);
    std::map<Cell, int> indexOf;
    for (std::size_t i = 0; i < region.size(); ++i)
        indexOf[region[i]] = int(i);
    // The home tiling must cover every tria once.
    std::vector<int> uses(region.size(), 0);
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces)
        for (int index : p.parts)
            if (index >= 1 && index <= int(region.size()))
                ++uses[std::size_t(index - 1)];
    // An empty region, or a tria covered by no piece or by two, gives no expected tilings, which
    // Check reads as not unique.
    if (region.empty() || std::any_of(uses.begin(), uses.end(), [](int n) { return n != 1; }))
        return {};

    const Shape board(region);
    std::vector<ReasoningSearch::Tiling> expected;
    for (int symmetry : Lattice::kTurnOvers) {
        const Shape image = board.Transformed(symmetry);
        if (image.Canonical() != board.Canonical())
            continue;  // not a symmetry of this board
        // The difference of the two canonical shifts moves each transformed cell back onto the
        // board's own cells, so indexOf.at finds it (at throws where it does not).
        const Cell a = image.CanonicalShift(), b = board.CanonicalShift();
        const Cell shift{a.x - b.x, a.y - b.y};
        ReasoningSearch::Tiling tiling;
        for (const BoardSnapshot::PieceInfo& p : snapshot.pieces) {
            std::vector<int> cells;
            for (int index : p.parts) {
                const Cell c = Lattice::Transform(region[std::size_t(index - 1)], symmetry);
                cells.push_back(indexOf.at(Cell{c.x + shift.x, c.y + shift.y}));
            }
            std::sort(cells.begin(), cells.end());
            tiling.push_back(std::move(cells));
        }
        // Sorting each piece's cells and then the pieces makes two tilings equal whenever they
        // cover the same cell sets; a symmetry mapping the tiling onto itself gives a duplicate,
        // kept once.
        std::sort(tiling.begin(), tiling.end());
        if (std::find(expected.begin(), expected.end(), tiling) == expected.end())
            expected.push_back(std::move(tiling));
    }
    return expected;
}

UniqueTiling::Answer UniqueTiling::Check(const BoardSnapshot& snapshot, const std::atomic<bool>* cancel,
                                         std::uint64_t maxNodes, std::uint64_t* nodes)
{
    // Cleared first, so every early return leaves nodes at 0.
    if (nodes)
        *nodes = 0;
    const std::vector<ReasoningSearch::Tiling> expected = Expected(snapshot);
    if (expected.empty())
        return Answer::NotUnique;
    TilingProblem problem(RegionOf(snapshot));
    for (const Shape& piece : PiecesOf(snapshot))
        if (problem.AddPiece(piece) < 0)
            return Answer::NotUnique;
    const auto& placements = problem.Placements();
    bool other = false;
    // The visitor normalises each tiling as Expected does, and returns false, ending the walk, at
    // the first one not in the list.
    const auto result = problem.Solve(ExactCover::Limits{0, maxNodes, cancel}, [&](const std::vector<int>& byPiece) {
        ReasoningSearch::Tiling tiling;
        for (int placement : byPiece) {
            std::vector<int> cells = placements[std::size_t(placement)].regionCells;
            std::sort(cells.begin(), cells.end());
            tiling.push_back(std::move(cells));
        }
        std::sort(tiling.begin(), tiling.end());
        other = std::find(expected.begin(), expected.end(), tiling) == expected.end();
        return !other;
    });
    if (nodes)
        *nodes = result.search.total.nodes;
    // A cancel wins over every other answer, an unexpected tiling comes next, and only a walk that
    // ended without reaching maxNodes proves the puzzle unique.
    if (result.search.outcome == ExactCover::Outcome::Cancelled)
        return Answer::Stopped;
    if (other)
        return Answer::NotUnique;
    return result.search.outcome == ExactCover::Outcome::NodeLimit ? Answer::Undecided : Answer::Unique;
}

}  // namespace ostrel
