// The display lists of every shape and glyph, built once per run with the game
// view's context current and shared by every context joined to it; and the
// baseline OpenGL state each view context starts from.
#pragma once

namespace ostrel {

struct DisplayListIds {
    unsigned sphereList = 0;
    unsigned tileList = 0;
    unsigned linkList = 0;
    unsigned digitBase = 0;  // ten lists: glyph d is digitBase + d
    unsigned handleList = 0;
    // The same glyphs with every pixel doubled and tripled, for screens with
    // that many device pixels to a pixel: ten lists each, like digitBase.
    unsigned digitBase2 = 0;
    unsigned digitBase3 = 0;
};

// The largest scale the digit glyphs come in.
inline constexpr int kMaxGlyphScale = 3;
// The first glyph list at scale (1 to kMaxGlyphScale; others clamp).
unsigned DigitBase(int scale);

// The process-wide ids; all zero until BuildDisplayLists has run.
const DisplayListIds& DisplayLists();

void SetGlBaseline();
// Builds, in order: sphere, tile, link rod, digit glyphs, arrow, the digit
// glyphs at scales 2 and 3.
void BuildDisplayLists();

}  // namespace ostrel
