/*
 * Draws the board's background as one quad, textured from a bitmap resource that is loaded lazily
 * on the first Draw after LoadTexture names it. SetSize and LoadTexture only store values; all
 * OpenGL work happens in Draw, which needs a current context.
 */
#include "render/BoardSurface.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/BmpImage.h"
#include "render/Materials.h"
#include "resources/ResourceStore.h"

#ifndef GL_BGR_EXT
// Defined here when the GL headers lack it, so the bitmap's blue-green-red bytes upload without
// reordering.
#define GL_BGR_EXT 0x80E0
#endif

namespace ostrel {

void BoardSurface::SetSize(float halfWidth, float halfHeight)
{
    sx = halfWidth;
    sy = halfHeight;
}

void BoardSurface::LoadTexture(int resourceId)
{
    bitmapId = resourceId;
    // Clearing the flag makes the next Draw build the texture for the new resource.
    textureTried = false;
}

void BoardSurface::CreateTexture()
{
    // Set first, so a missing or unreadable bitmap is tried once, not every frame.
    textureTried = true;
    const auto bytes = FindResource(ResourceType::Bitmap, bitmapId);
    if (!bytes)
        return;
    const auto image = ReadBmp(*bytes);
    if (!image)
        return;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed whatever the context's unpack alignment.
    GLint alignment = 4;
    // The previous alignment is put back afterwards, so later uploads in this context see their
    // own setting.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image->width, image->height, GL_BGR_EXT, GL_UNSIGNED_BYTE, image->bgr.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void BoardSurface::Draw()
{
    if (!textureTried && bitmapId != 0)
        CreateTexture();
    using namespace material;
    glPushMatrix();
    // The unit quad from -1 to 1 becomes the half sizes: sx 4 and sy 3 give an 8 by 6 rectangle,
    // drawn at z -0.2, just behind the board plane.
    glScalef(sx, sy, 1.0f);
    if (texture != 0)
        glEnable(GL_TEXTURE_2D);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kSurfaceWhite);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kSurfaceBlack);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kSurfaceBlack);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, kSurfaceBlack);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-1.0f, -1.0f, -0.2f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(1.0f, -1.0f, -0.2f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(1.0f, 1.0f, -0.2f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-1.0f, 1.0f, -0.2f);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

}  // namespace ostrel
