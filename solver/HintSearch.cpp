/*
 * Answers a hint request by running PositionSolver on the snapshot with chosen pieces lifted. It
 * first asks whether a placed current piece can stay where it is, then where the current piece
 * goes, and failing that which other placed piece to lift. Each search adds its work into the
 * hint, and a cancelled or node-limited search ends the request at once as Stopped. A placement
 * that is found is then re-expressed with the fewest turn-overs from the piece's present state, by
 * matching shapes on the lattice.
 */
#include "solver/HintSearch.h"

#include <map>

#include "solver/PositionSolver.h"
#include "solver/Shape.h"

namespace ostrel {

namespace {

// Solved means every board tria is occupied; a snapshot with no trias counts as solved.
bool AllCovered(const BoardSnapshot& snapshot)
{
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        if (!t.occupied)
            return false;
    return true;
}

// The piece's present location and turn-overs, kept as the hint when that place already fits a
// solution; its tria list stays empty.
Move CurrentPlace(const BoardSnapshot::PieceInfo& piece)
{
    return Move{piece.number, piece.x, piece.y, piece.flipX, piece.flipY, piece.cover};
}

int TurnsFrom(const BoardSnapshot::PieceInfo& piece, bool flipX, bool flipY)
{
    return (flipX != piece.flipX ? 1 : 0) + (flipY != piece.flipY ? 1 : 0);
}

// The move onto the same trias with the fewest turn-overs from the way the
// piece lies now: a piece symmetric left to right that fits turned over both
// ways fits turned over top to bottom alone as well.
Move WithFewestTurnOvers(const BoardSnapshot& snapshot, const Move& move)
{
    const BoardSnapshot::PieceInfo* piece = snapshot.FindPiece(move.piece);
    // A missing piece or tria, or a part count that differs from the move's, leaves the solver's
    // move as it is.
    if (!piece || piece->parts.empty() || piece->parts.size() != move.trias.size())
        return move;
    std::vector<Cell> parts, target;
    std::map<Cell, const BoardSnapshot::TriaInfo*> trias;
    for (int index : piece->parts) {
        const BoardSnapshot::TriaInfo* t = snapshot.FindTria(index);
        if (!t)
            return move;
        parts.push_back(t->cell);
    }
    for (int index : move.trias) {
        const BoardSnapshot::TriaInfo* t = snapshot.FindTria(index);
        if (!t)
            return move;
        target.push_back(t->cell);
        trias[t->cell] = t;
    }
    const Shape goal(target);
    Move best = move;
    int fewest = TurnsFrom(*piece, move.flipX, move.flipY);
    // Only states with strictly fewer turns than the best so far are tried, so on a tie the
    // solver's own move is kept; e.g. from unturned, a move with both flips (2 turns) gives way to
    // flipY alone (1) when the shape turned so matches.
    for (bool flipX : {piece->flipX, !piece->flipX}) {
        for (bool flipY : {piece->flipY, !piece->flipY}) {
            if (TurnsFrom(*piece, flipX, flipY) >= fewest)
                continue;
            const Shape turned = Shape(parts).Transformed(Lattice::TurnOverSymmetry(flipX, flipY));
            // Canonical forms ignore position, so this asks only whether the home shape, turned
            // over so, has the target's outline.
            if (turned.Canonical() != goal.Canonical())
                continue;
            // Turned so, each part lands on the goal's trias once shifted.
            const Cell from = turned.CanonicalShift(), to = goal.CanonicalShift();
            const Shape landed = turned.Translated(Cell{from.x - to.x, from.y - to.y});
            Move other{move.piece, 0, 0, flipX, flipY, {}};
            for (Cell c : landed.Cells())
                other.trias.push_back(trias.at(c)->index);
            // The parts lie at location + offset, mirrored by the turn-overs.
            const BoardSnapshot::TriaInfo& first = *trias.at(landed.Cells().front());
            other.x = first.x - piece->offsetsX.front() * (flipX ? -1.0f : 1.0f);
            other.y = first.y - piece->offsetsY.front() * (flipY ? -1.0f : 1.0f);
            best = std::move(other);
            fewest = TurnsFrom(*piece, flipX, flipY);
        }
    }
    return best;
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
    // A placed piece is first searched with nothing lifted: if the board can still be completed
    // around it, the hint is to leave it where it is.
    if (piece && piece->placed) {
        if (!search({}, result))
            return hint;
        if (result.Solvable()) {
            hint.kind = Kind::Place;
            hint.move = CurrentPlace(*piece);
            return hint;
        }
        // Otherwise it stays lifted for every later search, so the answer may move it elsewhere.
        lifted.push_back(piece->number);
    }

    if (!search(lifted, result))
        return hint;
    if (result.Solvable()) {
        hint.kind = Kind::Place;
        // The first move is the default; a move for the current piece, when there is one, replaces
        // it.
        hint.move = result.moves.front();
        for (const Move& m : result.moves)
            if (piece && m.piece == piece->number)
                hint.move = m;
        hint.move = WithFewestTurnOvers(snapshot, hint.move);
        return hint;
    }

    // Which single placed piece, once lifted, lets the rest be completed?
    int firstPlaced = 0;
    // Each other placed piece is lifted in turn, one at a time along with the current piece, so
    // this costs at most one search per placed piece.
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
    // No single lift is enough: the first placed piece is named, and liftIsEnough stays false.
    if (firstPlaced) {
        hint.kind = Kind::Lift;
        hint.lift = firstPlaced;
        return hint;
    }
    // With no other placed piece, the last search already had every placed piece lifted, so no
    // solution exists.
    hint.kind = Kind::Unsolvable;
    return hint;
}

}  // namespace ostrel
