#include "solver/HintSearch.h"

#include "solver/PositionSolver.h"

namespace ostrel {

namespace {

bool AllCovered(const BoardSnapshot& snapshot)
{
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        if (!t.occupied)
            return false;
    return true;
}

Move CurrentPlace(const BoardSnapshot::PieceInfo& piece)
{
    return Move{piece.number, piece.x, piece.y, piece.flipX, piece.flipY, piece.cover};
}

}  // namespace

HintSearch::Hint HintSearch::Find(const BoardSnapshot& snapshot, int number, const std::atomic<bool>* cancel,
                                  std::uint64_t maxNodes)
{
    Hint hint;
    if (AllCovered(snapshot)) {
        hint.kind = Kind::Solved;
        return hint;
    }
    const BoardSnapshot::PieceInfo* piece = snapshot.FindPiece(number);
    if (piece && piece->parts.empty())
        piece = nullptr;

    const ExactCover::Limits limits{1, maxNodes, cancel};
    // One search; false when it was stopped, and then hint says so.
    auto search = [&](const std::vector<int>& lifted, PositionSolver::Result& result) {
        PositionSolver solver(snapshot, lifted);
        result = solver.Solve(limits);
        hint.work.nodes += result.search.total.nodes;
        hint.work.updates += result.search.total.updates;
        if (result.search.outcome == ExactCover::Outcome::Cancelled ||
            result.search.outcome == ExactCover::Outcome::NodeLimit) {
            hint.kind = Kind::Stopped;
            return false;
        }
        return true;
    };

    PositionSolver::Result result;
    std::vector<int> lifted;
    if (piece && piece->placed) {
        if (!search({}, result))
            return hint;
        if (result.Solvable()) {
            hint.kind = Kind::Place;
            hint.move = CurrentPlace(*piece);
            return hint;
        }
        lifted.push_back(piece->number);
    }

    if (!search(lifted, result))
        return hint;
    if (result.Solvable()) {
        hint.kind = Kind::Place;
        hint.move = result.moves.front();
        for (const Move& m : result.moves)
            if (piece && m.piece == piece->number)
                hint.move = m;
        return hint;
    }

    // Which single placed piece, once lifted, lets the rest be completed?
    int firstPlaced = 0;
    for (const BoardSnapshot::PieceInfo& other : snapshot.pieces) {
        if (!other.placed || other.parts.empty() || (piece && other.number == piece->number))
            continue;
        if (!firstPlaced)
            firstPlaced = other.number;
        std::vector<int> more = lifted;
        more.push_back(other.number);
        if (!search(more, result))
            return hint;
        if (result.Solvable()) {
            hint.kind = Kind::Lift;
            hint.lift = other.number;
            hint.liftIsEnough = true;
            return hint;
        }
    }
    if (firstPlaced) {
        hint.kind = Kind::Lift;
        hint.lift = firstPlaced;
        return hint;
    }
    hint.kind = Kind::Unsolvable;
    return hint;
}

}  // namespace ostrel
