#!/usr/bin/env python3
"""Starts the real ostrel program inside the X server named by DISPLAY with
OSTREL_STARTUP_TRACE set, once on the first level and once on a saved game,
and checks the trace it writes once the puzzle has turned into view: every
moment of the start once, in the order the start reaches them, and the
program still ending normally.

usage: startup_trace.py PATH/TO/ostrel
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

import play_save_quit as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_137 = os.path.join(HERE, "..", "..", "resources", "levels", "137.kvn")
# The view gets its OpenGL context and draws while the window is shown.
MOMENTS = ["main", "application", "frame", "gl-ready", "first-draw", "shown", "puzzle-asked",
           "puzzle-loaded", "turned-in"]


def traced_start(program, home, arguments):
    trace = os.path.join(home, "trace")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               OSTREL_STARTUP_TRACE=trace)
    game = e2e.GAME = subprocess.Popen([program] + arguments, env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT)
    e2e.wait_for("the start-up trace", lambda: os.path.exists(trace), timeout=120, step=0.2)
    game.send_signal(signal.SIGTERM)
    e2e.wait_for_exit(game, "SIGTERM")
    lines = [line.split() for line in open(trace).read().splitlines()]
    names = [line[0] for line in lines]
    if names != MOMENTS:
        e2e.fail("moments %s, expected %s" % (names, MOMENTS))
    times = [int(line[1]) for line in lines]
    if times != sorted(times):
        e2e.fail("moments out of time order: %s" % lines)
    # The first puzzle waits for the board's first turn step, 100 ms.
    if times[MOMENTS.index("puzzle-loaded")] - times[MOMENTS.index("puzzle-asked")] < 90_000_000:
        e2e.fail("the puzzle was on the board too soon after it was asked for: %s" % lines)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    for name, arguments in [("level", []), ("file", [LEVEL_137])]:
        home = tempfile.mkdtemp(prefix="ostrel-e2e-trace-%s-" % name)
        try:
            if arguments:
                saved = os.path.join(home, "saved.otr")
                shutil.copyfile(arguments[0], saved)
                arguments = [saved]
            traced_start(program, home, arguments)
        finally:
            shutil.rmtree(home, ignore_errors=True)
    print("start-up trace: every moment once, in order, for a level and a saved game")
    return 0


if __name__ == "__main__":
    sys.exit(main())
