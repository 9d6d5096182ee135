// ReasoningSearch: tiles a region the way a player reasons about it. It
// makes every forced placement first (a tria that only one placement can
// still cover, a piece with only one place left); when nothing is forced it
// guesses at the tria or piece with the fewest choices and follows each
// choice in turn. Reports how much of the whole walk was deduced and how much
// guessed, and the tilings: pieces of the same shape swapped give the same
// tiling, counted once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/ExactCover.h"
#include "solver/Shape.h"

namespace ostrel {

class ReasoningSearch {
public:
    // Pieces move by translation and the four turn-overs of the game.
    ReasoningSearch(const std::vector<Cell>& region, const std::vector<Shape>& pieces);

    struct Limits {
        std::uint64_t maxTilings = 0;  // stop once this many are found; 0 for all
        std::uint64_t maxSteps = 0;    // stop after this many placements tried; 0 for no limit
        const std::atomic<bool>* cancel = nullptr;
    };
    struct Figures {
        std::uint64_t tilings = 0;
        // Tilings with the pieces told apart: more than tilings when pieces
        // of one shape can swap places.
        std::uint64_t solutions = 0;
        bool complete = false;  // the whole walk was made: every figure is exact
        bool cancelled = false;
        ExactCover::Reasoning reasoning;
    };
    // A tiling as each piece's region cells (indices into the region, each
    // list sorted), the lists sorted: the same tiling gives the same value.
    using Tiling = std::vector<std::vector<int>>;
    // Called with each tiling the first time it is found; false stops.
    using Visitor = std::function<bool(const Tiling& tiling)>;

    Figures Run(const Limits& limits, const Visitor& visit = nullptr);

    const std::vector<Cell>& Region() const { return region; }
    // How many different shapes the pieces have, turn-overs counted alike.
    int Kinds() const { return kinds; }

private:
    std::vector<Cell> region;
    std::vector<Shape> pieces;
    int kinds = 0;
};

}  // namespace ostrel
