#include "solver/TilingProblem.h"

#include <algorithm>
#include <set>

namespace ostrel {

TilingProblem::TilingProblem(const std::vector<Cell>& cells, Moves moveSet) : moves(moveSet)
{
    std::set<Cell> seen;
    for (Cell c : cells)
        if (Lattice::IsValid(c) && seen.insert(c).second)
            region.push_back(c);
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
    grid.assign(std::size_t(width) * std::size_t(height), -1);
    for (std::size_t i = 0; i < region.size(); ++i)
        grid[std::size_t(region[i].y - minY) * std::size_t(width) + std::size_t(region[i].x - minX)] = int(i);
}

int TilingProblem::RegionIndex(Cell c) const
{
    if (c.x < minX || c.y < minY || c.x >= minX + width || c.y >= minY + height)
        return -1;
    return grid[std::size_t(c.y - minY) * std::size_t(width) + std::size_t(c.x - minX)];
}

int TilingProblem::AddPiece(const Shape& parts)
{
    if (parts.Size() == 0)
        return -1;
    std::set<Cell> seen;
    for (Cell c : parts.Cells())
        if (!Lattice::IsValid(c) || !seen.insert(c).second)
            return -1;
    pieces.push_back(parts);
    built = false;
    return int(pieces.size()) - 1;
}

bool TilingProblem::AreaMatches() const
{
    std::size_t area = 0;
    for (const Shape& p : pieces)
        area += std::size_t(p.Size());
    return area == region.size();
}

const std::vector<TilingProblem::Placement>& TilingProblem::Placements()
{
    if (!built)
        BuildPlacements();
    return placements;
}

void TilingProblem::BuildPlacements()
{
    placements.clear();
    built = true;
    std::vector<int> symmetries;
    if (moves == Moves::TurnOvers) {
        symmetries.assign(Lattice::kTurnOvers.begin(), Lattice::kTurnOvers.end());
    } else {
        for (int s = 0; s < Lattice::kSymmetries; ++s)
            symmetries.push_back(s);
    }
    for (int p = 0; p < int(pieces.size()); ++p) {
        std::set<std::vector<Cell>> images;
        for (int s : symmetries) {
            const Shape image = pieces[std::size_t(p)].Transformed(s);
            if (!images.insert(image.Canonical()).second)
                continue;
            // Anchor the image's least cell on every region tria of its orientation.
            const Cell least = *std::min_element(image.Cells().begin(), image.Cells().end());
            for (Cell target : region) {
                if (Lattice::IsUp(target) != Lattice::IsUp(least))
                    continue;
                const Cell shift{target.x - least.x, target.y - least.y};
                Placement placement{p, s, shift, {}};
                placement.regionCells.reserve(image.Cells().size());
                for (Cell c : image.Cells()) {
                    const int at = RegionIndex(Cell{c.x + shift.x, c.y + shift.y});
                    if (at < 0)
                        break;
                    placement.regionCells.push_back(at);
                }
                if (placement.regionCells.size() == image.Cells().size())
                    placements.push_back(std::move(placement));
            }
        }
    }
}

std::vector<int> TilingProblem::ByPiece(const std::vector<int>& rows) const
{
    std::vector<int> out(pieces.size(), -1);
    for (int row : rows)
        out[std::size_t(placements[std::size_t(row)].piece)] = row;
    return out;
}

TilingProblem::Result TilingProblem::Solve(const ExactCover::Limits& limits, const Visitor& visit)
{
    Result out;
    if (!AreaMatches())
        return out;
    Placements();
    const int pieceCount = int(pieces.size());
    ExactCover cover(pieceCount + int(region.size()));
    std::vector<int> columns;
    for (const Placement& placement : placements) {
        columns.assign(1, placement.piece);
        for (int cell : placement.regionCells)
            columns.push_back(pieceCount + cell);
        cover.AddRow(columns);
    }
    ExactCover::Visitor rowVisitor;
    if (visit)
        rowVisitor = [&](const std::vector<int>& rows) { return visit(ByPiece(rows)); };
    out.search = cover.Search(limits, rowVisitor);
    if (out.search.solutions > 0)
        out.first = ByPiece(out.search.first);
    return out;
}

}  // namespace ostrel
