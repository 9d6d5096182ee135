/*
 * Builds one lattice triangle from three corner vertices, takes their centroid as its own
 * position, and records its edges in the corners' neighbour slots. It draws itself as a tile, an
 * outline or an index label, and writes itself as a PART element. DrawTile places the shared tile
 * display list at the offset that SetOffset last stored.
 */
#include "model/Tria.h"

#include <GL/gl.h>

#include "model/Vertex.h"
#include "model/WriteDecimal.h"
#include "render/DisplayLists.h"

namespace ostrel {

Tria::Tria(Vertex* a, Vertex* b, Vertex* c, int triaIndex, int triaOrientation)
    : index(triaIndex), orientation(triaOrientation)
{
    corners.Append(a);
    corners.Append(b);
    corners.Append(c);
    // The centroid is the mean of the corners: (0,0), (1,0) and (0.5,0.866) give (0.5,0.289).
    Vec3 sum = *a;
    sum.Add(*b);
    sum.Add(*c);
    sum.Divide(3.0f);
    Assign(sum);
    // Each edge is stored once, in the slot of its upper or left end: an upward tria links apex to
    // both lower corners and lower left to lower right.
    if (orientation > 0) {
        a->SetNeighbour(Vertex::SouthEast, b);
        a->SetNeighbour(Vertex::SouthWest, c);
        c->SetNeighbour(Vertex::East, b);
    } else {
        a->SetNeighbour(Vertex::East, b);
        a->SetNeighbour(Vertex::SouthEast, c);
        b->SetNeighbour(Vertex::SouthWest, c);
    }
}

void Tria::SetOffset(const Vec3& centre)
{
    offset = *this;
    offset.Subtract(centre);
}

void Tria::DrawTile() const
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(offset.x, offset.y, offset.z);
    // The tile list is drawn upward; a half turn about z turns it into a downward tile around the
    // same centroid.
    if (orientation == -1)
        glRotatef(180.0f, 0.0f, 0.0f, 1.0f);
    glCallList(DisplayLists().tileList);
    glPopMatrix();
}

void Tria::DrawOutline() const
{
    glBegin(GL_LINE_LOOP);
    for (Vertex* corner : corners)
        glVertex3fv(corner->Data());
    glEnd();
}

void Tria::DrawLabel(int scale) const
{
    label.Draw(index, x, y, scale);
}

void Tria::Write(std::ostream& stream) const
{
    stream << "<PART INDEX=\"" << index << "\"/>" << kLineEnd;
}

}  // namespace ostrel
