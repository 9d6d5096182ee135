// IndexLabel: draws a number in the digit glyphs, the first digit centred on
// the given board point, the others following to its right; at scale 2 or 3
// every glyph pixel is that many device pixels across, and a label may be
// shifted a number of device pixels along its line (negative: to the left).
#pragma once

#include <string>

namespace ostrel {

class IndexLabel {
public:
    void Draw(int index, float x, float y, int scale = 1, int shiftPixels = 0) const;
    // The glyph lists the label calls, in order (digit values 0 to 9).
    static std::string Digits(int index);
};

}  // namespace ostrel
