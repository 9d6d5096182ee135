/*
 * Implements the lattice maps on cell coordinates counted in thirds of a lattice step: the
 * centroid (a + 1/3, b + 1/3) of an up tria becomes (3a + 1, 3b + 1), and a down tria's becomes
 * (3a + 2, 3b + 2).
 */
#include "solver/Lattice.h"

#include <cmath>

#include "render/BoardMetrics.h"

namespace ostrel {

namespace {

constexpr float kRowHeight = BoardMetrics::kRowHeight;
constexpr float kOriginX = 0.25f;

// A turn by 60 degrees counter-clockwise: e1 -> e2, e2 -> e2 - e1.
Cell Rotate(Cell c)
{
    // Applied three times this gives (x, y) -> (-x, -y), the half turn.
    return Cell{-c.y, c.x + c.y};
}

// Left to right about the origin's vertical: (u, v) -> (-u - v, v).
Cell Mirror(Cell c)
{
    return Cell{-c.x - c.y, c.y};
}

}  // namespace

Cell Lattice::Transform(Cell c, int symmetry)
{
    // The mirror comes before the turns, so kMirrorY (9) is the left-right mirror followed by a
    // half turn.
    if (symmetry >= 6)
        c = Mirror(c);
    for (int k = symmetry % 6; k > 0; --k)
        c = Rotate(c);
    return c;
}

std::array<Cell, 3> Lattice::Neighbours(Cell c)
{
    // From up tria (1, 1) these give (2, 2), (2, -1) and (-1, 2), all of them down trias.
    if (IsUp(c))
        return {Cell{c.x + 1, c.y + 1}, Cell{c.x + 1, c.y - 2}, Cell{c.x - 2, c.y + 1}};
    return {Cell{c.x - 1, c.y - 1}, Cell{c.x - 1, c.y + 2}, Cell{c.x + 2, c.y - 1}};
}

Cell Lattice::FromBoard(float x, float y)
{
    const double v = double(y) / double(kRowHeight);
    const double u = double(x) - double(kOriginX) - v / 2.0;
    return Cell{int(std::lround(3.0 * u)), int(std::lround(3.0 * v))};
}

int Lattice::TurnOverSymmetry(bool flipX, bool flipY)
{
    if (flipX)
        return flipY ? kHalfTurn : kMirrorX;
    return flipY ? kMirrorY : kIdentity;
}

bool Lattice::TurnOvers(int symmetry, bool& flipX, bool& flipY)
{
    for (bool fx : {false, true}) {
        for (bool fy : {false, true}) {
            if (TurnOverSymmetry(fx, fy) == symmetry) {
                flipX = fx;
                flipY = fy;
                return true;
            }
        }
    }
    return false;
}

}  // namespace ostrel
