// EdgeLink: the rod drawn across an edge shared by two parts of a piece.
// Its position is the edge's midpoint; it takes its piece's material.
#pragma once

#include "render/AxisAngle.h"
#include "render/Vec3.h"

namespace ostrel {

class EdgeLink : public Vec3 {
public:
    // a, b: the edge's ends; b is a's east, south-east or south-west neighbour.
    EdgeLink(const Vec3& a, const Vec3& b);
    void Draw() const;
    const AxisAngle& Rotation() const { return rotation; }

private:
    AxisAngle rotation;
};

}  // namespace ostrel
