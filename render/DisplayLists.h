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
};

// The process-wide ids; all zero until BuildDisplayLists has run.
const DisplayListIds& DisplayLists();

void SetGlBaseline();
// Builds, in order: sphere, tile, link rod, digit glyphs, arrow.
void BuildDisplayLists();

}  // namespace ostrel
