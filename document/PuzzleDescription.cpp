/*
 * Converts between a board and plain puzzle values, and writes those values as a puzzle document.
 * FromBoard reads the size, the height and each piece's trias, flips and location off the board,
 * turning every float into whole tenths through TenthsOf. IsValid checks a description built
 * elsewhere against the same limits. Document prints the values with DecimalText, in the same
 * one-decimal form that TenthsOf accepts.
 */
#include "document/PuzzleDescription.h"

#include <algorithm>
#include <sstream>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/WriteDecimal.h"

namespace ostrel {

bool PuzzleDescription::TenthsOf(float value, std::int64_t& tenths)
{
    // Through the writer's own text, so that a value halfway between two
    // tenths goes the way a saved game has it.
    const std::string text = FormatDecimal(value);
    // Only text of the form [-]digits.digit is accepted. For example, "-2.9" gives whole 2, then
    // magnitude 29, then tenths -29. A text with no point, two decimals or an exponent returns
    // false.
    tenths = 0;
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++at;
    std::int64_t whole = 0;
    for (; at < text.size() && text[at] != '.'; ++at) {
        // Stopping once whole passes kMaxTenths keeps whole * 10 far inside int64, however long
        // the digit run is; the exact limit is enforced on the magnitude below.
        if (text[at] < '0' || text[at] > '9' || whole > kMaxTenths)
            return false;
        whole = whole * 10 + (text[at] - '0');
    }
    if (at + 2 != text.size() || text[at + 1] < '0' || text[at + 1] > '9')
        return false;
    const std::int64_t magnitude = whole * 10 + (text[at + 1] - '0');
    if (magnitude > kMaxTenths)
        return false;
    tenths = negative ? -magnitude : magnitude;
    return true;
}

std::string PuzzleDescription::DecimalText(std::int64_t tenths)
{
    // Negating INT64_MIN overflows, so the magnitude is built as -(tenths + 1) + 1. For -29 that
    // is 28 + 1 = 29, which prints as "-2.9".
    const std::uint64_t magnitude = tenths < 0 ? std::uint64_t(-(tenths + 1)) + 1 : std::uint64_t(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

bool PuzzleDescription::FromBoard(const Board& board, PuzzleDescription& out, std::string& reason)
{
    // out is reset first, but a false return after this can leave it partly filled.
    out = PuzzleDescription{};
    // A lattice has two trias per cell, so for example a 6x4 board must hold exactly 48 trias.
    if (!PuzzleReader::IsAdmittedSize(board.Rows(), board.Cols()) ||
        board.trias.Count() != 2 * board.Rows() * board.Cols()) {
        reason = "there is no puzzle on the board";
        return false;
    }
    out.rows = board.Rows();
    out.cols = board.Cols();
    if (!TenthsOf(board.height, out.height)) {
        reason = "the board's height is out of range";
        return false;
    }
    for (const Piece* piece : board.pieces) {
        PieceStart start;
        for (const Tria* part : piece->parts)
            start.trias.push_back(part->index);
        // Sorted, so that PART order is ascending and == does not depend on the order the piece
        // holds its parts in.
        std::sort(start.trias.begin(), start.trias.end());
        start.flipX = piece->flipX.IsFlipped();
        start.flipY = piece->flipY.IsFlipped();
        if (!TenthsOf(piece->location.x, start.x) || !TenthsOf(piece->location.y, start.y)) {
            // The number is the 1-based position of the piece in board.pieces.
            reason = "piece " + std::to_string(out.pieces.size() + 1) + " lies too far from the board";
            return false;
        }
        out.pieces.push_back(std::move(start));
    }
    return true;
}

bool PuzzleDescription::IsValid() const
{
    if (!PuzzleReader::IsAdmittedSize(rows, cols) || pieces.size() > std::size_t(Board::kMaxPieces) ||
        height < -kMaxTenths || height > kMaxTenths)
        return false;
    const int trias = 2 * rows * cols;
    // Sized trias + 1 so that indices 1..trias index it directly; a repeat inside one piece or
    // across two pieces both hit a taken slot.
    std::vector<bool> taken(std::size_t(trias) + 1, false);
    for (const PieceStart& piece : pieces) {
        for (int index : piece.trias) {
            if (index < 1 || index > trias || taken[std::size_t(index)])
                return false;
            taken[std::size_t(index)] = true;
        }
        for (std::int64_t v : {piece.x, piece.y})
            if (v < -kMaxTenths || v > kMaxTenths)
                return false;
    }
    return true;
}

std::string PuzzleDescription::Document() const
{
    std::ostringstream text;
    text << "<BOARD NUMROWS=\"" << rows << "\" NUMCOLS=\"" << cols << "\" HEIGHT=\"" << DecimalText(height) << "\">"
         << kLineEnd;
    for (const PieceStart& piece : pieces) {
        text << "<PIECE POSX=\"" << DecimalText(piece.x) << "\" POSY=\"" << DecimalText(piece.y) << "\" FLIPX=\""
             << (piece.flipX ? 1 : 0) << "\" FLIPY=\"" << (piece.flipY ? 1 : 0) << "\">" << kLineEnd;
        for (int index : piece.trias)
            text << "<PART INDEX=\"" << index << "\"/>" << kLineEnd;
        text << "</PIECE>" << kLineEnd;
    }
    text << "</BOARD>" << kLineEnd;
    return text.str();
}

}  // namespace ostrel
