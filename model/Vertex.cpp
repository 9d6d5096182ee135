/*
 * Keeps a lattice point's three forward neighbour links and draws it as a sphere whose material
 * shows whether it is highlighted.
 */
#include "model/Vertex.h"

#include <GL/gl.h>

#include "render/DisplayLists.h"
#include "render/Materials.h"

namespace ostrel {

void Vertex::SetNeighbour(int slot, Vertex* neighbour)
{
    // Grows the list with null slots: setting slot 2 on an empty list leaves slots 0 and 1 null
    // until their edges are recorded.
    while (neighbours.Count() < slot + 1)
        neighbours.Append(nullptr);
    neighbours.SetAt(slot, neighbour);
}

bool Vertex::IsNeighbour(const Vertex* other) const
{
    // Only this vertex's own three slots are searched, so a vertex that links here from its own
    // slots is not found. A null other never matches.
    for (int slot = East; slot <= SouthWest; ++slot)
        if (other && neighbours.At(slot) == other)
            return true;
    return false;
}

void Vertex::Draw() const
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(x, y, z);
    ApplyMaterial();
    glCallList(DisplayLists().sphereList);
    glPopMatrix();
}

void Vertex::ApplyMaterial() const
{
    using namespace material;
    glMaterialf(GL_FRONT, GL_SHININESS, kVertexShininess);
    glMaterialfv(GL_FRONT, GL_EMISSION, kVertexBlack);
    // State 0 draws orange over olive; any other state, not only 1, draws grey.
    if (state == 0) {
        glMaterialfv(GL_FRONT, GL_DIFFUSE, kVertexOrange);
        glMaterialfv(GL_FRONT, GL_AMBIENT, kVertexOlive);
    } else {
        glMaterialfv(GL_FRONT, GL_DIFFUSE, kVertexLightGrey);
        glMaterialfv(GL_FRONT, GL_AMBIENT, kVertexGrey);
    }
    glMaterialfv(GL_FRONT, GL_SPECULAR, kVertexLightGrey);
}

}  // namespace ostrel
