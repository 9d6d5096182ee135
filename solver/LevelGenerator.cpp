/*
 * Generates a level in a fixed order from one SeededRandom. It checks the size and piece count,
 * cuts a board built the game's way into pieces, offers the cut to accept, lays the pieces out
 * through StartLayout, writes the document and runs LevelCheck on it. Every random draw comes from
 * that one generator in this order, which is what makes a seed give the same document. Any stop,
 * rejection or failed step leaves ok false with a message in error.
 */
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
#include "solver/StartLayout.h"

namespace ostrel {

namespace {

constexpr int kPartitionAttempts = 500;

using Parts = std::vector<int>;  // tria indices, in the order the piece grew

bool Stopped(const std::atomic<bool>* stop)
{
    // No flag means never stopped.
    return stop && stop->load(std::memory_order_relaxed);
}

// Cuts the board into count edge-connected pieces of at least kMinPieceSize
// trias; empty when no attempt succeeds.
std::vector<Parts> Partition(const BoardSnapshot& board, int count, SeededRandom& random, const std::atomic<bool>* stop)
{
    const int n = int(board.trias.size());
    std::map<Cell, int> byCell;
    // Snapshot indices start at 1; the cut works on 0-based indices and shifts them back before
    // returning.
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
            // A partial Fisher-Yates shuffle picks count distinct starting trias, one per piece;
            // count never exceeds n, since Generate admits at most a third of the trias as pieces.
            std::swap(order[std::size_t(k)], order[std::size_t(k) + random.Below(std::uint64_t(n - k))]);
            owner[std::size_t(order[std::size_t(k)])] = k;
            pieces[std::size_t(k)].push_back(order[std::size_t(k)]);
        }
        int assigned = count;
        std::vector<int> bySize(static_cast<std::size_t>(count));
        bool grew = true;
        while (assigned < n && grew) {
            grew = false;
            // Each round gives one tria to the smallest piece that has a free neighbour, with ties
            // going to the lower piece index through the stable sort; a round in which no piece
            // can grow ends the attempt.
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
        // An attempt fails when some trias were never reached or some piece stayed below
        // kMinPieceSize; the next attempt draws afresh from the same generator.
        bool bigEnough = assigned == n;
        for (const Parts& p : pieces)
            bigEnough = bigEnough && int(p.size()) >= LevelGenerator::kMinPieceSize;
        if (!bigEnough)
            continue;
        // Read as trias from 1, pieces in the order of their first tria.
        for (Parts& p : pieces)
            for (int& t : p)
                ++t;
        // Ordering by smallest tria makes piece numbers independent of which starting tria each
        // piece grew from.
        std::sort(pieces.begin(), pieces.end(), [](const Parts& a, const Parts& b) {
            return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
        });
        return pieces;
    }
    return {};
}

std::string Document(const LevelGenerator::Options& o, float height, const std::vector<Parts>& pieces,
                     const BoardSnapshot& layout)
{
    Board board;
    board.Build(o.rows, o.cols, height);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Each piece claims its trias afresh and is added at its laid-out location and turn-overs;
        // layout.pieces is in the same order as pieces, because Generate built it from them.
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
    // E.g. a 6x8 board has 96 trias, so at most min(kMaxPieces, 32) pieces of 3 trias each fit.
    if (o.pieces < 2 || o.pieces > std::min(Board::kMaxPieces, trias / kMinPieceSize)) {
        result.error = "a " + std::to_string(o.rows) + "x" + std::to_string(o.cols) + " board takes 2 to " +
                       std::to_string(std::min(Board::kMaxPieces, trias / kMinPieceSize)) + " pieces";
        return result;
    }
    SeededRandom random(o.seed);

    // The lattice and the pieces' shapes, from a board built the game's way.
    Board board;
    // The height given here only serves to build the lattice and the shapes; the document's height
    // comes from StartLayout.
    board.Build(o.rows, o.cols, 10.0f);
    const std::vector<Parts> pieces = Partition(BoardSnapshot::Take(board), o.pieces, random, o.stop);
    // The stop is checked before the empty result, so a stopped cut reports kStopped rather than a
    // failure to cut.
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
        // Pieces are added at (0, 0) unturned; this snapshot is the cut that accept sees, and
        // whose pieces StartLayout then places.
        board.AddPiece(0.0f, 0.0f, 0, 0);
    }
    BoardSnapshot layout = BoardSnapshot::Take(board);
    if (o.accept && !o.accept(layout)) {
        result.error = Stopped(o.stop) ? kStopped : kRejected;
        return result;
    }

    const float height = StartLayout::Lay(layout, random, o.stop);
    if (Stopped(o.stop)) {
        result.error = kStopped;
        return result;
    }
    // A height of zero or less is how Lay reports that it found no layout.
    if (height <= 0.0f) {
        result.error = "found no room for the pieces";
        return result;
    }
    result.height = height;
    result.document = Document(o, result.height, pieces, layout);

    const LevelCheck::Findings findings = LevelCheck::Check(result.document);
    std::string problems;
    for (const auto* list : {&findings.structure, &findings.start})
        for (const std::string& p : *list)
            problems += (problems.empty() ? "" : "; ") + p;
    // A document that fails only the exact round trip gets a message of its own; when other
    // problems are listed, that one is left out.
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
