// Light: one directional light, set again every frame.
#pragma once

#include "render/SceneGroup.h"

namespace ostrel {

class Light : public SceneGroup {
public:
    // direction: towards the light, in eye space; lightId: GL_LIGHT0 and up.
    Light(float x, float y, float z, unsigned lightId);
    void Render(RenderMode mode) override;

private:
    unsigned lightId;
};

}  // namespace ostrel
