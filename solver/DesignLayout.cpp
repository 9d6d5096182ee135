/*
 * Turns a painted design into a playable puzzle description. It checks the board size and piece
 * count, builds a Board with one piece per group of trias, snapshots it and lets StartLayout place
 * and turn the pieces with a seeded random source. The laid-out positions and height are then
 * written out in tenths, in the design's piece order.
 */
#include "solver/DesignLayout.h"

#include <cmath>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/PuzzleDesign.h"
#include "solver/BoardSnapshot.h"
#include "solver/SeededRandom.h"
#include "solver/StartLayout.h"

namespace ostrel {

namespace {

std::int64_t Tenths(float value)
{
    // Rounds to whole tenths: 12.34 becomes 123 and 12.36 becomes 124; lround rounds halves away
    // from zero.
    return std::int64_t(std::lround(double(value) * 10.0));
}

}  // namespace

DesignLayout::Result DesignLayout::Lay(const PuzzleDesign& design, std::uint64_t seed, const std::atomic<bool>* stop)
{
    Result result;
    if (!PuzzleReader::IsAdmittedSize(design.Rows(), design.Cols())) {
        result.error = "the game does not read a board of this size";
        return result;
    }
    const auto pieces = design.Pieces();
    if (pieces.empty()) {
        result.error = "the design has no pieces";
        return result;
    }
    if (pieces.size() > std::size_t(Board::kMaxPieces)) {
        result.error = "a board holds at most " + std::to_string(Board::kMaxPieces) + " pieces";
        return result;
    }

    Board board;
    board.Build(design.Rows(), design.Cols(), 10.0f);
    for (const std::vector<int>& trias : pieces) {
        board.ClearPending();
        for (int index : trias)
            board.ClaimTria(index);
        board.AddPiece(0.0f, 0.0f, 0, 0);
    }
    BoardSnapshot layout = BoardSnapshot::Take(board);
    SeededRandom random(seed);
    const float height = StartLayout::Lay(layout, random, stop);
    // A height of zero or less means no layout; the stop flag decides whether to report a stop or
    // a lack of room.
    if (height <= 0.0f) {
        result.error = stop && stop->load() ? "stopped" : "found no room for the pieces";
        return result;
    }

    PuzzleDescription& puzzle = result.puzzle;
    puzzle.rows = design.Rows();
    puzzle.cols = design.Cols();
    puzzle.height = Tenths(height);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Indexing by i takes the snapshot's i-th piece to be the i-th added above, as Take
        // numbers pieces in the board's order.
        const BoardSnapshot::PieceInfo& placed = layout.pieces[i];
        puzzle.pieces.push_back(
            PuzzleDescription::PieceStart{pieces[i], Tenths(placed.x), Tenths(placed.y), placed.flipX, placed.flipY});
    }
    result.ok = true;
    return result;
}

}  // namespace ostrel
