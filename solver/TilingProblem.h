// TilingProblem: fill a region of the tria lattice with a set of pieces, each
// used exactly once, moved by translations and by either the four turn-overs
// of the game or all twelve symmetries of the lattice. Solved by a search
// made for tilings, which fills the region row by row of the lattice; the
// same problem is also an exact cover, one column per piece and per region
// tria, one row per placement.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "solver/ExactCover.h"
#include "solver/Shape.h"

namespace ostrel {

class TilingClasses;

class TilingProblem {
public:
    enum class Moves {
        TurnOvers,      // as in the game: none, left to right, top to bottom, both
        AllSymmetries,  // turns by 60 degrees and mirrors
    };

    // Cells that are not trias, and repeats, are left out of the region.
    explicit TilingProblem(const std::vector<Cell>& region, Moves moves = Moves::TurnOvers);

    // Adds a piece that every solution uses once, and returns its number
    // (from 0); -1, and nothing added, for a piece without trias or with a
    // cell that is not a tria or appears twice.
    int AddPiece(const Shape& parts);

    struct Placement {
        int piece = 0;
        int symmetry = 0;              // applied to the piece's parts before the shift
        Cell shift;                    // lattice translation after the symmetry
        std::vector<int> regionCells;  // where each part lands, in the piece's part order
    };
    // Every placement of every piece inside the region; images that cover the
    // same trias count once (the first symmetry in the move set's order).
    const std::vector<Placement>& Placements();
    // The same one at a time, without making the whole list.
    int PlacementCount();
    Placement PlacementAt(int number);

    const std::vector<Cell>& Region() const { return region; }
    int Pieces() const { return int(pieces.size()); }
    // The region's index of a cell; -1 outside.
    int RegionIndex(Cell c) const
    {
        if (c.x < minX || c.y < minY || c.x >= minX + width || c.y >= minY + height)
            return -1;
        return grid[std::size_t(c.y - minY) * std::size_t(width) + std::size_t(c.x - minX)];
    }
    bool AreaMatches() const;
    // Where the search fills each region cell, by region index: its cells
    // are numbered row by row of the lattice.
    const std::vector<int>& FillOrder() const { return fillOrder; }

    struct Result {
        ExactCover::Result search;  // rows are placement numbers
        std::vector<int> first;     // the first solution's placement of each piece, by piece
    };
    // Called with each solution's placement of each piece; false stops.
    using Visitor = std::function<bool(const std::vector<int>& placementByPiece)>;
    // No search at all when the pieces' area is not the region's. Counting
    // every tiling without a visitor counts them a class of symmetric
    // tilings at a time (TilingClasses): the same count and the same first
    // tiling, less work.
    Result Solve(const ExactCover::Limits& limits, const Visitor& visit = nullptr);
    // Where Solve keeps the share of its search walked (TilingSearch::SetProgress).
    void SetProgress(std::atomic<double>* share) { progress = share; }

    // The problem as a dancing-links matrix: columns 0 .. Pieces() - 1 for
    // the pieces, then one per region tria by region index; row r is
    // placement r.
    std::unique_ptr<ExactCover> AsExactCover();

private:
    // The tiling search over the placements the classes keep (all without).
    ExactCover::Result Search(const TilingClasses* classes, const ExactCover::Limits& limits,
                              const ExactCover::Visitor& visit, std::atomic<double>* share);
    void BuildPlacements();
    std::vector<int> ByPiece(const std::vector<int>& rows) const;

    Moves moves;
    std::vector<Cell> region;
    // A dense map from cells to region indices over the region's bounding box.
    int minX = 0, minY = 0, width = 0, height = 0;
    std::vector<int> grid;
    // Where the search fills each region cell: row by row of the lattice,
    // left to right within a row.
    std::vector<int> fillOrder;
    std::vector<Shape> pieces;
    // The placements as the search reads them: each image of a piece (one
    // per orientation) as offsets into the grid, and placement k as that
    // image laid with its least cell at grid index places[k].origin.
    struct Image {
        int piece;
        int symmetry;
        Cell least;
        int firstOffset;  // into imageOffsets
        int count;
    };
    struct Place {
        int image;
        int origin;
    };
    int PieceOf(const Place& place) const { return images[std::size_t(place.image)].piece; }
    int CellOf(const Place& place, int part) const
    {
        const Image& image = images[std::size_t(place.image)];
        return grid[std::size_t(place.origin + imageOffsets[std::size_t(image.firstOffset + part)])];
    }
    std::vector<Image> images;
    std::vector<int> imageOffsets;
    std::vector<Place> places;
    bool built = false;
    std::vector<Placement> placements;  // made when asked for
    bool listed = false;
    std::atomic<double>* progress = nullptr;
};

}  // namespace ostrel
