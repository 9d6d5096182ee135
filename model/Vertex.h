// Vertex: a lattice point, drawn as a small sphere that lights up on the
// corners of the trias a fitting piece would cover.
//
// Neighbour slots of the upper (or left) end of each edge:
//
//        V(r,c) --0-- east
//         /   \      .
//        2     1
//       /       \    .
//   south-west  south-east
#pragma once

#include "render/PtrList.h"
#include "render/Vec3.h"

namespace ostrel {

class Vertex : public Vec3 {
public:
    enum Slot { East = 0, SouthEast = 1, SouthWest = 2 };

    Vertex(float x, float y, float z) : Vec3(x, y, z) {}

    void Draw() const;
    void ApplyMaterial() const;

    // Appends empty slots as needed, then sets slot s.
    void SetNeighbour(int slot, Vertex* neighbour);
    Vertex* Neighbour(int slot) const { return neighbours.At(slot); }
    bool IsNeighbour(const Vertex* other) const;

    int state = 0;  // 1 while highlighted
    PtrList<Vertex> neighbours;
};

}  // namespace ostrel
