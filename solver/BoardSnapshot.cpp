/*
 * Copies a Board into plain vectors: each tria with its index, lattice cell, centroid and
 * occupancy, and each piece with its part trias and offsets, home centre, location, flips and,
 * when placed, the trias it covers. FindTria and FindPiece rely on the order of that copy, turning
 * a 1-based number into the vector position one below it.
 */
#include "solver/BoardSnapshot.h"

#include "model/Board.h"

namespace ostrel {

BoardSnapshot BoardSnapshot::Take(const Board& board)
{
    BoardSnapshot s;
    s.rows = board.Rows();
    s.cols = board.Cols();
    s.trias.reserve(std::size_t(board.trias.Count()));
    for (Tria* t : board.trias)
        s.trias.push_back(TriaInfo{t->index, Lattice::FromBoard(t->x, t->y), t->x, t->y, t->occupied != 0});
    int number = 0;
    for (Piece* p : board.pieces) {
        PieceInfo info;
        // Pieces are numbered 1, 2, 3 in the order the board lists them, which is the order
        // FindPiece maps back to pieces[number - 1].
        info.number = ++number;
        for (Tria* part : p->parts) {
            info.parts.push_back(part->index);
            info.offsetsX.push_back(part->offset.x);
            info.offsetsY.push_back(part->offset.y);
        }
        info.homeX = p->HomeCentre().x;
        info.homeY = p->HomeCentre().y;
        info.x = p->location.x;
        info.y = p->location.y;
        info.flipX = p->flipX.IsFlipped();
        info.flipY = p->flipY.IsFlipped();
        info.placed = p->state == Piece::Placed;
        // Only a placed piece records a cover; an unplaced one keeps an empty list.
        if (info.placed)
            for (Tria* t : p->cover)
                info.cover.push_back(t->index);
        s.pieces.push_back(std::move(info));
    }
    return s;
}

const BoardSnapshot::TriaInfo* BoardSnapshot::FindTria(int index) const
{
    // Zero, negative or too-large numbers give null; index 1 is trias[0].
    if (index < 1 || index > int(trias.size()))
        return nullptr;
    return &trias[std::size_t(index) - 1];
}

const BoardSnapshot::PieceInfo* BoardSnapshot::FindPiece(int number) const
{
    if (number < 1 || number > int(pieces.size()))
        return nullptr;
    return &pieces[std::size_t(number) - 1];
}

int BoardSnapshot::PlacedCount() const
{
    int n = 0;
    for (const PieceInfo& p : pieces)
        n += p.placed ? 1 : 0;
    return n;
}

}  // namespace ostrel
