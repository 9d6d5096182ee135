// Regions of the lattice the solver tests tile, and counting solutions up to
// the region's own symmetries.
#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "solver/Shape.h"
#include "solver/TilingProblem.h"

namespace ostrel::test {

// A parallelogram of cols x rows rhombi, each an upward and a downward tria.
inline std::vector<Cell> Parallelogram(int cols, int rows)
{
    std::vector<Cell> cells;
    for (int b = 0; b < rows; ++b) {
        for (int a = 0; a < cols; ++a) {
            cells.push_back(Cell{3 * a + 1, 3 * b + 1});
            cells.push_back(Cell{3 * a + 2, 3 * b + 2});
        }
    }
    return cells;
}

// The symmetries s (with a translation) that map the region onto itself.
inline std::vector<std::pair<int, Cell>> RegionSymmetries(const std::vector<Cell>& region)
{
    const Shape shape(region);
    const std::vector<Cell> canonical = shape.Canonical();
    std::vector<std::pair<int, Cell>> out;
    for (int s = 0; s < Lattice::kSymmetries; ++s) {
        const Shape image = shape.Transformed(s);
        if (image.Canonical() != canonical)
            continue;
        // The shift that takes the image's canonical position back to the region's.
        const Cell to = image.CanonicalShift(), back = shape.CanonicalShift();
        out.emplace_back(s, Cell{to.x - back.x, to.y - back.y});
    }
    return out;
}

// Counts every solution and the classes of solutions under the region's symmetries.
struct TilingCounts {
    std::uint64_t all = 0;
    std::uint64_t classes = 0;
    ExactCover::Result search;
};

inline TilingCounts CountTilings(const std::vector<Cell>& region, const std::vector<Shape>& pieces)
{
    TilingProblem problem(region, TilingProblem::Moves::AllSymmetries);
    for (const Shape& p : pieces)
        problem.AddPiece(p);
    const auto symmetries = RegionSymmetries(region);
    std::set<std::vector<std::pair<Cell, int>>> classes;
    const auto& placements = problem.Placements();
    TilingCounts counts;
    counts.search = problem
                        .Solve(ExactCover::Limits{0, 0, nullptr},
                               [&](const std::vector<int>& byPiece) {
                                   ++counts.all;
                                   std::vector<std::pair<Cell, int>> best;
                                   for (const auto& [s, shift] : symmetries) {
                                       std::vector<std::pair<Cell, int>> labelled;
                                       for (std::size_t piece = 0; piece < byPiece.size(); ++piece) {
                                           for (int cell : placements[std::size_t(byPiece[piece])].regionCells) {
                                               const Cell c = Lattice::Transform(region[std::size_t(cell)], s);
                                               labelled.emplace_back(Cell{c.x + shift.x, c.y + shift.y}, int(piece));
                                           }
                                       }
                                       std::sort(labelled.begin(), labelled.end());
                                       if (best.empty() || labelled < best)
                                           best = std::move(labelled);
                                   }
                                   classes.insert(std::move(best));
                                   return true;
                               })
                        .search;
    counts.classes = classes.size();
    return counts;
}

}  // namespace ostrel::test
