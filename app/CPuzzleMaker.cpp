#include "app/CPuzzleMaker.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include "solver/LevelGenerator.h"

namespace ostrel {

CPuzzleMaker::CPuzzleMaker(QObject* parent) : QObject(parent) {}

CPuzzleMaker::~CPuzzleMaker()
{
    // Each job posts its answer to this object: it must be done before the
    // object goes.
    Stop();
    for (QFuture<void>& job : m_jobs)
        job.waitForFinished();
}

void CPuzzleMaker::Start(const Request& request, Handler onResult)
{
    Stop();
    std::erase_if(m_jobs, [](const QFuture<void>& job) { return job.isFinished(); });
    m_onResult = std::move(onResult);
    m_bMaking = true;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_pStop = stop;
    const std::uint64_t generation = m_nGeneration;
    m_jobs.push_back(QtConcurrent::run([this, stop, generation, request, gate = m_gate] {
        if (gate)
            gate(*stop);
        Result result;
        for (int k = 0; k <= request.moreSeeds && !result.ok && !stop->load(); ++k) {
            LevelGenerator::Options options{request.rows, request.cols, request.pieces, request.seed + std::uint64_t(k)};
            options.stop = stop.get();
            const LevelGenerator::Result made = LevelGenerator::Generate(options);
            result.ok = made.ok;
            result.document = made.document;
            result.seed = options.seed;
            result.error = QString::fromStdString(made.error);
        }
        QMetaObject::invokeMethod(
            this, [this, generation, result] { Deliver(generation, result); }, Qt::QueuedConnection);
    }));
}

void CPuzzleMaker::Stop()
{
    if (!m_bMaking)
        return;
    ++m_nGeneration;
    if (m_pStop)
        m_pStop->store(true);
    m_pStop.reset();
    m_bMaking = false;
    m_onResult = nullptr;
}

void CPuzzleMaker::Deliver(std::uint64_t generation, const Result& result)
{
    if (generation != m_nGeneration || !m_bMaking)
        return;
    m_bMaking = false;
    m_pStop.reset();
    Handler handler = std::move(m_onResult);
    m_onResult = nullptr;
    if (handler)
        handler(result);
}

}  // namespace ostrel
