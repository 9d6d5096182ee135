// The board render pass: the one place that decides in which order, and under
// which OpenGL state, everything of the puzzle is drawn. Each layer sets the
// state it draws with, so that a frame can also be put together from some
// layers over a picture of the others (see BoardScene).
#include <GL/gl.h>

#include "model/Board.h"
#include "render/Materials.h"

namespace ostrel {

void Board::Render(RenderMode mode)
{
    const bool pick = mode == RenderMode::Pick;
    BeginPass();
    if (!pick) {
        DrawSurfaceLayer();
        DrawVertexLayer(nullptr);
    }
    DrawHandleLayer(mode);
    DrawPieceLayer(mode, 0, pieces.Count(), nullptr);
    // Over the pieces, so that a hint shows even where a piece lies; never
    // picked and never in the preview.
    if (mode == RenderMode::Draw)
        DrawHintLayer();
    if (!pick)
        DrawOverlayLayer(nullptr);
}

void Board::BeginPass() const
{
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glShadeModel(GL_FLAT);
    turn.Apply();
}

void Board::DrawSurfaceLayer()
{
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glShadeModel(GL_FLAT);
    surface.Draw();
}

void Board::DrawVertexLayer(const std::vector<bool>* only)
{
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);
    std::size_t i = 0;
    for (Vertex* v : vertices) {
        if (!only || (i < only->size() && (*only)[i]))
            v->Draw();
        ++i;
    }
}

void Board::DrawHandleLayer(RenderMode mode)
{
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);
    if (mode != RenderMode::Preview) {
        flipXHandle.Draw();
        flipYHandle.Draw();
    }
}

void Board::DrawPieceLayer(RenderMode mode, int first, int end, const std::vector<std::vector<bool>>* only)
{
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);
    int i = 0;
    for (Piece* piece : pieces) {
        const std::size_t item = std::size_t(i);
        if (i >= first && i < end) {
            if (!only)
                piece->Render(mode);
            else if (item < only->size() && !(*only)[item].empty())
                piece->RenderParts(mode, (*only)[item]);
        }
        ++i;
    }
}

void Board::DrawHintLayer() const
{
    if (!hintTrias.empty())
        DrawHint();
}

void Board::DrawOverlayLayer(const std::vector<bool>* only)
{
    auto shown = [only](std::size_t item) { return !only || (item < only->size() && (*only)[item]); };
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glShadeModel(GL_FLAT);
    glDisable(GL_LIGHTING);
    glColor3fv(material::kGridColour);
    std::size_t item = 0;
    if (showTriaGrid)
        for (Tria* t : trias)
            if (shown(item++))
                t->DrawOutline();

    glColor3fv(material::kLabelColour);
    item = 0;
    if (showIndices) {
        for (Tria* t : trias)
            if (shown(item++))
                t->DrawLabel(labelScale);
        // Each piece's number beside its middle, in its own colour, so that
        // the numbers the hints name can be found. A frame redrawn in part
        // draws them all inside its scissor.
        glColor3fv(material::kPieceLabelColour);
        for (const Piece* piece : pieces)
            if (piece->parts.Count() > 0)
                pieceLabel.Draw(piece->number, piece->location.x, piece->location.y, labelScale,
                                PieceLabelShift(piece->number, labelScale));
    }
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
