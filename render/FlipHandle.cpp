/*
 * Positions, orients and draws one turn-over arrow. It loads a pick name so that selection-mode
 * rendering reports which arrow was hit.
 */
#include "render/FlipHandle.h"

#include <GL/gl.h>

#include "render/BoardMetrics.h"
#include "render/DisplayLists.h"
#include "render/Materials.h"

namespace ostrel {

void FlipHandle::SetKind(int k)
{
    kind = k;
    // Kinds other than 0 and 1 store the kind but keep the previous rotation and name.
    if (k == 0) {
        rotation.Set(0.0f, 0.0f, 1.0f, -90.0f);
        name = kFlipXPickName;
    } else if (k == 1) {
        rotation.Set(0.0f, 0.0f, 1.0f, 0.0f);
        name = kFlipYPickName;
    }
}

void FlipHandle::Place(float w, float h)
{
    // Both offsets use a fifteenth of the width: w 12 and h 9 give an inset of 0.8 and a position
    // of (-5.2, -3.7).
    const float inset = w * BoardMetrics::kFlipHandleInset;
    Set(inset - w * 0.5f, inset - h * 0.5f, 0.0f);
}

void FlipHandle::ApplyMaterial() const
{
    using namespace material;
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kHandleBlack);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kHandleRed);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, kHandleBlack);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, kHandleBlack);
    // Front diffuse is black and back diffuse is red, so under two-sided lighting the arrow
    // changes colour when seen from behind.
    glMaterialfv(GL_BACK, GL_DIFFUSE, kHandleRed);
}

void FlipHandle::Draw() const
{
    ApplyMaterial();
    glPushMatrix();
    glTranslatef(x, y, z);
    rotation.Apply();
    glLoadName(GLuint(name));
    glCallList(DisplayLists().handleList);
    glPopMatrix();
}

}  // namespace ostrel
