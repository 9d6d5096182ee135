// Making a random puzzle: each size the Random Puzzle dialog offers, with the
// piece count it offers first. Each repetition makes one puzzle from the next
// seed, so the median over the repetitions is the median over seeds, which is
// what a player waits for.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "solver/LevelGenerator.h"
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

}  // namespace
