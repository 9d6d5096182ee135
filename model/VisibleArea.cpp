/*
 * Decides where loose pieces may lie in the shown region and moves them there. BringBack shifts
 * one piece that has gone wholly out of sight. Gather first runs Plan, which keeps the placed
 * pieces and the loose pieces that already lie well as obstacles. For each remaining piece, Plan
 * searches a grid of translations under looser and looser rules: AroundBoard, then Keep, then
 * OverBoard, then a plain clamp. Each rule is checked through Allowed, and each piece that has
 * been placed in the plan becomes an obstacle for the pieces after it. RoomAroundBoard runs the
 * same plan without moving anything.
 */
#include "model/VisibleArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Board.h"
#include "render/BoardMetrics.h"

namespace ostrel {

namespace {

// The arrows reach this far from where the board puts them.
constexpr float kHandleBelow = 0.3f;
constexpr float kHandleAbove = 1.8f;
constexpr float kHandleInset = BoardMetrics::kFlipHandleInset;
// Caps the grid. Search widens its step so that a large range yields about this many points.
constexpr int kMaxCandidates = 10000;

// The margin shrinks outer on all four sides; with margin 0, a box touching the edge still counts
// as inside.
bool Inside(const PieceOutline::Box& inner, const PieceOutline::Box& outer, float margin)
{
    return inner.left >= outer.left + margin && inner.right <= outer.right - margin &&
           inner.bottom >= outer.bottom + margin && inner.top <= outer.top - margin;
}

// The bounds of the whole outline are tested first, so a distant piece skips the loop over its
// triangles.
bool AnyTriangleNear(const PieceOutline& outline, const PieceOutline::Box& box, float margin)
{
    if (!outline.Bounds().Overlaps(box, margin))
        return false;
    for (const PieceOutline::Box& b : outline.TriangleBounds())
        if (b.Overlaps(box, margin))
            return true;
    return false;
}

}  // namespace

VisibleArea::VisibleArea(float w, float h) : width(w), height(h)
{
    region = PieceOutline::Box{-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f};
    // Both offsets scale with the width, not the height, so the arrows' corner sits the same
    // distance in from the left and bottom edges.
    const float hx = w * kHandleInset - w * 0.5f;
    const float hy = w * kHandleInset - h * 0.5f;
    handles = PieceOutline::Box{hx - kHandleBelow, hy - kHandleBelow, hx + kHandleAbove, hy + kHandleAbove};
}

VisibleArea VisibleArea::Of(const Board& board)
{
    return VisibleArea(board.viewWidth, board.GetHeight());
}

VisibleArea VisibleArea::Of(const Board& board, float centreX, float centreY, float w, float h)
{
    // The arrows come from the board's unzoomed size; only the size and region follow the zoomed
    // view.
    VisibleArea area(board.viewWidth, board.GetHeight());
    area.width = w;
    area.height = h;
    area.region = PieceOutline::Box{centreX - w * 0.5f, centreY - h * 0.5f, centreX + w * 0.5f, centreY + h * 0.5f};
    return area;
}

bool VisibleArea::Shows(const Piece& piece) const
{
    return PieceOutline(piece).Touches(region);
}

bool VisibleArea::Holds(const Piece& piece, float margin) const
{
    return Inside(PieceOutline(piece).Bounds(), region, margin);
}

void VisibleArea::Clamp(const PieceOutline::Box& b, float& dx, float& dy) const
{
    auto axis = [](float low, float high, float from, float to) {
        // A box wider than the room is centred in it. Otherwise the least shift brings its low or
        // high side inside: with room -4..4, a box at 5..6 gives -2.
        if (high - low > to - from)
            return (from + to) * 0.5f - (low + high) * 0.5f;
        if (low < from)
            return from - low;
        if (high > to)
            return to - high;
        return 0.0f;
    };
    dx = axis(b.left, b.right, region.left + kEdgeMargin, region.right - kEdgeMargin);
    dy = axis(b.bottom, b.top, region.bottom + kEdgeMargin, region.top - kEdgeMargin);
}

bool VisibleArea::BringBack(Board& board, Piece& piece) const
{
    // A piece with no parts, or with any part in sight, is left where it is.
    if (piece.parts.Count() == 0 || Shows(piece))
        return false;
    float dx = 0, dy = 0;
    Clamp(PieceOutline(piece).Bounds(), dx, dy);
    piece.MoveBy(dx, dy);
    piece.Drop();
    board.ClearMarks();
    return true;
}

bool VisibleArea::Allowed(const PieceOutline& outline, Rule rule, const std::vector<PieceOutline>& others,
                          const BoardExtent* board) const
{
    const bool spare = rule == Rule::AroundBoard;
    const PieceOutline::Box& b = outline.Bounds();
    // Keep lets a piece touch the region's edge; the other rules keep kEdgeMargin clear of it.
    if (!Inside(b, region, rule == Rule::Keep ? 0.0f : kEdgeMargin))
        return false;
    if (rule != Rule::OverBoard) {
        // A moved piece keeps its whole extent off the board; one that stays
        // only needs each of its trias off it, as levels start.
        if (board && (spare ? b.Overlaps(board->shown, kBoardMargin) : AnyTriangleNear(outline, board->trias, 0.0f)))
            return false;
        if (AnyTriangleNear(outline, handles, spare ? kHandleMargin : 0.0f))
            return false;
    }
    // Only AroundBoard spaces pieces apart; the other rules just forbid overlap.
    const float gap = spare ? kPieceGap : 0.0f;
    for (const PieceOutline& other : others)
        if (outline.Overlaps(other, gap))
            return false;
    return true;
}

bool VisibleArea::WouldFit(const Board& board, const Piece& piece, float dx, float dy)
{
    // Each part must land within the fit tolerance of a free board tria of matching orientation.
    // One part with no such tria fails the whole piece. The check walks every board tria for every
    // part.
    for (const Tria* part : piece.parts) {
        Vec3 at = piece.PartLocation(*part);
        at.x += dx;
        at.y += dy;
        // A turned-over piece shows each part with the opposite orientation, so it needs the
        // opposite trias.
        const int orientation = piece.flipY.Direction() * part->orientation;
        bool near = false;
        for (const Tria* t : board.trias) {
            if (t->orientation == orientation && !t->occupied && t->PlanarDistance(at) < Piece::kFitTolerance) {
                near = true;
                break;
            }
        }
        if (!near)
            return false;
    }
    return true;
}

bool VisibleArea::Search(const Board& onBoard, const Piece& piece, const PieceOutline& outline, Rule rule,
                         const std::vector<PieceOutline>& others, const BoardExtent* board, float& dx, float& dy) const
{
    const PieceOutline::Box& b = outline.Bounds();
    // The allowed translations keep the bounds kEdgeMargin inside the region. With region left -5
    // and bounds left -6, loX is 1.25, so the piece must move right by at least 1.25.
    const float loX = region.left + kEdgeMargin - b.left, hiX = region.right - kEdgeMargin - b.right;
    const float loY = region.bottom + kEdgeMargin - b.bottom, hiY = region.top - kEdgeMargin - b.top;
    // A piece larger than the room has no candidate at all.
    if (loX > hiX || loY > hiY)
        return false;
    // Translations on a grid across the region, nearest first.
    struct Candidate {
        float dx, dy, distance;
    };
    std::vector<Candidate> candidates;
    // A coarser grid on a very large region keeps the search short.
    const float step = std::max(kSearchStep, std::sqrt((hiX - loX) * (hiY - loY) / float(kMaxCandidates)));
    const int nx = int(std::floor((hiX - loX) / step)), ny = int(std::floor((hiY - loY) / step));
    candidates.reserve(std::size_t(nx + 1) * std::size_t(ny + 1) + 1);
    // Staying put comes first: a piece that found only a second-best place
    // keeps it when gathered again.
    if (loX <= 0.0f && 0.0f <= hiX && loY <= 0.0f && 0.0f <= hiY)
        candidates.push_back(Candidate{0.0f, 0.0f, -1.0f});
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const float cx = loX + float(i) * step, cy = loY + float(j) * step;
            candidates.push_back(Candidate{cx, cy, cx * cx + cy * cy});
        }
    // Nearest first, taken from a heap one at a time: the first few usually
    // do. Ties go by position, so that the result never depends on the order.
    auto farther = [](const Candidate& a, const Candidate& c) {
        if (a.distance != c.distance)
            return a.distance > c.distance;
        return a.dx != c.dx ? a.dx > c.dx : a.dy > c.dy;
    };
    std::make_heap(candidates.begin(), candidates.end(), farther);
    PieceOutline there = outline;
    while (!candidates.empty()) {
        std::pop_heap(candidates.begin(), candidates.end(), farther);
        const Candidate c = candidates.back();
        candidates.pop_back();
        PieceOutline::Box moved{b.left + c.dx, b.bottom + c.dy, b.right + c.dx, b.top + c.dy};
        // This box test is cheap, so it rejects candidates before the outline is copied and moved.
        if (rule == Rule::AroundBoard && board && moved.Overlaps(board->shown, kBoardMargin))
            continue;
        there = outline;  // reuses its storage
        there.Translate(c.dx, c.dy);
        // Over the board a gathered piece must not lie where it fits: it
        // would show as fitting without being placed.
        if (Allowed(there, rule, others, board) && (rule != Rule::OverBoard || !WouldFit(onBoard, piece, c.dx, c.dy))) {
            dx = c.dx;
            dy = c.dy;
            return true;
        }
    }
    return false;
}

std::vector<VisibleArea::Step> VisibleArea::Plan(const Board& board, bool* roomy) const
{
    if (roomy)
        *roomy = true;
    // Meaningful only once anyTria is set; with no trias, boardBounds below is null.
    PieceOutline::Box boardBox;
    bool anyTria = false;
    for (const Tria* t : board.trias) {
        // Uses each tria's triangle bounds rather than its centroid, so the box covers the trias'
        // full extent.
        const PieceOutline::Box b = PieceOutline::BoundsOf(PieceOutline::TriangleAt(t->x, t->y, t->orientation));
        if (!anyTria)
            boardBox = b;
        boardBox.left = std::min(boardBox.left, b.left);
        boardBox.bottom = std::min(boardBox.bottom, b.bottom);
        boardBox.right = std::max(boardBox.right, b.right);
        boardBox.top = std::max(boardBox.top, b.top);
        anyTria = true;
    }
    // The shown box widens the tria bounds to at least the surface's half extents about the
    // origin.
    const BoardExtent extent{boardBox, PieceOutline::Box{std::min(boardBox.left, -board.surface.HalfWidth()),
                                                         std::min(boardBox.bottom, -board.surface.HalfHeight()),
                                                         std::max(boardBox.right, board.surface.HalfWidth()),
                                                         std::max(boardBox.top, board.surface.HalfHeight())}};
    // With no trias there is no board to keep clear of, and Allowed skips its board tests.
    const BoardExtent* boardBounds = anyTria ? &extent : nullptr;

    // The placed pieces stay; so do the loose ones that already lie well,
    // and the others keep clear of them all.
    std::vector<PieceOutline> settled;
    std::vector<Piece*> loose;
    for (Piece* piece : board.pieces) {
        if (piece->parts.Count() == 0)
            continue;
        if (piece->state == Piece::Placed)
            settled.emplace_back(*piece);
        else
            loose.push_back(piece);
    }
    std::vector<Piece*> toMove;
    for (Piece* piece : loose) {
        PieceOutline outline(*piece);
        // Earlier accepted loose pieces already count as obstacles. Of two overlapping loose
        // pieces, the first in board order stays and the second moves.
        if (Allowed(outline, Rule::Keep, settled, boardBounds))
            settled.push_back(std::move(outline));
        else
            toMove.push_back(piece);
    }
    // The larger pieces first, while there is most room.
    std::stable_sort(toMove.begin(), toMove.end(),
                     [](const Piece* a, const Piece* b) { return a->parts.Count() > b->parts.Count(); });

    std::vector<Step> steps;
    for (Piece* piece : toMove) {
        PieceOutline outline(*piece);
        float dx = 0, dy = 0;
        // roomy turns false as soon as one piece finds no room around the board.
        if (!Search(board, *piece, outline, Rule::AroundBoard, settled, boardBounds, dx, dy) &&
            !Search(board, *piece, outline, Rule::Keep, settled, boardBounds, dx, dy)) {
            if (roomy)
                *roomy = false;
            // The last resort, Clamp, ignores the other pieces and only keeps the piece inside the
            // edge.
            if (!Search(board, *piece, outline, Rule::OverBoard, settled, boardBounds, dx, dy))
                Clamp(outline.Bounds(), dx, dy);
        }
        // A zero translation records no step, but the outline still becomes an obstacle for later
        // pieces.
        if (dx != 0.0f || dy != 0.0f) {
            steps.push_back(Step{piece, dx, dy});
            outline.Translate(dx, dy);
        }
        settled.push_back(std::move(outline));
    }
    return steps;
}

bool VisibleArea::RoomAroundBoard(const Board& board) const
{
    bool roomy = true;
    // The steps are thrown away; only the roomy flag is kept.
    Plan(board, &roomy);
    return roomy;
}

int VisibleArea::Gather(Board& board) const
{
    const std::vector<Step> steps = Plan(board, nullptr);
    // Pieces move only after the whole plan is made, so every search saw the outlines as planned.
    for (const Step& step : steps)
        step.piece->MoveBy(step.dx, step.dy);
    board.ClearMarks();
    // Gathering is a move: a hint shows until the next one.
    if (!steps.empty())
        board.ClearHint();
    return int(steps.size());
}

}  // namespace ostrel
