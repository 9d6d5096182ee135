#include "render/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>

namespace ostrel {

void Camera::Render(RenderMode)
{
    glMatrixMode(GL_PROJECTION);
    // Only a zoomed picture touches the projection, so the fitted one is the
    // same to the last bit as it always was.
    if (Zoomed()) {
        glScalef(zoom, zoom, 1.0f);
        glTranslatef(-centreX, -centreY, 0.0f);
    }
    gluPerspective(fovy, aspect, double(0.1f), 500.0);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(position.x, position.y, position.z);
}

void Camera::Fit(float viewportAspect, float height)
{
    aspect = viewportAspect;
    const float distance = float(-(height * 0.5f) / std::tan(fovy * 0.5f * 0.017453292f));
    position.Set(2, distance);
}

void Camera::SetZoom(float newZoom, float newCentreX, float newCentreY)
{
    zoom = newZoom;
    centreX = newCentreX;
    centreY = newCentreY;
}

}  // namespace ostrel
