#include "app/CPuzzleMaker.h"

#include <utility>

#include "solver/LevelGenerator.h"

namespace ostrel {

CPuzzleMaker::CPuzzleMaker(QObject* parent) : QObject(parent) {}

void CPuzzleMaker::Start(const Request& request, Handler onResult)
{
    m_job.Start([request](const std::atomic<bool>& stopped) { return Make(request, stopped); }, std::move(onResult));
}

CPuzzleMaker::Result CPuzzleMaker::Make(const Request& request, const std::atomic<bool>& stopped)
{
    Result result;
    for (int k = 0; k <= request.moreSeeds && !result.ok && !stopped.load(); ++k) {
        LevelGenerator::Options options{request.rows, request.cols, request.pieces, request.seed + std::uint64_t(k)};
        options.stop = &stopped;
        const LevelGenerator::Result made = LevelGenerator::Generate(options);
        result.ok = made.ok;
        result.document = made.document;
        result.seed = options.seed;
        result.error = QString::fromStdString(made.error);
    }
    return result;
}

}  // namespace ostrel
