/*
 * A piece is a set of board trias taken as parts, each with an offset from their common centre;
 * location moves it and flipX and flipY turn it over. MoveBy frees any trias the piece occupied,
 * then FitTest looks for a free board tria of matching orientation near each part's turned
 * position. If every part finds one, the piece Fits, and Drop shifts it by snap and marks its
 * cover occupied. Draw renders the parts and the links along edges shared by two parts, optionally
 * only some parts.
 */
#include "model/Piece.h"

#include <GL/gl.h>

#include <algorithm>

#include "model/Tria.h"
#include "model/TriaLocator.h"
#include "model/Vertex.h"
#include "model/WriteDecimal.h"
#include "render/Materials.h"

namespace ostrel {

Piece::Piece(const PtrList<Tria>& partList, const TriaLocator* trias, std::uint8_t pieceNumber)
    : number(pieceNumber), boardTrias(trias)
{
    flipX.Set(0, 1, 0, 0);
    flipY.Set(1, 0, 0, 0);
    parts.AppendAll(partList);
    if (parts.Count() == 0)
        return;  // no home centre, no links

    // For example, two parts at (0,0) and (1,0) give the centre (0.5,0).
    Vec3 centre;
    for (Tria* part : parts)
        centre.Add(*part);
    centre.Divide(float(parts.Count()));
    position = centre;
    for (Tria* part : parts)
        part->SetOffset(centre);

    // One link per edge shared by two parts, from the edge's upper (or left)
    // end to its neighbour.
    int qItem = 0;
    // Each unordered pair of parts is visited once, q before s. The items are counted so that each
    // link records which two parts it joins.
    for (auto* q = parts.Head(); q; q = q->next, ++qItem) {
        int sItem = qItem + 1;
        for (auto* s = q->next; s; s = s->next, ++sItem) {
            for (Vertex* a : q->item->corners) {
                if (!s->item->corners.Contains(a))
                    continue;
                for (Vertex* b : q->item->corners) {
                    if (b == a || !s->item->corners.Contains(b) || !a->IsNeighbour(b))
                        continue;
                    // Link ends are kept relative to the centre, so they move and turn with the
                    // piece's transform.
                    Vec3 from = *a;
                    from.Subtract(centre);
                    Vec3 to = *b;
                    to.Subtract(centre);
                    links.Append(new EdgeLink(from, to));
                    // This runs in step with links, item for item; Draw uses it to draw a link
                    // when either of its parts is shown.
                    linkParts.emplace_back(qItem, sItem);
                }
            }
        }
    }
}

void Piece::Place(float posx, float posy, int flipx, int flipy)
{
    MoveBy(posx, posy);
    flipX.SetFlipped(flipx);
    flipY.SetFlipped(flipy);
}

Vec3 Piece::PartLocation(const Tria& part) const
{
    // Each offset is mirrored by its flip direction. For example, an offset x of 0.5 with flipX
    // turned gives location.x - 0.5.
    return Vec3(location.x + part.offset.x * float(flipX.Direction()),
                location.y + part.offset.y * float(flipY.Direction()), 0.0f);
}

void Piece::MoveBy(float dx, float dy)
{
    location.Set(location.x + dx, location.y + dy, 0.0f);
    // Releasing first makes the piece's own trias free again; otherwise FitTest would skip them as
    // occupied.
    Release();
    FitTest();
}

void Piece::Release()
{
    // Only a placed piece holds trias; a piece that only Fits has occupied none.
    if (state == Placed)
        for (Tria* t : cover)
            t->occupied = 0;
    state = Free;
}

void Piece::FitTest()
{
    // The cover and the part marks are rebuilt from scratch on every move.
    cover.Clear();
    for (Tria* part : parts)
        part->matched = 0;

    bool all = true;
    for (Tria* part : parts) {
        const Vec3 where = PartLocation(*part);
        const int orientation = flipY.Direction() * part->orientation;
        matches.clear();
        // The locator passes each nearby tria with its board order; the callback keeps those that
        // are free, of the right orientation and within tolerance.
        boardTrias->ForEachNear(where.x, where.y, kFitTolerance, [&](Tria* t, int order) {
            if (t->orientation == orientation && !t->occupied && t->PlanarDistance(where) < kFitTolerance)
                matches.emplace_back(order, t);
        });
        // On the game's lattice a part meets at most one tria; were there
        // more, they go in board order, as a walk over the board finds them.
        std::sort(matches.begin(), matches.end());
        // snap ends as the shift from the last part matched to its tria; Drop moves the whole
        // piece by it.
        for (const auto& [order, t] : matches) {
            part->matched = 1;
            cover.Append(t);
            snap = *t;
            snap.Subtract(where);
        }
        if (!part->matched)
            all = false;
    }

    if (all) {
        // The vertices of every covered tria are lit; ClearMarks turns them off again.
        state = Fits;
        for (Tria* t : cover)
            for (Vertex* corner : t->corners)
                corner->state = 1;
    } else {
        state = Free;
    }
}

void Piece::Drop()
{
    // Dropping a piece that does not fit leaves it where it was dragged.
    if (state != Fits)
        return;
    location.Add(snap);
    state = Placed;
    for (Tria* t : cover) {
        t->occupied = 1;
        t->matched = 0;
    }
}

void Piece::ApplyMaterial() const
{
    using namespace material;
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, kPieceShininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kPieceBlack);
    // A free piece is blue; one that Fits or is Placed is green. Named takes precedence over
    // selected for the glow.
    if (state == Free) {
        glMaterialfv(GL_BACK, GL_DIFFUSE, kPieceBlue);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, kPieceDarkBlue);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kPieceBlue);
    } else {
        glMaterialfv(GL_BACK, GL_DIFFUSE, kPieceGreen);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, kPieceDarkGreen);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kPieceGreen);
    }
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, named ? kPieceNamedGlow : selected ? kPieceDarkRed : kPieceBlack);
}

void Piece::Render(RenderMode mode)
{
    Draw(mode, nullptr);
}

void Piece::RenderParts(RenderMode mode, const std::vector<bool>& shown)
{
    Draw(mode, &shown);
}

void Piece::Draw(RenderMode mode, const std::vector<bool>* shown)
{
    auto drawn = [shown](int item) {
        return !shown || (item >= 0 && std::size_t(item) < shown->size() && (*shown)[std::size_t(item)]);
    };
    glPushMatrix();
    // In Preview each draw calls flipX.PreviewStep before the transform is applied.
    if (mode == RenderMode::Preview)
        flipX.PreviewStep();
    glTranslatef(location.x, location.y, location.z);
    flipX.Apply();
    flipY.Apply();
    ApplyMaterial();
    // The piece number is the pick name, so picking a piece yields its number, 1 to 255.
    glLoadName(number);
    glShadeModel(GL_FLAT);
    int item = 0;
    for (Tria* part : parts)
        if (drawn(item++))
            part->DrawTile();
    glShadeModel(GL_SMOOTH);
    item = 0;
    for (EdgeLink* link : links) {
        const auto& [a, b] = linkParts[std::size_t(item++)];
        if (drawn(a) || drawn(b))
            link->Draw();
    }
    glPopMatrix();
}

void Piece::Write(std::ostream& stream) const
{
    // Each turn-over is written as 1 when flipped and 0 otherwise.
    stream << "<PIECE POSX=\"" << FormatDecimal(location.x) << "\" POSY=\"" << FormatDecimal(location.y)
           << "\" FLIPX=\"" << (flipX.IsFlipped() ? 1 : 0) << "\" FLIPY=\"" << (flipY.IsFlipped() ? 1 : 0) << "\">"
           << kLineEnd;
    for (Tria* part : parts)
        part->Write(stream);
    stream << "</PIECE>" << kLineEnd;
}

}  // namespace ostrel
