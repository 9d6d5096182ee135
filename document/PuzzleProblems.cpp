/*
 * Turns a reader's report, and the board that reading built, into phrases for the player. Missing
 * tags or a missing board end the list at once with a single entry. Otherwise, a refused height,
 * bad PART tags, dropped pieces, pieces without trias and unclaimed trias are each added in that
 * order when present. Join puts the list on one line.
 */
#include "document/PuzzleProblems.h"

#include <sstream>

#include "model/Board.h"
#include "model/Piece.h"

namespace ostrel {

std::vector<std::string> PuzzleProblems::Find(const Board& board, const PuzzleReader::Report& report)
{
    if (!report.anyTag)
        return {"no complete tag"};
    if (!report.boardBuilt) {
        if (report.sizeRefused)
            return {"board size " + std::to_string(report.refusedRows) + "x" + std::to_string(report.refusedCols) +
                    " is not admitted"};
        return {"no BOARD tag"};
    }
    std::vector<std::string> problems;
    if (report.heightRefused) {
        std::ostringstream height;
        height << report.refusedHeight;
        problems.push_back("HEIGHT " + height.str() + " is not from more than 0 to " +
                           std::to_string(int(PuzzleReader::kMaxHeight)));
    }
    // Only the first kMaxBadParts are listed one by one. The check below adds the rest as a count:
    // for example, 130 bad parts give 100 entries plus "30 more PART tags name no free tria".
    for (const auto& bad : report.badParts) {
        problems.push_back("piece " + std::to_string(bad.piece) + " names tria " + std::to_string(bad.index) +
                           ", which is " + (bad.taken ? "already taken" : "out of range"));
    }
    if (report.badPartCount > int(report.badParts.size()))
        problems.push_back(std::to_string(report.badPartCount - int(report.badParts.size())) +
                           " more PART tags name no free tria");
    if (report.droppedPieces > 0)
        problems.push_back(std::to_string(report.droppedPieces) + " pieces beyond the first " +
                           std::to_string(Board::kMaxPieces) + " are not read");
    std::ostringstream empty;
    int emptyCount = 0;
    // Piece numbers are joined with commas, and the sentence switches between singular and plural
    // on the count.
    for (const Piece* piece : board.pieces) {
        if (piece->parts.Count() == 0)
            empty << (emptyCount++ ? ", " : "") << int(piece->number);
    }
    if (emptyCount)
        problems.push_back((emptyCount == 1 ? "piece " : "pieces ") + empty.str() +
                           (emptyCount == 1 ? " has" : " have") + " no trias");
    std::ostringstream uncovered;
    int count = 0;
    // Every tria that no PART claimed is listed by its index.
    for (const Tria* t : board.trias) {
        if (!t->claimed)
            uncovered << (count++ ? ", " : "") << t->index;
    }
    if (count)
        problems.push_back("trias not covered by any piece: " + uncovered.str());
    return problems;
}

std::string PuzzleProblems::Join(const std::vector<std::string>& problems)
{
    std::string joined;
    for (const std::string& p : problems)
        joined += (joined.empty() ? "" : "; ") + p;
    return joined;
}

}  // namespace ostrel
