// The board render pass: the one place that decides in which order, and under
// which OpenGL state, everything of the puzzle is drawn.
#include <GL/gl.h>

#include "model/Board.h"
#include "render/Materials.h"

namespace ostrel {

void Board::Render(RenderMode mode)
{
    const bool pick = mode == RenderMode::Pick;

    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glShadeModel(GL_FLAT);
    turn.Apply();

    if (!pick)
        surface.Draw();

    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);

    if (!pick)
        for (Vertex* v : vertices)
            v->Draw();

    glShadeModel(GL_FLAT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);

    if (mode != RenderMode::Preview) {
        flipXHandle.Draw();
        flipYHandle.Draw();
    }

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);
    for (Piece* piece : pieces)
        piece->Render(mode);

    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glShadeModel(GL_FLAT);
    glDisable(GL_LIGHTING);
    glColor3fv(material::kGridColour);
    if (showTriaGrid && !pick)
        for (Tria* t : trias)
            t->DrawOutline();

    glColor3fv(material::kLabelColour);
    if (showIndices && !pick)
        for (Tria* t : trias)
            t->DrawLabel();
}

}  // namespace ostrel
