/*
 * Ties each board operation to the undo history and to a change counter. Most operations bump
 * changes and call history.BeginMove before touching the board, so a move is open whatever step
 * comes first. They call EndMove once the step completes it, in the player's case only when no
 * pointer hold or turn-over remains. The holding flag and one turning flag per axis decide when
 * that is. A BoardState snapshot taken at construction, load and save is what ChangedSinceSaved
 * compares the live board with.
 */
#include "model/PlaySession.h"

#include "model/Board.h"
#include "model/KeyboardPlay.h"
#include "model/VisibleArea.h"

namespace ostrel {

namespace {

std::size_t Index(PlaySession::Axis axis)
{
    // Maps X to 0 and Y to 1, the slots of turning.
    return axis == PlaySession::Axis::X ? 0 : 1;
}

bool Step(Board& board, PlaySession::Axis axis)
{
    return axis == PlaySession::Axis::X ? board.FlipStepX() : board.FlipStepY();
}

}  // namespace

// The board as first handed over counts as saved until Loaded or Saved takes a new snapshot.
PlaySession::PlaySession(Board& board) : board(board), saved(BoardState::Take(board))
{
}

void PlaySession::Loaded(const PuzzleOnBoard& loaded)
{
    // Bumping the count makes void anything said about the previous board.
    ++changes;
    puzzle = loaded;
    history.Clear();
    clock.Reset();
    saved = BoardState::Take(board);
}

void PlaySession::Saved(const std::string& path)
{
    puzzle.SetFile(path);
    saved = BoardState::Take(board);
}

bool PlaySession::ChangedSinceSaved() const
{
    // A fresh snapshot is taken on each call and compared by position only.
    return !saved.SamePosition(BoardState::Take(board));
}

bool PlaySession::IsSolved() const
{
    // A board with no trias is never solved, although its counts 0 == 0 match.
    return board.trias.Count() > 0 && board.OccupiedCount() == board.trias.Count();
}

void PlaySession::Press()
{
    ++changes;
    holding = true;
    history.BeginMove(board);
}

bool PlaySession::Release(const VisibleArea* bringBackInto)
{
    // Clearing the hold first lets a turn-over still running end the move at its last step,
    // through EndMoveUnlessUnderWay.
    holding = false;
    return LetGo(bringBackInto);
}

bool PlaySession::LetGo(const VisibleArea* bringBackInto)
{
    ++changes;
    history.BeginMove(board);
    board.Drop();
    if (board.current && bringBackInto)
        bringBackInto->BringBack(board, *board.current);
    // A let-go while a turn-over still runs ends the move with the turn-over.
    if (!TurningOver())
        history.EndMove(board);
    // This is Board::IsSolved, which may post, not this class's quiet IsSolved.
    return board.IsSolved();
}

bool PlaySession::StepCurrent(int stepsX, int stepsY)
{
    ++changes;
    // Without a current piece the counter still moves but no move is opened.
    if (!board.current)
        return false;
    history.BeginMove(board);
    // The move stays open; KeyMoveOpen reports it until something lets the piece go.
    return KeyboardPlay::MoveCurrent(board, stepsX, stepsY);
}

void PlaySession::StartTurnOver(Axis axis)
{
    ++changes;
    // The turn-over is a move from its first moment, and the hint's outline
    // goes now rather than at the first step.
    if (board.current) {
        history.BeginMove(board);
        board.ClearHint();
    }
    // The flag is set even without a current piece; the steps then end with no move opened by this
    // call.
    turning[Index(axis)] = true;
}

bool PlaySession::TurnOverStep(Axis axis)
{
    if (Step(board, axis))
        return true;
    // The flag is cleared before the check, so the finished turn-over no longer counts as under
    // way. A hold or the other axis's turn-over still keeps the move open.
    turning[Index(axis)] = false;
    EndMoveUnlessUnderWay();
    return false;
}

void PlaySession::EndMoveUnlessUnderWay()
{
    if (!MoveUnderWay())
        history.EndMove(board);
}

void PlaySession::Gather(const VisibleArea& area)
{
    ++changes;
    history.BeginMove(board);
    area.Gather(board);
    history.EndMove(board);
}

int PlaySession::SelectNext(bool forward)
{
    const Piece* current = board.current;
    // Tab stays among placed pieces only while nothing changed since it chose this one. Example:
    // piece 3 chosen at changes 7; a drag that makes changes 8 sends Tab back to pieces still to
    // place.
    const bool amongPlaced = current && current->state == Piece::Placed && int(current->number) == tabbedPlaced &&
                             tabbedAt == changes;
    const int chosen = KeyboardPlay::SelectNext(board, forward, amongPlaced);
    // Only a placed choice is remembered. SelectNext itself does not bump changes, so repeated
    // Tabs keep tabbedAt equal.
    tabbedPlaced = board.current && board.current->state == Piece::Placed ? chosen : 0;
    tabbedAt = changes;
    return chosen;
}

void PlaySession::Drag(float dx, float dy)
{
    ++changes;
    history.BeginMove(board);
    board.Drag(dx, dy);
}

void PlaySession::Drop()
{
    ++changes;
    board.Drop();
    // The scripted drop ends the move whatever hold or turn-over flags are set.
    history.EndMove(board);
}

bool PlaySession::FlipStep(Axis axis)
{
    ++changes;
    history.BeginMove(board);
    const bool going = Step(board, axis);
    if (!going)
        history.EndMove(board);
    return going;
}

void PlaySession::ResetPieces()
{
    ++changes;
    board.ResetPieces();
    // The history is cleared after the reset, so no step can restore the positions before it.
    history.Clear();
}

bool PlaySession::Undo()
{
    ++changes;
    if (!history.Undo(board))
        return false;
    // Progress is posted only when a step was actually taken back or forward.
    board.PostProgress();
    return true;
}

bool PlaySession::Redo()
{
    ++changes;
    if (!history.Redo(board))
        return false;
    board.PostProgress();
    return true;
}

}  // namespace ostrel
