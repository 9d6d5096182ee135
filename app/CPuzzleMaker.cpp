/*
 * Makes puzzles off the user-interface thread through one background job. Start hands m_job a
 * lambda that calls the static Make with the job's stop flag, and the job passes Make's Result to
 * the handler. Make builds either the daily puzzle of the requested day or a graded puzzle. For a
 * graded one it tries consecutive seeds until one succeeds, the extra seeds run out, or the stop
 * flag is set.
 */
#include "app/CPuzzleMaker.h"

#include <utility>

#include "solver/DailyPuzzle.h"
#include "solver/GradedGenerator.h"

namespace ostrel {

CPuzzleMaker::CPuzzleMaker(QObject* parent) : QObject(parent)
{
}

void CPuzzleMaker::Start(const Request& request, Handler onResult)
{
    // The lambda captures the request by copy, so the worker reads its own Request even after the
    // caller's is gone.
    m_job.Start([request](const std::atomic<bool>& stopped) { return Make(request, stopped); }, std::move(onResult));
}

CPuzzleMaker::Result CPuzzleMaker::Make(const Request& request, const std::atomic<bool>& stopped)
{
    Result result;
    // Each call overwrites every field of result, so after several tries the result holds the last
    // try. A generator outcome without a measure reports grade -1.
    auto take = [&](const GradedGenerator::Result& made, std::uint64_t seed) {
        result.ok = made.made.ok;
        result.document = made.made.document;
        result.seed = seed;
        result.grade = made.measure ? int(made.measure->grade) : -1;
        result.error = QString::fromStdString(made.made.error);
    };
    if (request.day) {
        // A daily puzzle reports seed 0, since no seed of the request was used.
        take(DailyPuzzle::Make(DailyPuzzle::FromDayNumber(*request.day), &stopped), 0);
        return result;
    }
    // Example: seed 100 and moreSeeds 2 try 100, 101 and 102, stopping at the first that is ok. If
    // the flag is already set before the first try, the default result (not ok, empty error) comes
    // back.
    for (int k = 0; k <= request.moreSeeds && !result.ok && !stopped.load(); ++k) {
        GradedGenerator::Options options;
        options.level = {request.rows, request.cols, request.pieces, request.seed + std::uint64_t(k)};
        options.level.stop = &stopped;
        // -1 (any) and any other number outside the grades leave options.grade at its default.
        if (request.grade >= 0 && request.grade < PuzzleGrade::kGrades)
            options.grade = PuzzleGrade::Grade(request.grade);
        options.unique = request.unique;
        take(GradedGenerator::Generate(options), options.level.seed);
    }
    return result;
}

}  // namespace ostrel
