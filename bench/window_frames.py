#!/usr/bin/env python3
"""Frames the real ostrel program presents in its own window, under Xvfb,
beside the offscreen frames of the same scene measured in the same run.

The program is started on level 148 (written by ostrel-cli) in a fresh home,
its window set to 1280x1006, the tria grid and the labels turned on, with frame_probe.so preloaded: it notes the
moment every buffer swap returns, so the program itself is not changed for
this. Then, driven with xdotool as a player would:
  - drag: piece 1 dragged 200 steps of 3 px (100 right, 100 back), a move
    every millisecond, faster than frames can be drawn;
  - paced drag: the same with 5 ms between moves;
  - spin: View > Spin, 36 frames asked for at the spin timer's pace;
  - turn: New Game, then (the dialog open) Enter: the board turns away and
    the next one turns in, at the load timer's pace; and the longest pause
    between two of its frames.
For each: frames presented by the game view, frames per second from the
first to the last, and the median time from one presented frame to the next.
The offscreen frames come from render_bench (same level, 1280x960, grid and
labels): the drag frame, the full frame and an empty frame, medians.

usage: bench/window_frames.py [BUILD_DIR] [RUNS]
  BUILD_DIR  a build with -DOSTREL_BUILD_BENCHMARKS=ON (default build/release)
  RUNS       drags of each kind, and render_bench repetitions (default 5)
With WINDOW_REPORT=FILE, also writes "key value" lines there for
tools/bench.sh. Needs xvfb-run, xdotool and ImageMagick's import.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1280, 1006
STEPS, STEP_PX = 200, 3
SPIN_INTERVAL_MS, LOAD_INTERVAL_MS = 50, 100
SPIN_STEPS = 36  # a spin turns the board 10 degrees a step, once round


def fail(message):
    print("window_frames: " + message, file=sys.stderr)
    sys.exit(1)


def run(*args, **kwargs):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, timeout=300, **kwargs)


def xdotool(*args):
    result = run("xdotool", *args)
    if result.returncode != 0:
        fail("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout.strip()


def wait_for(what, predicate, timeout=60.0, step=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    fail("timed out waiting for " + what)


class Screenshot:
    """One window as binary PPM, from ImageMagick's import."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True,
                              timeout=60).stdout
        header = data.split(maxsplit=4)
        if len(header) < 5 or header[0] != b"P6" or header[3] != b"255":
            fail("unexpected screenshot format")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = header[4]
        self.raw = data

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])


def is_black(p):
    return sum(p) < 30


def is_piece_blue(p):
    return p[2] > 150 and p[0] < 90 and p[1] < 90


def is_piece(p):
    return p[2] > 150 and p[1] < 90


class Swaps:
    """The probe's log: (drawable, nanoseconds) per swap, read as it grows."""

    def __init__(self, path):
        self.path = path

    def all(self):
        try:
            with open(self.path) as f:
                lines = f.read().split("\n")[:-1]
        except FileNotFoundError:
            return []
        return [(int(d), int(t)) for d, t in (line.split() for line in lines)]

    def between(self, start, end, drawable):
        return [t for d, t in self.all() if d == drawable and start <= t <= end]

    def wait_quiet(self, quiet_s=0.6, timeout=60.0):
        """Waits until no swap has come for quiet_s seconds; returns now."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            swaps = self.all()
            last = swaps[-1][1] if swaps else 0
            if time.monotonic_ns() - last > quiet_s * 1e9:
                return time.monotonic_ns()
            time.sleep(0.1)
        fail("the program kept drawing (%d swaps)" % len(self.all()))


def rates(times):
    """Frames, frames per second first to last, median frame-to-frame ms."""
    if len(times) < 3:
        return len(times), None, None
    gaps = [(b - a) / 1e6 for a, b in zip(times, times[1:])]
    return len(times), (len(times) - 1) / ((times[-1] - times[0]) / 1e9), statistics.median(gaps)


def offscreen(build, runs, work):
    binary = os.path.join(build, "bench", "render_bench")
    out = os.path.join(work, "render.json")
    result = run(binary, "--benchmark_filter=^BM_(DragFrame|FullFrame|EmptyFrame)$",
                 "--benchmark_repetitions=%d" % runs, "--benchmark_report_aggregates_only=true",
                 "--benchmark_out=" + out, "--benchmark_out_format=json")
    if result.returncode != 0:
        fail("render_bench: " + result.stderr.strip()[-300:])
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    found = {}
    for b in json.load(open(out))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            found[b["run_name"]] = b["real_time"] * scale[b["time_unit"]]
    return found


def drag(window_x, window_y, at, paced):
    """Presses on at (window pixels), moves STEPS steps and lets go."""
    x, y = window_x + at[0], window_y + at[1]
    moves = []
    for i in range(STEPS):
        moves += ["mousemove_relative", "--", str(STEP_PX if i < STEPS // 2 else -STEP_PX), "0"]
        moves += ["sleep", "0.005" if paced else "0.001"]
    xdotool("mousemove", x, y, "sleep", "0.2", "mousedown", "1", *moves, "mouseup", "1")


def main():
    build = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "release"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    if not os.environ.get("OSTREL_BENCH_IN_XVFB"):
        os.environ["OSTREL_BENCH_IN_XVFB"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                               os.path.abspath(__file__), build, str(runs)])
    program = os.path.join(build, "app", "ostrel")
    cli = os.path.join(build, "cli", "ostrel-cli")
    probe = os.path.join(build, "bench", "frame_probe.so")
    for path in (program, cli, probe):
        if not os.path.exists(path):
            fail("no %s (build it first)" % path)

    work = tempfile.mkdtemp(prefix="ostrel-window-")
    game = None
    try:
        report = {}
        found = offscreen(build, runs, work)
        report["offscreen_drag_ms"] = found.get("BM_DragFrame")
        report["offscreen_full_ms"] = found.get("BM_FullFrame")
        report["offscreen_empty_ms"] = found.get("BM_EmptyFrame")

        level = os.path.join(work, "level148.otr")
        with open(level, "w") as f:
            f.write(run(cli, "write", "--level", "148").stdout)
        dump = json.loads(run(cli, "dump", "--level", "148").stdout)
        first = next(p for p in dump["pieces"] if p["number"] == 1)

        home = os.path.join(work, "home")
        os.makedirs(home)
        log = os.path.join(work, "swaps")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
                   XDG_CACHE_HOME=home + "/.cache", LD_PRELOAD=probe, OSTREL_FRAME_LOG=log)
        game = subprocess.Popen([program, level], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        swaps = Swaps(log)

        def game_window():
            found = run("xdotool", "search", "--onlyvisible", "--pid", game.pid).stdout.split()
            return found[0] if found else None
        window = wait_for("the game's window", game_window, timeout=90)
        xdotool("windowmove", "--sync", window, 0, 0)
        xdotool("windowsize", "--sync", window, WIDTH, HEIGHT)
        xdotool("windowfocus", "--sync", window)
        # Settled: the level has turned into view, free (blue) pieces show
        # and the picture stays the same while nothing is drawn.
        previous = [None]

        def settled():
            swaps.wait_quiet(2.0, timeout=120)
            shot = Screenshot(window)
            # The status bar's clock changes every second: the view alone counts.
            view = slice(0, len(shot.pixels) - 60 * shot.width * 3)
            same = previous[0] is not None and shot.pixels[view] == previous[0].pixels[view]
            previous[0] = shot
            blue = sum(is_piece_blue(shot.at(x, y)) for y in range(0, shot.height, 8) for x in range(0, shot.width, 8))
            return shot if same and shot.width == WIDTH and blue > 100 else None
        shot = wait_for("level 148 to turn into view", settled, timeout=120, step=0.3)

        # The scene of the offscreen frames: the tria grid and the labels on.
        xdotool("key", "alt+v", "sleep", "0.3", "key", "t", "sleep", "0.3", "key", "alt+v", "sleep", "0.3", "key", "i")
        swaps.wait_quiet(1.0)
        shot = Screenshot(window)

        # Where piece 1 shows: the board's height fills the view's height.
        rows = [y for y in range(shot.height) if is_black(shot.at(3, y))]
        if not rows:
            fail("no view found in the window")
        top, bottom = rows[0], rows[-1] + 1
        scale = (bottom - top) / dump["height"]
        at = (round(shot.width / 2 + first["x"] * scale), round(top + (bottom - top) / 2 - first["y"] * scale))
        # Its location may fall between its parts: the nearest part of it
        # (blue, or magenta as the current piece) is pressed instead.
        near = [(dx * dx + dy * dy, (at[0] + dx, at[1] + dy)) for dy in range(-30, 31, 2) for dx in range(-30, 31, 2)
                if is_piece(shot.at(at[0] + dx, at[1] + dy))]
        at = min(near)[1] if near else at
        if not near:
            if os.environ.get("WINDOW_SHOT"):
                open(os.environ["WINDOW_SHOT"], "wb").write(shot.raw)
            fail("piece 1 is not where it should show, at %s in a %dx%d view from row %d" % (at, shot.width, bottom - top, top))
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).splitlines())
        wx, wy = int(geometry["X"]), int(geometry["Y"])

        def measure(action, settle=0.6):
            start = time.monotonic_ns()
            action()
            end = swaps.wait_quiet(settle)
            return start, end

        # The view's drawable is the one the drags drew to most.
        phases = {"drag": [], "paced": []}
        view = None
        for _ in range(runs):
            for kind in ("drag", "paced"):
                start, end = measure(lambda: drag(wx, wy, at, kind == "paced"))
                if view is None:
                    counts = {}
                    for d, t in swaps.all():
                        if start <= t <= end:
                            counts[d] = counts.get(d, 0) + 1
                    view = max(counts, key=counts.get) if counts else None
                    if view is None:
                        fail("no frame presented during a drag (%d swaps in all, the last at %d; drag %d to %d)"
                             % (len(swaps.all()), swaps.all()[-1][1] if swaps.all() else 0, start, end))
                phases[kind].append(swaps.between(start, end, view))

        xdotool("windowfocus", "--sync", window)
        # The view draws once as the menu opens over it (it gives up the
        # focus), which is no part of the spin.
        xdotool("key", "alt+v")
        time.sleep(0.5)
        chosen = time.monotonic_ns()
        spin = swaps.between(*measure(lambda: xdotool("key", "s")), view)
        # Before its steps the view redraws what the menu covered: the spin's
        # own frames are the last SPIN_STEPS.
        if len(spin) > SPIN_STEPS:
            report["spin_first_ms"] = (spin[-SPIN_STEPS] - chosen) / 1e6
            spin = spin[-SPIN_STEPS:]
        # New Game: its dialog opens on the next level; Enter takes it.
        # The dialog's own preview draws to its own drawable; the main view
        # draws once as the dialog opens over it, which is no part of the turn.
        xdotool("key", "ctrl+n")
        time.sleep(1.5)
        turn = swaps.between(*measure(lambda: xdotool("key", "Return"), 1.0), view)

        def pooled(kind):
            frames, fps, gaps = 0, [], []
            for times in phases[kind]:
                n, f, _ = rates(times)
                frames += n
                if f:
                    fps.append(f)
                gaps += [(b - a) / 1e6 for a, b in zip(times, times[1:])]
            return frames, statistics.median(fps) if fps else None, statistics.median(gaps) if gaps else None

        for kind in ("drag", "paced"):
            frames, fps, gap = pooled(kind)
            report[kind + "_frames"] = frames
            report[kind + "_fps"] = fps
            report[kind + "_frame_ms"] = gap
        # The turn is two animations with the next level's loading between
        # them; the longest pause between two of its frames is that loading
        # where it shows.
        longest_pause_ms = max((b - a) / 1e6 for a, b in zip(turn, turn[1:])) if len(turn) >= 2 else None
        for name, times in (("spin", spin), ("turn", turn)):
            frames, fps, gap = rates(times)
            report[name + "_frames"] = frames
            report[name + "_fps"] = fps
            report[name + "_frame_ms"] = gap
        report["turn_longest_pause_ms"] = longest_pause_ms
        report["spin_timer_fps"] = 1000.0 / SPIN_INTERVAL_MS
        report["turn_timer_fps"] = 1000.0 / LOAD_INTERVAL_MS
        if report["drag_frame_ms"] and report["offscreen_drag_ms"]:
            report["drag_ratio"] = report["drag_frame_ms"] / report["offscreen_drag_ms"]

        def shown(v):
            return "not measured" if v is None else ("%.2f" % v if isinstance(v, float) else str(v))
        print("\n".join("%-20s %s" % (k, shown(v)) for k, v in report.items()))
        out = os.environ.get("WINDOW_REPORT")
        if out:
            with open(out, "w") as f:
                f.write("".join("%s %s\n" % (k, v) for k, v in report.items() if v is not None))
        return 0
    finally:
        if game is not None and game.poll() is None:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
