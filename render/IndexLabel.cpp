#include "render/IndexLabel.h"

#include <GL/gl.h>

#include "render/DisplayLists.h"

namespace ostrel {

std::string IndexLabel::Digits(int index)
{
    std::string digits;
    for (char c : std::to_string(index))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits;
}

void IndexLabel::Draw(int index, float x, float y) const
{
    glRasterPos2f(x, y);
    for (char c : Digits(index))
        glCallList(DisplayLists().digitBase + unsigned(c - '0'));
}

}  // namespace ostrel
