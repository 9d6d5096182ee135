/*
 * Writes the board's state as one JSON object on a single line. The object holds the board's size,
 * height, turn, current piece and progress, and a solved flag. It also holds the occupied trias,
 * the highlighted vertices, a record for each piece and the notifications passed in by the caller.
 * Floats go through Number, and each list is joined with a flag that puts a comma before every
 * item but the first. The board is only read.
 */
#include "cli/StateJson.h"

#include <cstdio>
#include <string>

namespace ostrel::cli {

namespace {

std::string Number(float value)
{
    char buffer[64];
    // Four decimals, so 1.5 becomes "1.5000".
    std::snprintf(buffer, sizeof buffer, "%.4f", double(value));
    std::string text = buffer;
    // JSON has no NaN or infinity; a board never holds one, but say so plainly if it did.
    if (text.find_first_not_of("-0123456789.") != std::string::npos)
        return "null";
    return text;
}

const char* Bool(bool value)
{
    return value ? "true" : "false";
}

template <typename List, typename Get>
void WriteArray(std::ostream& out, const List& list, Get get)
{
    out << "[";
    bool first = true;
    // The list holds pointers, and get turns each one into the value printed.
    for (auto* item : list) {
        out << (first ? "" : ",") << get(item);
        first = false;
    }
    out << "]";
}

}  // namespace

void WriteState(std::ostream& out, const Board& board, const std::vector<Notification>& posted)
{
    const int progress = board.ProgressPercent();
    // Stays 0 when the board has no current piece.
    int currentNumber = 0;
    out << "{\"rows\":" << board.Rows() << ",\"cols\":" << board.Cols() << ",\"height\":" << Number(board.height)
        << ",\"turn\":" << board.turn.Angle() << ",\"trias\":" << board.trias.Count();
    if (board.current)
        currentNumber = board.current->number;
    out << ",\"current\":" << currentNumber << ",\"progress\":";
    // A negative percentage is written as null rather than as a number.
    if (progress < 0)
        out << "null";
    else
        out << progress;
    // Solved means that the count of occupied trias equals the count of all trias.
    out << ",\"solved\":" << Bool(board.OccupiedCount() == board.trias.Count());

    out << ",\"occupied\":[";
    bool first = true;
    for (Tria* t : board.trias) {
        if (t->occupied) {
            out << (first ? "" : ",") << t->index;
            first = false;
        }
    }
    out << "],\"highlighted\":[";
    first = true;
    int position = 0;
    // Highlighted vertices are listed by their position in board.vertices, for those whose state
    // is 1.
    for (Vertex* v : board.vertices) {
        if (v->state == 1) {
            out << (first ? "" : ",") << position;
            first = false;
        }
        ++position;
    }
    out << "],\"pieces\":[";
    first = true;
    for (Piece* p : board.pieces) {
        out << (first ? "" : ",") << "{\"number\":" << int(p->number) << ",\"x\":" << Number(p->location.x)
            << ",\"y\":" << Number(p->location.y) << ",\"flipx\":" << Bool(p->flipX.IsFlipped())
            << ",\"flipy\":" << Bool(p->flipY.IsFlipped()) << ",\"angle_x\":" << p->flipX.Angle()
            << ",\"angle_y\":" << p->flipY.Angle() << ",\"state\":" << p->state
            << ",\"selected\":" << Bool(p->selected != 0) << ",\"parts\":";
        WriteArray(out, p->parts, [](Tria* t) { return t->index; });
        out << ",\"cover\":";
        WriteArray(out, p->cover, [](Tria* t) { return t->index; });
        out << "}";
        first = false;
    }
    out << "],\"posted\":[";
    first = true;
    for (const Notification& n : posted) {
        out << (first ? "" : ",");
        // A BoardSize notification carries both parameters as ["size",w,l]; every other kind is
        // written as ["progress",w].
        if (n.kind == NotificationKind::BoardSize)
            out << "[\"size\"," << n.wParam << "," << n.lParam << "]";
        else
            out << "[\"progress\"," << n.wParam << "]";
        first = false;
    }
    out << "]}\n";
}

}  // namespace ostrel::cli
