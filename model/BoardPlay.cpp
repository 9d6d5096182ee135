// The board operations through which the game is played.
#include "model/Board.h"

namespace ostrel {

int Board::SelectPiece(int number)
{
    int n = 0;
    bool found = false;
    for (Piece* piece : pieces) {
        ++n;
        if (n == number) {
            piece->Select();
            current = piece;
            found = true;
        } else {
            piece->Deselect();
        }
    }
    if (!found && number == kDeselectAll)
        current = nullptr;
    return pieces.Count();
}

void Board::Drag(float dx, float dy)
{
    if (!current)
        return;
    // A hint shows until the player's next move; a move starts with a drag
    // or a turn-over, and a drop only ends it (a click moves nothing).
    hintTrias.clear();
    ClearMarks();
    current->MoveBy(dx, dy);
}

void Board::Drop()
{
    if (current)
        current->Drop();
    ClearMarks();
}

int Board::OccupiedCount() const
{
    int occupied = 0;
    for (Tria* t : trias)
        occupied += t->occupied ? 1 : 0;
    return occupied;
}

int Board::ProgressPercent() const
{
    if (trias.Count() == 0)
        return -1;
    return OccupiedCount() * 100 / trias.Count();
}

bool Board::IsSolved()
{
    // A board without trias (none loaded yet, or a document without any)
    // is not a puzzle solved.
    const bool solved = trias.Count() > 0 && OccupiedCount() == trias.Count();
    PostProgress();
    return solved;
}

void Board::PostProgress()
{
    const int percent = ProgressPercent();
    if (percent >= 0)
        Post(NotificationKind::Progress, percent, 0);
}

void Board::PostBoardSize()
{
    Post(NotificationKind::BoardSize, vertexRows - 1, vertexCols - 1);
}

void Board::ResetPieces()
{
    for (Piece* piece : pieces) {
        piece->MoveBy(0.0f, 0.0f);
        piece->Drop();
        ClearMarks();
    }
}

void Board::ClearMarks()
{
    for (Vertex* v : vertexItems)
        v->state = 0;
    for (Tria* t : triaByIndex)
        t->matched = 0;
}

bool Board::FlipStepX()
{
    if (!current)
        return false;
    hintTrias.clear();
    if (current->FlipStepX())
        return true;
    Drag(0.0f, 0.0f);
    Drop();
    return false;
}

bool Board::FlipStepY()
{
    if (!current)
        return false;
    hintTrias.clear();
    if (current->FlipStepY())
        return true;
    Drag(0.0f, 0.0f);
    Drop();
    return false;
}

}  // namespace ostrel
