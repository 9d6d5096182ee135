// PieceOutline: the triangles a piece covers in the board plane where it lies
// (turned over as it is), with their bounds; what the keeping of pieces in
// view tests against the view's edges, the board and the other pieces. Its
// triangle geometry is also what the levels' start positions are checked with.
#pragma once

#include <array>
#include <vector>

namespace ostrel {

class Piece;

class PieceOutline {
public:
    struct Triangle {
        std::array<float, 3> x{}, y{};
    };
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
        // Whether the boxes come closer than gap.
        bool Overlaps(const Box& other, float gap) const;
    };

    explicit PieceOutline(const Piece& piece);

    // A tria of side 1 from its centroid; orientation +1 points up.
    static Triangle TriangleAt(float x, float y, int orientation);
    // Whether the interiors come closer than gap.
    static bool Overlap(const Triangle& a, const Triangle& b, float gap);
    static Box BoundsOf(const Triangle& t);

    void Translate(float dx, float dy);
    const std::vector<Triangle>& Triangles() const { return triangles; }
    const Box& Bounds() const { return bounds; }
    // The bounds of each triangle, in the same order.
    const std::vector<Box>& TriangleBounds() const { return boxes; }
    bool Overlaps(const PieceOutline& other, float gap) const;
    // Whether some triangle reaches into the box's interior.
    bool Touches(const Box& box) const;

private:
    std::vector<Triangle> triangles;
    std::vector<Box> boxes;  // of each triangle, kept for the quick tests
    Box bounds;
};

}  // namespace ostrel
