// KeyboardPlay: choosing and moving the current piece from the keyboard.
// Tab goes through the pieces not placed, then the placed ones (a piece just
// placed goes on to the next one not placed); a move goes
// by half a tria width or one tria row and keeps the piece on the grid where
// its parts can land on the board's trias, so that a drop can place it.
#pragma once

#include <vector>

#include "render/BoardMetrics.h"

namespace ostrel {

class Board;

class KeyboardPlay {
public:
    static constexpr float kStepX = 0.5f;                      // half a tria width
    static constexpr float kStepY = BoardMetrics::kRowHeight;  // one tria row

    // Piece numbers in the order Tab visits them: those not placed, then
    // the placed ones, each by number. A current piece that is placed stands
    // among those not placed, by its number, unless Tab is going through the
    // placed ones (currentAmongPlaced): once the player has placed a piece,
    // Tab goes on to the next piece still to place, not to another placed one.
    static std::vector<int> TabOrder(const Board& board, bool currentAmongPlaced = false);
    // Makes the piece after (or before) the current one in that order
    // current, going round; without a current piece the first (or the last).
    // Returns its number, 0 for a board without pieces.
    static int SelectNext(Board& board, bool forward, bool currentAmongPlaced = false);
    // Drags the current piece stepsX half tria widths right and stepsY rows
    // up, then onto the nearest place of the grid on which its parts can
    // land on trias of their orientation. False without a current piece.
    static bool MoveCurrent(Board& board, int stepsX, int stepsY);
};

}  // namespace ostrel
