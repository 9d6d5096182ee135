/*
 * Implements the geometry of Shape: its images under lattice symmetries and translations, a
 * canonical form independent of position, an edge-connectivity test, and enumeration of all
 * polyiamonds of one size. Canonical is built from CanonicalShift and Translated. CanonicalUnder
 * and Polyiamonds are built from Canonical and Transformed, so every comparison of shapes here
 * goes through the shifted, sorted cell list.
 */
#include "solver/Shape.h"

#include <algorithm>
#include <set>

namespace ostrel {

Shape Shape::Transformed(int symmetry) const
{
    std::vector<Cell> out;
    out.reserve(cells.size());
    for (Cell c : cells)
        out.push_back(Lattice::Transform(c, symmetry));
    return Shape(std::move(out));
}

Shape Shape::Translated(Cell by) const
{
    std::vector<Cell> out;
    out.reserve(cells.size());
    for (Cell c : cells)
        out.push_back(Cell{c.x + by.x, c.y + by.y});
    return Shape(std::move(out));
}

Cell Shape::CanonicalShift() const
{
    if (cells.empty())
        return Cell{};
    // The least cell under Cell's ordering is moved to (Mod3(x), Mod3(y)), and every other cell
    // moves by the same amount.
    const Cell least = *std::min_element(cells.begin(), cells.end());
    return Cell{Lattice::Mod3(least.x) - least.x, Lattice::Mod3(least.y) - least.y};
}

std::vector<Cell> Shape::Canonical() const
{
    std::vector<Cell> out = Translated(CanonicalShift()).cells;
    // Sorting after the shift makes the result independent of the cells' order, so the same trias
    // listed differently compare equal.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Cell> Shape::CanonicalUnder(int symmetryCount) const
{
    std::vector<Cell> best = Canonical();
    // Canonical() covers the first symmetry, so the loop starts at 1; with symmetryCount 1 the
    // plain canonical form comes back unchanged.
    for (int s = 1; s < symmetryCount; ++s)
        best = std::min(best, Transformed(s).Canonical());
    return best;
}

bool Shape::IsConnected() const
{
    if (cells.empty())
        return true;
    // A sorted list rather than a set: the solver asks this of every piece
    // of every position it sets up.
    std::vector<Cell> all = cells;
    std::sort(all.begin(), all.end());
    // Duplicates are removed so that reached, which counts distinct cells, can equal all.size().
    all.erase(std::unique(all.begin(), all.end()), all.end());
    auto indexOf = [&](Cell c) {
        const auto at = std::lower_bound(all.begin(), all.end(), c);
        // A cell outside the shape maps to all.size(), which the k < all.size() test below
        // rejects.
        return at != all.end() && *at == c ? std::size_t(at - all.begin()) : all.size();
    };
    std::vector<bool> seen(all.size(), false);
    // Depth-first flood from the first cell; the shape is connected exactly when every distinct
    // cell has been reached.
    std::vector<Cell> todo{cells.front()};
    seen[indexOf(cells.front())] = true;
    std::size_t reached = 1;
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        for (Cell n : Lattice::Neighbours(c)) {
            const std::size_t k = indexOf(n);
            if (k < all.size() && !seen[k]) {
                seen[k] = true;
                ++reached;
                todo.push_back(n);
            }
        }
    }
    return reached == all.size();
}

std::vector<Shape> Shape::Polyiamonds(int n, int symmetryCount)
{
    if (n < 1)
        return {};
    // Grow every fixed polyiamond of one size by one tria, then sort out classes.
    std::set<std::vector<Cell>> fixed{{Cell{1, 1}}, {Cell{2, 2}}};
    for (int size = 2; size <= n; ++size) {
        std::set<std::vector<Cell>> grown;
        for (const std::vector<Cell>& cells : fixed) {
            for (Cell c : cells) {
                for (Cell m : Lattice::Neighbours(c)) {
                    if (std::find(cells.begin(), cells.end(), m) != cells.end())
                        continue;
                    std::vector<Cell> bigger = cells;
                    bigger.push_back(m);
                    // Only neighbours outside the shape grow it, and storing the canonical form
                    // makes translates of one grown shape count once.
                    grown.insert(Shape(std::move(bigger)).Canonical());
                }
            }
        }
        fixed = std::move(grown);
    }
    std::set<std::vector<Cell>> classes;
    for (const std::vector<Cell>& cells : fixed)
        classes.insert(Shape(cells).CanonicalUnder(symmetryCount));
    std::vector<Shape> out;
    for (const std::vector<Cell>& cells : classes)
        out.emplace_back(cells);
    return out;
}

}  // namespace ostrel
