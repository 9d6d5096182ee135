/*
 * Records moves as pairs of whole-board snapshots. BeginMove takes the first snapshot into open,
 * and EndMove pairs it with a second and keeps the step only if the position changed. Undo and
 * Redo close any open move first, then restore a snapshot and shift the step between the done and
 * undone stacks.
 */
#include "model/UndoHistory.h"

#include "model/Board.h"

namespace ostrel {

void UndoHistory::BeginMove(const Board& board)
{
    // A second begin keeps the first snapshot, so undo reaches back to before the move's first
    // change.
    if (!open)
        open = BoardState::Take(board);
}

bool UndoHistory::EndMove(const Board& board)
{
    if (!open)
        return false;
    BoardState after = BoardState::Take(board);
    Step step{std::move(*open), std::move(after)};
    open.reset();
    if (step.before.SamePosition(step.after))
        return false;
    done.push_back(std::move(step));
    // Once done reaches 1001 steps, the oldest is dropped from the front.
    if (done.size() > kMaxSteps)
        done.pop_front();
    undone.clear();
    return true;
}

bool UndoHistory::Undo(Board& board)
{
    EndMove(board);
    if (done.empty())
        return false;
    // A failed restore means the board no longer matches the snapshots, so the whole history is
    // dropped.
    if (!done.back().before.Restore(board)) {
        Clear();
        return false;
    }
    undone.push_back(std::move(done.back()));
    done.pop_back();
    return true;
}

bool UndoHistory::Redo(Board& board)
{
    EndMove(board);
    if (undone.empty())
        return false;
    if (!undone.back().after.Restore(board)) {
        Clear();
        return false;
    }
    done.push_back(std::move(undone.back()));
    undone.pop_back();
    return true;
}

void UndoHistory::Clear()
{
    open.reset();
    done.clear();
    undone.clear();
}

}  // namespace ostrel
