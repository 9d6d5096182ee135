/*
 * Lays out a level's start: scatters every piece at random, off the board but inside the visible
 * area. Lay tries heights from the smallest that fits the board up to kMaxHeight. Scatter tries
 * one height, placing pieces largest first with random turn-overs and positions, and fails when a
 * piece finds no spot within kPlacementTries. Both write straight into the snapshot's pieces and
 * check the stop flag between steps. SeededRandom is the only source of chance, so one seed always
 * leads to the same sequence of tries.
 */
#include "solver/StartLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "solver/LevelCheck.h"
#include "solver/PlayArea.h"

namespace ostrel {

namespace {

constexpr int kPlacementTries = 4000;
constexpr int kScattersPerHeight = 4;

bool Stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

}  // namespace

float StartLayout::Lay(BoardSnapshot& layout, SeededRandom& random, const std::atomic<bool>* stop)
{
    const PlayArea::Box lattice = PlayArea::Bounds(PlayArea::BoardTriangles(layout));
    // The taller of the board's height and its width divided by the aspect, plus an edge margin on
    // both sides, rounded up; a board 8 high and 12 wide at aspect 1.5 starts at 8 plus twice the
    // margin.
    float height = std::ceil(
        std::max(lattice.top - lattice.bottom, (lattice.right - lattice.left) / LevelCheck::kAspect) +
        2.0f * kEdgeMargin);
    bool scattered = false;
    // Each height gets up to kScattersPerHeight scatters before the height grows by one.
    for (; height <= kMaxHeight && !scattered && !Stopped(stop); height += 1.0f)
        for (int k = 0; k < kScattersPerHeight && !scattered; ++k)
            scattered = Scatter(layout, height, random, stop);
    // The loop's increment runs once more after a success, so height - 1 is the height that
    // worked; 0 means no height up to kMaxHeight worked or the work was stopped.
    return scattered && !Stopped(stop) ? height - 1.0f : 0.0f;
}

bool StartLayout::Scatter(BoardSnapshot& layout, float height, SeededRandom& random, const std::atomic<bool>* stop)
{
    const PlayArea area(height, LevelCheck::kAspect);
    const PlayArea::Box board = PlayArea::Bounds(PlayArea::BoardTriangles(layout));
    // If the board itself does not fit inside the margin, no piece position can help at this
    // height.
    for (const PlayArea::Triangle& t : PlayArea::BoardTriangles(layout))
        if (!area.Contains(t, kEdgeMargin))
            return false;

    std::vector<std::size_t> order(layout.pieces.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Larger pieces go first, while the most free space is left.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layout.pieces[a].parts.size() > layout.pieces[b].parts.size();
    });
    std::vector<std::vector<PlayArea::Triangle>> placed;
    std::vector<PlayArea::Box> placedBoxes;
    // Half the area's width and height in tenths: a width of 15 gives 75, so x ranges from -7.5 to
    // 7.5.
    const int halfWidth = int(std::floor(area.Width() * 5.0f)), halfHeight = int(std::floor(height * 5.0f));
    for (std::size_t i : order) {
        if (Stopped(stop))
            return false;
        BoardSnapshot::PieceInfo& piece = layout.pieces[i];
        bool found = false;
        for (int attempt = 0; attempt < kPlacementTries && !found; ++attempt) {
            piece.flipX = random.Coin();
            piece.flipY = random.Coin();
            // Tenths, so that the document holds the location exactly.
            piece.x = float(random.Between(-halfWidth, halfWidth)) / 10.0f;
            piece.y = float(random.Between(-halfHeight, halfHeight)) / 10.0f;
            const auto triangles = PlayArea::PieceTriangles(layout, piece);
            const PlayArea::Box box = PlayArea::Bounds(triangles);
            // A cheap bounding-box test against the board rejects a try before any triangle is
            // checked.
            if (box.Overlaps(board, kBoardMargin))
                continue;
            found = true;
            for (const PlayArea::Triangle& t : triangles)
                found = found && area.Contains(t, kEdgeMargin) && !area.OverHandles(t, kHandleMargin);
            for (std::size_t k = 0; found && k < placed.size(); ++k) {
                // Pieces whose boxes are at least the gap apart are skipped before the
                // triangle-by-triangle test.
                if (!box.Overlaps(placedBoxes[k], kPieceGap))
                    continue;
                for (const PlayArea::Triangle& a : triangles)
                    for (const PlayArea::Triangle& b : placed[k])
                        found = found && !PlayArea::Overlap(a, b, kPieceGap);
            }
            if (found) {
                placed.push_back(triangles);
                placedBoxes.push_back(box);
            }
        }
        if (!found)
            return false;
    }
    for (const BoardSnapshot::PieceInfo& p : layout.pieces)
        if (p.flipX || p.flipY)
            return true;
    return false;  // not one turned over: scatter again
}

}  // namespace ostrel
