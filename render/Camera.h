// Camera: sets the perspective projection and backs the eye away from the
// board so that a given height of board fills the viewport vertically. A zoom
// magnifies that fitted picture about a point of it, as a lens would: the
// projection scales and shifts it, so the eye, the light and the board stay.
#pragma once

#include "render/SceneGroup.h"

namespace ostrel {

class Camera : public SceneGroup {
public:
    void Render(RenderMode mode) override;
    void Fit(float viewportAspect, float height);

    float Fovy() const { return fovy; }
    float Aspect() const { return aspect; }

    // The fitted picture magnified zoom times, with its point (centreX,
    // centreY), in normalised device units of the fitted picture (-1 to 1
    // across), in the middle of the view.
    void SetZoom(float zoom, float centreX, float centreY);
    float Zoom() const { return zoom; }
    float CentreX() const { return centreX; }
    float CentreY() const { return centreY; }
    // False for the fitted picture, which the projection draws unchanged.
    bool Zoomed() const { return zoom != 1.0f || centreX != 0.0f || centreY != 0.0f; }

private:
    float fovy = 25.0f;
    float aspect = 1.0f;
    float zoom = 1.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
};

}  // namespace ostrel
