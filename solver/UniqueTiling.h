// UniqueTiling: whether the only tilings of a puzzle are the pieces' homes
// and the images of that tiling under the board's own symmetries (for every
// board of the game, its mirror image top to bottom): the puzzle a player
// solves has one answer up to turning the whole board over.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/BoardSnapshot.h"
#include "solver/ReasoningSearch.h"

namespace ostrel {

class UniqueTiling {
public:
    // The homes and their images, each tiling as ReasoningSearch gives them
    // (region indices in the snapshot's tria order); empty when the pieces do
    // not cut the board.
    static std::vector<ReasoningSearch::Tiling> Expected(const BoardSnapshot& snapshot);

    // Undecided: the walk placed maxNodes pieces before it was done; proving
    // a puzzle of many small pieces unique can take longer than any player waits.
    enum class Answer { Unique, NotUnique, Stopped, Undecided };
    // Walks every tiling, stopping at the first that is not expected, or
    // after maxNodes pieces placed (0 for no bound); the pieces placed go to
    // nodes when given.
    static Answer Check(const BoardSnapshot& snapshot, const std::atomic<bool>* cancel = nullptr,
                        std::uint64_t maxNodes = 0, std::uint64_t* nodes = nullptr);
};

}  // namespace ostrel
