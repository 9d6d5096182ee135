#include "solver/ReasoningSearch.h"

#include <algorithm>
#include <set>

#include "solver/TilingProblem.h"

namespace ostrel {

ReasoningSearch::ReasoningSearch(const std::vector<Cell>& cells, const std::vector<Shape>& shapes)
    : pieces(shapes)
{
    region = TilingProblem(cells).Region();
    std::set<std::vector<Cell>> seen;
    for (const Shape& piece : pieces) {
        std::vector<Cell> key = piece.Canonical();
        for (int s : Lattice::kTurnOvers)
            key = std::min(key, piece.Transformed(s).Canonical());
        seen.insert(std::move(key));
    }
    kinds = int(seen.size());
}

ReasoningSearch::Figures ReasoningSearch::Run(const Limits& limits, const Visitor& visit)
{
    Figures figures;
    TilingProblem problem(region);
    for (const Shape& piece : pieces) {
        if (problem.AddPiece(piece) < 0) {
            figures.complete = true;  // a broken piece: no tiling
            return figures;
        }
    }
    if (!problem.AreaMatches() || pieces.empty()) {
        figures.complete = true;
        return figures;
    }
    const auto& placements = problem.Placements();
    std::unique_ptr<ExactCover> cover = problem.AsExactCover();

    // Swapping pieces of one shape gives the same tiling again.
    std::set<Tiling> seen;
    const ExactCover::Visitor onSolution = [&](const std::vector<int>& rows) {
        Tiling tiling;
        for (int row : rows) {
            std::vector<int> cells = placements[std::size_t(row)].regionCells;
            std::sort(cells.begin(), cells.end());
            tiling.push_back(std::move(cells));
        }
        std::sort(tiling.begin(), tiling.end());
        if (!seen.insert(tiling).second)
            return true;
        if (visit && !visit(tiling))
            return false;
        return !limits.maxTilings || seen.size() < limits.maxTilings;
    };
    const ExactCover::Result result =
        cover->Search(ExactCover::Limits{0, limits.maxSteps, limits.cancel}, onSolution);
    figures.tilings = seen.size();
    figures.solutions = result.solutions;
    figures.complete = result.outcome == ExactCover::Outcome::Exhausted;
    figures.cancelled = result.outcome == ExactCover::Outcome::Cancelled;
    figures.reasoning = result.reasoning;
    return figures;
}

}  // namespace ostrel
