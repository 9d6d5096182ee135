#!/usr/bin/env python3
"""Frames the real ostrel program presents while a piece is dragged on a
Wayland desktop: GNOME's mutter run headless, the pointer moved through its
RemoteDesktop interface as a remote desktop client moves it, beside the
offscreen drag frame of the same scene measured in the same run.

The program runs with Qt's Wayland plugin on level 148 (written by
ostrel-cli) in a fresh home, with frame_probe.so preloaded, which notes the
moment every buffer swap returns (eglSwapBuffers here). The current piece is
dragged 200 steps of 3 px (100 right, 100 back), a move every millisecond,
faster than frames can be drawn, RUNS times. Reported: frames presented by
the game view, frames per second from first to last, the median time from
one presented frame to the next, and that over the offscreen drag frame;
and the share of frame-to-frame gaps longer than one and a half refreshes of
the output (frames missed: the compositor paces a client to its refresh).

usage: bench/wayland_frames.py [BUILD_DIR] [RUNS]
  BUILD_DIR  a build with -DOSTREL_BUILD_BENCHMARKS=ON (default build/release)
  RUNS       drags, and render_bench repetitions (default 5)
With WINDOW_REPORT=FILE, also writes "key value" lines there for
tools/bench.sh. Needs mutter, PipeWire, wireplumber, GStreamer's PipeWire
source and the system Python's GObject and D-Bus bindings (/usr/bin/python3).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "compositor"))
import window_frames as frames  # noqa: E402
from compositors import Mutter  # noqa: E402
from wayland_game import best_point, count, find_view, is_current, is_piece_blue, settled_picture  # noqa: E402

STEPS, STEP_PX = frames.STEPS, frames.STEP_PX


def main():
    build = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "release"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    program = os.path.join(build, "app", "ostrel")
    cli = os.path.join(build, "cli", "ostrel-cli")
    probe = os.path.join(build, "bench", "frame_probe.so")
    for path in (program, cli, probe):
        if not os.path.exists(path):
            frames.fail("no %s (build it first)" % path)

    work = tempfile.mkdtemp(prefix="ostrel-wayland-frames-")
    game = None
    try:
        report = {}
        found = frames.offscreen(build, runs, work)
        report["offscreen_drag_ms"] = found.get("BM_DragFrame")
        level = os.path.join(work, "level148.otr")
        with open(level, "w") as f:
            f.write(frames.run(cli, "write", "--level", "148").stdout)
        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, ".config", "Lumetra"))
        with open(os.path.join(home, ".config", "Lumetra", "Ostrel.conf"), "w") as f:
            f.write("[user]\nwelcome_shown=1\n")
        log = os.path.join(work, "swaps")
        with Mutter(width=1280, height=1024) as mutter:
            env = mutter.client_env(dict(
                os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
                XDG_CACHE_HOME=home + "/.cache", LD_PRELOAD=probe, OSTREL_FRAME_LOG=log))
            game = subprocess.Popen([program, level], env=env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            swaps = frames.Swaps(log)
            picture = settled_picture(mutter, "level 148 to turn into view",
                                      lambda p: count(p, find_view(p), is_piece_blue) >= 200, timeout=120)
            swaps.wait_quiet(1.0)
            grip = best_point(picture, find_view(picture), is_current)
            if grip is None:
                frames.fail("the current piece is not to be seen")

            def drag():
                mutter.move(*grip)
                time.sleep(0.2)
                mutter.button(True)
                x = grip[0]
                for i in range(STEPS):
                    x += STEP_PX if i < STEPS // 2 else -STEP_PX
                    mutter.move(x, grip[1])
                    time.sleep(0.001)
                mutter.button(False)

            drags, view = [], None
            for _ in range(runs):
                start = time.monotonic_ns()
                drag()
                end = swaps.wait_quiet(0.6)
                if view is None:
                    counts = {}
                    for d, t in swaps.all():
                        if start <= t <= end:
                            counts[d] = counts.get(d, 0) + 1
                    if not counts:
                        frames.fail("no frame presented during a drag (%d swaps in all)" % len(swaps.all()))
                    view = max(counts, key=counts.get)
                drags.append(swaps.between(start, end, view))

        fps = [frames.rates(times)[1] for times in drags if frames.rates(times)[1]]
        gaps = [(b - a) / 1e6 for times in drags for a, b in zip(times, times[1:])]
        report["wayland_drag_frames"] = sum(len(times) for times in drags)
        report["wayland_drag_fps"] = frames.statistics.median(fps) if fps else None
        report["wayland_drag_frame_ms"] = frames.statistics.median(gaps) if gaps else None
        # The compositor asks for a frame once per refresh of its output (60 Hz
        # here): a gap of more than one and a half refreshes is a frame missed.
        report["wayland_drag_missed_share"] = sum(g > 25.0 for g in gaps) / len(gaps) if gaps else None
        if report["wayland_drag_frame_ms"] and report["offscreen_drag_ms"]:
            report["wayland_drag_ratio"] = report["wayland_drag_frame_ms"] / report["offscreen_drag_ms"]

        def shown(v):
            return "not measured" if v is None else ("%.2f" % v if isinstance(v, float) else str(v))
        print("\n".join("%-26s %s" % (k, shown(v)) for k, v in report.items()))
        out = os.environ.get("WINDOW_REPORT")
        if out:
            with open(out, "w") as f:
                f.write("".join("%s %s\n" % (k, v) for k, v in report.items() if v is not None))
        return 0
    finally:
        if game is not None and game.poll() is None:
            game.kill()
            game.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
