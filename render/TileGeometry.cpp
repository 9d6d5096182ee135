/*
 * Builds the tile and the handle as flat-shaded triangles, each with its own face normal, and
 * serves the digit bitmaps from a static table.
 */
#include "render/TileGeometry.h"

namespace ostrel {

FlatTriangle MakeFlatTriangle(const Vec3& a, const Vec3& b, const Vec3& c)
{
    // The normal is (c - a) x (c - b). For a=(0,0,0), b=(1,0,0), c=(0,1,0) that is (0,1,0) x
    // (-1,1,0) = (0,0,1), so counter-clockwise corners seen from +z face +z.
    Vec3 ca = c;
    ca.Subtract(a);
    Vec3 cb = c;
    cb.Subtract(b);
    FlatTriangle t{a, b, c, Vec3()};
    ca.Cross(t.normal, cb);
    t.normal.Normalize();
    return t;
}

std::array<FlatTriangle, 12> TileFaces()
{
    // The top face is at z=0.075 and the bottom at z=-0.075. The y values -0.2887, -0.2887 and
    // 0.5774 sum to 0, which puts the centroid at the origin. The 0.7 scale then turns x=0.5 into
    // 0.35.
    Vec3 t1(-0.5f, -0.2887f, 0.075f), t2(0.5f, -0.2887f, 0.075f), t3(0.0f, 0.5774f, 0.075f);
    Vec3 u1(-0.5f, -0.2887f, -0.075f), u2(0.5f, -0.2887f, -0.075f), u3(0.0f, 0.5774f, -0.075f);
    const Vec3 o;
    for (Vec3* p : {&t1, &t2, &t3, &u1, &u2, &u3})
        p->Scale(0.7f);
    // Three fans run from the top rim to the origin. Three more run from the bottom rim with the
    // corner order reversed, so their normals point the other way. The last six triangles join the
    // two rims as side quads.
    return {
        MakeFlatTriangle(t1, t2, o),  MakeFlatTriangle(t2, t3, o),  MakeFlatTriangle(t3, t1, o),
        MakeFlatTriangle(u2, u1, o),  MakeFlatTriangle(u3, u2, o),  MakeFlatTriangle(u1, u3, o),
        MakeFlatTriangle(t1, u2, t2), MakeFlatTriangle(t1, u1, u2), MakeFlatTriangle(t2, u2, u3),
        MakeFlatTriangle(t2, u3, t3), MakeFlatTriangle(t3, u3, u1), MakeFlatTriangle(t3, u1, t1),
    };
}

std::array<FlatTriangle, 12> HandleFaces()
{
    const Vec3 c(0.0f, 1.0f, 0.0f);
    Vec3 a1(-0.35f, 0.7113f, 0.075f), a2(0.35f, 0.7113f, 0.075f), a3(0.0f, 2.5f, 0.075f);
    Vec3 b1(-0.35f, 0.7113f, -0.075f), b2(0.35f, 0.7113f, -0.075f), b3(0.0f, 2.5f, -0.075f);
    for (Vec3* p : {&a1, &a2, &a3, &b1, &b2, &b3})
        p->Scale(0.7f);
    // The front triangle is pulled a fifth of the way towards the centre, so the sides slope.
    for (Vec3* p : {&a1, &a2, &a3}) {
        // Worked example: a3 scales to (0, 1.75), then moves a fifth of the way towards y=1 and
        // ends at y=1.6, while b3 stays at 1.75.
        p->x += (c.x - p->x) / 5.0f;
        p->y += (c.y - p->y) / 5.0f;
    }
    return {
        MakeFlatTriangle(a1, a2, c),  MakeFlatTriangle(a2, a3, c),  MakeFlatTriangle(a3, a1, c),
        MakeFlatTriangle(b2, b1, c),  MakeFlatTriangle(b3, b2, c),  MakeFlatTriangle(b1, b3, c),
        MakeFlatTriangle(a1, b2, a2), MakeFlatTriangle(a1, b1, b2), MakeFlatTriangle(a2, b2, b3),
        MakeFlatTriangle(a2, b3, a3), MakeFlatTriangle(a3, b3, b1), MakeFlatTriangle(a3, b1, a1),
    };
}

const std::array<std::uint8_t, kGlyphHeight>& DigitGlyph(int digit)
{
    static const std::array<std::uint8_t, kGlyphHeight> glyphs[10] = {
        {0xff, 0xc3, 0xc3, 0xc3, 0xc3, 0xc3, 0xc3, 0xc3, 0xc3, 0xc3, 0xff},
        {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18},
        {0xff, 0xc0, 0xc0, 0xc0, 0xc0, 0xff, 0x03, 0x03, 0x03, 0x03, 0xff},
        {0xff, 0x03, 0x03, 0x03, 0x03, 0xff, 0x03, 0x03, 0x03, 0x03, 0xff},
        {0x18, 0x18, 0x18, 0x18, 0x18, 0xff, 0xd8, 0xd8, 0xc0, 0xc0, 0xc0},
        {0xff, 0x03, 0x03, 0x03, 0x03, 0xff, 0xc0, 0xc0, 0xc0, 0xc0, 0xff},
        {0xff, 0xc3, 0xc3, 0xc3, 0xc3, 0xff, 0xc0, 0xc0, 0xc0, 0xc0, 0xff},
        {0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0xff},
        {0xff, 0xc3, 0xc3, 0xc3, 0xc3, 0xff, 0xc3, 0xc3, 0xc3, 0xc3, 0xff},
        {0x03, 0x03, 0x03, 0x03, 0x03, 0xff, 0xc3, 0xc3, 0xc3, 0xc3, 0xff},
    };
    // A digit outside 0 to 9 gets the first table entry instead of reading past the array.
    return glyphs[digit < 0 || digit > 9 ? 0 : digit];
}

}  // namespace ostrel
