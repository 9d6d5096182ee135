/*
 * Saves and restores what play changes on a board. Take records, in list order, each piece's
 * place, snap, state and turn-overs, its cover as tria indices, and each tria's and vertex's
 * marks. Restore writes these back in the same list order. It checks the counts and every cover
 * index first, so it either changes everything or nothing. SamePosition compares only what fixes
 * where the pieces lie.
 */
#include "model/BoardState.h"

#include "model/Board.h"

namespace ostrel {

BoardState BoardState::Take(const Board& board)
{
    BoardState s;
    // The current piece is stored by number, so the state holds no pointer into the board.
    s.current = board.current ? int(board.current->number) : 0;
    for (const Piece* piece : board.pieces) {
        PieceState p;
        p.x = piece->location.x;
        p.y = piece->location.y;
        p.z = piece->location.z;
        p.snapX = piece->snap.x;
        p.snapY = piece->snap.y;
        p.snapZ = piece->snap.z;
        p.state = piece->state;
        p.selected = piece->selected;
        p.flipXAngle = piece->flipX.Angle();
        p.flipXDirection = piece->flipX.Direction();
        p.flipYAngle = piece->flipY.Angle();
        p.flipYDirection = piece->flipY.Direction();
        // Cover is kept as tria indices and resolved with TriaAt on restore.
        for (const Tria* t : piece->cover)
            p.cover.push_back(t->index);
        s.pieces.push_back(std::move(p));
    }
    for (const Tria* t : board.trias) {
        s.occupied.push_back(t->occupied);
        s.matched.push_back(t->matched);
    }
    for (const Vertex* v : board.vertices)
        s.vertexStates.push_back(v->state);
    return s;
}

bool BoardState::Restore(Board& board) const
{
    // Every check comes before the first write, which is why a false return leaves the board as it
    // was.
    if (std::size_t(board.pieces.Count()) != pieces.size() || std::size_t(board.trias.Count()) != occupied.size() ||
        std::size_t(board.vertices.Count()) != vertexStates.size())
        return false;
    for (const PieceState& p : pieces)
        for (int index : p.cover)
            if (!board.TriaAt(index))
                return false;

    std::size_t i = 0;
    for (Piece* piece : board.pieces) {
        const PieceState& p = pieces[i++];
        piece->location.Set(p.x, p.y, p.z);
        piece->snap.Set(p.snapX, p.snapY, p.snapZ);
        piece->state = p.state;
        piece->selected = p.selected;
        piece->flipX.SetAngle(p.flipXAngle);
        piece->flipX.SetDirection(p.flipXDirection);
        piece->flipY.SetAngle(p.flipYAngle);
        piece->flipY.SetDirection(p.flipYDirection);
        // The cover is rebuilt from the indices rather than added to the old one.
        piece->cover.Clear();
        for (int index : p.cover)
            piece->cover.Append(board.TriaAt(index));
    }
    i = 0;
    for (Tria* t : board.trias) {
        t->occupied = occupied[i];
        t->matched = matched[i];
        ++i;
    }
    i = 0;
    for (Vertex* v : board.vertices)
        v->state = vertexStates[i++];
    board.current = board.PieceAt(current);
    // The pieces moved: a hint shown for the position left no longer holds.
    board.ClearHint();
    return true;
}

bool BoardState::SamePosition(const BoardState& other) const
{
    // Occupancy is compared tria by tria. The matched marks, vertex states, selection, snap and
    // current piece do not take part.
    if (pieces.size() != other.pieces.size() || occupied != other.occupied)
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PieceState& a = pieces[i];
        const PieceState& b = other.pieces[i];
        // Floats are compared exactly, so a piece that is dragged away and lands on the same
        // values again counts as the same position.
        if (a.x != b.x || a.y != b.y || a.z != b.z || a.state != b.state || a.flipXAngle != b.flipXAngle ||
            a.flipXDirection != b.flipXDirection || a.flipYAngle != b.flipYAngle ||
            a.flipYDirection != b.flipYDirection)
            return false;
    }
    return true;
}

}  // namespace ostrel
