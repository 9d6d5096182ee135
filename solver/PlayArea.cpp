#include "solver/PlayArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

namespace {

// A tria's corners from its centroid: the apex lies 0.5774 from it, the base
// 0.2887 on the other side, half a unit either way.
PlayArea::Triangle TriangleAt(float x, float y, int orientation)
{
    const float o = float(orientation);
    PlayArea::Triangle t;
    t.x = {x, x + 0.5f, x - 0.5f};
    t.y = {y + 0.5774f * o, y - 0.2887f * o, y - 0.2887f * o};
    return t;
}

PlayArea::Box BoxOf(const PlayArea::Triangle& t)
{
    return PlayArea::Box{*std::min_element(t.x.begin(), t.x.end()), *std::min_element(t.y.begin(), t.y.end()),
                         *std::max_element(t.x.begin(), t.x.end()), *std::max_element(t.y.begin(), t.y.end())};
}

// Projections of both triangles on the normal of each of their edges: they keep
// gap apart when on some axis one ends at least gap before the other begins.
bool SeparatedOnEdgesOf(const PlayArea::Triangle& a, const PlayArea::Triangle& b, float gap)
{
    for (int e = 0; e < 3; ++e) {
        const float ex = a.x[std::size_t((e + 1) % 3)] - a.x[std::size_t(e)];
        const float ey = a.y[std::size_t((e + 1) % 3)] - a.y[std::size_t(e)];
        const float nx = -ey, ny = ex;
        const float length = std::sqrt(nx * nx + ny * ny);
        if (length == 0.0f)
            continue;
        float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
        for (std::size_t k = 0; k < 3; ++k) {
            const float pa = (a.x[k] * nx + a.y[k] * ny) / length;
            const float pb = (b.x[k] * nx + b.y[k] * ny) / length;
            minA = std::min(minA, pa);
            maxA = std::max(maxA, pa);
            minB = std::min(minB, pb);
            maxB = std::max(maxB, pb);
        }
        if (maxA + gap <= minB || maxB + gap <= minA)
            return true;
    }
    return false;
}

}  // namespace

bool PlayArea::Box::Overlaps(const Box& o, float gap) const
{
    return left < o.right + gap && o.left < right + gap && bottom < o.top + gap && o.bottom < top + gap;
}

PlayArea::PlayArea(float h, float aspect) : width(h * aspect), height(h)
{
    // Where the board puts the arrows (a fifteenth of the width in from the
    // lower left corner) and how far they reach from there.
    const float inset = width / 15.0f;
    const float hx = inset - width / 2.0f, hy = inset - height / 2.0f;
    handles = Box{hx - 0.3f, hy - 0.3f, hx + 1.8f, hy + 1.8f};
}

bool PlayArea::Contains(const Triangle& t, float margin) const
{
    const Box b = BoxOf(t);
    return b.left >= -width / 2 + margin && b.right <= width / 2 - margin && b.bottom >= -height / 2 + margin &&
           b.top <= height / 2 - margin;
}

bool PlayArea::OverHandles(const Triangle& t, float margin) const
{
    return BoxOf(t).Overlaps(handles, margin);
}

std::vector<PlayArea::Triangle> PlayArea::PieceTriangles(const BoardSnapshot& snapshot,
                                                         const BoardSnapshot::PieceInfo& piece)
{
    std::vector<Triangle> out;
    const float dx = piece.flipX ? -1.0f : 1.0f, dy = piece.flipY ? -1.0f : 1.0f;
    for (std::size_t k = 0; k < piece.parts.size(); ++k) {
        const BoardSnapshot::TriaInfo* t = snapshot.FindTria(piece.parts[k]);
        if (!t)
            continue;
        const int orientation = (Lattice::IsUp(t->cell) ? 1 : -1) * (piece.flipY ? -1 : 1);
        out.push_back(TriangleAt(piece.x + piece.offsetsX[k] * dx, piece.y + piece.offsetsY[k] * dy, orientation));
    }
    return out;
}

std::vector<PlayArea::Triangle> PlayArea::BoardTriangles(const BoardSnapshot& snapshot)
{
    std::vector<Triangle> out;
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        out.push_back(TriangleAt(t.x, t.y, Lattice::IsUp(t.cell) ? 1 : -1));
    return out;
}

PlayArea::Box PlayArea::Bounds(const std::vector<Triangle>& triangles)
{
    if (triangles.empty())
        return Box{};
    Box box = BoxOf(triangles.front());
    for (const Triangle& t : triangles) {
        const Box b = BoxOf(t);
        box.left = std::min(box.left, b.left);
        box.bottom = std::min(box.bottom, b.bottom);
        box.right = std::max(box.right, b.right);
        box.top = std::max(box.top, b.top);
    }
    return box;
}

bool PlayArea::Overlap(const Triangle& a, const Triangle& b, float gap)
{
    if (!BoxOf(a).Overlaps(BoxOf(b), gap))
        return false;
    return !SeparatedOnEdgesOf(a, b, gap) && !SeparatedOnEdgesOf(b, a, gap);
}

}  // namespace ostrel
