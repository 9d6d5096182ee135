/*
 * Each step adds a fixed number of degrees and returns whether the animation should go on, so a
 * caller repeats a step until it returns false; Apply turns the current angle and axis into a
 * fixed-function rotation.
 */
#include "render/Rotator.h"

#include <GL/gl.h>

namespace ostrel {

void Rotator::Set(int ax, int ay, int az, int degrees)
{
    axis.Set(float(ax), float(ay), float(az));
    angle = degrees;
}

void Rotator::Apply() const
{
    glRotatef(float(angle), axis.x, axis.y, axis.z);
}

void Rotator::SetFlipped(int value)
{
    if (value % 2 == 1) {
        direction = -direction;
        angle = 180;
    }
}

bool Rotator::FlipStep()
{
    // Starting from 0, the sixth step reaches 180 and the twelfth reaches 360, which is reset to
    // 0; direction flips on each, so it changes once per completed half turn.
    angle += 30;
    if (angle == 180) {
        direction = -direction;
        return false;
    }
    if (angle == 360) {
        angle = 0;
        direction = -direction;
        return false;
    }
    return true;
}

bool Rotator::TurnAwayStep()
{
    // Starting from 0, the ninth step reaches 90 and returns false; the angle is left at 90.
    angle += 10;
    return angle < 90;
}

bool Rotator::SpinStep()
{
    angle += 10;
    if (angle < 360)
        return true;
    angle = 0;
    return false;
}

void Rotator::PreviewStep()
{
    angle += 5;
    if (angle >= 360)
        angle = 0;
}

}  // namespace ostrel
