// PositionSolver: can a board position be completed? The placed pieces stay
// where they are (unless named as lifted); the other pieces may move anywhere
// on the free trias by translation and the four turn-overs, as in the game.
// Works on a snapshot only, so it may run on any thread.
#pragma once

#include <vector>

#include "solver/BoardSnapshot.h"
#include "solver/ExactCover.h"
#include "solver/Move.h"
#include "solver/TilingProblem.h"

namespace ostrel {

class PositionSolver {
public:
    // lifted: numbers of placed pieces that are to be treated as free.
    explicit PositionSolver(const BoardSnapshot& snapshot, const std::vector<int>& lifted = {});

    struct Result {
        ExactCover::Result search;
        std::vector<Move> moves;  // the first solution, one move per free piece, by number
        bool Solvable() const { return search.solutions > 0; }
        // True when the search ended without finding a solution and without
        // being stopped: the position cannot be completed.
        bool Impossible() const { return search.solutions == 0 && search.outcome == ExactCover::Outcome::Exhausted; }
    };
    // Visits each solution as the moves of the free pieces; false stops.
    using Visitor = std::function<bool(const std::vector<Move>& moves)>;
    Result Solve(const ExactCover::Limits& limits, const Visitor& visit = nullptr);

    // The tiling of the free trias by the free pieces that Solve searches.
    TilingProblem& Problem() { return problem; }

    int FreePieces() const { return int(freePieces.size()); }
    int FreeTrias() const { return int(regionTrias.size()); }

private:
    std::vector<Move> MovesOf(const std::vector<int>& placementByPiece);

    const BoardSnapshot snapshot;  // its own copy: small beside any search
    std::vector<int> regionTrias;  // tria index of each region cell
    std::vector<int> freePieces;   // piece number of each problem piece
    TilingProblem problem;
    bool broken = false;  // a piece whose parts are not trias of the snapshot
};

}  // namespace ostrel
