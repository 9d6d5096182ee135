#include "scene/LayerCache.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "render/Camera.h"
#include "render/IndexLabel.h"
#include "render/TileGeometry.h"
#include "scene/BoardScene.h"

namespace ostrel {

namespace {

// The vertex spheres' radius.
constexpr float kSphereReach = 0.1f;
// How far a piece reaches beyond its parts' centres, turned any way: a
// tile's corner (0.58 at most) or a link's rod (0.15 thick), with room to spare.
constexpr float kPieceReach = 1.0f;
// A part with its links: a tile's corner lies 0.41 from the part's centre,
// the end of a link's rod 0.51.
constexpr float kPartReach = 0.65f;
// A tria's outline: its corners lie 0.58 from its centre; the hint's wide one a little more.
constexpr float kTriaReach = 0.6f;
constexpr float kHintReach = 0.7f;
// Pixels added around every footprint, for the rasteriser's rounding.
constexpr int kMarginPixels = 2;
// Where an index label's glyphs lie about its raster position (see BuildDisplayLists).
constexpr int kLabelOriginX = 4;
constexpr int kLabelOriginY = 5;
constexpr int kLabelAdvance = 11;

// Whether the piece lies flat, not caught halfway through a turn-over.
bool AtRest(const Piece& piece)
{
    return piece.flipX.Angle() % 180 == 0 && piece.flipY.Angle() % 180 == 0;
}

// Where a part of a piece at rest is drawn: turned half round about the y
// axis (flipX) or the x axis (flipY), its offset changes sign in x or y.
Vec3 DrawnPartCentre(const Piece& piece, const Tria& part)
{
    const float sx = piece.flipX.Angle() % 360 == 0 ? 1.0f : -1.0f;
    const float sy = piece.flipY.Angle() % 360 == 0 ? 1.0f : -1.0f;
    return Vec3(piece.location.x + sx * part.offset.x, piece.location.y + sy * part.offset.y, piece.location.z);
}

}  // namespace

void LayerCache::Rect::Add(const Rect& o)
{
    if (o.Empty())
        return;
    if (Empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

LayerCache::Rect LayerCache::Rect::Within(const Rect& o) const
{
    Rect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.Empty() ? Rect{} : r;
}

void LayerCache::CheckSupport(GlProcResolver resolver)
{
    Release();
    supported = ScreenCopy::LoadFunctions(resolver);
}

void LayerCache::Release()
{
    below.Release();
    last.Release();
    valid = false;
    frameKept = false;
    lastKey.clear();
}

std::vector<float> LayerCache::Describe(BoardScene& scene, int at) const
{
    const Board& board = scene.GetBoard();
    const Camera& camera = scene.GetCamera();
    std::vector<float> key = {float(scene.Width()),
                              float(scene.Height()),
                              scene.Aspect(),
                              camera.Position().x,
                              camera.Position().y,
                              camera.Position().z,
                              camera.Fovy(),
                              camera.Aspect(),
                              camera.Zoom(),
                              camera.CentreX(),
                              camera.CentreY(),
                              float(board.turn.Angle()),
                              board.turn.Axis().x,
                              board.turn.Axis().y,
                              board.turn.Axis().z,
                              board.height,
                              board.viewWidth,
                              float(board.vertexRows),
                              float(board.vertexCols),
                              float(board.vertices.Count()),
                              float(board.trias.Count()),
                              float(board.pieces.Count()),
                              board.surface.HalfWidth(),
                              board.surface.HalfHeight(),
                              float(board.surface.Texture()),
                              board.flipXHandle.x,
                              board.flipXHandle.y,
                              board.flipYHandle.x,
                              board.flipYHandle.y,
                              board.showTriaGrid ? 1.0f : 0.0f,
                              board.showIndices ? 1.0f : 0.0f,
                              float(board.labelScale),
                              float(at)};
    // Every piece but the current one, as it looks.
    int i = 0;
    for (const Piece* piece : board.pieces) {
        if (i++ == at)
            continue;
        for (float value : {float(piece->number), piece->location.x, piece->location.y, piece->location.z,
                            float(piece->flipX.Angle()), float(piece->flipX.Direction()), float(piece->flipY.Angle()),
                            float(piece->flipY.Direction()), float(piece->state), float(piece->selected),
                            float(piece->named), float(piece->parts.Count())})
            key.push_back(value);
        for (const Tria* part : piece->parts)
            key.push_back(float(part->index));
    }
    return key;
}

std::vector<float> LayerCache::DescribeCurrent(BoardScene& scene) const
{
    const Piece* piece = scene.GetBoard().current;
    if (!piece)
        return {};
    return {piece->location.x,
            piece->location.y,
            piece->location.z,
            float(piece->flipX.Angle()),
            float(piece->flipX.Direction()),
            float(piece->flipY.Angle()),
            float(piece->flipY.Direction()),
            float(piece->state),
            float(piece->selected),
            float(piece->named)};
}

void LayerCache::BeginLayers(BoardScene& scene) const
{
    // What the scene's root does before the board's layers: the camera's
    // projection and view, then the light.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    scene.GetCamera().Render(RenderMode::Draw);
    scene.GetLight().Render(RenderMode::Draw);
    scene.GetBoard().BeginPass();
}

LayerCache::Rect LayerCache::Footprint(float x, float y, float z, float r) const
{
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (int corner = 0; corner < 8; ++corner) {
        const double p[4] = {double(x + ((corner & 1) ? r : -r)), double(y + ((corner & 2) ? r : -r)),
                             double(z + ((corner & 4) ? r : -r)), 1.0};
        double eye[4] = {}, clip[4] = {};
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                eye[row] += modelview[k * 4 + row] * p[k];
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                clip[row] += projection[k * 4 + row] * eye[k];
        // A corner at or behind the eye could land anywhere.
        if (clip[3] <= 1e-6)
            return Whole();
        const double wx = viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2];
        const double wy = viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3];
        minX = std::min(minX, wx);
        maxX = std::max(maxX, wx);
        minY = std::min(minY, wy);
        maxY = std::max(maxY, wy);
    }
    const Rect whole = Whole();
    auto clampTo = [](double v, int lo, int hi) { return int(std::clamp(v, double(lo), double(hi))); };
    Rect rect;
    rect.x0 = clampTo(std::floor(minX) - kMarginPixels, whole.x0, whole.x1);
    rect.y0 = clampTo(std::floor(minY) - kMarginPixels, whole.y0, whole.y1);
    rect.x1 = clampTo(std::ceil(maxX) + kMarginPixels, whole.x0, whole.x1);
    rect.y1 = clampTo(std::ceil(maxY) + kMarginPixels, whole.y0, whole.y1);
    return rect.Empty() ? Rect{} : rect;
}

LayerCache::Rect LayerCache::LabelFootprint(float x, float y, float z, int number, int scale, int shift) const
{
    // The label's glyphs start a little left of and below its point, whose
    // window point is the middle of a footprint of no reach to within the
    // margins given here.
    const Rect centre = Footprint(x, y, z, 0.0f);
    const int digits = int(IndexLabel::Digits(number).size());
    const int cx = (centre.x0 + centre.x1) / 2 + shift;
    const int cy = (centre.y0 + centre.y1) / 2;
    return Rect{cx - kLabelOriginX * scale - 3 * kMarginPixels, cy - kLabelOriginY * scale - 3 * kMarginPixels,
                cx + (-kLabelOriginX + kLabelAdvance * (digits - 1) + kGlyphWidth) * scale + 3 * kMarginPixels,
                cy + (-kLabelOriginY + kGlyphHeight) * scale + 3 * kMarginPixels};
}

LayerCache::Rect LayerCache::PieceFootprint(BoardScene& scene, int item) const
{
    const Board& board = scene.GetBoard();
    const Piece* piece = board.pieces.At(item);
    if (!piece)
        return {};
    Rect area;
    // The piece's number goes where the piece goes.
    if (board.showIndices && piece->parts.Count() > 0)
        area = LabelFootprint(piece->location.x, piece->location.y, 0.0f, piece->number, board.labelScale,
                              Board::PieceLabelShift(piece->number, board.labelScale));
    if (AtRest(*piece)) {
        for (const Tria* part : piece->parts) {
            const Vec3 where = DrawnPartCentre(*piece, *part);
            area.Add(Footprint(where.x, where.y, where.z, kPartReach));
        }
        return area;
    }
    // Halfway through a turn-over the parts stand out of the board's plane.
    float reach = 0.0f;
    for (const Tria* part : piece->parts)
        reach = std::max(reach, std::hypot(part->offset.x, part->offset.y));
    area.Add(Footprint(piece->location.x, piece->location.y, piece->location.z, reach + kPieceReach));
    return area;
}

std::vector<std::vector<bool>> LayerCache::PartsMeeting(BoardScene& scene, int first, int end, const Rect& area) const
{
    const Board& board = scene.GetBoard();
    std::vector<std::vector<bool>> shown(std::size_t(board.pieces.Count()));
    int item = 0;
    for (const Piece* piece : board.pieces) {
        const std::size_t k = std::size_t(item);
        if (item >= first && item < end) {
            if (k < partFootprints.size() && !partFootprints[k].empty()) {
                std::vector<bool> parts;
                bool any = false;
                for (const Rect& part : partFootprints[k]) {
                    parts.push_back(part.Meets(area));
                    any = any || parts.back();
                }
                if (any)
                    shown[k] = std::move(parts);
            } else if (PieceFootprint(scene, item).Meets(area)) {
                shown[k].assign(std::size_t(piece->parts.Count()), true);
            }
        }
        ++item;
    }
    return shown;
}

LayerCache::Rect LayerCache::HintFootprint(BoardScene& scene, const std::vector<int>& hint) const
{
    Rect area;
    for (int index : hint)
        if (const Tria* t = scene.GetBoard().TriaAt(index))
            area.Add(Footprint(t->x, t->y, t->z, kHintReach));
    return area;
}

bool LayerCache::TakeCopies(BoardScene& scene, int at)
{
    Board& board = scene.GetBoard();
    const int w = scene.Width();
    const int h = scene.Height();
    if (!below.Allocate(w, h) || !last.Allocate(w, h)) {
        Release();
        supported = false;
        return false;
    }

    // The full pass, with a copy taken before the current piece and at the end.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    BeginLayers(scene);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    board.DrawSurfaceLayer();
    board.DrawVertexLayer(nullptr);
    board.DrawHandleLayer(RenderMode::Draw);
    board.DrawPieceLayer(RenderMode::Draw, 0, at, nullptr);
    below.Take(0, 0, w, h);
    board.DrawPieceLayer(RenderMode::Draw, at, board.pieces.Count(), nullptr);
    board.DrawHintLayer();
    board.DrawOverlayLayer(nullptr);
    last.Take(0, 0, w, h);

    split = at;
    belowStates.clear();
    vertexFootprints.clear();
    for (const Vertex* v : board.vertices) {
        belowStates.push_back(v->state);
        vertexFootprints.push_back(Footprint(v->x, v->y, v->z, kSphereReach));
    }
    triaFootprints.clear();
    for (const Tria* t : board.trias) {
        Rect area = Footprint(t->x, t->y, t->z, kTriaReach);
        // The label's glyphs start a little left of and below the tria's
        // centre, whose window point is the middle of the outline's footprint
        // to within the margins given here.
        area.Add(LabelFootprint(t->x, t->y, t->z, t->index, board.labelScale, 0));
        triaFootprints.push_back(area);
    }
    // Pieces other than the current one stay where they are while the
    // copies hold; one at rest covers exactly the places of its parts.
    partFootprints.assign(std::size_t(board.pieces.Count()), {});
    int item = 0;
    for (const Piece* piece : board.pieces) {
        if (item != at && AtRest(*piece))
            for (const Tria* part : piece->parts) {
                const Vec3 where = DrawnPartCentre(*piece, *part);
                partFootprints[std::size_t(item)].push_back(Footprint(where.x, where.y, where.z, kPartReach));
            }
        ++item;
    }
    Remember(scene);
    frameKept = true;
    ++copiesTaken;
    return true;
}

void LayerCache::Remember(BoardScene& scene)
{
    const Board& board = scene.GetBoard();
    lastStates.clear();
    for (const Vertex* v : board.vertices)
        lastStates.push_back(v->state);
    lastHint = board.hintTrias;
    lastCurrent = PieceFootprint(scene, split);
    lastCurrentKey = DescribeCurrent(scene);
}

void LayerCache::RedrawLitVertices(BoardScene& scene, const Rect& area)
{
    // The spheres lit since the first copy was taken, and those no longer
    // lit: each group lies on one piece's place, so one rectangle each stays small.
    Board& board = scene.GetBoard();
    Rect lit, unlit;
    std::size_t i = 0;
    for (const Vertex* v : board.vertices) {
        if (i < belowStates.size() && v->state != belowStates[i])
            (v->state ? lit : unlit).Add(vertexFootprints[i]);
        ++i;
    }
    for (const Rect& group : {lit, unlit}) {
        const Rect rect = group.Within(area);
        if (rect.Empty())
            continue;
        // Inside the rectangle, every layer up to the current piece again,
        // as the full pass draws them.
        std::vector<bool> spheres(vertexFootprints.size());
        for (std::size_t k = 0; k < spheres.size(); ++k)
            spheres[k] = vertexFootprints[k].Meets(rect);
        const std::vector<std::vector<bool>> pieces = PartsMeeting(scene, 0, split, rect);
        glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        board.DrawSurfaceLayer();
        board.DrawVertexLayer(&spheres);
        board.DrawHandleLayer(RenderMode::Draw);
        board.DrawPieceLayer(RenderMode::Draw, 0, split, &pieces);
    }
    glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
}

void LayerCache::DrawChanged(BoardScene& scene, const Rect& area)
{
    Board& board = scene.GetBoard();
    below.Put(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    RedrawLitVertices(scene, area);
    // Only what can reach into the area is sent, down to the parts of a
    // piece; the scissor keeps the rest of the frame as it was.
    const std::vector<std::vector<bool>> pieces = PartsMeeting(scene, split, board.pieces.Count(), area);
    board.DrawPieceLayer(RenderMode::Draw, split, board.pieces.Count(), &pieces);
    board.DrawHintLayer();
    std::vector<bool> trias(triaFootprints.size());
    for (std::size_t k = 0; k < trias.size(); ++k)
        trias[k] = triaFootprints[k].Meets(area);
    board.DrawOverlayLayer(&trias);
    glDisable(GL_SCISSOR_TEST);
    last.Take(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
}

bool LayerCache::DrawFrame(BoardScene& scene)
{
    if (!supported || scene.Width() <= 0 || scene.Height() <= 0)
        return false;
    Board& board = scene.GetBoard();
    int at = 0;
    for (const Piece* piece : board.pieces) {
        if (piece == board.current)
            break;
        ++at;
    }

    std::vector<float> key = Describe(scene, at);
    if (!valid || key != cachedKey) {
        // Copies pay only when the next frame can use them too: the first
        // frame after a change is drawn in full, the second takes the copies.
        valid = false;
        const bool steady = key == lastKey;
        lastKey = key;
        if (!steady || !TakeCopies(scene, at))
            return false;
        cachedKey = std::move(key);
        valid = true;
        ++framesDrawn;
        return true;
    }

    BeginLayers(scene);
    // The framebuffer keeps what was drawn into it unless something else
    // drew there since (a frame drawn in full, say).
    if (!frameKept)
        last.Put(0, 0, scene.Width(), scene.Height());
    Rect changed;
    if (DescribeCurrent(scene) != lastCurrentKey) {
        changed.Add(lastCurrent);
        changed.Add(PieceFootprint(scene, split));
    }
    std::size_t i = 0;
    for (const Vertex* v : board.vertices) {
        if (i < lastStates.size() && v->state != lastStates[i])
            changed.Add(vertexFootprints[i]);
        ++i;
    }
    if (board.hintTrias != lastHint) {
        changed.Add(HintFootprint(scene, lastHint));
        changed.Add(HintFootprint(scene, board.hintTrias));
    }
    changed = changed.Within(Whole());
    if (!changed.Empty())
        DrawChanged(scene, changed);
    Remember(scene);
    frameKept = true;
    ++framesDrawn;
    return true;
}

}  // namespace ostrel
