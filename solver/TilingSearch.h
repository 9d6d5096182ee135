// TilingSearch: an exact cover made for tilings. Every placement covers a set
// of region cells with one piece; a solution uses each piece once and covers
// each cell once. The filled cells are a bit board and so is each placement,
// found through runs by first cell and piece; the search always fills the
// first empty cell, trying only the placements whose first cell that is:
// testing, placing and lifting a piece cost a few word operations. Given the
// cells' neighbours, it does not make a placement that walls in a lone empty
// cell. Limits, work and result are those of ExactCover, so the two can stand
// in for each other.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/ExactCover.h"

namespace ostrel {

class TilingSearch {
public:
    // cells: the region's cells are 0 .. cells - 1, filled in that order, so
    // neighbours should have near numbers; pieces: 0 .. pieces - 1.
    TilingSearch(int cells, int pieces);

    int Cells() const { return cellCount; }
    int Pieces() const { return pieceCount; }
    int Placements() const { return int(placements.size()); }

    // Makes room for that many placements.
    void Reserve(int placementCount);

    // Adds a placement of the piece on the given cells and returns its number
    // (from 0). Without cells, with a cell out of range or named twice, or
    // for a piece out of range: -1, and nothing added.
    int AddPlacement(int piece, const std::vector<int>& cells);
    int AddPlacement(int piece, const int* cells, int count);

    // Makes two cells neighbours (cells out of range are left out). With
    // neighbours given and every piece connected and of more than one cell
    // (SetPiecesConnected), a placement that leaves an empty cell with no
    // empty neighbour is not made: no piece could fill that cell.
    void AddNeighbours(int a, int b);
    void SetPiecesConnected(bool connected) { piecesConnected = connected; }

    // As ExactCover::Search, the rows being placement numbers: a node is one
    // placement made, an update one placement tested against the filled
    // cells. Solutions come in the order of the first empty cell, then of
    // the piece, then of the placements as they were added.
    ExactCover::Result Search(const ExactCover::Limits& limits, const ExactCover::Visitor& visit = nullptr);

    // When set, the share of the search walked so far, from 0 to 1, kept up
    // to date as the search goes (from the choices of its first few levels),
    // for a progress bar on another thread.
    void SetProgress(std::atomic<double>* share) { progress = share; }

private:
    struct Placement {
        int piece;
        int firstCell;
    };

    void Prepare();
    template <int kWords>
    void Recurse(int from);
    template <int kWords>
    bool Fits(const std::uint64_t* mask) const;
    template <int kWords>
    void Flip(const std::uint64_t* mask);
    template <int kWords>
    int CountFitting(int cell) const;
    template <int kWords>
    bool LeavesAnIsolatedCell(const std::uint64_t* mask) const;
    template <int kWords>
    void Run();
    bool ShouldStop();
    void ReportProgress();
    int FirstEmpty(int from) const;

    int cellCount;
    int pieceCount;
    int wordCount;  // of a bit board over the cells
    std::vector<Placement> placements;
    std::vector<std::uint64_t> addedMasks;      // wordCount words a placement, as added
    std::vector<std::uint64_t> neighbourMasks;  // wordCount words a cell; empty without neighbours
    bool piecesConnected = false;

    // Built by Prepare, in runs by first cell and piece: the placements of
    // piece q whose first cell is c are entries runStarts[c * pieceCount + q]
    // .. runStarts[c * pieceCount + q + 1], entry k being placement
    // numbers[k] with the bit board masks[k * wordCount ..].
    std::vector<int> runStarts;
    std::vector<int> numbers;
    std::vector<std::uint64_t> masks;
    bool prepared = false;

    // State of one Search.
    std::vector<std::uint64_t> filled;
    std::vector<std::uint64_t> unusedPieces;  // a bit per piece
    int usedCount = 0;
    const ExactCover::Limits* limits = nullptr;
    const ExactCover::Visitor* visitor = nullptr;
    ExactCover::Result result;
    std::vector<int> partial;
    bool stopped = false;
    std::atomic<double>* progress = nullptr;
    // For the levels that report progress: the choice being tried and how many there are.
    struct Choice {
        int at = 0;
        int of = 1;
    };
    std::vector<Choice> choices;
};

}  // namespace ostrel
