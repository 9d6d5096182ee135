// The designer's verdict on a full 10 x 12 design: the pieces of the largest
// built-in levels painted into a design, checked and their tilings counted
// up to 1,000, as the designer does after every stroke.
#include <benchmark/benchmark.h>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/PuzzleDesign.h"
#include "solver/DesignVerdict.h"

namespace ostrel {
namespace {

constexpr std::uint64_t kCountLimit = 1000;

bool LevelDesign(int id, PuzzleDesign& design)
{
    Board board;
    if (!PuzzleReader(&board).LoadResource(id))
        return false;
    std::vector<std::vector<int>> pieces;
    for (const Piece* piece : board.pieces) {
        pieces.emplace_back();
        for (const Tria* t : piece->parts)
            pieces.back().push_back(t->index);
    }
    design = PuzzleDesign(board.Rows(), board.Cols(), pieces);
    return true;
}

void BM_DesignVerdict_Full10x12(benchmark::State& state)
{
    PuzzleDesign design(10, 12);
    if (!LevelDesign(int(state.range(0)), design)) {
        state.SkipWithError("the level did not load");
        return;
    }
    DesignVerdict::Options options;
    options.limit = kCountLimit;
    std::uint64_t tilings = 0;
    for (auto _ : state) {
        const DesignVerdict verdict = DesignVerdict::Judge(DesignVerdict::From(design), options);
        tilings = verdict.tilings;
        benchmark::DoNotOptimize(tilings);
    }
    state.counters["tilings"] = double(tilings);
}
// Levels 146 and 148: 19 pieces each.
BENCHMARK(BM_DesignVerdict_Full10x12)->Arg(146)->Arg(148)->Unit(benchmark::kMillisecond);

// Many small pieces, so that the count runs into its limit.
void BM_DesignVerdict_Full10x12_ToLimit(benchmark::State& state)
{
    PuzzleDesign design(10, 12);
    // Rhombi of two trias, each a cell: the downward tria and the upward one beside it.
    for (int row = 0; row < 10; ++row) {
        for (int place = 0; place < 24; place += 2) {
            design.PaintAt(design.IndexAt(row, place));
            design.PaintAt(design.IndexAt(row, place + 1));
            design.NewPiece();
        }
    }
    DesignVerdict::Options options;
    options.limit = kCountLimit;
    for (auto _ : state) {
        const DesignVerdict verdict = DesignVerdict::Judge(DesignVerdict::From(design), options);
        benchmark::DoNotOptimize(verdict.tilings);
    }
}
BENCHMARK(BM_DesignVerdict_Full10x12_ToLimit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
