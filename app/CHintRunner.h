// CHintRunner: runs the hint search for the game view off the user-interface
// thread and hands the answer back on it, unless the board has changed since
// the search began, in which case the search is stopped and its answer dropped.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

#include "app/CBackgroundJob.h"
#include "solver/BoardSnapshot.h"
#include "solver/HintSearch.h"

namespace ostrel {

class CHintRunner : public QObject {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CHintRunner)

public:
    // Bounds one search; the built-in levels need far fewer nodes, so a
    // search that reaches it says so instead of running on.
    static constexpr std::uint64_t kMaxNodes = 20'000'000;

    using ResultHandler = std::function<void(const HintSearch::Hint&)>;
    // Runs on the search thread before the search; a test holds a search
    // back with it. The flag turns true when the search is dropped.
    using SearchGate = CBackgroundJob<HintSearch::Hint>::Gate;

    explicit CHintRunner(QObject* parent = nullptr);

    // Searches a hint for piece on snapshot; onResult runs later on this
    // object's thread, unless Drop or another Start comes first.
    void Start(BoardSnapshot snapshot, int piece, ResultHandler onResult);
    // The board has changed: a running search is stopped and its answer
    // will not be delivered.
    void Drop() { m_search.Stop(); }
    bool IsSearching() const { return m_search.IsRunning(); }
    // Answers that arrived after their search had been dropped.
    int DroppedAnswers() const { return m_search.DroppedResults(); }
    void SetSearchGate(SearchGate gate) { m_search.SetGate(std::move(gate)); }

    // What the status bar says about a hint for piece, which is turned over
    // left to right (flippedX) and top to bottom (flippedY) as given: where
    // it goes, and which ways it must be turned over to fit there.
    static QString Message(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY);

private:
    // Stops a running search and waits for its thread when the runner goes.
    CBackgroundJob<HintSearch::Hint> m_search;
};

}  // namespace ostrel
