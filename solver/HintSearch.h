// HintSearch: where does a piece go in a solution that keeps the pieces
// already placed, or, when the placed pieces cannot lead to a solution, which
// one to lift. Runs on a snapshot, so the game can run it off its
// user-interface thread and drop it (through the cancel flag) when the board
// changes.
#pragma once

#include <atomic>
#include <cstdint>

#include "solver/BoardSnapshot.h"
#include "solver/ExactCover.h"
#include "solver/Move.h"

namespace ostrel {

class HintSearch {
public:
    enum class Kind {
        Place,       // move says where the piece goes
        Lift,        // lift says which placed piece stands in the way
        Solved,      // every tria is covered already
        Unsolvable,  // no solution even with every piece free
        Stopped,     // cancelled, or the node limit was reached
    };
    struct Hint {
        Kind kind = Kind::Stopped;
        Move move;  // turned over as few times as fit, from the way the piece lies
        int lift = 0;
        // Lift only: whether lifting that one piece is enough for a solution
        // (otherwise more pieces must go; lift is the first of them).
        bool liftIsEnough = false;
        ExactCover::Work work;  // summed over every search made
    };

    // piece: the current piece's number; 0 (or a number naming no piece with
    // parts) asks for the lowest-numbered piece that is not placed. A placed
    // piece that has a place in some solution keeps it; otherwise it is
    // searched for anew. maxNodes bounds each search (0: no bound).
    static Hint Find(const BoardSnapshot& snapshot, int piece, const std::atomic<bool>* cancel = nullptr,
                     std::uint64_t maxNodes = 0);
};

}  // namespace ostrel
