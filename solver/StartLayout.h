// StartLayout: where the pieces of a puzzle lie when it starts: around the
// board, clear of it, of the turn-over arrows and of each other, inside the
// visible region at 4:3, some of them turned over; and the least whole
// HEIGHT at which that works. The same seed gives the same layout.
#pragma once

#include <atomic>

#include "solver/BoardSnapshot.h"
#include "solver/SeededRandom.h"

namespace ostrel {

class StartLayout {
public:
    // Clearances, in board units: from the window's edges, from the board,
    // from the arrows and between pieces.
    static constexpr float kEdgeMargin = 0.25f;
    static constexpr float kBoardMargin = 0.4f;
    static constexpr float kHandleMargin = 0.3f;
    static constexpr float kPieceGap = 0.25f;
    static constexpr float kMaxHeight = 200.0f;

    // Sets every piece's location (in whole tenths, so that a document holds
    // it exactly) and turn-overs in layout, trying heights from the least
    // that shows the board upwards. The height found, or 0 when none up to
    // kMaxHeight works or stop was set.
    static float Lay(BoardSnapshot& layout, SeededRandom& random, const std::atomic<bool>* stop = nullptr);

    // One try at one height; false when a piece finds no room or none is turned over.
    static bool Scatter(BoardSnapshot& layout, float height, SeededRandom& random, const std::atomic<bool>* stop);
};

}  // namespace ostrel
