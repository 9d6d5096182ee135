/*
 * Turns the stored axis and angle into one glRotatef call.
 */
#include "render/AxisAngle.h"

#include <GL/gl.h>

namespace ostrel {

void AxisAngle::Apply() const
{
    glRotatef(angle, x, y, z);
}

}  // namespace ostrel
