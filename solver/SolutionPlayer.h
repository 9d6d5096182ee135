// SolutionPlayer: carries out solver moves on a real board through the play
// operations a player uses (select, turn over, drag, drop), so that a solution
// is checked by the game's own rules rather than by the solver's.
#pragma once

#include <vector>

#include "solver/Move.h"

namespace ostrel {

class Board;

class SolutionPlayer {
public:
    // True when the piece ends placed exactly on move.trias.
    static bool Play(Board& board, const Move& move);
    // Plays every move; false at the first that does not end as it should.
    static bool PlayAll(Board& board, const std::vector<Move>& moves);
};

}  // namespace ostrel
