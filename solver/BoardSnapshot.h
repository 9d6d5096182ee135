// BoardSnapshot: a plain copy of a board's position (trias, pieces, what is
// placed where) that the solver works on. Taking it is quick and must happen
// on the thread that owns the board; the copy can then be searched anywhere,
// for instance off the user-interface thread, while the board moves on.
#pragma once

#include <vector>

#include "solver/Lattice.h"

namespace ostrel {

class Board;

class BoardSnapshot {
public:
    struct TriaInfo {
        int index = 0;
        Cell cell;
        float x = 0, y = 0;  // centroid
        bool occupied = false;
    };
    struct PieceInfo {
        int number = 0;
        std::vector<int> parts;       // tria indices, in part order
        std::vector<float> offsetsX;  // each part's offset from the home centre
        std::vector<float> offsetsY;
        float homeX = 0, homeY = 0;
        float x = 0, y = 0;  // location
        bool flipX = false, flipY = false;
        bool placed = false;
        std::vector<int> cover;  // the trias it occupies while placed
    };

    static BoardSnapshot Take(const Board& board);

    int rows = 0;
    int cols = 0;
    std::vector<TriaInfo> trias;    // item i has index i + 1
    std::vector<PieceInfo> pieces;  // item i is piece number i + 1

    const TriaInfo* FindTria(int index) const;
    const PieceInfo* FindPiece(int number) const;
    int PlacedCount() const;
};

}  // namespace ostrel
