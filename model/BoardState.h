// BoardState: a copy of everything play changes on a board (where each piece
// lies, its turn-overs and angles, whether it is placed and on which trias,
// which piece is current, the highlights), so that a position can be put back
// exactly, as undo and redo do.
#pragma once

#include <vector>

namespace ostrel {

class Board;

class BoardState {
public:
    struct PieceState {
        float x = 0, y = 0, z = 0;
        float snapX = 0, snapY = 0, snapZ = 0;
        int state = 0;
        int selected = 0;
        int flipXAngle = 0, flipXDirection = 1;
        int flipYAngle = 0, flipYDirection = 1;
        std::vector<int> cover;  // tria indices

        bool operator==(const PieceState&) const = default;
    };

    static BoardState Take(const Board& board);
    // Puts the state back onto a board with the same pieces and trias as the
    // one it was taken from; false, and the board untouched, for any other.
    bool Restore(Board& board) const;
    // The same position: the pieces lie, turn and cover as in other, whatever
    // piece is current or lit.
    bool SamePosition(const BoardState& other) const;
    bool operator==(const BoardState&) const = default;

    int current = 0;  // the current piece's number, 0 for none
    std::vector<PieceState> pieces;
    std::vector<int> occupied;  // by tria, in the board's order
    std::vector<int> matched;
    std::vector<int> vertexStates;
};

}  // namespace ostrel
