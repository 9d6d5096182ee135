// Vec3: the one vector type, three 32-bit floats stored consecutively so that
// Data() can be handed to the OpenGL vector calls. Base of every positioned drawable.
#pragma once

namespace ostrel {

class Vec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3() = default;
    Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    void Set(int index, float value);
    void Set(float ax, float ay, float az);
    void Assign(const Vec3& other);
    void Assign(const float* xyz);
    void Get(float& ox, float& oy, float& oz) const;
    float At(int index) const;
    float* Data() { return &x; }
    const float* Data() const { return &x; }

    void Add(const Vec3& other);
    void Subtract(const Vec3& other);
    void Scale(float s);
    void Divide(float s);
    void Cross(Vec3& result, const Vec3& other) const;
    float Length() const;
    float Normalize();
    float PlanarDistance(const Vec3& other) const;
};

}  // namespace ostrel
