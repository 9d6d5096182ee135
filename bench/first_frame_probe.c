/* Preloaded into the ostrel program by bench/startup.sh, which leaves the
 * program itself untouched: notes the wall-clock times at which the window
 * is first composed on screen, and at which it first shows the board. A
 * frame of the board calls display lists for the vertex spheres, the tiles
 * and the links; before a level is loaded only the two flip handles do. The
 * calls are counted per drawing, from the glClear that starts it: the view
 * may draw the empty board more than once before a composition, and two
 * drawings of the handles alone are still no board. The composition that
 * follows a drawing of the board is the first one showing the board.
 * The times go to the file named by OSTREL_PROBE_OUT, one line each
 * ("window NS", "board NS"), in nanoseconds since the epoch. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*CallListFn)(unsigned);
typedef void (*ClearFn)(unsigned);
typedef void (*SwapFn)(void*, unsigned long);

/* More list calls than the two handles make in one frame. */
#define BOARD_LIST_CALLS 3

static long listCalls;
static int boardDrawn;
static int windowReported;
static int boardReported;

static void Report(const char* what)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("OSTREL_PROBE_OUT");
    FILE* out = path ? fopen(path, "a") : NULL;
    if (out) {
        fprintf(out, "%s %lld\n", what, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        fclose(out);
    }
}

void glClear(unsigned mask)
{
    static ClearFn next;
    if (!next)
        next = (ClearFn)dlsym(RTLD_NEXT, "glClear");
    listCalls = 0;
    next(mask);
}

void glCallList(unsigned list)
{
    static CallListFn next;
    if (!next)
        next = (CallListFn)dlsym(RTLD_NEXT, "glCallList");
    if (++listCalls >= BOARD_LIST_CALLS)
        boardDrawn = 1;
    next(list);
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapFn next;
    if (!next)
        next = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    next(display, drawable);
    if (!windowReported) {
        windowReported = 1;
        Report("window");
    }
    if (boardDrawn && !boardReported) {
        boardReported = 1;
        Report("board");
    }
    listCalls = 0;
}
