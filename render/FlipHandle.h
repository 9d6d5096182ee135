// FlipHandle: one of the two pickable arrows at the lower left of the visible
// region; kind 0 turns the current piece over left to right (name 1000),
// kind 1 top to bottom (name 1001).
#pragma once

#include "render/AxisAngle.h"
#include "render/Vec3.h"

namespace ostrel {

constexpr int kFlipXPickName = 1000;
constexpr int kFlipYPickName = 1001;

class FlipHandle : public Vec3 {
public:
    void SetKind(int k);
    // w, h: the visible width and height in board units.
    void Place(float w, float h);
    void ApplyMaterial() const;
    void Draw() const;

    int Name() const { return name; }
    int Kind() const { return kind; }
    const AxisAngle& Rotation() const { return rotation; }

private:
    int name = 1;
    int kind = 0;
    AxisAngle rotation;
};

}  // namespace ostrel
