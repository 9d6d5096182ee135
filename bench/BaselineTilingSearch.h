// BaselineTilingSearch: the tiling search as it was before its speed-ups
// (first empty cell, every fitting placement tried, nothing pruned), kept
// here only so that solver_bench measures the solver's search against it in
// the same run. Not part of the program.
//
// BaselineTilingSearch: an exact cover made for tilings. Every placement covers a set
// of region cells with one piece; a solution uses each piece once and covers
// each cell once. The filled cells are a bit mask, a placement is a short list
// of masked words, and the search always fills the first empty cell, trying
// only the placements whose first cell that is: placing and lifting a piece
// cost a few word operations. Limits, work and result are those of
// ExactCover, so the two can stand in for each other.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/ExactCover.h"

namespace ostrel {

class BaselineTilingSearch {
public:
    // cells: the region's cells are 0 .. cells - 1, filled in that order, so
    // neighbours should have near numbers; pieces: 0 .. pieces - 1.
    BaselineTilingSearch(int cells, int pieces);

    int Cells() const { return cellCount; }
    int Pieces() const { return pieceCount; }
    int Placements() const { return int(placements.size()); }

    // Adds a placement of the piece on the given cells and returns its number
    // (from 0). Without cells, with a cell out of range or named twice, or
    // for a piece out of range: -1, and nothing added.
    int AddPlacement(int piece, const std::vector<int>& cells);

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
    struct Word {
        int index;
        std::uint64_t bits;
    };
    struct Placement {
        int piece;
        int firstWord;  // into words
        int wordCount;
        int firstCell;
    };

    void Prepare();
    void Recurse(int from);
    bool ShouldStop();
    int CountFitting(int cell) const;
    void ReportProgress();
    int FirstEmpty(int from) const;
    bool Fits(const Placement& p) const;
    void Flip(const Placement& p);

    int cellCount;
    int pieceCount;
    std::vector<Placement> placements;
    std::vector<Word> words;

    // Built by Prepare: the placements of piece q whose first cell is c are
    // byRun[runStarts[c * pieceCount + q] .. runStarts[c * pieceCount + q + 1]).
    std::vector<int> runStarts;
    std::vector<int> byRun;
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
