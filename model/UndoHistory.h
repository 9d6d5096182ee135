// UndoHistory: the moves made on one board, each kept as the board's state
// before and after it, so that undo puts the board back exactly as it was
// and redo replays the move. A move opens before its first change and ends
// with the drop that completes it; one that changed nothing leaves no step.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "model/BoardState.h"

namespace ostrel {

class Board;

class UndoHistory {
public:
    // The oldest steps are forgotten beyond this many.
    static constexpr std::size_t kMaxSteps = 1000;

    // A move starts: the board as it stands is what its undo goes back to.
    // Does nothing while a move is open.
    void BeginMove(const Board& board);
    // The open move ends; it becomes a step when it changed the position,
    // and a new step forgets the moves undone before it. True when a step
    // was recorded.
    bool EndMove(const Board& board);
    bool MoveOpen() const { return open.has_value(); }

    bool CanUndo() const { return !done.empty(); }
    bool CanRedo() const { return !undone.empty(); }
    std::size_t UndoCount() const { return done.size(); }
    std::size_t RedoCount() const { return undone.size(); }

    // Each ends an open move first. False when there was nothing to undo
    // (or redo), or when the board is no longer the one the history was
    // kept for; the history is then forgotten.
    bool Undo(Board& board);
    bool Redo(Board& board);
    // A new document on the board: nothing to undo or redo.
    void Clear();

private:
    struct Step {
        BoardState before;
        BoardState after;
    };

    std::optional<BoardState> open;
    std::deque<Step> done;
    std::vector<Step> undone;
};

}  // namespace ostrel
