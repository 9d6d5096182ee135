#include "app/CPuzzleMaker.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include "solver/DailyPuzzle.h"
#include "solver/GradedGenerator.h"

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
        auto take = [&](const GradedGenerator::Result& made, std::uint64_t seed) {
            result.ok = made.made.ok;
            result.document = made.made.document;
            result.seed = seed;
            result.grade = made.measure ? int(made.measure->grade) : -1;
            result.error = QString::fromStdString(made.made.error);
        };
        if (request.day) {
            take(DailyPuzzle::Make(DailyPuzzle::FromDayNumber(*request.day), stop.get()), 0);
        }
        for (int k = 0; !request.day && k <= request.moreSeeds && !result.ok && !stop->load(); ++k) {
            GradedGenerator::Options options;
            options.level = {request.rows, request.cols, request.pieces, request.seed + std::uint64_t(k)};
            options.level.stop = stop.get();
            if (request.grade >= 0 && request.grade < PuzzleGrade::kGrades)
                options.grade = PuzzleGrade::Grade(request.grade);
            options.unique = request.unique;
            take(GradedGenerator::Generate(options), options.level.seed);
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
