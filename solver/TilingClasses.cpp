#include "solver/TilingClasses.h"

#include <algorithm>
#include <map>

namespace ostrel {

namespace {

// The region's symmetries as permutations of its region indices (the
// identity first).
std::vector<std::vector<int>> RegionSymmetries(const TilingProblem& problem)
{
    const Shape region(problem.Region());
    const std::vector<Cell> canonical = region.Canonical();
    const Cell back = region.CanonicalShift();
    std::vector<std::vector<int>> out;
    for (int s = 0; s < Lattice::kSymmetries; ++s) {
        const Shape image = region.Transformed(s);
        if (image.Canonical() != canonical)
            continue;
        const Cell to = image.CanonicalShift();
        std::vector<int> permutation;
        for (Cell c : image.Cells())
            permutation.push_back(problem.RegionIndex(Cell{c.x + to.x - back.x, c.y + to.y - back.y}));
        out.push_back(std::move(permutation));
    }
    return out;
}

}  // namespace

TilingClasses::TilingClasses(TilingProblem& problem)
{
    const std::vector<TilingProblem::Placement>& placements = problem.Placements();
    std::vector<std::vector<int>> symmetries = RegionSymmetries(problem);
    if (symmetries.size() < 2 || placements.empty())
        return;

    // Every placement by its piece and sorted cells.
    auto key = [](int piece, std::vector<int> cells) {
        std::sort(cells.begin(), cells.end());
        cells.push_back(piece);
        return cells;
    };
    std::map<std::vector<int>, int> byCells;
    for (std::size_t p = 0; p < placements.size(); ++p)
        byCells.emplace(key(placements[p].piece, placements[p].regionCells), int(p));

    // image[g][p]: placement p under symmetry g; a symmetry that takes some
    // placement outside the set (a turn the pieces may not make) is dropped.
    // What stays is closed under composition, so a group.
    std::vector<std::vector<int>> image;
    for (const std::vector<int>& permutation : symmetries) {
        std::vector<int> mapped(placements.size(), -1);
        bool total = true;
        std::vector<int> cells;
        for (std::size_t p = 0; p < placements.size() && total; ++p) {
            cells.clear();
            for (int c : placements[p].regionCells)
                cells.push_back(permutation[std::size_t(c)]);
            const auto found = byCells.find(key(placements[p].piece, cells));
            total = found != byCells.end();
            if (total)
                mapped[p] = found->second;
        }
        // Two symmetries that move the placements alike are one (a region of
        // one tria has six that all keep it).
        if (total && std::find(image.begin(), image.end(), mapped) == image.end())
            image.push_back(std::move(mapped));
    }
    if (image.size() < 2)
        return;

    // The anchor: the first piece none of whose placements a symmetry other
    // than the identity (image[0]) keeps in place.
    for (int piece = 0; piece < problem.Pieces(); ++piece) {
        bool moved = true;
        for (std::size_t p = 0; p < placements.size() && moved; ++p)
            if (placements[p].piece == piece)
                for (std::size_t g = 1; g < image.size() && moved; ++g)
                    moved = image[g][p] != int(p);
        if (!moved)
            continue;
        symmetryCount = int(image.size());
        keep.assign(placements.size(), true);
        for (std::size_t p = 0; p < placements.size(); ++p)
            if (placements[p].piece == piece)
                for (std::size_t g = 1; g < image.size(); ++g)
                    if (image[g][p] < int(p))
                        keep[p] = false;  // not the first of its class
        return;
    }
}

}  // namespace ostrel
