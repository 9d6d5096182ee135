/*
 * Replays solver moves on a Board through selection, turn-over steps, drag and drop, then checks
 * the board's own result against each move. Play handles one move. PlayAll stops at the first
 * failure and leaves the board as the earlier moves left it.
 */
#include "solver/SolutionPlayer.h"

#include "model/Board.h"

namespace ostrel {

namespace {

// A turn-over takes six steps of the board's animation; a few more than that
// means the step never reports the end.
constexpr int kMaxFlipSteps = 12;

bool TurnOver(Board& board, bool (Board::*step)())
{
    // Steps until the step returns false, which is read as finished; a turn-over still running
    // after kMaxFlipSteps calls counts as failed.
    for (int i = 0; i < kMaxFlipSteps; ++i)
        if (!(board.*step)())
            return true;
    return false;
}

}  // namespace

bool SolutionPlayer::Play(Board& board, const Move& move)
{
    Piece* piece = board.PieceAt(move.piece);
    if (!piece)
        return false;
    board.SelectPiece(move.piece);
    // A piece is turned over only when its current state differs from the move's, since each
    // turn-over changes that state.
    if (piece->flipX.IsFlipped() != move.flipX && !TurnOver(board, &Board::FlipStepX))
        return false;
    if (piece->flipY.IsFlipped() != move.flipY && !TurnOver(board, &Board::FlipStepY))
        return false;
    // The drag is the difference between the piece's current location and the move's target.
    board.Drag(move.x - piece->location.x, move.y - piece->location.y);
    board.Drop();
    if (piece->state != Piece::Placed || piece->cover.Count() != int(move.trias.size()))
        return false;
    // The cover must match move.trias in the same order: a cover of 4 then 5 fails against trias 5
    // then 4.
    std::size_t k = 0;
    for (Tria* t : piece->cover)
        if (t->index != move.trias[k++])
            return false;
    return true;
}

bool SolutionPlayer::PlayAll(Board& board, const std::vector<Move>& moves)
{
    for (const Move& move : moves)
        if (!Play(board, move))
            return false;
    return true;
}

}  // namespace ostrel
