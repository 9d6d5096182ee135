/* Preloaded into the ostrel program by bench/startup.sh, which leaves the
 * program itself untouched: notes the wall-clock time at which the window is
 * first composed on screen after the game's scene has been drawn once. The
 * scene's camera is the only caller of gluPerspective, so the first buffer
 * swap after its first call shows the first frame. The time goes to the file
 * named by OSTREL_PROBE_OUT, in nanoseconds since the epoch. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*PerspectiveFn)(double, double, double, double);
typedef void (*SwapFn)(void*, unsigned long);

static int sceneDrawn;
static int reported;

void gluPerspective(double fovy, double aspect, double zNear, double zFar)
{
    static PerspectiveFn next;
    if (!next)
        next = (PerspectiveFn)dlsym(RTLD_NEXT, "gluPerspective");
    sceneDrawn = 1;
    next(fovy, aspect, zNear, zFar);
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapFn next;
    if (!next)
        next = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    next(display, drawable);
    if (sceneDrawn && !reported) {
        reported = 1;
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const char* path = getenv("OSTREL_PROBE_OUT");
        FILE* out = path ? fopen(path, "w") : NULL;
        if (out) {
            fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            fclose(out);
        }
    }
}
