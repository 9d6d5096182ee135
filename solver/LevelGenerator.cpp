#include "solver/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/LevelCheck.h"
#include "solver/PlayArea.h"
#include "solver/SeededRandom.h"

namespace ostrel {

namespace {

constexpr int kPartitionAttempts = 500;
constexpr int kPlacementTries = 4000;
constexpr int kScattersPerHeight = 4;
constexpr float kMaxHeight = 200.0f;
// Clearances, in board units: from the window's edges, from the board, from
// the arrows and between pieces.
constexpr float kEdgeMargin = 0.25f;
constexpr float kBoardMargin = 0.4f;
constexpr float kHandleMargin = 0.3f;
constexpr float kPieceGap = 0.25f;

using Parts = std::vector<int>;  // tria indices, in the order the piece grew

bool Stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// Cuts the board into count edge-connected pieces of at least kMinPieceSize
// trias; empty when no attempt succeeds.
std::vector<Parts> Partition(const BoardSnapshot& board, int count, SeededRandom& random,
                             const std::atomic<bool>* stop)
{
    const int n = int(board.trias.size());
    std::map<Cell, int> byCell;
    for (const BoardSnapshot::TriaInfo& t : board.trias)
        byCell[t.cell] = t.index - 1;
    std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n));
    for (const BoardSnapshot::TriaInfo& t : board.trias)
        for (Cell c : Lattice::Neighbours(t.cell))
            if (auto it = byCell.find(c); it != byCell.end())
                neighbours[std::size_t(t.index - 1)].push_back(it->second);

    for (int attempt = 0; attempt < kPartitionAttempts && !Stopped(stop); ++attempt) {
        std::vector<int> owner(std::size_t(n), -1);
        std::vector<Parts> pieces(static_cast<std::size_t>(count));
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        for (int k = 0; k < count; ++k) {
            std::swap(order[std::size_t(k)], order[std::size_t(k) + random.Below(std::uint64_t(n - k))]);
            owner[std::size_t(order[std::size_t(k)])] = k;
            pieces[std::size_t(k)].push_back(order[std::size_t(k)]);
        }
        int assigned = count;
        std::vector<int> bySize(static_cast<std::size_t>(count));
        bool grew = true;
        while (assigned < n && grew) {
            grew = false;
            std::iota(bySize.begin(), bySize.end(), 0);
            std::stable_sort(bySize.begin(), bySize.end(), [&](int a, int b) {
                return pieces[std::size_t(a)].size() < pieces[std::size_t(b)].size();
            });
            for (int p : bySize) {
                // A free tria next to the piece, once per shared edge, so that
                // trias hugged by the piece on more sides come more often.
                std::vector<int> frontier;
                for (int t : pieces[std::size_t(p)])
                    for (int m : neighbours[std::size_t(t)])
                        if (owner[std::size_t(m)] < 0)
                            frontier.push_back(m);
                if (frontier.empty())
                    continue;
                const int chosen = frontier[std::size_t(random.Below(frontier.size()))];
                owner[std::size_t(chosen)] = p;
                pieces[std::size_t(p)].push_back(chosen);
                ++assigned;
                grew = true;
                break;
            }
        }
        bool bigEnough = assigned == n;
        for (const Parts& p : pieces)
            bigEnough = bigEnough && int(p.size()) >= LevelGenerator::kMinPieceSize;
        if (!bigEnough)
            continue;
        // Read as trias from 1, pieces in the order of their first tria.
        for (Parts& p : pieces)
            for (int& t : p)
                ++t;
        std::sort(pieces.begin(), pieces.end(), [](const Parts& a, const Parts& b) {
            return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
        });
        return pieces;
    }
    return {};
}

struct Start {
    float x = 0, y = 0;
    bool flipX = false, flipY = false;
};

// Tries to put every piece somewhere in the visible region at this height,
// clear of the board, the arrows and each other; false when one finds no room.
bool Scatter(BoardSnapshot& layout, float height, SeededRandom& random, const std::atomic<bool>* stop)
{
    const PlayArea area(height, LevelCheck::kAspect);
    const PlayArea::Box board = PlayArea::Bounds(PlayArea::BoardTriangles(layout));
    for (const PlayArea::Triangle& t : PlayArea::BoardTriangles(layout))
        if (!area.Contains(t, kEdgeMargin))
            return false;

    std::vector<std::size_t> order(layout.pieces.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layout.pieces[a].parts.size() > layout.pieces[b].parts.size();
    });
    std::vector<std::vector<PlayArea::Triangle>> placed;
    std::vector<PlayArea::Box> placedBoxes;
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
            if (box.Overlaps(board, kBoardMargin))
                continue;
            found = true;
            for (const PlayArea::Triangle& t : triangles)
                found = found && area.Contains(t, kEdgeMargin) && !area.OverHandles(t, kHandleMargin);
            for (std::size_t k = 0; found && k < placed.size(); ++k) {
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

std::string Document(const LevelGenerator::Options& o, float height, const std::vector<Parts>& pieces,
                     const BoardSnapshot& layout)
{
    Board board;
    board.Build(o.rows, o.cols, height);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        board.ClearPending();
        for (int t : pieces[i])
            board.ClaimTria(t);
        const BoardSnapshot::PieceInfo& p = layout.pieces[i];
        board.AddPiece(p.x, p.y, p.flipX ? 1 : 0, p.flipY ? 1 : 0);
    }
    board.ResetPieces();
    std::ostringstream text;
    board.Write(text);
    return text.str();
}

}  // namespace

LevelGenerator::Result LevelGenerator::Generate(const Options& o)
{
    Result result;
    if (!PuzzleReader::IsAdmittedSize(o.rows, o.cols)) {
        result.error = "the game does not read a board of " + std::to_string(o.rows) + " rows and " +
                       std::to_string(o.cols) + " columns";
        return result;
    }
    const int trias = 2 * o.rows * o.cols;
    if (o.pieces < 2 || o.pieces > std::min(Board::kMaxPieces, trias / kMinPieceSize)) {
        result.error = "a " + std::to_string(o.rows) + "x" + std::to_string(o.cols) + " board takes 2 to " +
                       std::to_string(std::min(Board::kMaxPieces, trias / kMinPieceSize)) + " pieces";
        return result;
    }
    SeededRandom random(o.seed);

    // The lattice and the pieces' shapes, from a board built the game's way.
    Board board;
    board.Build(o.rows, o.cols, 10.0f);
    const std::vector<Parts> pieces = Partition(BoardSnapshot::Take(board), o.pieces, random, o.stop);
    if (Stopped(o.stop)) {
        result.error = kStopped;
        return result;
    }
    if (pieces.empty()) {
        result.error = "could not cut the board into pieces of at least " +
                       std::to_string(LevelGenerator::kMinPieceSize) + " trias; try fewer pieces or another seed";
        return result;
    }
    for (const Parts& parts : pieces) {
        board.ClearPending();
        for (int t : parts)
            board.ClaimTria(t);
        board.AddPiece(0.0f, 0.0f, 0, 0);
    }
    BoardSnapshot layout = BoardSnapshot::Take(board);
    if (o.accept && !o.accept(layout)) {
        result.error = Stopped(o.stop) ? kStopped : kRejected;
        return result;
    }

    const PlayArea::Box lattice = PlayArea::Bounds(PlayArea::BoardTriangles(layout));
    float height = std::ceil(std::max(lattice.top - lattice.bottom, (lattice.right - lattice.left) /
                                                                        LevelCheck::kAspect) +
                             2.0f * kEdgeMargin);
    bool scattered = false;
    for (; height <= kMaxHeight && !scattered && !Stopped(o.stop); height += 1.0f)
        for (int k = 0; k < kScattersPerHeight && !scattered; ++k)
            scattered = Scatter(layout, height, random, o.stop);
    if (Stopped(o.stop)) {
        result.error = kStopped;
        return result;
    }
    if (!scattered) {
        result.error = "found no room for the pieces";
        return result;
    }
    result.height = height - 1.0f;
    result.document = Document(o, result.height, pieces, layout);

    const LevelCheck::Findings findings = LevelCheck::Check(result.document);
    std::string problems;
    for (const auto* list : {&findings.structure, &findings.start})
        for (const std::string& p : *list)
            problems += (problems.empty() ? "" : "; ") + p;
    if (!findings.writtenExactly && problems.empty())
        problems = "the document does not read back to itself";
    if (!problems.empty()) {
        result.error = "the generated level fails its checks: " + problems;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace ostrel
