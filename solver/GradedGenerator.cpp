/*
 * Wraps LevelGenerator in a loop over derived seeds, giving each draw an accept callback that can
 * demand a unique tiling, checked by UniqueTiling within node bounds, and a wanted grade, measured
 * by PuzzleGrade. Without a grade or uniqueness it makes one draw. Otherwise it ends at the first
 * accepted level, on the stop flag, on a refused size or count, when the node budget is spent, or
 * after maxDraws, and then words an error from the counts kept in the result.
 */
#include "solver/GradedGenerator.h"

#include <algorithm>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/SeededRandom.h"
#include "solver/UniqueTiling.h"

namespace ostrel {

namespace {

constexpr std::uint64_t kSeedRange = 1'000'000'000;

bool Stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

}  // namespace

std::uint64_t GradedGenerator::DrawnSeed(std::uint64_t seed, int draw)
{
    // Draw 0 keeps the caller's seed; draw k takes the k-th value of a stream seeded from it, so
    // every draw is repeatable from the seed and draw number alone.
    if (draw <= 0)
        return seed;
    SeededRandom random(seed ^ 0x6a09e667f3bcc909ull);
    std::uint64_t drawn = seed;
    for (int k = 0; k < draw; ++k)
        drawn = random.Below(kSeedRange);
    return drawn;
}

GradedGenerator::Result GradedGenerator::Generate(const Options& o)
{
    Result result;
    const std::atomic<bool>* stop = o.level.stop;
    // choosy is true when any grade is wanted or uniqueness is required.
    const bool choosy = o.grade || o.unique;
    bool outOfWork = false;
    for (int draw = 0; draw < (choosy ? o.maxDraws : 1) && !outOfWork; ++draw) {
        LevelGenerator::Options level = o.level;
        level.seed = DrawnSeed(o.level.seed, draw);
        std::optional<PuzzleGrade::Measure> measure;
        level.accept = [&](const BoardSnapshot& cut) {
            if (o.unique) {
                // The draw's own bound, or what the search has left when
                // that is less (never nothing: the draws end when it is).
                std::uint64_t bound = o.maxNodesPerDraw;
                // With maxNodesPerDraw 5000, maxNodes 12000 and 9000 used, bound is min(5000,
                // 3000) = 3000; a per-draw bound of 0 takes the remainder alone.
                if (o.maxNodes)
                    bound = bound ? std::min(bound, o.maxNodes - result.nodes) : o.maxNodes - result.nodes;
                std::uint64_t nodes = 0;
                const UniqueTiling::Answer answer = UniqueTiling::Check(cut, stop, bound, &nodes);
                result.nodes += nodes;
                // Checks cut off by their bound are counted for the error message.
                result.undecided += answer == UniqueTiling::Answer::Undecided;
                // Once the whole budget is spent, the loop ends after this draw.
                outOfWork = o.maxNodes && result.nodes >= o.maxNodes;
                if (answer != UniqueTiling::Answer::Unique)
                    return false;
            }
            if (!o.grade && !o.measure)
                return true;
            // measure lives outside the callback so the accepted level's measure reaches the
            // result.
            measure = PuzzleGrade::Of(cut, stop);
            return measure && (!o.grade || measure->grade == *o.grade);
        };
        result.made = LevelGenerator::Generate(level);
        result.draws = draw + 1;
        result.drawnSeed = level.seed;
        // A stop discards whatever was made and returns an empty result carrying the stopped
        // marker.
        if (Stopped(stop)) {
            result.made = LevelGenerator::Result{};
            result.made.error = LevelGenerator::kStopped;
            return result;
        }
        if (result.made.ok) {
            result.measure = measure;
            return result;
        }
        // A size or count the generator refuses stays refused.
        if (!PuzzleReader::IsAdmittedSize(o.level.rows, o.level.cols) || o.level.pieces < 2 ||
            o.level.pieces >
                std::min(Board::kMaxPieces, 2 * o.level.rows * o.level.cols / LevelGenerator::kMinPieceSize))
            return result;
    }
    // Every draw failed or the budget ran out: the last draw's document is dropped so a failed
    // result carries no level.
    result.made.ok = false;
    result.made.document.clear();
    // Names what was wanted: uniqueness without a grade gives "no unique puzzle".
    const std::string wanted = std::string("no ") + (o.unique ? "unique " : "") +
                               (o.grade ? PuzzleGrade::Name(*o.grade) + std::string(" ") : std::string()) + "puzzle";
    if (outOfWork) {
        result.made.error = wanted + " after " + std::to_string(result.draws) +
                            (result.draws == 1 ? " seed" : " seeds") +
                            ": their checks for one tiling reached the bound of " + std::to_string(o.maxNodes) +
                            " pieces placed; try fewer pieces";
    } else {
        result.made.error = wanted + " in " + std::to_string(o.maxDraws) + " seeds";
        if (result.undecided)
            result.made.error += " (" + std::to_string(result.undecided) +
                                 " of them too large to check for one tiling)";
        result.made.error += "; try another grade, size or count";
    }
    return result;
}

}  // namespace ostrel
