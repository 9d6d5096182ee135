/* Preloaded into the ostrel program by bench/window_frames.py, which leaves
 * the program itself untouched: notes the moment every buffer swap returns,
 * that is when a frame has been handed to the X server (GLX) or the Wayland
 * compositor (EGL), with the drawable or surface it went to. One line per swap, "DRAWABLE NANOSECONDS" (CLOCK_MONOTONIC, the
 * clock Python's time.monotonic_ns reads), written at once to the file named
 * by OSTREL_FRAME_LOG so that nothing is lost however the program ends. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFn)(void*, unsigned long);

static int logFile = -2;

static void Note(unsigned long drawable)
{
    if (logFile == -2) {
        const char* path = getenv("OSTREL_FRAME_LOG");
        logFile = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (logFile < 0)
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length =
        snprintf(line, sizeof line, "%lu %lld\n", drawable, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (length > 0 && write(logFile, line, (size_t)length) < 0)
        logFile = -1;
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapFn next;
    if (!next)
        next = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    next(display, drawable);
    Note(drawable);
}

typedef unsigned (*EglSwapFn)(void*, void*);

unsigned eglSwapBuffers(void* display, void* surface)
{
    static EglSwapFn next;
    if (!next)
        next = (EglSwapFn)dlsym(RTLD_NEXT, "eglSwapBuffers");
    const unsigned swapped = next(display, surface);
    Note((unsigned long)surface);
    return swapped;
}
