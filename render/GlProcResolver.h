// How the drawing code finds an OpenGL function of the current context.
#pragma once

namespace ostrel {

// Finds an OpenGL function of the current context by name, as
// eglGetProcAddress or a toolkit's context does; nullptr when it has none.
using GlProcResolver = void* (*)(const char* name);

}  // namespace ostrel
