/*
 * Sets one OpenGL light's colours and direction on each Render.
 */
#include "render/Light.h"

#include <GL/gl.h>

namespace ostrel {

Light::Light(float x, float y, float z, unsigned id) : lightId(id)
{
    position.Set(x, y, z);
}

void Light::Render(RenderMode)
{
    static const float ambient[] = {0.2f, 0.2f, 0.2f, 0.5f};
    static const float diffuse[] = {0.9f, 0.8f, 0.9f, 0.5f};
    static const float specular[] = {1.0f, 1.0f, 1.0f, 0.5f};
    // A w of 0 makes the light directional; the direction is transformed by the modelview matrix
    // that is current at the glLightfv call.
    const float direction[] = {position.x, position.y, position.z, 0.0f};
    glMatrixMode(GL_MODELVIEW);
    glEnable(lightId);
    glLightfv(lightId, GL_AMBIENT, ambient);
    glLightfv(lightId, GL_DIFFUSE, diffuse);
    glLightfv(lightId, GL_SPECULAR, specular);
    glLightfv(lightId, GL_POSITION, direction);
}

}  // namespace ostrel
