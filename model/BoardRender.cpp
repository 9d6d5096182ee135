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

    // Over the pieces, so that a hint shows even where a piece lies; never
    // picked and never in the preview.
    if (mode == RenderMode::Draw && !hintTrias.empty())
        DrawHint();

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

void Board::DrawHint() const
{
    // The additive blend the pieces use would wash the mark out over the
    // bright board; this one covers what lies under it most of the way.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_POLYGON_SMOOTH);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4fv(material::kHintFill);
    glBegin(GL_TRIANGLES);
    for (int index : hintTrias)
        if (const Tria* t = TriaAt(index))
            for (const Vertex* corner : t->corners)
                glVertex3fv(corner->Data());
    glEnd();
    glDisable(GL_BLEND);
    glLineWidth(3.0f);
    glColor3fv(material::kHintOutline);
    for (int index : hintTrias)
        if (const Tria* t = TriaAt(index))
            t->DrawOutline();
    glPopAttrib();
}

}  // namespace ostrel
