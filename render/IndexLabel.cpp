/*
 * Draws a number by calling one glyph list per digit from a raster position.
 */
#include "render/IndexLabel.h"

#include <GL/gl.h>

#include "render/DisplayLists.h"

namespace ostrel {

std::string IndexLabel::Digits(int index)
{
    std::string digits;
    // Only digit characters are kept, so -42 draws as 42.
    for (char c : std::to_string(index))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits;
}

void IndexLabel::Draw(int index, float x, float y, int scale, int shiftPixels) const
{
    glRasterPos2f(x, y);
    // An empty bitmap moves the raster position by whole pixels.
    if (shiftPixels != 0)
        glBitmap(0, 0, 0.0f, 0.0f, float(shiftPixels), 0.0f, nullptr);
    const unsigned base = DigitBase(scale);
    for (char c : Digits(index))
        glCallList(base + unsigned(c - '0'));
}

}  // namespace ostrel
