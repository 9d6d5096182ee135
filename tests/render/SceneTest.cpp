/*
 * Drives Rotator's stepping animations, Camera fitting and SceneNode child handling through their
 * public calls. Each Rotator step method advances the angle and returns whether more steps follow.
 * The tests therefore count true returns to pin step sizes and end points.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "render/Camera.h"
#include "render/Light.h"
#include "render/Rotator.h"
#include "render/SceneNode.h"

using namespace ostrel;

TEST(Rotator, FlipStepTakesSixStepsEachWay)
{
    Rotator r;
    r.Set(0, 1, 0, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(r.FlipStep());
    // The sixth step reaches 180 and returns false, and the direction then reverses for the way
    // back.
    EXPECT_FALSE(r.FlipStep());
    EXPECT_EQ(r.Angle(), 180);
    EXPECT_EQ(r.Direction(), -1);
    EXPECT_TRUE(r.IsFlipped());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(r.FlipStep());
    EXPECT_FALSE(r.FlipStep());
    EXPECT_EQ(r.Angle(), 0);
    EXPECT_EQ(r.Direction(), 1);
}

TEST(Rotator, TurnAwayStopsAtNinety)
{
    Rotator r;
    for (int a = 10; a <= 80; a += 10)
        EXPECT_TRUE(r.TurnAwayStep()) << a;
    EXPECT_FALSE(r.TurnAwayStep());
    EXPECT_EQ(r.Angle(), 90);
    // A call past the end still advances the angle by ten before it returns false.
    EXPECT_FALSE(r.TurnAwayStep());  // from 90: false at once
    EXPECT_EQ(r.Angle(), 100);
}

TEST(Rotator, SpinWrapsAtThreeSixty)
{
    Rotator r;
    r.SetAngle(90);
    int trues = 0;
    while (r.SpinStep())
        ++trues;
    // Going from 90 to 360 takes 27 steps of ten: 26 true returns, then a final false as the angle
    // wraps to 0.
    EXPECT_EQ(trues, 26);
    EXPECT_EQ(r.Angle(), 0);
    trues = 0;
    while (r.SpinStep())
        ++trues;
    EXPECT_EQ(trues, 35);  // the Spin command: one full turn from 0
}

TEST(Rotator, SetFlippedTurnsOnlyOnPositiveOddValues)
{
    struct Case {
        int value;
        bool flips;
    } cases[] = {{0, false}, {2, false}, {-1, false}, {-3, false}, {1, true}, {3, true}};
    for (const Case& c : cases) {
        Rotator r;
        r.SetFlipped(c.value);
        EXPECT_EQ(r.IsFlipped(), c.flips) << c.value;
        EXPECT_EQ(r.Angle(), c.flips ? 180 : 0) << c.value;
    }
    Rotator twice;
    twice.SetFlipped(1);
    // SetFlipped sets rather than toggles, so a second call keeps 180 and, unlike FlipStep, leaves
    // the direction at 1.
    twice.SetFlipped(1);
    EXPECT_EQ(twice.Direction(), 1);
    EXPECT_EQ(twice.Angle(), 180);
}

TEST(Rotator, PreviewStepWraps)
{
    Rotator r;
    r.SetAngle(355);
    // Steps of five wrap at 360: 355 goes to 0, then to 5.
    r.PreviewStep();
    EXPECT_EQ(r.Angle(), 0);
    r.PreviewStep();
    EXPECT_EQ(r.Angle(), 5);
}

TEST(Camera, FitBacksAwaySoTheHeightFillsTheView)
{
    Camera camera;
    camera.Fit(1.5f, 12.0f);
    EXPECT_EQ(camera.Position().x, 0.0f);
    EXPECT_EQ(camera.Position().y, 0.0f);
    // Fit moves the camera only backwards along negative z, and x and y stay at the origin.
    EXPECT_NEAR(camera.Position().z, -27.064f, 0.001f);
    EXPECT_EQ(camera.Aspect(), 1.5f);
}

TEST(SceneNode, RootWithCameraAndLightWritesNothing)
{
    SceneNode root;
    root.AddChild(new Camera);
    root.AddChild(new Light(1, 1, 2, 0x4000));
    std::ostringstream out;
    root.Write(out);
    // Camera and light children add no text to the written output.
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(root.Children().Count(), 2);
    root.DeleteChildren();
    EXPECT_EQ(root.Children().Count(), 0);
}
