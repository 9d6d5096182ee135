// BoardMetrics: the measures that the lattice, the turn-over arrows, the
// keeping of pieces in sight and the solver must agree on, in board units
// (one tria side is 1).
#pragma once

namespace ostrel::BoardMetrics {

// The spacing of the lattice's rows. The board and the solver use this
// value rather than the exact root of 3/4, so that their trias coincide.
inline constexpr float kRowHeight = 0.866f;
// The turn-over arrows sit this share of the view's width in from its lower
// left corner, on both axes: a fifteenth.
inline constexpr float kFlipHandleInsetParts = 15.0f;
inline constexpr float kFlipHandleInset = 1.0f / kFlipHandleInsetParts;
static_assert(kFlipHandleInset == 0.06666667f);

}  // namespace ostrel::BoardMetrics
