/*
 * Render and Write walk the owned children in insertion order, handing the same mode or stream
 * down and skipping null entries.
 */
#include "render/SceneNode.h"

namespace ostrel {

void SceneNode::Render(RenderMode mode)
{
    for (SceneNode* child : children)
        if (child)
            child->Render(mode);
}

void SceneNode::Write(std::ostream& stream) const
{
    for (SceneNode* child : children)
        if (child)
            child->Write(stream);
}

void SceneNode::AddChild(SceneNode* child)
{
    children.Append(child);
}

void SceneNode::DeleteChildren()
{
    children.Clear();
}

}  // namespace ostrel
