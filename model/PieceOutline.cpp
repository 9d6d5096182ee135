/*
 * Builds a piece's outline as one triangle per part at the spot where the part lies, and answers
 * whether outlines, triangles and boxes come closer than a gap. Each triangle's bounding box and
 * the union of those boxes are computed once and kept. The cheap box tests then turn most pairs
 * away before the edge-normal projection test runs. Translate shifts the triangles and every kept
 * box together, so the boxes keep matching the triangles after a move.
 */
#include "model/PieceOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Piece.h"
#include "model/Tria.h"

namespace ostrel {

namespace {

// Distances from a tria's centroid to its apex and to its base.
constexpr float kApex = 0.5774f;
// Together they make the height of a side-1 triangle, 0.5774 + 0.2887 = 0.8661, and kApex is twice
// kBase because the centroid splits each median 2 to 1.
constexpr float kBase = 0.2887f;

// Projections of both point sets on the normal of each edge of a: they keep
// gap apart when on some axis one ends at least gap before the other begins.
template <std::size_t N>
bool SeparatedOnEdgesOf(const PieceOutline::Triangle& a, const std::array<float, N>& bx, const std::array<float, N>& by,
                        float gap)
{
    // Only a's three edge normals are tried here, so a full test must also call this with the
    // roles swapped. For the four box corners in Touches, the box's own axes are covered by the
    // box test made before it.
    for (std::size_t e = 0; e < 3; ++e) {
        // The vector (-dy, dx) is perpendicular to the edge from vertex e to vertex e + 1.
        const float nx = -(a.y[(e + 1) % 3] - a.y[e]);
        const float ny = a.x[(e + 1) % 3] - a.x[e];
        const float length = std::sqrt(nx * nx + ny * ny);
        // A zero-length edge gives no axis, so it is skipped rather than dividing by zero.
        if (length == 0.0f)
            continue;
        float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
        for (std::size_t k = 0; k < 3; ++k) {
            const float p = (a.x[k] * nx + a.y[k] * ny) / length;
            minA = std::min(minA, p);
            maxA = std::max(maxA, p);
        }
        for (std::size_t k = 0; k < N; ++k) {
            const float p = (bx[k] * nx + by[k] * ny) / length;
            minB = std::min(minB, p);
            maxB = std::max(maxB, p);
        }
        // Example: maxA 1.0, minB 1.2 and gap 0.1 give 1.1 <= 1.2, so they are separated; with gap
        // 0.3 this axis does not separate them. With gap 0, triangles that only share an edge
        // count as separated.
        if (maxA + gap <= minB || maxB + gap <= minA)
            return true;
    }
    return false;
}

}  // namespace

bool PieceOutline::Box::Overlaps(const Box& o, float gap) const
{
    // The comparisons are strict, so with gap 0 boxes that only meet along a side do not overlap:
    // right 1 against o.left 1 fails 1 < 1.
    return left < o.right + gap && o.left < right + gap && bottom < o.top + gap && o.bottom < top + gap;
}

PieceOutline::Triangle PieceOutline::TriangleAt(float x, float y, int orientation)
{
    const float o = float(orientation);
    Triangle t;
    // The base corners lie 0.5 either side of x, giving a base of width 1. An orientation of -1
    // mirrors the triangle so its apex lies below the centroid.
    t.x = {x, x + 0.5f, x - 0.5f};
    t.y = {y + kApex * o, y - kBase * o, y - kBase * o};
    return t;
}

PieceOutline::Box PieceOutline::BoundsOf(const Triangle& t)
{
    return Box{*std::min_element(t.x.begin(), t.x.end()), *std::min_element(t.y.begin(), t.y.end()),
               *std::max_element(t.x.begin(), t.x.end()), *std::max_element(t.y.begin(), t.y.end())};
}

bool PieceOutline::Overlap(const Triangle& a, const Triangle& b, float gap)
{
    // The bounds are rejected first, before the six-axis projection test.
    if (!BoundsOf(a).Overlaps(BoundsOf(b), gap))
        return false;
    // Two triangles are convex, so if none of the six edge normals separates them, they overlap.
    return !SeparatedOnEdgesOf(a, b.x, b.y, gap) && !SeparatedOnEdgesOf(b, a.x, a.y, gap);
}

PieceOutline::PieceOutline(const Piece& piece)
{
    for (const Tria* part : piece.parts) {
        const Vec3 at = piece.PartLocation(*part);
        // Only flipY enters the orientation, since a left-to-right turn leaves a triangle's apex
        // on the same side.
        triangles.push_back(TriangleAt(at.x, at.y, piece.flipY.Direction() * part->orientation));
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Box b = BoundsOf(triangles[i]);
        boxes.push_back(b);
        // The first triangle's box seeds the union. A piece with no parts keeps the default
        // all-zero bounds.
        if (i == 0) {
            bounds = b;
            continue;
        }
        bounds.left = std::min(bounds.left, b.left);
        bounds.bottom = std::min(bounds.bottom, b.bottom);
        bounds.right = std::max(bounds.right, b.right);
        bounds.top = std::max(bounds.top, b.top);
    }
}

void PieceOutline::Translate(float dx, float dy)
{
    for (Triangle& t : triangles)
        for (std::size_t k = 0; k < 3; ++k) {
            t.x[k] += dx;
            t.y[k] += dy;
        }
    auto shift = [dx, dy](Box& b) {
        b.left += dx;
        b.right += dx;
        b.bottom += dy;
        b.top += dy;
    };
    shift(bounds);
    for (Box& b : boxes)
        shift(b);
}

bool PieceOutline::Overlaps(const PieceOutline& other, float gap) const
{
    // The tests run from cheapest to dearest: whole bounds, then each triangle's box against the
    // other's bounds, then box pairs, then both projection tests.
    if (!bounds.Overlaps(other.bounds, gap))
        return false;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (!boxes[i].Overlaps(other.bounds, gap))
            continue;
        for (std::size_t j = 0; j < other.triangles.size(); ++j)
            if (boxes[i].Overlaps(other.boxes[j], gap) &&
                !SeparatedOnEdgesOf(triangles[i], other.triangles[j].x, other.triangles[j].y, gap) &&
                !SeparatedOnEdgesOf(other.triangles[j], triangles[i].x, triangles[i].y, gap))
                return true;
    }
    return false;
}

bool PieceOutline::Touches(const Box& box) const
{
    if (!bounds.Overlaps(box, 0.0f))
        return false;
    const std::array<float, 4> bx{box.left, box.right, box.right, box.left};
    const std::array<float, 4> by{box.bottom, box.bottom, box.top, box.top};
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (boxes[i].Overlaps(box, 0.0f) && !SeparatedOnEdgesOf(triangles[i], bx, by, 0.0f))
            return true;
    return false;
}

}  // namespace ostrel
