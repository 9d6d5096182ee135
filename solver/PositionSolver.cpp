/*
 * Turns a board snapshot into a tiling problem over the trias left free, and turns that problem's
 * solutions back into moves. The constructor gathers the region: trias that are unoccupied, plus
 * those under lifted pieces. It records in regionTrias the tria index of each region cell. It then
 * adds every unplaced or lifted piece and records its number in freePieces, so that problem piece
 * k maps back to a board piece. Solve passes the search to the problem and converts placement
 * lists through MovesOf, both for the visitor and for the first solution. A piece that cannot be
 * added sets broken, and Solve then returns an empty result.
 */
#include "solver/PositionSolver.h"

#include <algorithm>

namespace ostrel {

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<Cell> FreeCells(const BoardSnapshot& snapshot, const std::vector<int>& lifted,
                            std::vector<int>& regionTrias)
{
    // One slot more than there are trias, so that a tria index from 1 to the count can index the
    // vector directly; slot 0 stays unused.
    std::vector<bool> freed(snapshot.trias.size() + 1, false);
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces)
        if (p.placed && Contains(lifted, p.number))
            for (int t : p.cover)
                if (t >= 1 && t <= int(snapshot.trias.size()))
                    freed[std::size_t(t)] = true;
    std::vector<Cell> cells;
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias) {
        // Region cell i is the i-th qualifying tria in snapshot order; with trias 3 and 7 the only
        // free ones, cell 0 maps to tria 3 and cell 1 to tria 7.
        if (!t.occupied || freed[std::size_t(t.index)]) {
            cells.push_back(t.cell);
            regionTrias.push_back(t.index);
        }
    }
    return cells;
}

}  // namespace

PositionSolver::PositionSolver(const BoardSnapshot& position, const std::vector<int>& lifted)
    : snapshot(position), problem(FreeCells(position, lifted, regionTrias))
{
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces) {
        // Placed pieces that are not lifted keep their trias, which FreeCells left out of the
        // region.
        if (p.parts.empty() || (p.placed && !Contains(lifted, p.number)))
            continue;  // a piece without parts needs no place
        std::vector<Cell> cells;
        for (int index : p.parts) {
            const BoardSnapshot::TriaInfo* t = snapshot.FindTria(index);
            // A part index with no tria becomes a default Cell, so AddPiece decides whether the
            // resulting shape is accepted.
            cells.push_back(t ? t->cell : Cell{});
        }
        // Only accepted pieces enter freePieces, which keeps its positions aligned with the
        // problem's piece order; a single rejection marks the whole solver broken.
        if (problem.AddPiece(Shape(std::move(cells))) >= 0)
            freePieces.push_back(p.number);
        else
            broken = true;
    }
}

std::vector<Move> PositionSolver::MovesOf(const std::vector<int>& placementByPiece)
{
    std::vector<Move> moves;
    // Entry k is the placement chosen for the k-th added piece, so the same k indexes freePieces.
    for (std::size_t k = 0; k < placementByPiece.size(); ++k) {
        const TilingProblem::Placement placement = problem.PlacementAt(placementByPiece[k]);
        const BoardSnapshot::PieceInfo& piece = *snapshot.FindPiece(freePieces[k]);
        Move move;
        move.piece = piece.number;
        Lattice::TurnOvers(placement.symmetry, move.flipX, move.flipY);
        for (int cell : placement.regionCells)
            move.trias.push_back(regionTrias[std::size_t(cell)]);
        // The piece's parts lie at location + offset, mirrored by the turn-overs.
        const BoardSnapshot::TriaInfo& target = *snapshot.FindTria(move.trias.front());
        // The first part's offset, negated on a turned-over axis, is taken from the position of
        // the tria it lands on: target x 5 and offset 1.5 give 3.5, or 6.5 when flipX is set.
        move.x = target.x - piece.offsetsX.front() * (move.flipX ? -1.0f : 1.0f);
        move.y = target.y - piece.offsetsY.front() * (move.flipY ? -1.0f : 1.0f);
        moves.push_back(std::move(move));
    }
    return moves;
}

PositionSolver::Result PositionSolver::Solve(const ExactCover::Limits& limits, const Visitor& visit)
{
    Result result;
    if (broken)
        return result;  // a piece that no placement can hold: nothing to search
    TilingProblem::Visitor placementVisitor;
    if (visit)
        placementVisitor = [&](const std::vector<int>& byPiece) { return visit(MovesOf(byPiece)); };
    TilingProblem::Result solved = problem.Solve(limits, placementVisitor);
    result.search = std::move(solved.search);
    // Moves are built from the first solution only when at least one was found; otherwise moves
    // stays empty.
    if (result.search.solutions > 0)
        result.moves = MovesOf(solved.first);
    return result;
}

}  // namespace ostrel
