// CPuzzleMaker: makes a random puzzle off the user-interface thread and hands
// it back on it. A newer request, Stop, or the maker's end stops the one
// running, and its answer is never delivered.
#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
        bool operator==(const Request&) const = default;
    };
    struct Result {
        bool ok = false;
        std::string document;
        std::uint64_t seed = 0;  // the seed that made it
        QString error;
    };
    using Handler = std::function<void(const Result&)>;
    // Runs on the worker thread before the puzzle is made; a test holds the
    // work back with it. The flag turns true when the work is stopped.
    using Gate = std::function<void(const std::atomic<bool>& stopped)>;

    explicit CPuzzleMaker(QObject* parent = nullptr);
    // Stops a puzzle being made and waits for its thread to let go.
    ~CPuzzleMaker() override;

    // onResult runs later on this object's thread, unless Stop or another
    // Start comes first.
    void Start(const Request& request, Handler onResult);
    void Stop();
    bool IsMaking() const { return m_bMaking; }
    void SetGate(Gate gate) { m_gate = std::move(gate); }

private:
    void Deliver(std::uint64_t generation, const Result& result);

    std::uint64_t m_nGeneration = 0;
    std::shared_ptr<std::atomic<bool>> m_pStop;
    Handler m_onResult;
    Gate m_gate;
    std::vector<QFuture<void>> m_jobs;
    bool m_bMaking = false;
};

}  // namespace ostrel
