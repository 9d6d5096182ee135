// Camera: sets the perspective projection and backs the eye away from the
// board so that a given height of board fills the viewport vertically.
#pragma once

#include "render/SceneGroup.h"

namespace ostrel {

class Camera : public SceneGroup {
public:
    void Render(RenderMode mode) override;
    void Fit(float viewportAspect, float height);

    float Fovy() const { return fovy; }
    float Aspect() const { return aspect; }

private:
    float fovy = 25.0f;
    float aspect = 1.0f;
};

}  // namespace ostrel
