/*
 * Checks a level text in two stages. It loads the text into a Board through PuzzleReader and
 * reports what the reader refused, any unclaimed trias, and any pieces that are empty or not
 * edge-connected. It then tests the start layout from a snapshot against a PlayArea of the board's
 * height and the given aspect. It also compares the board's written form with the input, and with
 * a second write made after reloading.
 */
#include "solver/LevelCheck.h"

#include <cmath>
#include <sstream>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/PlayArea.h"
#include "solver/Shape.h"

namespace ostrel {

namespace {

bool EveryLineEndIsCrLf(std::string_view s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
            return false;
        if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))
            return false;
    }
    return true;
}

std::string PieceName(int number)
{
    return "piece " + std::to_string(number);
}

void CheckStart(const Board& board, const BoardSnapshot& snapshot, float aspect, std::vector<std::string>& out)
{
    const PlayArea area(board.GetHeight(), aspect);
    const auto boardTriangles = PlayArea::BoardTriangles(snapshot);
    // One finding for the whole board is enough, so the loop stops at the first triangle outside.
    for (const PlayArea::Triangle& t : boardTriangles) {
        if (!area.Contains(t, 0.0f)) {
            out.push_back("the board reaches out of the visible region");
            break;
        }
    }
    const PlayArea::Box boardBox = PlayArea::Bounds(boardTriangles);

    bool anyTurned = false;
    std::vector<std::vector<PlayArea::Triangle>> shown;
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces) {
        // Each piece is looked up on the board by its snapshot number to read whether it counts as
        // fitted.
        const Piece* piece = board.PieceAt(p.number);
        anyTurned = anyTurned || p.flipX || p.flipY;
        if (piece->state != Piece::Free)
            out.push_back(PieceName(p.number) + " fits where it starts");
        if (std::hypot(p.x - p.homeX, p.y - p.homeY) < Piece::kFitTolerance)
            out.push_back(PieceName(p.number) + " starts on its home");
        shown.push_back(PlayArea::PieceTriangles(snapshot, p));
        bool outside = false, overBoard = false, overHandles = false;
        for (const PlayArea::Triangle& t : shown.back()) {
            outside = outside || !area.Contains(t, 0.0f);
            overHandles = overHandles || area.OverHandles(t, 0.0f);
            // A piece triangle counts as over the board when its bounding box meets the board's
            // overall bounding box, not only when it meets the board's trias.
            overBoard = overBoard || PlayArea::Bounds({t}).Overlaps(boardBox, 0.0f);
        }
        if (outside)
            out.push_back(PieceName(p.number) + " reaches out of the visible region");
        if (overBoard)
            out.push_back(PieceName(p.number) + " starts over the board");
        if (overHandles)
            out.push_back(PieceName(p.number) + " starts over the turn-over arrows");
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            bool overlap = false;
            for (const PlayArea::Triangle& a : shown[i])
                for (const PlayArea::Triangle& b : shown[j])
                    overlap = overlap || PlayArea::Overlap(a, b, 0.0f);
            // Pieces are named by their position in the snapshot, counted from 1.
            if (overlap)
                out.push_back(PieceName(int(i) + 1) + " and " + PieceName(int(j) + 1) + " overlap");
        }
    }
    if (!anyTurned)
        out.push_back("no piece is turned over");
}

}  // namespace

LevelCheck::Findings LevelCheck::Check(std::string_view text, float aspect)
{
    Findings f;
    f.crlf = EveryLineEndIsCrLf(text);
    Board board;
    PuzzleReader reader(&board);
    reader.LoadText(text);
    const PuzzleReader::Report& report = reader.GetReport();
    // Without a board nothing else can be checked, so start stays empty and writtenExactly stays
    // false.
    if (!report.boardBuilt) {
        f.structure.push_back("no board of an admitted size");
        return f;
    }
    for (const auto& bad : report.badParts)
        f.structure.push_back(PieceName(bad.piece) + " names tria " + std::to_string(bad.index) +
                              (bad.taken ? ", which is taken" : ", which does not exist"));
    if (report.droppedPieces)
        f.structure.push_back("too many pieces");
    for (Tria* t : board.trias)
        if (!t->claimed)
            f.structure.push_back("tria " + std::to_string(t->index) + " belongs to no piece");

    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces) {
        std::vector<Cell> cells;
        for (int index : p.parts)
            cells.push_back(snapshot.FindTria(index)->cell);
        if (cells.empty())
            f.structure.push_back(PieceName(p.number) + " has no parts");
        else if (!Shape(cells).IsConnected())
            f.structure.push_back(PieceName(p.number) + " is not edge-connected");
    }

    std::ostringstream written;
    board.Write(written);
    // This is byte for byte, so a text with LF line ends, or laid out differently from the
    // writer's form, is false here without being a structure problem.
    f.writtenExactly = written.str() == text;
    // Saved and opened again, the game must be the same game.
    Board again;
    PuzzleReader(&again).LoadText(written.str());
    std::ostringstream rewritten;
    again.Write(rewritten);
    // A second write after reloading must match the first, so writing reaches a fixed point after
    // one pass.
    if (rewritten.str() != written.str())
        f.structure.push_back("a saved game of it does not load back to the same board");

    CheckStart(board, snapshot, aspect, f.start);
    return f;
}

}  // namespace ostrel
