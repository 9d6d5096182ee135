// OffscreenContext: a desktop OpenGL compatibility context without a window or
// a display server (EGL on Mesa's surfaceless platform), drawing into a
// framebuffer object of RGBA8 colour and 24-bit depth. Tests, ostrel-cli and
// the benchmarks draw the game's scene with it and read the pixels back.
#pragma once

#include <memory>
#include <string>

#include "render/RgbImage.h"

namespace ostrel {

struct FramebufferFunctions;

class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Opens the display, makes the context and a width x height framebuffer
    // and leaves them current. False, with the reason in Error(), when any of
    // it is missing; the object then holds nothing.
    bool Create(int width, int height);
    // A new framebuffer size; the context and its display lists stay. A
    // framebuffer that cannot be made leaves the object empty, as a failed Create.
    bool Resize(int width, int height);
    // Makes the context and its framebuffer current on the calling thread.
    bool MakeCurrent();
    // Leaves no context current on the calling thread.
    void Release();

    bool IsValid() const { return context != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Error() const { return error; }
    // GL_VERSION and GL_RENDERER of the context, for messages.
    std::string Description() const;

    // An OpenGL function of the current context, through EGL.
    static void* ProcAddress(const char* name);

    // The framebuffer's colour, rows from the top down.
    RgbImage ReadPixels() const;

private:
    bool Fail(const std::string& why);
    bool LoadFramebufferFunctions();
    bool MakeFramebuffer(int w, int h);
    void DeleteFramebuffer();
    void Destroy();

    void* display = nullptr;  // EGLDisplay
    void* context = nullptr;  // EGLContext
    void* surface = nullptr;  // EGLSurface: a 1 x 1 pbuffer, only where contexts need a surface
    std::unique_ptr<FramebufferFunctions> fb;
    unsigned framebuffer = 0;
    unsigned colourBuffer = 0;
    unsigned depthBuffer = 0;
    int width = 0;
    int height = 0;
    std::string error;
};

}  // namespace ostrel
