// Puzzle codes of the largest built-in level: the board written as a code (as
// Copy Puzzle Code does), the code read back as a document, and the document
// read onto a board (as opening a code does).
#include <benchmark/benchmark.h>

#include "document/PuzzleCode.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

namespace ostrel {
namespace {

constexpr int kLargestLevel = 148;

void BM_CodeEncode_Level148(benchmark::State& state)
{
    Board board;
    if (!PuzzleReader(&board).LoadResource(kLargestLevel)) {
        state.SkipWithError("level 148 did not load");
        return;
    }
    for (auto _ : state) {
        PuzzleCode::Encoded encoded = PuzzleCode::Encode(board);
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(BM_CodeEncode_Level148)->Unit(benchmark::kMicrosecond);

std::string LevelCode()
{
    Board board;
    PuzzleReader(&board).LoadResource(kLargestLevel);
    return PuzzleCode::Encode(board).code;
}

void BM_CodeDecode_Level148(benchmark::State& state)
{
    const std::string code = LevelCode();
    for (auto _ : state) {
        PuzzleCode::Decoded decoded = PuzzleCode::Decode(code);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["characters"] = double(code.size());
}
BENCHMARK(BM_CodeDecode_Level148)->Unit(benchmark::kMicrosecond);

void BM_CodeOpen_Level148(benchmark::State& state)
{
    const std::string code = LevelCode();
    for (auto _ : state) {
        Board board;
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(code);
        benchmark::DoNotOptimize(PuzzleReader(&board).LoadText(decoded.document));
    }
}
BENCHMARK(BM_CodeOpen_Level148)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
