/*
 * Runs the hint search on a background job and turns a finished hint into status-bar text. Start
 * moves the board snapshot into the search closure and passes on the job's dropped flag, so
 * stopping the job can end the search early. Message is static and needs no search running.
 */
#include "app/CHintRunner.h"

#include <utility>

namespace ostrel {

CHintRunner::CHintRunner(QObject* parent) : QObject(parent)
{
}

void CHintRunner::Start(BoardSnapshot snapshot, int piece, ResultHandler onResult)
{
    m_search.Start(
        [snapshot = std::move(snapshot), piece](const std::atomic<bool>& dropped) {
            // The dropped flag is passed by address, so the search sees a stop while it runs;
            // kMaxNodes caps how far it goes.
            return HintSearch::Find(snapshot, piece, &dropped, kMaxNodes);
        },
        std::move(onResult));
}

QString CHintRunner::Message(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY)
{
    switch (hint.kind) {
    case HintSearch::Kind::Place: {
        // A hint piece of 0 means the asked piece: 0 with piece 4 names piece 4.
        const int number = hint.move.piece ? hint.move.piece : piece;
        // A turn is still needed only where the hint's flip differs from the piece's present one;
        // for example, a hint flipped left to right for a piece already flipped that way needs no
        // turn.
        const bool turnX = hint.move.flipX != flippedX;
        const bool turnY = hint.move.flipY != flippedY;
        // Short enough for the status bar of a small window.
        if (turnX && turnY)
            return tr("Piece %1 fits the outline turned over both ways").arg(number);
        if (turnX)
            return tr("Piece %1 fits the outline turned over left to right").arg(number);
        if (turnY)
            return tr("Piece %1 fits the outline turned over top to bottom").arg(number);
        return tr("Piece %1 fits the outline as it lies").arg(number);
    }
    case HintSearch::Kind::Lift:
        if (hint.liftIsEnough)
            return tr("The placed pieces cannot all stay: lift piece %1").arg(hint.lift);
        return tr("The placed pieces cannot all stay: lift piece %1 and more").arg(hint.lift);
    case HintSearch::Kind::Solved:
        return tr("The board is already solved");
    case HintSearch::Kind::Unsolvable:
        return tr("This puzzle has no solution");
    // Stopped, and any kind not listed above, falls through to the out-of-time text.
    case HintSearch::Kind::Stopped:
        break;
    }
    return tr("No hint found in time");
}

}  // namespace ostrel
