// Rotator: an animated rotation in whole degrees about a fixed axis. Drives the
// board's turn (turn-away, spin) and a piece's two turn-overs.
#pragma once

#include "render/Vec3.h"

namespace ostrel {

class Rotator {
public:
    virtual ~Rotator() = default;

    void Set(int ax, int ay, int az, int degrees);
    virtual void Apply() const;  // glRotatef(angle, axis)
    void SetAngle(int degrees) { angle = degrees; }
    int Angle() const { return angle; }
    int Direction() const { return direction; }
    bool IsFlipped() const { return direction == -1; }
    // Puts back a direction read earlier (undo): -1 turned over, anything else not.
    void SetDirection(int value) { direction = value == -1 ? -1 : 1; }
    const Vec3& Axis() const { return axis; }

    // Only a positive odd value turns over: direction negated, angle 180.
    void SetFlipped(int value);
    // One 30-degree step of a half turn; false on the step that completes it.
    bool FlipStep();
    // +10 degrees; true while below 90.
    bool TurnAwayStep();
    // +10 degrees; false (and back to 0) on reaching 360.
    bool SpinStep();
    // +5 degrees, wrapping at 360.
    void PreviewStep();

private:
    Vec3 axis;
    int angle = 0;
    int direction = 1;
};

}  // namespace ostrel
