// The tiling solver: all hexiamond tilings of the 6 x 6 rhombus, the first
// solution of every built-in level from its start, and the hint search the
// game runs (complete the position, keeping the placed pieces).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "BaselineTilingSearch.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/Levels.h"
#include "solver/BoardSnapshot.h"
#include "solver/HintSearch.h"
#include "solver/PositionSolver.h"
#include "solver/Shape.h"
#include "solver/TilingProblem.h"

namespace ostrel {
namespace {

constexpr int kFirstLevel = Levels::kFirst;
constexpr int kLastLevel = Levels::kLast;

BoardSnapshot LevelStart(int id)
{
    Board board;
    PuzzleReader(&board).LoadResource(id);
    return BoardSnapshot::Take(board);
}

void Rates(benchmark::State& state, const ExactCover::Work& work, std::uint64_t solutions)
{
    using benchmark::Counter;
    state.counters["solutions"] = Counter(double(solutions));
    state.counters["nodes"] = Counter(double(work.nodes));
    state.counters["updates"] = Counter(double(work.updates));
    state.counters["nodes/s"] = Counter(double(work.nodes), Counter::kIsIterationInvariantRate);
    state.counters["updates/s"] = Counter(double(work.updates), Counter::kIsIterationInvariantRate);
}

// The 6 x 6 rhombus and the twelve free hexiamonds, with every placement.
TilingProblem HexiamondRhombus()
{
    std::vector<Cell> rhombus;
    for (int b = 0; b < 6; ++b) {
        for (int a = 0; a < 6; ++a) {
            rhombus.push_back(Cell{3 * a + 1, 3 * b + 1});
            rhombus.push_back(Cell{3 * a + 2, 3 * b + 2});
        }
    }
    TilingProblem problem(rhombus, TilingProblem::Moves::AllSymmetries);
    for (const Shape& hexiamond : Shape::Polyiamonds(6, Lattice::kSymmetries))
        problem.AddPiece(hexiamond);
    problem.Placements();
    return problem;
}

// Counting the 624 tilings as dancing links over the exact-cover matrix,
// the matrix built anew each time as the solver once did. With the older
// column rule this is the solver as it was, the baseline of the tiling
// search below.
void RhombusTilingsByExactCover(benchmark::State& state, ExactCover::ColumnRule rule)
{
    TilingProblem problem = HexiamondRhombus();
    ExactCover::Result result;
    for (auto _ : state) {
        const std::unique_ptr<ExactCover> cover = problem.AsExactCover();
        cover->SetColumnRule(rule);
        result = cover->Search(ExactCover::Limits{0, 0, nullptr});
        benchmark::DoNotOptimize(result.solutions);
    }
    if (result.solutions != 624)
        state.SkipWithError("the rhombus has 624 tilings");
    Rates(state, result.total, result.solutions);
}

void BM_RhombusTilings_ExactCover(benchmark::State& state)
{
    RhombusTilingsByExactCover(state, ExactCover::ColumnRule::FewestRowsStopAtOne);
}
BENCHMARK(BM_RhombusTilings_ExactCover)->Unit(benchmark::kMillisecond);

void BM_RhombusTilings_ExactCoverFewestRows(benchmark::State& state)
{
    RhombusTilingsByExactCover(state, ExactCover::ColumnRule::FewestRows);
}
BENCHMARK(BM_RhombusTilings_ExactCoverFewestRows)->Unit(benchmark::kMillisecond);

// The solver's own count, its set-up included: the first tiling found as
// the search finds it, then the tilings counted a class of symmetric tilings
// at a time (TilingClasses).
void BM_RhombusTilings_TilingSearch(benchmark::State& state)
{
    TilingProblem problem = HexiamondRhombus();
    TilingProblem::Result result;
    for (auto _ : state) {
        result = problem.Solve(ExactCover::Limits{0, 0, nullptr});
        benchmark::DoNotOptimize(result.search.solutions);
    }
    if (result.search.solutions != 624)
        state.SkipWithError("the rhombus has 624 tilings");
    Rates(state, result.search.total, result.search.solutions);
}
BENCHMARK(BM_RhombusTilings_TilingSearch)->Unit(benchmark::kMillisecond);

// The same search shown every tiling, as a visitor asks: no classes of
// symmetric tilings, each of the 624 found one by one.
void BM_RhombusTilings_TilingSearchEveryTiling(benchmark::State& state)
{
    TilingProblem problem = HexiamondRhombus();
    TilingProblem::Result result;
    std::uint64_t seen = 0;
    for (auto _ : state) {
        seen = 0;
        result = problem.Solve(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<int>&) {
            ++seen;
            return true;
        });
        benchmark::DoNotOptimize(result.search.solutions);
    }
    if (result.search.solutions != 624 || seen != 624)
        state.SkipWithError("the rhombus has 624 tilings");
    Rates(state, result.search.total, result.search.solutions);
}
BENCHMARK(BM_RhombusTilings_TilingSearchEveryTiling)->Unit(benchmark::kMillisecond);

// The same count by the tiling search as it was before its speed-ups, set up
// as TilingProblem::Solve sets up its search: the ratio of the two is the
// speed-up, measured in one run.
void BM_RhombusTilings_BaselineTilingSearch(benchmark::State& state)
{
    TilingProblem problem = HexiamondRhombus();
    const std::vector<int>& fillOrder = problem.FillOrder();
    ExactCover::Result result;
    std::vector<int> cells;
    for (auto _ : state) {
        BaselineTilingSearch search(int(problem.Region().size()), problem.Pieces());
        for (const TilingProblem::Placement& placement : problem.Placements()) {
            cells.clear();
            for (int cell : placement.regionCells)
                cells.push_back(fillOrder[std::size_t(cell)]);
            search.AddPlacement(placement.piece, cells);
        }
        result = search.Search(ExactCover::Limits{0, 0, nullptr});
        benchmark::DoNotOptimize(result.solutions);
    }
    if (result.solutions != 624)
        state.SkipWithError("the rhombus has 624 tilings");
    Rates(state, result.total, result.solutions);
}
BENCHMARK(BM_RhombusTilings_BaselineTilingSearch)->Unit(benchmark::kMillisecond);

// Under the name earlier measurements were recorded by.
BENCHMARK(BM_RhombusTilings_TilingSearch)->Name("HexiamondRhombusAll")->Unit(benchmark::kMillisecond);

void LevelFirstSolution(benchmark::State& state)
{
    const BoardSnapshot start = LevelStart(int(state.range(0)));
    PositionSolver::Result result;
    for (auto _ : state) {
        PositionSolver solver(start);
        result = solver.Solve(ExactCover::Limits{1, 0, nullptr});
        benchmark::DoNotOptimize(result.moves.data());
    }
    if (!result.Solvable())
        state.SkipWithError("no solution");
    Rates(state, result.search.toFirst, result.search.solutions);
}
BENCHMARK(LevelFirstSolution)->DenseRange(kFirstLevel, kLastLevel)->Unit(benchmark::kMillisecond);

void HintFromStart(benchmark::State& state)
{
    const BoardSnapshot start = LevelStart(int(state.range(0)));
    HintSearch::Hint hint;
    for (auto _ : state) {
        hint = HintSearch::Find(start, 0);
        benchmark::DoNotOptimize(hint.move.trias.data());
    }
    if (hint.kind != HintSearch::Kind::Place)
        state.SkipWithError("no hint");
    Rates(state, hint.work, 1);
}
BENCHMARK(HintFromStart)->DenseRange(kFirstLevel, kLastLevel)->Unit(benchmark::kMillisecond);

// The longest hint of the built-in levels: the largest level, from its start.
void BM_HintWorstLevel(benchmark::State& state)
{
    const BoardSnapshot start = LevelStart(kLastLevel);
    HintSearch::Hint hint;
    for (auto _ : state) {
        hint = HintSearch::Find(start, 0);
        benchmark::DoNotOptimize(hint.move.trias.data());
    }
    if (hint.kind != HintSearch::Kind::Place)
        state.SkipWithError("no hint");
    Rates(state, hint.work, 1);
}
BENCHMARK(BM_HintWorstLevel)->Unit(benchmark::kMillisecond);

// The figure the game cares about: over the twelve levels, the median (and
// the longest) of each level's median hint time.
void HintMedianOverLevels(benchmark::State& state)
{
    std::vector<BoardSnapshot> starts;
    for (int id = kFirstLevel; id <= kLastLevel; ++id)
        starts.push_back(LevelStart(id));
    std::vector<std::vector<double>> times(starts.size());
    for (auto _ : state) {
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const auto began = std::chrono::steady_clock::now();
            const HintSearch::Hint hint = HintSearch::Find(starts[k], 0);
            benchmark::DoNotOptimize(hint.move.trias.data());
            times[k].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    std::vector<double> perLevel;
    for (const auto& t : times)
        perLevel.push_back(median(t));
    state.counters["median_ms"] = median(perLevel);
    state.counters["max_ms"] = *std::max_element(perLevel.begin(), perLevel.end());
}
BENCHMARK(HintMedianOverLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
