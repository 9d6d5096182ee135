// AxisAngle: a fixed rotation, axis and angle in degrees.
#pragma once

namespace ostrel {

struct AxisAngle {
    float x = 0.0f;
    float y = 0.0f;
    float z = 1.0f;
    float angle = 0.0f;

    void Set(float ax, float ay, float az, float degrees)
    {
        x = ax;
        y = ay;
        z = az;
        angle = degrees;
    }
    // Multiplies the current matrix by the rotation (needs a current context).
    void Apply() const;
};

}  // namespace ostrel
