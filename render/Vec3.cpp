/*
 * Component-wise arithmetic on three floats, plus a cross product, a length and a distance in the
 * x-y plane that ignores z.
 */
#include "render/Vec3.h"

#include <cmath>

namespace ostrel {

void Vec3::Set(int index, float value)
{
    // An index outside 0 to 2 changes nothing.
    if (index == 0)
        x = value;
    else if (index == 1)
        y = value;
    else if (index == 2)
        z = value;
}

void Vec3::Set(float ax, float ay, float az)
{
    x = ax;
    y = ay;
    z = az;
}

void Vec3::Assign(const Vec3& other)
{
    Set(other.x, other.y, other.z);
}

void Vec3::Assign(const float* xyz)
{
    Set(xyz[0], xyz[1], xyz[2]);
}

void Vec3::Get(float& ox, float& oy, float& oz) const
{
    ox = x;
    oy = y;
    oz = z;
}

float Vec3::At(int index) const
{
    // Any index other than 0 or 1 yields z, so At(5) returns z.
    return index == 0 ? x : index == 1 ? y : z;
}

void Vec3::Add(const Vec3& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
}

void Vec3::Subtract(const Vec3& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
}

void Vec3::Scale(float s)
{
    x *= s;
    y *= s;
    z *= s;
}

void Vec3::Divide(float s)
{
    x /= s;
    y /= s;
    z /= s;
}

void Vec3::Cross(Vec3& result, const Vec3& b) const
{
    // The three results go into temporaries first, so result may be this vector or b itself
    // without changing an input halfway through.
    const float rx = y * b.z - z * b.y;
    const float ry = z * b.x - x * b.z;
    const float rz = x * b.y - y * b.x;
    result.Set(rx, ry, rz);
}

float Vec3::Length() const
{
    // The squares are summed in double; for (3,4,0) the result is 5.
    const double xy = double(x) * x + double(y) * y;
    return float(std::sqrt(xy + double(z) * z));
}

float Vec3::Normalize()
{
    // Returns the length measured before dividing: (3,4,0) becomes (0.6,0.8,0) and the call
    // returns 5.
    const float len = Length();
    x = x / len;
    y = y / len;
    z = z / len;
    return len;
}

float Vec3::PlanarDistance(const Vec3& other) const
{
    // Only x and y count: the distance from (0,0,9) to (3,4,-2) is 5.
    const double dx = double(other.x) - x;
    const double dy = double(other.y) - y;
    return float(std::sqrt(dx * dx + dy * dy));
}

}  // namespace ostrel
