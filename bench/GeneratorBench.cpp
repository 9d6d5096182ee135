// Making a random puzzle: each size the Random Puzzle dialog offers, with the
// piece count it offers first, and a unique Expert one on the largest board;
// grading the largest levels. Each repetition makes one puzzle from the next
// seed, so the median over the repetitions is the median over seeds, which is
// what a player waits for.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/GradedGenerator.h"
#include "solver/LevelGenerator.h"
#include "solver/PuzzleGrade.h"
#include "solver/RandomPuzzleSizes.h"

namespace {

using ostrel::LevelGenerator;
using ostrel::RandomPuzzleSizes;

void GenerateDefault(benchmark::State& state)
{
    const RandomPuzzleSizes::Size& size = RandomPuzzleSizes::All()[std::size_t(state.range(0))];
    static std::map<int, std::uint64_t> nextSeed;
    std::uint64_t& seed = nextSeed[int(state.range(0))];
    bool ok = true;
    for (auto _ : state) {
        const auto made = LevelGenerator::Generate({size.rows, size.cols, size.defaultPieces, ++seed});
        ok = ok && made.ok;
        benchmark::DoNotOptimize(made.document.data());
    }
    if (!ok)
        state.SkipWithError("a seed made no puzzle");
    state.SetLabel(std::to_string(size.rows) + "x" + std::to_string(size.cols) + ", " +
                   std::to_string(size.defaultPieces) + " pieces");
}

void EverySize(benchmark::internal::Benchmark* b)
{
    for (std::size_t i = 0; i < RandomPuzzleSizes::All().size(); ++i)
        b->Arg(std::int64_t(i));
}

BENCHMARK(GenerateDefault)
    ->Apply(EverySize)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A unique Expert puzzle on the largest board, what a player asking for the
// hardest random puzzle waits for: each repetition from the next seed.
void BM_UniqueExpert10x12(benchmark::State& state)
{
    const RandomPuzzleSizes::Size& size = RandomPuzzleSizes::Largest();
    std::uint64_t seed = 0;
    bool ok = true;
    for (auto _ : state) {
        ostrel::GradedGenerator::Options options;
        options.level = {size.rows, size.cols, size.defaultPieces, ++seed};
        options.grade = ostrel::PuzzleGrade::Grade::Expert;
        options.unique = true;
        const auto made = ostrel::GradedGenerator::Generate(options);
        ok = ok && made.made.ok;
        benchmark::DoNotOptimize(made.made.document.data());
    }
    if (!ok)
        state.SkipWithError("a seed made no puzzle");
    state.SetLabel(std::to_string(size.rows) + "x" + std::to_string(size.cols) + ", " +
                   std::to_string(size.defaultPieces) + " pieces, unique Expert");
}

BENCHMARK(BM_UniqueExpert10x12)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Searches that cannot succeed in any time a player waits: many small
// pieces, unique and Expert, as `ostrel-cli generate --rows 10 --cols 12
// --pieces 44 --seed 1 --grade expert --unique` and `--rows 6 --cols 18
// --pieces 40 --seed 2147483647 ...` ask. Each must end, without a puzzle,
// once its bounds are used up: well within a minute.
void BM_HopelessUniqueSearch(benchmark::State& state)
{
    ostrel::GradedGenerator::Options options;
    options.level = state.range(0) == 0 ? ostrel::LevelGenerator::Options{10, 12, 44, 1}
                                        : ostrel::LevelGenerator::Options{6, 18, 40, 2147483647};
    options.grade = ostrel::PuzzleGrade::Grade::Expert;
    options.unique = true;
    ostrel::GradedGenerator::Result made;
    for (auto _ : state) {
        made = ostrel::GradedGenerator::Generate(options);
        benchmark::DoNotOptimize(made.made.document.data());
    }
    if (made.made.ok)
        state.SkipWithError("a puzzle was found after all");
    state.SetLabel(std::to_string(options.level.rows) + "x" + std::to_string(options.level.cols) + ", " +
                   std::to_string(options.level.pieces) + " pieces: " + std::to_string(made.draws) + " seeds, " +
                   std::to_string(made.nodes) + " pieces placed");
}

BENCHMARK(BM_HopelessUniqueSearch)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// Grading the largest level: 146, on the largest board, walks until the
// step limit, which makes it the longest to grade.
void BM_GradeLevel146(benchmark::State& state)
{
    ostrel::Board board;
    ostrel::PuzzleReader(&board).LoadResource(146);
    const auto snapshot = ostrel::BoardSnapshot::Take(board);
    for (auto _ : state) {
        const auto measure = ostrel::PuzzleGrade::Of(snapshot);
        benchmark::DoNotOptimize(measure);
    }
}

BENCHMARK(BM_GradeLevel146)->Unit(benchmark::kMillisecond);

}  // namespace
