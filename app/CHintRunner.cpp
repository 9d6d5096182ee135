#include "app/CHintRunner.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

namespace ostrel {

CHintRunner::CHintRunner(QObject* parent) : QObject(parent) {}

CHintRunner::~CHintRunner()
{
    // The search thread posts its answer to this object: it must be done
    // before the object goes. An answer still queued goes with the object.
    Drop();
    for (QFuture<void>& search : m_searches)
        search.waitForFinished();
}

void CHintRunner::Start(BoardSnapshot snapshot, int piece, ResultHandler onResult)
{
    Drop();
    std::erase_if(m_searches, [](const QFuture<void>& search) { return search.isFinished(); });
    m_onResult = std::move(onResult);
    m_bSearching = true;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_pCancel = cancel;
    const std::uint64_t generation = m_nGeneration;
    QFuture<void> search =
        QtConcurrent::run([this, cancel, generation, gate = m_gate, snapshot = std::move(snapshot), piece] {
            if (gate)
                gate(*cancel);
            const HintSearch::Hint hint = HintSearch::Find(snapshot, piece, cancel.get(), kMaxNodes);
            QMetaObject::invokeMethod(
                this, [this, generation, hint] { Deliver(generation, hint); }, Qt::QueuedConnection);
        });
    m_searches.push_back(search);
}

void CHintRunner::Drop()
{
    if (!m_bSearching)
        return;
    ++m_nGeneration;
    if (m_pCancel)
        m_pCancel->store(true);
    m_pCancel.reset();
    m_bSearching = false;
    m_onResult = nullptr;
}

void CHintRunner::Deliver(std::uint64_t generation, const HintSearch::Hint& hint)
{
    if (generation != m_nGeneration || !m_bSearching) {
        ++m_nDroppedAnswers;
        return;
    }
    m_bSearching = false;
    m_pCancel.reset();
    ResultHandler handler = std::move(m_onResult);
    m_onResult = nullptr;
    if (handler)
        handler(hint);
}

QString CHintRunner::Message(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY)
{
    switch (hint.kind) {
    case HintSearch::Kind::Place: {
        const int number = hint.move.piece ? hint.move.piece : piece;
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
    case HintSearch::Kind::Stopped:
        break;
    }
    return tr("No hint found in time");
}

}  // namespace ostrel
