// Tria: one equilateral triangle of the lattice, numbered from 1; the vector
// is its centroid. Pieces are made of the board's own trias.
//
//   orientation +1 (up)        orientation -1 (down)
//        apex                  upper left --- upper right
//        /  \                          \     /
//   lower left -- lower right           apex
#pragma once

#include <ostream>

#include "render/IndexLabel.h"
#include "render/PtrList.h"
#include "render/Vec3.h"

namespace ostrel {

class Vertex;

class Tria : public Vec3 {
public:
    // corners: for an upward tria [apex, lower right, lower left], for a
    // downward one [upper left, upper right, lower apex]. Records the edges in
    // the corners' neighbour slots.
    Tria(Vertex* a, Vertex* b, Vertex* c, int index, int orientation);

    void DrawTile() const;
    void DrawOutline() const;
    // scale: device pixels to a glyph pixel.
    void DrawLabel(int scale = 1) const;
    void Write(std::ostream& stream) const;
    void SetOffset(const Vec3& centre);

    IndexLabel label;
    int index;
    Vec3 offset;
    int orientation;
    int matched = 0;
    int occupied = 0;
    int claimed = 0;
    PtrList<Vertex> corners;
};

}  // namespace ostrel
