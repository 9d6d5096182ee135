// PlaySession: one game played on a board: which puzzle is on it, the moves
// made on it and their undo and redo, how a move begins and ends, whether the
// board is solved, the time played and whether the position changed since it
// was loaded or saved.
//
// A move begins with its first change (a drag, a turn-over, a keyboard step)
// and ends with the drop or the turn-over that completes it; a move that
// changed nothing leaves no step to undo. The player's operations are the
// game's: a let-go is a move of its own, brings a piece let go out of sight
// back, and a move ends only once the pointer has let go and no turn-over
// runs. The scripted operations are plain board calls that keep the same
// history, as ostrel-cli plays: a drop ends the open move and opens none.
//
// The session plays on a board its owner keeps (the game view's scene, a
// tool's board) and reads no document: the owner loads one onto the board,
// then says so with Loaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/BoardState.h"
#include "model/GameClock.h"
#include "model/PuzzleOnBoard.h"
#include "model/UndoHistory.h"

namespace ostrel {

class Board;
class VisibleArea;

class PlaySession {
public:
    // The two turn-overs: left to right, top to bottom.
    enum class Axis { X, Y };

    explicit PlaySession(Board& board);

    Board& GetBoard() { return board; }
    const Board& GetBoard() const { return board; }

    // The puzzle. A new document is on the board: nothing to undo or redo,
    // the clock back at zero and stopped, the position as loaded counted as
    // saved.
    void Loaded(const PuzzleOnBoard& puzzle);
    const PuzzleOnBoard& Puzzle() const { return puzzle; }
    // The game has been written to path (UTF-8): the position now is the
    // saved one, and the puzzle is named by that file.
    void Saved(const std::string& path);
    // Whether a piece lies, turns or covers otherwise than when the game was
    // last loaded or saved.
    bool ChangedSinceSaved() const;
    GameClock& Clock() { return clock; }
    const GameClock& Clock() const { return clock; }
    // Every tria covered, on a board that has trias. Unlike Board::IsSolved,
    // posts nothing.
    bool IsSolved() const;

    // The player's operations.
    // The pointer takes hold of the current piece (already picked): the move
    // begins with that piece current, so that undoing it leaves it current.
    void Press();
    // The pointer lets go: the hold ends and the piece is let go (LetGo).
    // True when the board is solved.
    bool Release(const VisibleArea* bringBackInto);
    // The current piece is let go: a move of its own when none is open, the
    // board's drop, a piece wholly out of bringBackInto (when given) comes
    // back just inside it, and the move ends unless a turn-over still runs.
    // True when the board is solved.
    bool LetGo(const VisibleArea* bringBackInto);
    // Moves made from the keyboard and not yet let go: whatever comes next
    // (a press, Tab, Undo, Redo, Gather) lets the piece go first.
    bool KeyMoveOpen() const { return history.MoveOpen() && !MoveUnderWay(); }
    // Shift+arrows: the current piece steps (KeyboardPlay::MoveCurrent)
    // within the open move. False without a current piece.
    bool StepCurrent(int stepsX, int stepsY);
    // A turn-over of the current piece starts: the move begins now, and any
    // hint's outline goes. Without a current piece the steps do nothing.
    void StartTurnOver(Axis axis);
    // One step of a started turn-over; the step that completes it ends the
    // move unless the pointer still holds the piece or the other turn-over
    // runs. False once it is complete.
    bool TurnOverStep(Axis axis);
    bool TurningOver() const { return turning[0] || turning[1]; }
    bool Holding() const { return holding; }
    // A move under way: the pointer holds a piece or a turn-over runs.
    bool MoveUnderWay() const { return holding || TurningOver(); }
    // Gather Pieces: the loose pieces back into area, as one move.
    void Gather(const VisibleArea& area);
    // Tab and Shift+Tab: the next (or previous) piece becomes current
    // (KeyboardPlay::SelectNext); returns its number. Once Tab has chosen a
    // placed piece, it goes on through the placed ones while nothing else
    // happens; a piece the player placed sends it on to the next one to place.
    int SelectNext(bool forward);

    // The scripted operations.
    // Board::Drag, within the open move, which it begins.
    void Drag(float dx, float dy);
    // Board::Drop; ends the open move, if any.
    void Drop();
    // One Board::FlipStepX/Y within the open move, which it begins; the step
    // that completes the turn-over ends it. False once complete.
    bool FlipStep(Axis axis);
    // Board::ResetPieces: the moves so far can no longer be undone.
    void ResetPieces();

    // Undo and Redo, each ending an open move first; the board returns
    // exactly to where it was and posts its progress. False when there was
    // nothing to undo (or redo).
    bool Undo();
    bool Redo();
    // Undo can take something back: a step, or the open move.
    bool CanUndo() const { return history.CanUndo() || history.MoveOpen(); }
    bool CanRedo() const { return history.CanRedo(); }
    bool MoveOpen() const { return history.MoveOpen(); }
    std::size_t UndoCount() const { return history.UndoCount(); }
    std::size_t RedoCount() const { return history.RedoCount(); }
    static constexpr std::size_t kMaxSteps = UndoHistory::kMaxSteps;

    // Counts what changes the game under the player's eyes: a new puzzle, a
    // move begun or ended, an undo or redo. What was said of the board (a
    // hint, a solve, a refusal) holds while this count stays as it was.
    std::uint64_t Changes() const { return changes; }

private:
    void EndMoveUnlessUnderWay();

    Board& board;
    UndoHistory history;
    PuzzleOnBoard puzzle;
    GameClock clock;
    BoardState saved;
    bool holding = false;
    std::array<bool, 2> turning{false, false};
    std::uint64_t changes = 0;
    // The placed piece Tab chose last (0: none), and the count of changes then.
    int tabbedPlaced = 0;
    std::uint64_t tabbedAt = 0;
};

}  // namespace ostrel
