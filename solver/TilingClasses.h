// TilingClasses: counting tilings a class at a time. A symmetry of the region
// that maps every placement onto a placement maps tilings onto tilings; when
// those symmetries move every placement of one piece (the anchor), each class
// of tilings under them holds exactly one tiling whose anchor stands on the
// first placement of its own class. Counting only those and multiplying by
// the number of symmetries gives every tiling, exactly.
#pragma once

#include <vector>

#include "solver/TilingProblem.h"

namespace ostrel {

class TilingClasses {
public:
    TilingClasses() = default;  // no symmetry: every tiling counted one by one
    // Finds the symmetries and an anchor; none (Symmetries() == 1) when the
    // region has no symmetry the placements keep or no piece is moved by all.
    explicit TilingClasses(TilingProblem& problem);

    int Symmetries() const { return symmetryCount; }
    // Whether the search of one tiling a class may use the placement.
    bool Keeps(int placement) const { return keep.empty() || keep[std::size_t(placement)]; }

private:
    int symmetryCount = 1;
    std::vector<bool> keep;  // by placement; empty: every placement
};

}  // namespace ostrel
