/*
 * Keyboard control of pieces. TabOrder lists loose piece numbers, then placed ones, each in board
 * order. SelectNext steps round that list and makes the piece it lands on current through
 * Board::SelectPiece. MoveCurrent turns key steps into a drag and snaps it onto the grid of trias
 * matching the first part's orientation. The drag's fit test can then find trias, so a drop can
 * place the piece.
 */
#include "model/KeyboardPlay.h"

#include <algorithm>
#include <cmath>

#include "model/Board.h"

namespace ostrel {

std::vector<int> KeyboardPlay::TabOrder(const Board& board, bool currentAmongPlaced)
{
    std::vector<int> loose, placed;
    for (const Piece* piece : board.pieces) {
        // A placed current piece stays among the loose ones unless currentAmongPlaced is set.
        const bool amongPlaced = piece->state == Piece::Placed && (piece != board.current || currentAmongPlaced);
        (amongPlaced ? placed : loose).push_back(piece->number);
    }
    loose.insert(loose.end(), placed.begin(), placed.end());
    return loose;
}

int KeyboardPlay::SelectNext(Board& board, bool forward, bool currentAmongPlaced)
{
    const std::vector<int> order = TabOrder(board, currentAmongPlaced);
    if (order.empty())
        return 0;
    const int n = int(order.size());
    const auto at = board.current ? std::find(order.begin(), order.end(), int(board.current->number)) : order.end();
    int next = 0;
    if (at == order.end())
        next = forward ? 0 : n - 1;
    else
        next = (int(at - order.begin()) + (forward ? 1 : n - 1)) % n;
    board.SelectPiece(order[std::size_t(next)]);
    return order[std::size_t(next)];
}

bool KeyboardPlay::MoveCurrent(Board& board, int stepsX, int stepsY)
{
    Piece* piece = board.current;
    if (!piece)
        return false;
    float dx = float(stepsX) * kStepX;
    float dy = float(stepsY) * kStepY;
    const Tria* part = piece->parts.At(0);
    const Tria* like = nullptr;
    if (part) {
        // The trias the first part can land on; with it on their grid, every
        // other part is on the grid of its own orientation too.
        const int orientation = piece->flipY.Direction() * part->orientation;
        for (const Tria* t : board.trias)
            if (t->orientation == orientation) {
                like = t;
                break;
            }
    }
    // Without a part, or without a tria of that orientation, the drag is just the raw step.
    if (like) {
        const Vec3 from = piece->PartLocation(*part);
        const float x = from.x + dx, y = from.y + dy;
        // This rounds to the nearest grid step from the tria. For example, like->x = 0.25 and x =
        // 1.0 give 0.75/0.5 = 1.5, which rounds to 2, so gridX = 1.25.
        const float gridX = like->x + kStepX * std::round((x - like->x) / kStepX);
        const float gridY = like->y + kStepY * std::round((y - like->y) / kStepY);
        dx = gridX - from.x;
        dy = gridY - from.y;
    }
    board.Drag(dx, dy);
    return true;
}

}  // namespace ostrel
