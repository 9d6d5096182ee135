/*
 * Builds the lookup tables for one tiling problem and runs its searches. The constructor fixes the
 * region, a dense grid from cells to region indices and the order in which the search fills cells.
 * BuildPlacements turns pieces into images (one per distinct orientation) and places (an image at
 * a grid origin); it runs lazily and again after AddPiece clears built. Search hands those places
 * to TilingSearch with cells renumbered by fill order. Solve either runs that search once or, when
 * only the count is wanted, finds the first tiling plainly and then counts the rest a
 * TilingClasses class at a time.
 */
#include "solver/TilingProblem.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "solver/TilingClasses.h"
#include "solver/TilingSearch.h"

namespace ostrel {

TilingProblem::TilingProblem(const std::vector<Cell>& cells, Moves moveSet) : moves(moveSet)
{
    // The set drops repeats, so region indices follow the order in which cells first appear.
    std::set<Cell> seen;
    for (Cell c : cells)
        if (Lattice::IsValid(c) && seen.insert(c).second)
            region.push_back(c);
    // An empty region leaves width and height at 0 and the grid empty, so RegionIndex returns -1
    // for every cell.
    if (region.empty())
        return;
    int maxX = region.front().x, maxY = region.front().y;
    minX = maxX;
    minY = maxY;
    for (Cell c : region) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    width = maxX - minX + 1;
    height = maxY - minY + 1;
    // Bounding-box cells outside the region keep -1: with region cells (2,5) and (4,6), width is
    // 3, height is 2, and (4,6) sits at grid index 1 * 3 + 2 = 5.
    grid.assign(std::size_t(width) * std::size_t(height), -1);
    for (std::size_t i = 0; i < region.size(); ++i)
        grid[std::size_t(region[i].y - minY) * std::size_t(width) + std::size_t(region[i].x - minX)] = int(i);

    // Fill the region strip by strip along one of the lattice's three
    // directions, the one that cuts it into the most (so the shortest)
    // strips: the filled part then meets the empty part along a short edge.
    // The upward and downward trias of one strip share s - s mod 3, s being
    // the coordinate across the strips.
    auto across = [](Cell c, int direction) { return direction == 0 ? c.x : direction == 1 ? c.y : -(c.x + c.y); };
    auto along = [](Cell c, int direction) { return direction == 0 ? c.y : c.x; };
    auto strip = [&](Cell c, int direction) {
        const int s = across(c, direction);
        return s - Lattice::Mod3(s);
    };
    int direction = 0;
    std::size_t mostStrips = 0;
    // Only a strictly larger strip count replaces the choice, so ties keep the lower direction.
    for (int d = 0; d < 3; ++d) {
        std::set<int> strips;
        for (Cell c : region)
            strips.insert(strip(c, d));
        if (strips.size() > mostStrips) {
            mostStrips = strips.size();
            direction = d;
        }
    }
    std::vector<int> byPosition(region.size());
    std::iota(byPosition.begin(), byPosition.end(), 0);
    auto key = [&](int i) {
        const Cell c = region[std::size_t(i)];
        return std::pair(strip(c, direction), along(c, direction));
    };
    // Sorting by (strip, along) puts every cell of one strip before the next strip; fillOrder[i]
    // is the rank of region cell i, which is the inverse of byPosition.
    std::sort(byPosition.begin(), byPosition.end(), [&](int a, int b) { return key(a) < key(b); });
    fillOrder.assign(region.size(), 0);
    for (std::size_t k = 0; k < byPosition.size(); ++k)
        fillOrder[std::size_t(byPosition[k])] = int(k);
}

int TilingProblem::AddPiece(const Shape& parts)
{
    // A rejected piece leaves pieces and the built placements untouched.
    if (parts.Size() == 0)
        return -1;
    std::set<Cell> seen;
    for (Cell c : parts.Cells())
        if (!Lattice::IsValid(c) || !seen.insert(c).second)
            return -1;
    pieces.push_back(parts);
    // Cached images, places and listed placements are now stale; the next call that needs them
    // rebuilds them.
    built = false;
    return int(pieces.size()) - 1;
}

bool TilingProblem::AreaMatches() const
{
    std::size_t area = 0;
    for (const Shape& p : pieces)
        area += std::size_t(p.Size());
    // A tiling covers each region tria once and uses every piece, so Solve searches only when the
    // two areas are equal.
    return area == region.size();
}

const std::vector<TilingProblem::Placement>& TilingProblem::Placements()
{
    if (!built)
        BuildPlacements();
    // Each rebuild clears listed, so the cached list always follows the current pieces.
    if (!listed) {
        placements.clear();
        placements.reserve(places.size());
        for (int k = 0; k < int(places.size()); ++k)
            placements.push_back(PlacementAt(k));
        listed = true;
    }
    return placements;
}

int TilingProblem::PlacementCount()
{
    if (!built)
        BuildPlacements();
    return int(places.size());
}

TilingProblem::Placement TilingProblem::PlacementAt(int number)
{
    if (!built)
        BuildPlacements();
    const Place& place = places[std::size_t(number)];
    const Image& image = images[std::size_t(place.image)];
    // origin is a row-major grid index: with width 5, origin 7 decodes to column 2, row 1, that is
    // the cell (minX + 2, minY + 1). The shift then moves the transformed image's least cell onto
    // that anchor.
    const Cell anchor{minX + place.origin % width, minY + place.origin / width};
    Placement out{image.piece, image.symmetry, Cell{anchor.x - image.least.x, anchor.y - image.least.y}, {}};
    out.regionCells.reserve(std::size_t(image.count));
    for (int part = 0; part < image.count; ++part)
        out.regionCells.push_back(CellOf(place, part));
    return out;
}

void TilingProblem::BuildPlacements()
{
    places.clear();
    images.clear();
    imageOffsets.clear();
    listed = false;
    built = true;
    std::vector<int> symmetries;
    // The first symmetry in this list that gives a new shape is the one recorded for that image.
    if (moves == Moves::TurnOvers) {
        symmetries.assign(Lattice::kTurnOvers.begin(), Lattice::kTurnOvers.end());
    } else {
        for (int s = 0; s < Lattice::kSymmetries; ++s)
            symmetries.push_back(s);
    }
    std::vector<int> upCells, downCells;
    for (int i = 0; i < int(region.size()); ++i)
        (Lattice::IsUp(region[std::size_t(i)]) ? upCells : downCells).push_back(i);
    for (int p = 0; p < int(pieces.size()); ++p) {
        // Canonical forms are compared per piece only, so two pieces of the same shape still get
        // separate images and places.
        std::set<std::vector<Cell>> seen;
        for (int s : symmetries) {
            const Shape image = pieces[std::size_t(p)].Transformed(s);
            if (!seen.insert(image.Canonical()).second)
                continue;
            // Anchor the image's least cell on every region tria of its
            // orientation; where the image's bounds leave the region's, it
            // cannot fit, and inside them every cell has a place in the grid.
            const Cell least = *std::min_element(image.Cells().begin(), image.Cells().end());
            const int imageNumber = int(images.size());
            images.push_back(Image{p, s, least, int(imageOffsets.size()), image.Size()});
            // The least cell itself is at offset (0,0), so all bounds start at 0; left and below
            // can still go negative.
            int left = 0, right = 0, below = 0, above = 0;
            for (Cell c : image.Cells()) {
                left = std::min(left, c.x - least.x);
                right = std::max(right, c.x - least.x);
                below = std::min(below, c.y - least.y);
                above = std::max(above, c.y - least.y);
                // Offsets are row-major against the grid's width, so they land on the intended
                // cell only when the whole image stays inside the bounding box; the bounds check
                // below ensures this before any offset is read.
                imageOffsets.push_back((c.y - least.y) * width + (c.x - least.x));
            }
            // The image just pushed is the last one, so its offsets run from here to end(); the
            // iterator is taken after the pushes, so later growth cannot move it.
            const auto offsets = imageOffsets.begin() + images.back().firstOffset;
            for (int target : Lattice::IsUp(least) ? upCells : downCells) {
                const Cell at = region[std::size_t(target)];
                if (at.x + left < minX || at.x + right >= minX + width || at.y + below < minY ||
                    at.y + above >= minY + height)
                    continue;
                const int origin = (at.y - minY) * width + (at.x - minX);
                bool fits = true;
                for (auto o = offsets; o != imageOffsets.end() && fits; ++o)
                    fits = grid[std::size_t(origin + *o)] >= 0;
                if (fits)
                    places.push_back(Place{imageNumber, origin});
            }
        }
    }
}

std::vector<int> TilingProblem::ByPiece(const std::vector<int>& rows) const
{
    // A piece with no row among rows stays -1.
    std::vector<int> out(pieces.size(), -1);
    for (int row : rows)
        out[std::size_t(PieceOf(places[std::size_t(row)]))] = row;
    return out;
}

ExactCover::Result TilingProblem::Search(const TilingClasses* classes, const ExactCover::Limits& limits,
                                         const ExactCover::Visitor& visit, std::atomic<double>* share)
{
    TilingSearch search(int(region.size()), int(pieces.size()));
    search.SetProgress(share);
    search.Reserve(int(places.size()));
    // Every piece connected and of more than one tria: no piece can fill a
    // tria walled in alone.
    const bool connected = std::all_of(pieces.begin(), pieces.end(),
                                       [](const Shape& piece) { return piece.Size() > 1 && piece.IsConnected(); });
    // Neighbour pairs are passed only when every piece is connected and larger than one tria;
    // otherwise the search runs without the isolated-cell check.
    if (connected) {
        search.SetPiecesConnected(true);
        for (std::size_t i = 0; i < region.size(); ++i)
            for (Cell n : Lattice::Neighbours(region[i]))
                if (const int j = RegionIndex(n); j > int(i))
                    search.AddNeighbours(fillOrder[i], fillOrder[std::size_t(j)]);
    }
    std::vector<int> cells, numbers;  // numbers: only when the classes leave placements out
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (classes && !classes->Keeps(int(p)))
            continue;
        const int count = images[std::size_t(places[p].image)].count;
        cells.resize(std::size_t(count));
        for (int c = 0; c < count; ++c)
            cells[std::size_t(c)] = fillOrder[std::size_t(CellOf(places[p], c))];
        search.AddPlacement(PieceOf(places[p]), cells.data(), count);
        // The search numbers rows in the order they are added, so numbers[k] is the placement
        // number of search row k. Without classes every place is added in order, and row k is
        // already place k.
        if (classes)
            numbers.push_back(int(p));
    }
    // Rows as placement numbers (the same without classes).
    std::vector<int> rows;
    auto asPlacements = [&](const std::vector<int>& chosen) -> const std::vector<int>& {
        if (!classes)
            return chosen;
        rows.clear();
        for (int k : chosen)
            rows.push_back(numbers[std::size_t(k)]);
        return rows;
    };
    ExactCover::Visitor rowVisitor;
    if (visit)
        rowVisitor = [&](const std::vector<int>& chosen) { return visit(asPlacements(chosen)); };
    ExactCover::Result result = search.Search(limits, rowVisitor);
    if (classes)
        result.first = std::vector<int>(asPlacements(result.first));
    return result;
}

TilingProblem::Result TilingProblem::Solve(const ExactCover::Limits& limits, const Visitor& visit)
{
    Result out;
    // A mismatched area returns an empty Result, with no solutions and no first tiling.
    if (!AreaMatches())
        return out;
    if (!built)
        BuildPlacements();
    ExactCover::Visitor rowVisitor;
    if (visit)
        rowVisitor = [&](const std::vector<int>& rows) { return visit(ByPiece(rows)); };
    // Counting every tiling without looking at them: the first tiling as the
    // plain search finds it, then the count a class of symmetric tilings at
    // a time.
    const TilingClasses classes = visit || limits.maxSolutions ? TilingClasses() : TilingClasses(*this);
    if (classes.Symmetries() == 1) {
        out.search = Search(nullptr, limits, rowVisitor, progress);
    } else {
        // This pass stops at the first tiling and reports no progress, so out.search.first is the
        // tiling the plain order finds first.
        out.search = Search(nullptr, ExactCover::Limits{1, limits.maxNodes, limits.cancel}, nullptr, nullptr);
        const std::uint64_t used = out.search.total.nodes;
        // Any other outcome means no tiling was found or the pass was cut short, and counting is
        // skipped.
        if (out.search.outcome == ExactCover::Outcome::SolutionLimit) {
            // The first tiling used up the node budget, so no count can follow.
            if (limits.maxNodes && used >= limits.maxNodes) {
                out.search.outcome = ExactCover::Outcome::NodeLimit;
            } else {
                const ExactCover::Result counted = Search(
                    &classes, ExactCover::Limits{0, limits.maxNodes ? limits.maxNodes - used : 0, limits.cancel},
                    nullptr, progress);
                out.search.outcome = counted.outcome;
                // Each counted tiling stands for a whole class, so 5 class tilings under 2
                // symmetries give 10. The floor of 1 holds because the first pass already found a
                // tiling.
                out.search.solutions = std::max<std::uint64_t>(1,
                                                               counted.solutions * std::uint64_t(classes.Symmetries()));
                out.search.total.nodes += counted.total.nodes;
                out.search.total.updates += counted.total.updates;
            }
        }
    }
    // first is filled only when a tiling was found.
    if (out.search.solutions > 0)
        out.first = ByPiece(out.search.first);
    return out;
}

std::unique_ptr<ExactCover> TilingProblem::AsExactCover()
{
    if (!built)
        BuildPlacements();
    const int pieceCount = int(pieces.size());
    // Rows are added in the order of places, so row r is placement r.
    auto cover = std::make_unique<ExactCover>(pieceCount + int(region.size()));
    std::vector<int> columns;
    for (const Place& place : places) {
        columns.assign(1, PieceOf(place));
        for (int c = 0; c < images[std::size_t(place.image)].count; ++c)
            columns.push_back(pieceCount + CellOf(place, c));
        cover->AddRow(columns);
    }
    return cover;
}

}  // namespace ostrel
