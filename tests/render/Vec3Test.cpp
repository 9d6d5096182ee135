/*
 * Checks Vec3's cross product, normalisation, planar distance, indexed access and in-place
 * arithmetic.
 */
#include <gtest/gtest.h>

#include "render/Vec3.h"

using ostrel::Vec3;

TEST(Vec3, CrossFollowsTheRightHandRule)
{
    Vec3 r;
    // Cross writes this × other into its first argument: x × y = z, and y × x = −z.
    Vec3(1, 0, 0).Cross(r, Vec3(0, 1, 0));
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 1.0f);
    Vec3(0, 1, 0).Cross(r, Vec3(1, 0, 0));
    EXPECT_EQ(r.z, -1.0f);
}

TEST(Vec3, CrossMayWriteIntoItsOwnOperand)
{
    Vec3 a(1, 0, 0);
    // The result aliases this, so Cross must read every component before it writes any.
    a.Cross(a, Vec3(0, 1, 0));
    EXPECT_EQ(a.z, 1.0f);
    EXPECT_EQ(a.x, 0.0f);
}

TEST(Vec3, NormalizeReturnsTheLengthBefore)
{
    Vec3 v(3, 4, 0);
    // For the 3-4-5 triangle the length 5 is returned, then each component is divided by it.
    EXPECT_FLOAT_EQ(v.Normalize(), 5.0f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

TEST(Vec3, PlanarDistanceIgnoresZ)
{
    // Only x and y count: the distance from (0,0) to (3,4) is 5 although z differs by 7.
    EXPECT_FLOAT_EQ(Vec3(0, 0, 5).PlanarDistance(Vec3(3, 4, -2)), 5.0f);
}

TEST(Vec3, SetByIndexChangesOnlyThatComponent)
{
    Vec3 v(1, 2, 3);
    v.Set(2, 9.0f);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_EQ(v.At(1), 2.0f);
    EXPECT_EQ(v.Data()[2], 9.0f);
}

TEST(Vec3, ArithmeticIsComponentWise)
{
    Vec3 v(1, 2, 3);
    v.Add(Vec3(1, 1, 1));
    v.Scale(2.0f);
    v.Subtract(Vec3(0, 2, 4));
    // (1,2,3) + 1 = (2,3,4), × 2 = (4,6,8), − (0,2,4) = (4,4,4), ÷ 2 = (2,2,2).
    v.Divide(2.0f);
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 2.0f);
}
