// FramebufferFunctions: the framebuffer-object entry points. They are not
// part of OpenGL 1.1's link interface, so they come from the current
// context's driver by name, through whatever finds its functions.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include "render/GlProcResolver.h"

namespace ostrel {

struct FramebufferFunctions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    // Only where the context has blits (OpenGL 3.0 or its extension); null otherwise.
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

    // Finds every function through resolver. False, with all of them null,
    // when one of those needed to draw into a framebuffer object is missing.
    bool Load(GlProcResolver resolver);
};

}  // namespace ostrel
