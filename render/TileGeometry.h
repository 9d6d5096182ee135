// The solid shapes as plain data: the triangular tile of every part and tria,
// the flip-handle arrow and the seven-segment digit glyphs. The display lists
// are compiled from these, and tests read them without a context.
#pragma once

#include <array>
#include <cstdint>

#include "render/Vec3.h"

namespace ostrel {

struct FlatTriangle {
    Vec3 a, b, c;
    Vec3 normal;  // normalize((c - a) x (c - b)): the right-hand normal of a, b, c
};

FlatTriangle MakeFlatTriangle(const Vec3& a, const Vec3& b, const Vec3& c);

// Equilateral slab of side 0.7, apex towards +y, faces sunk to the centre.
std::array<FlatTriangle, 12> TileFaces();
// Bevelled arrowhead along +y, from about 0.5 to 1.75.
std::array<FlatTriangle, 12> HandleFaces();

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 11;
// Rows bottom to top, bit 7 the leftmost pixel.
const std::array<std::uint8_t, kGlyphHeight>& DigitGlyph(int digit);

}  // namespace ostrel
