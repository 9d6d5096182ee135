/*
 * Models the visible screen as a box centred on the origin, width by height, with a second box for
 * the turn-over arrows, and turns board trias and pieces into triangles through PieceOutline.
 * Containment and the arrows test compare bounding boxes, while overlap between triangles is left
 * to PieceOutline.
 */
#include "solver/PlayArea.h"

#include <algorithm>

#include "render/BoardMetrics.h"

namespace ostrel {

PlayArea::PlayArea(float h, float aspect) : width(h * aspect), height(h)
{
    // Where the board puts the arrows (a fifteenth of the width in from the
    // lower left corner) and how far they reach from there.
    const float inset = width / BoardMetrics::kFlipHandleInsetParts;
    // These are relative to the centre: at height 12 and aspect 4:3 the width is 16, so the
    // arrows' corner sits at (inset - 8, inset - 6).
    const float hx = inset - width / 2.0f, hy = inset - height / 2.0f;
    handles = Box{hx - 0.3f, hy - 0.3f, hx + 1.8f, hy + 1.8f};
}

bool PlayArea::Contains(const Triangle& t, float margin) const
{
    const Box b = PieceOutline::BoundsOf(t);
    // A positive margin shrinks the area on every side; only the triangle's bounding box is
    // tested.
    return b.left >= -width / 2 + margin && b.right <= width / 2 - margin && b.bottom >= -height / 2 + margin &&
           b.top <= height / 2 - margin;
}

bool PlayArea::OverHandles(const Triangle& t, float margin) const
{
    return PieceOutline::BoundsOf(t).Overlaps(handles, margin);
}

std::vector<PlayArea::Triangle> PlayArea::PieceTriangles(const BoardSnapshot& snapshot,
                                                         const BoardSnapshot::PieceInfo& piece)
{
    std::vector<Triangle> out;
    // Each part sits at the location plus its offset, mirrored on each axis the piece is turned
    // over on.
    const float dx = piece.flipX ? -1.0f : 1.0f, dy = piece.flipY ? -1.0f : 1.0f;
    for (std::size_t k = 0; k < piece.parts.size(); ++k) {
        const BoardSnapshot::TriaInfo* t = snapshot.FindTria(piece.parts[k]);
        if (!t)
            continue;
        // Turning over top to bottom swaps up and down trias; turning over left to right keeps
        // them as they are.
        const int orientation = (Lattice::IsUp(t->cell) ? 1 : -1) * (piece.flipY ? -1 : 1);
        out.push_back(
            PieceOutline::TriangleAt(piece.x + piece.offsetsX[k] * dx, piece.y + piece.offsetsY[k] * dy, orientation));
    }
    return out;
}

std::vector<PlayArea::Triangle> PlayArea::BoardTriangles(const BoardSnapshot& snapshot)
{
    std::vector<Triangle> out;
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        out.push_back(PieceOutline::TriangleAt(t.x, t.y, Lattice::IsUp(t.cell) ? 1 : -1));
    return out;
}

PlayArea::Box PlayArea::Bounds(const std::vector<Triangle>& triangles)
{
    // No triangles give a default box.
    if (triangles.empty())
        return Box{};
    Box box = PieceOutline::BoundsOf(triangles.front());
    for (const Triangle& t : triangles) {
        const Box b = PieceOutline::BoundsOf(t);
        box.left = std::min(box.left, b.left);
        box.bottom = std::min(box.bottom, b.bottom);
        box.right = std::max(box.right, b.right);
        box.top = std::max(box.top, b.top);
    }
    return box;
}

bool PlayArea::Overlap(const Triangle& a, const Triangle& b, float gap)
{
    return PieceOutline::Overlap(a, b, gap);
}

}  // namespace ostrel
