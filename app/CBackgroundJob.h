// CBackgroundJob: runs one piece of work at a time off the user-interface
// thread and hands its result back on this object's thread. Starting anew,
// Stop, or the object's end raises the running work's stop flag, and its
// result, when it comes, is dropped rather than delivered.
#pragma once

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ostrel {

template <typename Result>
class CBackgroundJob : public QObject {
public:
    // Runs on the worker thread; it should look at the flag now and then
    // and give up early once it is set.
    using Work = std::function<Result(const std::atomic<bool>& stopped)>;
    using Handler = std::function<void(const Result&)>;
    // Runs on the worker thread before the work; a test holds the work back
    // with it.
    using Gate = std::function<void(const std::atomic<bool>& stopped)>;

    explicit CBackgroundJob(QObject* parent = nullptr) : QObject(parent) {}
    // Stops the running work and waits for every worker to let go: each
    // posts its result to this object.
    ~CBackgroundJob() override
    {
        Stop();
        for (QFuture<void>& job : m_jobs)
            job.waitForFinished();
    }

    // Stops whatever runs, then runs work; onResult gets its result later on
    // this object's thread, unless Stop or another Start comes first.
    void Start(Work work, Handler onResult)
    {
        Stop();
        std::erase_if(m_jobs, [](const QFuture<void>& job) { return job.isFinished(); });
        m_onResult = std::move(onResult);
        m_bRunning = true;
        auto stopped = std::make_shared<std::atomic<bool>>(false);
        m_pStopped = stopped;
        const std::uint64_t generation = m_nGeneration;
        m_jobs.push_back(QtConcurrent::run([this, stopped, generation, gate = m_gate, work = std::move(work)] {
            if (gate)
                gate(*stopped);
            Result result = work(*stopped);
            QMetaObject::invokeMethod(
                this, [this, generation, result = std::move(result)] { Deliver(generation, result); },
                Qt::QueuedConnection);
        }));
    }

    // The running work is told to stop, and its result will not be delivered.
    void Stop()
    {
        if (!m_bRunning)
            return;
        ++m_nGeneration;
        if (m_pStopped)
            m_pStopped->store(true);
        m_pStopped.reset();
        m_bRunning = false;
        m_onResult = nullptr;
    }

    bool IsRunning() const { return m_bRunning; }
    // Results that arrived after their work had been stopped.
    int DroppedResults() const { return m_nDropped; }
    void SetGate(Gate gate) { m_gate = std::move(gate); }

private:
    void Deliver(std::uint64_t generation, const Result& result)
    {
        if (generation != m_nGeneration || !m_bRunning) {
            ++m_nDropped;
            return;
        }
        m_bRunning = false;
        m_pStopped.reset();
        Handler handler = std::move(m_onResult);
        m_onResult = nullptr;
        if (handler)
            handler(result);
    }

    std::uint64_t m_nGeneration = 0;
    std::shared_ptr<std::atomic<bool>> m_pStopped;
    Handler m_onResult;
    Gate m_gate;
    // Work not yet finished, stopped work included.
    std::vector<QFuture<void>> m_jobs;
    bool m_bRunning = false;
    int m_nDropped = 0;
};

}  // namespace ostrel
