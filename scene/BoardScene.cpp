#include "scene/BoardScene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "render/DisplayLists.h"
#include "render/Light.h"

namespace ostrel {

BoardScene::BoardScene(int boardTurn)
{
    // Child order is drawing order: the camera sets the projection and the view
    // before the light is placed and the board drawn.
    camera = new Camera;
    root.AddChild(camera);
    light = new Light(1.0f, 1.0f, 2.0f, GL_LIGHT0);
    root.AddChild(light);
    board = new Board;
    board->turn.Set(1, 0, 0, boardTurn);
    root.AddChild(board);
}

void BoardScene::InitGl(GlProcResolver resolver)
{
    SetGlBaseline();
    cache.CheckSupport(resolver);
}

void BoardScene::ReleaseGl()
{
    cache.Release();
}

void BoardScene::Size(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    // A view squeezed to nothing keeps the proportions it had.
    if (width > 0 && height > 0)
        aspect = float(width) / float(height);
    board->SetAspect(aspect);
    camera->Fit(aspect, board->GetHeight());
}

void BoardScene::RefreshLayout()
{
    Size(width, height);
}

void BoardScene::SetViewport()
{
    if (width > 0 && height > 0)
        glViewport(0, 0, width, height);
}

void BoardScene::Draw(RenderMode mode)
{
    SetViewport();
    glRenderMode(GL_RENDER);
    lastFromPicture = mode == RenderMode::Draw && cache.DrawFrame(*this);
    if (lastFromPicture)
        glFlush();
    else
        DrawFull(mode);
}

void BoardScene::DrawFull(RenderMode mode)
{
    cache.FrameReplaced();
    SetViewport();
    glRenderMode(GL_RENDER);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    root.Render(mode);
    glFlush();
}

BoardScene::PickResult BoardScene::Pick(double x, double y)
{
    SetViewport();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLuint buffer[kSelectBufferSize] = {};
    glSelectBuffer(kSelectBufferSize, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(x, double(viewport[3]) - y, 2.0, 2.0, viewport);
    root.Render(RenderMode::Pick);
    glFlush();

    PickResult result;
    result.hits = glRenderMode(GL_RENDER);
    // Each record: name count, minimum and maximum depth, then the names.
    int at = 0;
    for (int record = 0; record < result.hits; ++record) {
        if (at + 3 > kSelectBufferSize)
            break;
        const int count = int(buffer[at]);
        at += 3;
        for (int i = 0; i < count && at < kSelectBufferSize; ++i, ++at)
            result.names.push_back(buffer[at]);
    }
    if (result.hits > 0 && buffer[0] > 0)
        result.name = buffer[3];
    return result;
}

BoardScene::Point BoardScene::BoardToWindow(float x, float y, double windowWidth, double windowHeight) const
{
    constexpr float kDegreesToRadians = 0.017453292f;
    // The board turns about its x axis, then the camera backs away along z
    // and projects with its field of view and aspect.
    const float angle = float(board->turn.Angle()) * kDegreesToRadians;
    const double ey = double(y) * std::cos(angle);
    const double ez = double(y) * std::sin(angle) + double(camera->Position().z);
    const double f = 1.0 / std::tan(double(camera->Fovy()) * 0.5 * double(kDegreesToRadians));
    double ndcX = f / double(camera->Aspect()) * double(x) / -ez;
    double ndcY = f * ey / -ez;
    if (camera->Zoomed()) {
        ndcX = double(camera->Zoom()) * (ndcX - double(camera->CentreX()));
        ndcY = double(camera->Zoom()) * (ndcY - double(camera->CentreY()));
    }
    return Point{(ndcX + 1.0) * 0.5 * windowWidth, (1.0 - ndcY) * 0.5 * windowHeight};
}

void BoardScene::ZoomAbout(float factor, double x, double y)
{
    if (width <= 0 || height <= 0 || !(factor > 0.0f))
        return;
    const float zoom = camera->Zoom();
    const float newZoom = std::clamp(zoom * factor, kMinZoom, kMaxZoom);
    // The pointer's place in the zoomed picture, -1 to 1 across; the point
    // of the fitted picture there stays there.
    const float px = float(2.0 * x / double(width) - 1.0);
    const float py = float(1.0 - 2.0 * y / double(height));
    camera->SetZoom(newZoom, camera->CentreX() + px / zoom - px / newZoom,
                    camera->CentreY() + py / zoom - py / newZoom);
}

void BoardScene::SetZoom(float zoom)
{
    camera->SetZoom(std::clamp(zoom, kMinZoom, kMaxZoom), camera->CentreX(), camera->CentreY());
}

void BoardScene::Fit()
{
    camera->SetZoom(1.0f, 0.0f, 0.0f);
}

void BoardScene::FitAbout(float zoom)
{
    camera->SetZoom(std::clamp(zoom, kMinZoom, kMaxZoom), 0.0f, 0.0f);
}

float BoardScene::Zoom() const
{
    return camera->Zoom();
}

double BoardScene::BoardUnitsPerPixel() const
{
    if (height <= 0)
        return 0.0;
    return double(board->GetHeight()) / double(height) / double(camera->Zoom());
}

BoardScene::Sight BoardScene::InSight() const
{
    // The fitted picture shows the board's view width by its height; the
    // zoom shows a part of that (or more) about its centre point.
    const float zoom = camera->Zoom();
    return Sight{camera->CentreX() * board->viewWidth * 0.5f, camera->CentreY() * board->GetHeight() * 0.5f,
                 board->viewWidth / zoom, board->GetHeight() / zoom};
}

}  // namespace ostrel
