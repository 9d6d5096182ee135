// PlayArea: the region the camera shows at the board plane for a board height
// and a window aspect, and the triangles pieces and board show in it: where a
// level may put its pieces at the start.
#pragma once

#include <vector>

#include "model/PieceOutline.h"
#include "solver/BoardSnapshot.h"

namespace ostrel {

class PlayArea {
public:
    // The same triangle geometry that keeps pieces in the game's view.
    using Triangle = PieceOutline::Triangle;
    using Box = PieceOutline::Box;

    PlayArea(float height, float aspect);

    float Width() const { return width; }
    float Height() const { return height; }
    // Inside the visible region, at least margin from its edges.
    bool Contains(const Triangle& t, float margin) const;
    // Over, or within margin of, the two turn-over arrows at the lower left.
    bool OverHandles(const Triangle& t, float margin) const;

    // The triangles of the piece's parts where it lies, turned over as it is.
    static std::vector<Triangle> PieceTriangles(const BoardSnapshot& snapshot, const BoardSnapshot::PieceInfo& piece);
    // The board's trias.
    static std::vector<Triangle> BoardTriangles(const BoardSnapshot& snapshot);
    static Box Bounds(const std::vector<Triangle>& triangles);
    // Whether the interiors come closer than gap (a negative gap allows that much overlap).
    static bool Overlap(const Triangle& a, const Triangle& b, float gap);

private:
    float width, height;
    Box handles;
};

}  // namespace ostrel
