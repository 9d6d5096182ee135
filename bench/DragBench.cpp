// One step of a drag on the largest built-in level: the piece moves and the
// fit test looks for the trias under each of its parts, as at every mouse
// move while a player drags.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "document/PuzzleReader.h"
#include "model/Board.h"

namespace ostrel {
namespace {

constexpr int kLargestLevel = 148;
// A mouse move of a few pixels, in board units.
constexpr float kStep = 0.1f;

struct Step {
    float dx, dy;
};

// From where the piece starts, over the board in rows half a tria apart and
// back along the same way, in small steps: most land between trias, some fit.
std::vector<Step> SweepOverTheBoard(const Board& board, const Piece& piece)
{
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (Tria* t : board.trias) {
        left = std::min(left, t->x);
        right = std::max(right, t->x);
        bottom = std::min(bottom, t->y);
        top = std::max(top, t->y);
    }
    std::vector<Step> out;
    float x = piece.location.x, y = piece.location.y;
    auto walkTo = [&](float toX, float toY) {
        while (std::abs(toX - x) > kStep / 2 || std::abs(toY - y) > kStep / 2) {
            const float dx = std::clamp(toX - x, -kStep, kStep), dy = std::clamp(toY - y, -kStep, kStep);
            out.push_back(Step{dx, dy});
            x += dx;
            y += dy;
        }
    };
    bool rightwards = true;
    for (float rowY = bottom; rowY <= top; rowY += 0.433f) {
        walkTo(rightwards ? left : right, rowY);
        walkTo(rightwards ? right : left, rowY);
        rightwards = !rightwards;
    }
    const std::size_t there = out.size();
    for (std::size_t k = there; k-- > 0;)
        out.push_back(Step{-out[k].dx, -out[k].dy});
    return out;
}

void BM_BoardDrag_Level148(benchmark::State& state)
{
    Board board;
    if (!PuzzleReader(&board).LoadResource(kLargestLevel)) {
        state.SkipWithError("the level does not load");
        return;
    }
    // The piece with the most parts: the most work per step.
    int largest = 1;
    for (int n = 1; n <= board.pieces.Count(); ++n)
        if (board.PieceAt(n)->parts.Count() > board.PieceAt(largest)->parts.Count())
            largest = n;
    board.SelectPiece(largest);
    const std::vector<Step> steps = SweepOverTheBoard(board, *board.current);

    std::size_t next = 0;
    std::int64_t fits = 0;
    for (auto _ : state) {
        board.Drag(steps[next].dx, steps[next].dy);
        fits += board.current->state == Piece::Fits ? 1 : 0;
        next = next + 1 == steps.size() ? 0 : next + 1;
    }
    state.counters["parts"] = double(board.current->parts.Count());
    state.counters["steps"] = double(steps.size());
    state.counters["fit_share"] = double(fits) / double(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BoardDrag_Level148)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
