/*
 * Copies rectangles of colour between the framebuffer bound for drawing and a private colour
 * renderbuffer, through one file-wide table of framebuffer functions. LoadFunctions fills that
 * table for the current context. Allocate then builds the framebuffer object, and Take and Put
 * blit into it and out of it. Each step that rebinds framebuffers or renderbuffers reads the old
 * bindings first and puts them back, so the caller's drawing state is unchanged afterwards.
 */
#include "render/ScreenCopy.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "render/FramebufferFunctions.h"

#include <cstdlib>
#include <cstring>

namespace ostrel {

namespace {

FramebufferFunctions gl;

// The framebuffers bound for drawing and reading when a copy is used; the
// toolkit's own framebuffer object, or the window's (0).
struct Bindings {
    GLint draw = 0;
    GLint read = 0;
    Bindings()
    {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    }
};

}  // namespace

bool ScreenCopy::LoadFunctions(GlProcResolver resolver)
{
    // The table is cleared first so that a failed load leaves every pointer null; Allocate and
    // Release test those pointers before calling them.
    gl = FramebufferFunctions{};
    if (!resolver)
        return false;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Either is enough: a version string whose leading number, read by atoi, is at least 3, or the
    // ARB extension name in the extension list.
    if (!(version && std::atoi(version) >= 3) && !(extensions && std::strstr(extensions, "GL_ARB_framebuffer_object")))
        return false;
    if (gl.Load(resolver) && gl.blitFramebuffer)
        return true;
    gl = FramebufferFunctions{};
    return false;
}

bool ScreenCopy::Allocate(int w, int h)
{
    if (!gl.blitFramebuffer || w <= 0 || h <= 0)
        return false;
    // A request for the size already held reuses the existing storage, so calling this every frame
    // does no GL work.
    if (framebuffer != 0 && w == width && h == height)
        return true;
    Release();
    const Bindings was;
    GLint renderbufferWas = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbufferWas);
    // Drains any earlier error so that the check after setup reports only errors raised here.
    glGetError();
    gl.genRenderbuffers(1, &colour);
    gl.bindRenderbuffer(GL_RENDERBUFFER, colour);
    gl.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    gl.genFramebuffers(1, &framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    const bool complete = gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.bindRenderbuffer(GL_RENDERBUFFER, GLuint(renderbufferWas));
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(was.draw));
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(was.read));
    // An incomplete framebuffer or any GL error deletes the half-built objects, leaving Holds
    // false and the size at 0.
    if (!complete || glGetError() != GL_NO_ERROR) {
        Release();
        return false;
    }
    width = w;
    height = h;
    return true;
}

void ScreenCopy::Blit(bool toCopy, int x, int y, int w, int h)
{
    if (framebuffer == 0 || w <= 0 || h <= 0)
        return;
    const Bindings was;
    // A blit passes the scissor test; the rectangle alone says what is copied.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Take reads the caller's draw framebuffer into the copy, and Put reads the copy back into it.
    // Both sides use the same rectangle, so nothing is scaled.
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, toCopy ? GLuint(was.draw) : framebuffer);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, toCopy ? framebuffer : GLuint(was.draw));
    gl.blitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(was.draw));
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(was.read));
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

void ScreenCopy::Take(int x, int y, int w, int h)
{
    Blit(true, x, y, w, h);
}

void ScreenCopy::Put(int x, int y, int w, int h)
{
    Blit(false, x, y, w, h);
}

void ScreenCopy::Release()
{
    if (framebuffer != 0 && gl.deleteFramebuffers)
        gl.deleteFramebuffers(1, &framebuffer);
    if (colour != 0 && gl.deleteRenderbuffers)
        gl.deleteRenderbuffers(1, &colour);
    framebuffer = 0;
    colour = 0;
    width = 0;
    height = 0;
}

}  // namespace ostrel
