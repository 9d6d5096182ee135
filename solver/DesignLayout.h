// DesignLayout: a design made ready to play: its pieces, in the order of
// their numbers, laid out around the board as a level starts (clear of the
// board and of each other, turn-overs from the seed), with the least HEIGHT
// that shows them all, as an ordinary puzzle.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "document/PuzzleDescription.h"

namespace ostrel {

class PuzzleDesign;

class DesignLayout {
public:
    struct Result {
        bool ok = false;
        PuzzleDescription puzzle;
        std::string error;
    };

    // Refused for a board the game does not read, a design without pieces or
    // with more than a board holds, or when the pieces find no room.
    static Result Lay(const PuzzleDesign& design, std::uint64_t seed, const std::atomic<bool>* stop = nullptr);
};

}  // namespace ostrel
