// What one frame and one pick cost: the largest built-in level (148: 240
// trias, 12 pieces) at 1280 x 960 with the tria grid and the index labels on,
// against a frame that only clears, all offscreen. A drag frame is what the
// game draws while a piece follows the pointer.
#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <memory>

#include "document/PuzzleReader.h"
#include "render/DisplayLists.h"
#include "render/OffscreenContext.h"
#include "scene/BoardScene.h"

namespace {

using namespace ostrel;

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr int kLevel = 148;

struct Setup {
    OffscreenContext gl;
    std::unique_ptr<BoardScene> scene;
    std::string error;
    int pickX = 0, pickY = 0;  // on the first part of piece 1
};

// One context and one scene for the whole run, as the game has one view.
Setup& Shared()
{
    static Setup setup;
    if (setup.scene || !setup.error.empty())
        return setup;
    if (!setup.gl.Create(kWidth, kHeight)) {
        setup.error = setup.gl.Error();
        return setup;
    }
    BuildDisplayLists();
    setup.scene = std::make_unique<BoardScene>(0);
    setup.scene->InitGl(&OffscreenContext::ProcAddress);
    PuzzleReader reader(&setup.scene->GetBoard());
    if (!reader.LoadResource(kLevel)) {
        setup.error = "no level 148";
        setup.scene.reset();
        return setup;
    }
    Board& board = setup.scene->GetBoard();
    board.showTriaGrid = true;
    board.showIndices = true;
    setup.scene->Size(kWidth, kHeight);
    // The texture is made at the first frame; keep that out of the timings.
    setup.scene->Draw(RenderMode::Draw);
    glFinish();
    // The board's coordinates are still on the model-view stack after a frame.
    double modelview[16], projection[16], x = 0, y = 0, z = 0;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Piece* piece = board.PieceAt(1);
    const Vec3 part = piece->PartLocation(*piece->parts.At(0));
    gluProject(part.x, part.y, 0.0, modelview, projection, viewport, &x, &y, &z);
    setup.pickX = int(x);
    setup.pickY = kHeight - int(y);
    return setup;
}

bool Ready(benchmark::State& state)
{
    if (Shared().scene)
        return true;
    state.SkipWithError(("no offscreen OpenGL: " + Shared().error).c_str());
    return false;
}

// glFinish makes each iteration wait for the rasteriser, which a flush alone
// would leave running into the next one.
void BM_FullFrame(benchmark::State& state)
{
    if (!Ready(state))
        return;
    BoardScene& scene = *Shared().scene;
    for (auto _ : state) {
        scene.DrawFull(RenderMode::Draw);
        glFinish();
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

// The same frame with the index labels off: how much of it the glyph bitmaps take.
void BM_FullFrameWithoutLabels(benchmark::State& state)
{
    if (!Ready(state))
        return;
    BoardScene& scene = *Shared().scene;
    scene.GetBoard().showIndices = false;
    for (auto _ : state) {
        scene.DrawFull(RenderMode::Draw);
        glFinish();
    }
    scene.GetBoard().showIndices = true;
}
BENCHMARK(BM_FullFrameWithoutLabels)->Unit(benchmark::kMillisecond);

void BM_PickPass(benchmark::State& state)
{
    if (!Ready(state))
        return;
    BoardScene& scene = *Shared().scene;
    // On a piece, as a press that starts a drag.
    int hits = 0;
    for (auto _ : state) {
        hits = scene.Pick(Shared().pickX, Shared().pickY).hits;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_PickPass)->Unit(benchmark::kMillisecond);

// Piece 1 follows the pointer back and forth over two units, a few pixels a
// step, through places where it fits and lights the vertices under it. It is
// the first piece drawn, so every other piece is drawn after it each frame.
void BM_DragFrame(benchmark::State& state)
{
    if (!Ready(state))
        return;
    BoardScene& scene = *Shared().scene;
    Board& board = scene.GetBoard();
    board.SelectPiece(1);
    constexpr int kSteps = 30;
    constexpr float kStep = 2.0f / kSteps;
    int step = 0;
    long fromPicture = 0, frames = 0;
    for (auto _ : state) {
        const bool back = (step / kSteps) % 2 == 1;
        board.Drag(back ? -kStep : kStep, back ? -kStep * 0.5f : kStep * 0.5f);
        scene.Draw(RenderMode::Draw);
        glFinish();
        ++step;
        ++frames;
        fromPicture += scene.LastFrameFromPicture() ? 1 : 0;
    }
    // Back where it was, as the other benchmarks expect.
    while (step % (2 * kSteps) != 0) {
        const bool back = (step / kSteps) % 2 == 1;
        board.Drag(back ? -kStep : kStep, back ? -kStep * 0.5f : kStep * 0.5f);
        ++step;
    }
    board.Drop();
    board.SelectPiece(Board::kDeselectAll);
    state.counters["fromPicture"] = double(fromPicture) / double(frames > 0 ? frames : 1);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        glFinish();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
