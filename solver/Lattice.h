// Lattice: integer coordinates for the trias of the triangular lattice, their
// edge neighbours, and the twelve symmetries that map the lattice onto itself.
#pragma once

#include <array>

#include "solver/Cell.h"

namespace ostrel {

class Lattice {
public:
    // Symmetry s turns by (s % 6) x 60 degrees counter-clockwise, after a
    // mirror left to right when s >= 6. The four turn-overs a player can make
    // are the identity, the two mirrors and the half turn.
    static constexpr int kSymmetries = 12;
    static constexpr int kIdentity = 0;
    static constexpr int kHalfTurn = 3;
    static constexpr int kMirrorX = 6;
    static constexpr int kMirrorY = 9;
    static constexpr std::array<int, 4> kTurnOvers = {kIdentity, kMirrorX, kMirrorY, kHalfTurn};

    static int Mod3(int v) { return ((v % 3) + 3) % 3; }
    static bool IsValid(Cell c) { return Mod3(c.x) == Mod3(c.y) && Mod3(c.x) != 0; }
    static bool IsUp(Cell c) { return Mod3(c.x) == 1; }

    // The symmetry applied about the lattice origin.
    static Cell Transform(Cell c, int symmetry);
    // The three trias that share an edge with c.
    static std::array<Cell, 3> Neighbours(Cell c);

    // Where a board tria's centroid lies in these coordinates: the board's
    // vertices sit at x = a + b / 2 + 0.25, y = 0.866 b.
    static Cell FromBoard(float x, float y);

    // The symmetry of a piece's turn-over state, and back; TurnOvers is false
    // for the eight symmetries a piece cannot reach by turning over.
    static int TurnOverSymmetry(bool flipX, bool flipY);
    static bool TurnOvers(int symmetry, bool& flipX, bool& flipY);
};

}  // namespace ostrel
