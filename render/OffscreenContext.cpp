/*
 * Creates a desktop OpenGL compatibility context on EGL's surfaceless platform and renders into
 * its own framebuffer object, so frames can be drawn and read back without a window. Create runs
 * each step in order. Any failure goes through Fail, which tears down what was made and records
 * the reason. Destroy, also run by the destructor, deletes the buffers before the context.
 */
#include "render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/FramebufferFunctions.h"

namespace ostrel {

namespace {

// Whole-word search in a space-separated extension string.
bool HasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const std::size_t n = std::strlen(name);
    // A hit counts only when it is bounded by spaces or the string's ends, so searching for abc in
    // "abcd abc" rejects the first hit and accepts the second.
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        const bool starts = p == list || p[-1] == ' ';
        const bool ends = p[n] == '\0' || p[n] == ' ';
        if (starts && ends)
            return true;
    }
    return false;
}

std::string EglErrorText(const char* what)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", unsigned(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

OffscreenContext::OffscreenContext() = default;

OffscreenContext::~OffscreenContext()
{
    Destroy();
}

bool OffscreenContext::Fail(const std::string& why)
{
    // Everything made so far is released, so a failed Create leaves no context, surface or
    // framebuffer behind.
    Destroy();
    error = why;
    return false;
}

bool OffscreenContext::Create(int w, int h)
{
    // A second Create starts from nothing, dropping any earlier context and framebuffer.
    Destroy();
    error.clear();
    if (w <= 0 || h <= 0)
        return Fail("framebuffer size must be positive");

    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return Fail("EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return Fail("EGL has no eglGetPlatformDisplayEXT");
    EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY)
        return Fail(EglErrorText("eglGetPlatformDisplayEXT"));
    EGLint major = 0, minor = 0;
    if (!eglInitialize(dpy, &major, &minor))
        return Fail(EglErrorText("eglInitialize"));
    display = dpy;
    if (!eglBindAPI(EGL_OPENGL_API))
        return Fail(EglErrorText("eglBindAPI(EGL_OPENGL_API)"));

    const EGLint configAttributes[] = {EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Only the first matching configuration is taken; a count of 0 means none matched.
    if (!eglChooseConfig(dpy, configAttributes, &config, 1, &count) || count < 1)
        return Fail("EGL offers no RGBA8 + depth 24 configuration for desktop OpenGL");

    // The program draws with the fixed-function pipeline: ask for a
    // compatibility profile where the implementation lets us name one.
    const char* displayExtensions = eglQueryString(dpy, EGL_EXTENSIONS);
    // EGL 1.5 and EGL_KHR_create_context accept the profile attribute. Without either, an empty
    // list is passed and the driver picks the profile, which the version check below then
    // inspects.
    const bool profiles = major > 1 || (major == 1 && minor >= 5) ||
                          HasExtension(displayExtensions, "EGL_KHR_create_context");
    const EGLint compatibility[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                    EGL_NONE};
    const EGLint none[] = {EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, profiles ? compatibility : none);
    if (ctx == EGL_NO_CONTEXT)
        return Fail(EglErrorText("eglCreateContext (OpenGL compatibility profile)"));
    context = ctx;

    // With surfaceless contexts the surface stays null and the context is made current without
    // one. Otherwise a 1 by 1 pbuffer serves only to make the context current, since drawing goes
    // to the framebuffer object.
    if (!HasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        EGLSurface pbuffer = eglCreatePbufferSurface(dpy, config, pbufferAttributes);
        if (pbuffer == EGL_NO_SURFACE)
            return Fail(EglErrorText("eglCreatePbufferSurface"));
        surface = pbuffer;
    }
    if (!eglMakeCurrent(dpy, surface, surface, ctx))
        return Fail(EglErrorText("eglMakeCurrent"));

    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version)
        return Fail("the context answers no GL_VERSION");
    // The fixed-function calls the program makes are not available in an OpenGL ES context.
    if (std::strstr(version, "OpenGL ES"))
        return Fail(std::string("got an OpenGL ES context: ") + version);
    // atoi reads the major version, for example 4 from "4.6 ...". Only versions 3 and up are asked
    // for a profile mask; a zero mask is let through, and only a mask lacking the compatibility
    // bit fails.
    if (std::atoi(version) >= 3) {
        GLint mask = 0;
        glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
        if (mask != 0 && !(mask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT))
            return Fail(std::string("got a core-profile context: ") + version);
    }

    // Both helpers call Fail themselves, so their false already carries the reason.
    if (!LoadFramebufferFunctions())
        return false;
    if (!MakeFramebuffer(w, h))
        return false;
    return true;
}

bool OffscreenContext::LoadFramebufferFunctions()
{
    fb = std::make_unique<FramebufferFunctions>();
    if (!fb->Load(&ProcAddress)) {
        fb.reset();
        return Fail("the context has no framebuffer objects");
    }
    return true;
}

bool OffscreenContext::MakeFramebuffer(int w, int h)
{
    // Any earlier framebuffer and renderbuffers are deleted first, so a Resize replaces them.
    DeleteFramebuffer();
    fb->genFramebuffers(1, &framebuffer);
    fb->bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    fb->genRenderbuffers(1, &colourBuffer);
    fb->bindRenderbuffer(GL_RENDERBUFFER, colourBuffer);
    fb->renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    fb->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer);
    fb->genRenderbuffers(1, &depthBuffer);
    fb->bindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    fb->renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    fb->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    fb->bindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum status = fb->checkFramebufferStatus(GL_FRAMEBUFFER);
    // An incomplete framebuffer makes Fail tear down the whole context, not just the buffers.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", unsigned(status));
        return Fail(std::string("framebuffer incomplete (status ") + code + ")");
    }
    // Drawing and reading go to the colour attachment, the framebuffer stays bound, and the
    // viewport covers the whole w by h.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, w, h);
    // Stored only on success; Resize compares against them to skip a call with the same size.
    width = w;
    height = h;
    return true;
}

void OffscreenContext::DeleteFramebuffer()
{
    if (!fb || !context)
        return;
    fb->bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (colourBuffer)
        fb->deleteRenderbuffers(1, &colourBuffer);
    if (depthBuffer)
        fb->deleteRenderbuffers(1, &depthBuffer);
    if (framebuffer)
        fb->deleteFramebuffers(1, &framebuffer);
    colourBuffer = depthBuffer = framebuffer = 0;
    width = height = 0;
}

bool OffscreenContext::Resize(int w, int h)
{
    if (!context)
        return false;
    // Unlike Create, a bad size here only records the error and keeps the existing framebuffer.
    if (w <= 0 || h <= 0) {
        error = "framebuffer size must be positive";
        return false;
    }
    if (w == width && h == height)
        return true;
    // The buffers belong to this context, so it must be current before they are replaced.
    if (!MakeCurrent())
        return false;
    return MakeFramebuffer(w, h);
}

bool OffscreenContext::MakeCurrent()
{
    if (!context)
        return false;
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error = EglErrorText("eglMakeCurrent");
        return false;
    }
    // Rebinding the framebuffer makes drawing land in the offscreen buffers rather than on the
    // pbuffer or on no surface.
    fb->bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

void OffscreenContext::Release()
{
    if (display)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void OffscreenContext::Destroy()
{
    // The context is made current first so that DeleteFramebuffer deletes its own buffers; if that
    // fails, they are left to go with the context.
    if (context && eglMakeCurrent(display, surface, surface, context))
        DeleteFramebuffer();
    Release();
    if (context)
        eglDestroyContext(display, context);
    if (surface)
        eglDestroySurface(display, surface);
    // The display stays initialised for the rest of the run: every surfaceless
    // display of the process is the same EGL object, and terminating it would
    // take every other context of the process with it.
    context = nullptr;
    surface = nullptr;
    display = nullptr;
    fb.reset();
    framebuffer = colourBuffer = depthBuffer = 0;
    width = height = 0;
}

void* OffscreenContext::ProcAddress(const char* name)
{
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

std::string OffscreenContext::Description() const
{
    if (!context)
        return "no context";
    // glGetString reads the current context, so the text describes this context only while it is
    // current; a null answer shows as ?.
    const auto text = [](GLenum what) {
        const char* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

RgbImage OffscreenContext::ReadPixels() const
{
    RgbImage image;
    if (!context || width <= 0 || height <= 0)
        return image;
    image.width = width;
    image.height = height;
    const std::size_t row = std::size_t(width) * 3;
    std::vector<std::uint8_t> bottomUp(row * std::size_t(height));
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // A pack alignment of 1 keeps rows tightly packed at width * 3 bytes; the old value is
    // restored afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    image.rgb.resize(bottomUp.size());
    // OpenGL returns the bottom row first, so rows are copied in reverse to put the top row first:
    // with height 3, output row 0 comes from read row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgb[std::size_t(y) * row], &bottomUp[std::size_t(height - 1 - y) * row], row);
    return image;
}

}  // namespace ostrel
