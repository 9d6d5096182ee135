// CPuzzleMaker: makes a random or daily puzzle, graded, off the
// user-interface thread and hands it back on it. A newer request, Stop, or the maker's end stops the one
// running, and its answer is never delivered.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/CBackgroundJob.h"

namespace ostrel {

class CPuzzleMaker : public QObject {
public:
    struct Request {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        std::uint64_t seed = 0;
        // Seeds after seed to try in turn when one makes no puzzle.
        int moreSeeds = 0;
        int grade = -1;  // the grade wanted, as PuzzleGrade numbers them; -1 any
        bool unique = false;
        // Set: the daily puzzle of this day (from 1970-01-01), and nothing
        // else of the request counts.
        std::optional<std::int64_t> day = std::nullopt;
        bool operator==(const Request&) const = default;
    };
    struct Result {
        bool ok = false;
        std::string document;
        std::uint64_t seed = 0;  // the seed that made it
        int grade = -1;          // the puzzle's grade
        QString error;
    };
    using Handler = std::function<void(const Result&)>;
    // Runs on the worker thread before the puzzle is made; a test holds the
    // work back with it. The flag turns true when the work is stopped.
    using Gate = CBackgroundJob<Result>::Gate;

    explicit CPuzzleMaker(QObject* parent = nullptr);

    // onResult runs later on this object's thread, unless Stop or another
    // Start comes first.
    void Start(const Request& request, Handler onResult);
    void Stop() { m_job.Stop(); }
    bool IsMaking() const { return m_job.IsRunning(); }
    void SetGate(Gate gate) { m_job.SetGate(std::move(gate)); }

private:
    // Made on the worker thread; gives up once stopped is set.
    static Result Make(const Request& request, const std::atomic<bool>& stopped);

    // Stops the puzzle being made and waits for its thread when the maker goes.
    CBackgroundJob<Result> m_job;
};

}  // namespace ostrel
