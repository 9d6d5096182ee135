// SceneGroup: a scene node with a position. It renders its children as the
// base does; the position is the derived classes' to interpret.
#pragma once

#include "render/SceneNode.h"
#include "render/Vec3.h"

namespace ostrel {

class SceneGroup : public SceneNode {
public:
    void SetPosition(float x, float y, float z) { position.Set(x, y, z); }
    const Vec3& Position() const { return position; }

protected:
    Vec3 position;
};

}  // namespace ostrel
