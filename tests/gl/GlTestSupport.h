// What the drawing tests share: one offscreen context for the process (with
// the display lists built once, as the game does), the projection of board
// points to pixels through the matrices of the last frame, and colour tests.
#pragma once

#include <string>

#include "model/Board.h"
#include "render/OffscreenContext.h"
#include "render/RgbImage.h"
#include "render/Vec3.h"
#include "scene/BoardScene.h"

namespace ostrel::test {

// The process's context, made current at size w x h; nullptr, with the
// reason in why, when there is none.
OffscreenContext* SharedContext(int w, int h, std::string& why);

// A pixel of the picture, x from the left and y from the top, and the window
// point of its centre as a view receives it for a pick.
struct Pixel {
    int x = 0;
    int y = 0;
};

// The matrices a frame drew the board's own coordinates with: the camera and
// the board's turn are still on the model-view stack after the board pass.
class FrameProjection {
public:
    static FrameProjection Current();
    Pixel Project(const Vec3& boardPoint) const;
    Pixel Project(float x, float y, float z = 0.0f) const { return Project(Vec3(x, y, z)); }

private:
    double modelview[16] = {};
    double projection[16] = {};
    int viewport[4] = {};
};

bool IsBlack(Rgb c);
// Mostly blue: a free piece on black.
bool IsBlue(Rgb c);
// Mostly green, also over the dark red surface.
bool IsGreen(Rgb c);
bool IsRed(Rgb c);
// The dark red of the textured board surface.
bool IsSurface(Rgb c);
// The vertex spheres as lit: red and green saturate under the broad highlight,
// blue stays well below (orange), or reaches them (light grey).
bool IsOrangeSphere(Rgb c);
bool IsGreySphere(Rgb c);
bool IsYellowLine(Rgb c);
bool IsCyanLabel(Rgb c);

// How many pixels of the square of half-size r around p pass test.
int CountAround(const RgbImage& image, Pixel p, int r, bool (*test)(Rgb));

std::string Describe(Rgb c);

// A scene with the process's context at w x h: baseline set, level or text
// loaded, sized like a view after a load. Fails the test when there is no
// context or no document.
class GlScene {
public:
    GlScene(int w = 800, int h = 600, int turn = 0);
    bool Ready() const { return ready; }
    bool LoadLevel(int id);
    bool LoadText(const std::string& text);
    // Draws one frame and reads it back; also keeps the frame's projection.
    const RgbImage& Draw(RenderMode mode = RenderMode::Draw);
    BoardScene::PickResult PickAt(Pixel p);
    Pixel Project(const Vec3& p) const { return projection.Project(p); }
    Pixel Project(float x, float y) const { return projection.Project(x, y); }

    BoardScene scene;
    Board& board;
    OffscreenContext* context = nullptr;
    RgbImage image;
    FrameProjection projection;

private:
    bool ready = false;
};

}  // namespace ostrel::test
