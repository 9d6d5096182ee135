// ScreenCopy: a copy of the colour of the framebuffer being drawn, kept in a
// framebuffer object of the same size, taken and put back by rectangles. A
// frame that changes only in part starts from such copies instead of drawing
// everything again. It needs framebuffer objects with blits (OpenGL 3.0, or
// the extension that brought them), whose functions the caller's resolver finds.
#pragma once

#include "render/GlProcResolver.h"

namespace ostrel {

class ScreenCopy {
public:
    // Whether the current context can make copies; finds their functions
    // through resolver. Once per context, before any copy is made.
    static bool LoadFunctions(GlProcResolver resolver);

    ScreenCopy() = default;
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    // Storage for a width x height picture; false when it cannot be made.
    bool Allocate(int width, int height);
    // Copies the rectangle (x, y, w, h) of the framebuffer being drawn (y
    // from the bottom) into the copy, or back from the copy into it.
    void Take(int x, int y, int w, int h);
    void Put(int x, int y, int w, int h);
    // Deletes the storage; the context it was made in must be current.
    void Release();

    bool Holds() const { return framebuffer != 0; }

private:
    void Blit(bool toCopy, int x, int y, int w, int h);

    unsigned framebuffer = 0;
    unsigned colour = 0;
    int width = 0;
    int height = 0;
};

}  // namespace ostrel
