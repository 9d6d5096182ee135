// Cell: where a tria lies in the solver's integer coordinates of the lattice.
#pragma once

#include <compare>

namespace ostrel {

// A tria as three times its centroid in the lattice basis e1 = (1, 0),
// e2 = (1/2, 0.866), with the origin on a lattice vertex. Both coordinates of
// an upward tria are 1 modulo 3, both of a downward tria 2; translating by a
// lattice vector adds multiples of 3.
struct Cell {
    int x = 0;
    int y = 0;
    auto operator<=>(const Cell&) const = default;
};

}  // namespace ostrel
