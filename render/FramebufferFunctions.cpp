#include "render/FramebufferFunctions.h"

namespace ostrel {

namespace {

template <typename F>
bool Find(GlProcResolver resolver, F& function, const char* name)
{
    // The resolver's void pointer is cast to the member's exact function-pointer type.
    function = reinterpret_cast<F>(resolver(name));
    return function != nullptr;
}

}  // namespace

// Fills the framebuffer-object function pointers by asking a resolver for each one by name, all or
// none for the required ones.
bool FramebufferFunctions::Load(GlProcResolver resolver)
{
    *this = FramebufferFunctions{};
    if (!resolver)
        return false;
    // The && chain stops at the first name the resolver cannot find.
    const bool found = Find(resolver, genFramebuffers, "glGenFramebuffers") &&
                       Find(resolver, deleteFramebuffers, "glDeleteFramebuffers") &&
                       Find(resolver, bindFramebuffer, "glBindFramebuffer") &&
                       Find(resolver, checkFramebufferStatus, "glCheckFramebufferStatus") &&
                       Find(resolver, genRenderbuffers, "glGenRenderbuffers") &&
                       Find(resolver, deleteRenderbuffers, "glDeleteRenderbuffers") &&
                       Find(resolver, bindRenderbuffer, "glBindRenderbuffer") &&
                       Find(resolver, renderbufferStorage, "glRenderbufferStorage") &&
                       Find(resolver, framebufferRenderbuffer, "glFramebufferRenderbuffer");
    if (!found) {
        *this = FramebufferFunctions{};
        return false;
    }
    // Blit is optional: its absence neither fails the load nor clears the other pointers.
    Find(resolver, blitFramebuffer, "glBlitFramebuffer");
    return true;
}

}  // namespace ostrel
