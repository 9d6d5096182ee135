// Small boards with hand-made pieces for the model tests.
#pragma once

#include <initializer_list>

#include "model/Board.h"

namespace ostrel::test {

// Adds a piece of the given trias at (x, y) with the given turn-overs.
inline Piece* AddPiece(Board& board, std::initializer_list<int> trias, float x, float y, int flipx = 0, int flipy = 0)
{
    board.ClearPending();
    for (int index : trias)
        board.ClaimTria(index);
    board.AddPiece(x, y, flipx, flipy);
    return board.pieces.At(board.pieces.Count() - 1);
}

inline Vec3 Centre(const Board& board, std::initializer_list<int> trias)
{
    Vec3 c;
    for (int index : trias)
        c.Add(*board.TriaAt(index));
    c.Divide(float(trias.size()));
    return c;
}

}  // namespace ostrel::test
