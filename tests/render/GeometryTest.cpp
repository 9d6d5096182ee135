#include <gtest/gtest.h>

#include "render/EdgeLink.h"
#include "render/FlipHandle.h"
#include "render/IndexLabel.h"
#include "render/TileGeometry.h"

using namespace ostrel;

TEST(TileGeometry, TileHasTwelveFacesWithTheGivenNormals)
{
    const auto faces = TileFaces();
    ASSERT_EQ(faces.size(), 12u);
    // Front facet on T1 T2 sinks to the centre.
    EXPECT_NEAR(faces[0].normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(faces[0].normal.y, 0.2514f, 1e-4f);
    EXPECT_NEAR(faces[0].normal.z, 0.9679f, 1e-4f);
    // The three front facets meet at the origin.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(faces[i].c.x, 0.0f);
        EXPECT_EQ(faces[i].c.y, 0.0f);
        EXPECT_EQ(faces[i].c.z, 0.0f);
    }
    // The side on T1 T2 faces straight down.
    EXPECT_NEAR(faces[6].normal.y, -1.0f, 1e-5f);
    EXPECT_NEAR(faces[6].normal.z, 0.0f, 1e-5f);
    // Scaled corners.
    EXPECT_NEAR(faces[0].a.x, -0.35f, 1e-6f);
    EXPECT_NEAR(faces[0].a.y, -0.20209f, 1e-5f);
    EXPECT_NEAR(faces[0].a.z, 0.0525f, 1e-6f);
    EXPECT_NEAR(faces[1].b.y, 0.40418f, 1e-5f);
}

TEST(TileGeometry, ArrowPointsAlongY)
{
    const auto faces = HandleFaces();
    // (A1, A2, C), (A2, A3, C): A1, A2, A3 after scaling and pulling in.
    EXPECT_NEAR(faces[0].a.x, -0.196f, 1e-5f);
    EXPECT_NEAR(faces[0].a.y, 0.598328f, 1e-5f);
    EXPECT_NEAR(faces[0].a.z, 0.0525f, 1e-6f);
    EXPECT_NEAR(faces[1].b.y, 1.6f, 1e-5f);
    // (B2, B1, C), (B3, B2, C): the back triangle is not pulled in.
    EXPECT_NEAR(faces[3].b.x, -0.245f, 1e-5f);
    EXPECT_NEAR(faces[3].b.y, 0.49791f, 1e-5f);
    EXPECT_NEAR(faces[4].a.y, 1.75f, 1e-5f);
    EXPECT_EQ(faces[0].c.y, 1.0f);
}

TEST(TileGeometry, GlyphsAreSevenSegmentRows)
{
    EXPECT_EQ(DigitGlyph(1)[0], 0x18);
    EXPECT_EQ(DigitGlyph(4)[5], 0xff);
    EXPECT_EQ(DigitGlyph(7)[10], 0xff);
    EXPECT_EQ(DigitGlyph(9)[0], 0x03);
}

TEST(FlipHandle, KindsAndPlacement)
{
    FlipHandle h;
    h.SetKind(0);
    EXPECT_EQ(h.Name(), 1000);
    EXPECT_EQ(h.Rotation().angle, -90.0f);
    h.SetKind(1);
    EXPECT_EQ(h.Name(), 1001);
    EXPECT_EQ(h.Rotation().angle, 0.0f);
    h.Place(16.0f, 12.0f);
    EXPECT_NEAR(h.x, -6.9333f, 1e-4f);
    EXPECT_NEAR(h.y, -4.9333f, 1e-4f);
    EXPECT_EQ(h.z, 0.0f);
}

TEST(EdgeLink, SitsMidwayTurnedOntoItsEdge)
{
    struct Case {
        Vec3 a, b;
        float x, y, angle;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 0.5f, 0.0f, 0.0f},
        {{0, 0, 0}, {0.5f, -0.866f, 0}, 0.25f, -0.433f, -60.0f},
        {{0, 0, 0}, {-0.5f, -0.866f, 0}, -0.25f, -0.433f, -120.0f},
    };
    for (const Case& c : cases) {
        EdgeLink link(c.a, c.b);
        EXPECT_NEAR(link.x, c.x, 1e-5f);
        EXPECT_NEAR(link.y, c.y, 1e-5f);
        EXPECT_NEAR(link.Rotation().angle, c.angle, 0.01f);
        EXPECT_EQ(link.Rotation().z, 1.0f);
    }
}

TEST(IndexLabel, CallsOneGlyphPerDigit)
{
    EXPECT_EQ(IndexLabel::Digits(12), "12");
    EXPECT_EQ(IndexLabel::Digits(7), "7");
    EXPECT_EQ(IndexLabel::Digits(-3), "3");  // the sign has no glyph
}
