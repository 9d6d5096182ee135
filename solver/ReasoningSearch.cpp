/*
 * Sets up and runs the player-style tiling search. The constructor takes the region as
 * TilingProblem shapes it. It sorts the pieces by shape class so that input order does not change
 * the walk, and counts the classes as kinds. Run builds a fresh TilingProblem from that region and
 * those pieces, and searches it as an exact cover. It folds solutions that differ only by swapping
 * pieces of one shape into a single tiling, and caps tilings through the visitor.
 */
#include "solver/ReasoningSearch.h"

#include <algorithm>
#include <set>

#include "solver/TilingProblem.h"

namespace ostrel {

ReasoningSearch::ReasoningSearch(const std::vector<Cell>& cells, const std::vector<Shape>& shapes) : pieces(shapes)
{
    // Run later builds its problem from this stored region rather than from the cells as given.
    region = TilingProblem(cells).Region();
    // The pieces in the order of their shapes, so that the order a document
    // lists them in does not change the walk.
    auto kindOf = [](const Shape& piece) {
        // The least canonical form over the piece and its turn-overs, so a piece and its mirror
        // image share one kind.
        std::vector<Cell> key = piece.Canonical();
        for (int s : Lattice::kTurnOvers)
            key = std::min(key, piece.Transformed(s).Canonical());
        return key;
    };
    std::vector<std::pair<std::vector<Cell>, std::vector<Cell>>> keyed;
    for (const Shape& piece : pieces)
        keyed.emplace_back(kindOf(piece), piece.Canonical());
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The key is the kind first, then the piece's own canonical form, so turned-over pieces of one
    // kind still sort by orientation; stable_sort keeps equal keys in input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keyed[a] < keyed[b]; });
    std::vector<Shape> sorted;
    std::set<std::vector<Cell>> seen;
    for (std::size_t i : order) {
        sorted.push_back(pieces[i]);
        seen.insert(keyed[i].first);
    }
    pieces = std::move(sorted);
    kinds = int(seen.size());
}

ReasoningSearch::Figures ReasoningSearch::Run(const Limits& limits, const Visitor& visit)
{
    Figures figures;
    TilingProblem problem(region);
    for (const Shape& piece : pieces) {
        // A piece the problem rejects means no tiling exists; complete is set so the zero figures
        // read as exact.
        if (problem.AddPiece(piece) < 0) {
            figures.complete = true;  // a broken piece: no tiling
            return figures;
        }
    }
    // A mismatched area or an empty piece list is reported the same way, complete with no tiling,
    // which PuzzleGrade::Of turns into no measure.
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
        // A tiling records only which region cells each placement covers, not which piece covers
        // them, so two pieces of one shape swapped give equal sorted lists.
        for (int row : rows) {
            std::vector<int> cells = placements[std::size_t(row)].regionCells;
            std::sort(cells.begin(), cells.end());
            tiling.push_back(std::move(cells));
        }
        std::sort(tiling.begin(), tiling.end());
        // A repeated tiling keeps the search going but is neither visited nor counted again.
        if (!seen.insert(tiling).second)
            return true;
        if (visit && !visit(tiling))
            return false;
        // With maxTilings 0 the search never stops here; with 1000 it stops right after the 1000th
        // distinct tiling.
        return !limits.maxTilings || seen.size() < limits.maxTilings;
    };
    // The solution cap passed to ExactCover is 0 because tilings, not raw solutions, are capped,
    // and that happens in onSolution.
    const ExactCover::Result result = cover->Search(ExactCover::Limits{0, limits.maxSteps, limits.cancel}, onSolution);
    figures.tilings = seen.size();
    figures.solutions = result.solutions;
    figures.complete = result.outcome == ExactCover::Outcome::Exhausted;
    figures.cancelled = result.outcome == ExactCover::Outcome::Cancelled;
    figures.reasoning = result.reasoning;
    return figures;
}

}  // namespace ostrel
