#include "render/EdgeLink.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "render/DisplayLists.h"

namespace ostrel {

EdgeLink::EdgeLink(const Vec3& a, const Vec3& b)
{
    Vec3 half = b;
    half.Subtract(a);
    half.Divide(2.0f);
    half.Add(a);
    Assign(half);
    // Only the x difference is needed: the edge runs east, south-east or
    // south-west and is one unit long. Clamped so rounding never leaves acos's domain.
    const float dx = std::clamp(b.x - a.x, -1.0f, 1.0f);
    rotation.Set(0.0f, 0.0f, 1.0f, -std::acos(dx) * 57.2957763671875f);
}

void EdgeLink::Draw() const
{
    glPushMatrix();
    glTranslatef(x, y, z);
    rotation.Apply();
    glCallList(DisplayLists().linkList);
    glPopMatrix();
}

}  // namespace ostrel
