// IndexLabel: draws a tria's index number in the digit glyphs, the first digit
// centred on the given board point, the others following to its right.
#pragma once

#include <string>

namespace ostrel {

class IndexLabel {
public:
    void Draw(int index, float x, float y) const;
    // The glyph lists the label calls, in order (digit values 0 to 9).
    static std::string Digits(int index);
};

}  // namespace ostrel
