// SceneNode: a node of the scene tree. It owns its children, renders and
// writes them in order; the tree is also the unit of saving.
#pragma once

#include <ostream>

#include "render/PtrList.h"
#include "render/RenderMode.h"

namespace ostrel {

class SceneNode {
public:
    SceneNode() = default;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    virtual ~SceneNode() = default;

    virtual void Render(RenderMode mode);
    virtual void Write(std::ostream& stream) const;
    // The node takes ownership of child.
    virtual void AddChild(SceneNode* child);
    virtual void DeleteChildren();

    const OwnedList<SceneNode>& Children() const { return children; }

private:
    OwnedList<SceneNode> children;
};

}  // namespace ostrel
