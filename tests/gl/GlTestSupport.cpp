/*
 * Supports the drawing tests with one offscreen OpenGL context for the whole process, colour
 * predicates for read-back pixels, and a scene wrapper. GlScene takes its context from
 * SharedContext, which creates it and builds the display lists only on the first successful
 * attempt. Draw renders a frame, captures the matrices left on the stacks and then reads the
 * pixels, so GlScene's Project always reflects the most recent Draw. Loads refresh the layout
 * whether or not they succeed.
 */
#include "GlTestSupport.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "document/PuzzleReader.h"
#include "render/DisplayLists.h"

namespace ostrel::test {

OffscreenContext* SharedContext(int w, int h, std::string& why)
{
    // Both statics live for the whole process, and a non-empty failure message stops any further
    // attempt to create a context.
    static std::unique_ptr<OffscreenContext> context;
    static std::string failure;
    if (!context && failure.empty()) {
        auto made = std::make_unique<OffscreenContext>();
        if (made->Create(w, h)) {
            // Display lists are built once, right after creation succeeds, so later callers never
            // rebuild them.
            BuildDisplayLists();
            context = std::move(made);
        } else {
            failure = made->Error();
        }
    }
    if (!context) {
        why = failure;
        return nullptr;
    }
    // Each call makes the context current again and resizes it, so scenes of different sizes can
    // share it.
    if (!context->MakeCurrent() || !context->Resize(w, h)) {
        why = context->Error();
        return nullptr;
    }
    return context.get();
}

FrameProjection FrameProjection::Current()
{
    FrameProjection f;
    glGetDoublev(GL_MODELVIEW_MATRIX, f.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, f.projection);
    glGetIntegerv(GL_VIEWPORT, f.viewport);
    return f;
}

Pixel FrameProjection::Project(const Vec3& p) const
{
    double wx = 0, wy = 0, wz = 0;
    // Example: with a 600-pixel-high viewport, window y 0.4 floors to 0 and becomes row 599.
    gluProject(p.x, p.y, p.z, modelview, projection, viewport, &wx, &wy, &wz);
    // Window y grows upwards from the bottom edge; pixel rows are counted from the top.
    return {int(std::floor(wx)), viewport[3] - 1 - int(std::floor(wy))};
}

bool IsBlack(Rgb c)
{
    return c.r == 0 && c.g == 0 && c.b == 0;
}

bool IsBlue(Rgb c)
{
    return c.b >= 100 && c.r <= 40 && c.g <= 40;
}

bool IsGreen(Rgb c)
{
    // Over the surface the translucent green takes on some of its red.
    return c.g >= 100 && c.g >= c.r + 25 && c.b <= 40;
}

bool IsRed(Rgb c)
{
    return c.r >= 120 && c.g <= 40 && c.b <= 40;
}

bool IsSurface(Rgb c)
{
    return c.r > c.g && c.r <= 140 && c.g <= 90 && c.b <= 10 && !(c.r == 0 && c.g == 0);
}

bool IsOrangeSphere(Rgb c)
{
    // Example: (230, 160, 100) passes because 100 + 40 <= 160, while (230, 160, 130) fails.
    return c.r >= 200 && c.g >= 130 && c.b + 40 <= c.g;
}

bool IsGreySphere(Rgb c)
{
    return c.r >= 200 && c.g >= 200 && c.b >= 235;
}

bool IsYellowLine(Rgb c)
{
    return c.r >= 200 && c.g >= 200 && c.b <= 40;
}

bool IsCyanLabel(Rgb c)
{
    return c.r <= 40 && c.g >= 200 && c.b >= 200;
}

int CountAround(const RgbImage& image, Pixel p, int r, bool (*test)(Rgb))
{
    int n = 0;
    // Pixels outside the image are skipped, so near an edge the count can fall below (2r+1)^2; r =
    // 2 checks at most 25 pixels.
    for (int y = p.y - r; y <= p.y + r; ++y)
        for (int x = p.x - r; x <= p.x + r; ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && test(image.At(x, y)))
                ++n;
    return n;
}

std::string Describe(Rgb c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

GlScene::GlScene(int w, int h, int turn) : scene(turn), board(scene.GetBoard())
{
    std::string why;
    context = SharedContext(w, h, why);
    if (!context) {
        ADD_FAILURE() << "no offscreen OpenGL context: " << why;
        return;
    }
    scene.InitGl(&OffscreenContext::ProcAddress);
    scene.Size(w, h);
    ready = true;
}

bool GlScene::LoadLevel(int id)
{
    PuzzleReader reader(&board);
    const bool ok = reader.LoadResource(id);
    // The layout is refreshed even when the load fails, so the scene matches whatever the board
    // now holds.
    scene.RefreshLayout();
    return ok;
}

bool GlScene::LoadText(const std::string& text)
{
    PuzzleReader reader(&board);
    const bool ok = reader.LoadText(text);
    scene.RefreshLayout();
    return ok;
}

const RgbImage& GlScene::Draw(RenderMode mode)
{
    scene.Draw(mode);
    // The matrices are read after drawing so that Project uses this frame's camera and turn.
    projection = FrameProjection::Current();
    image = context->ReadPixels();
    return image;
}

BoardScene::PickResult GlScene::PickAt(Pixel p)
{
    // The 2 x 2 pick region around (x, height - y) covers the pixel's square.
    return scene.Pick(p.x, p.y);
}

}  // namespace ostrel::test
