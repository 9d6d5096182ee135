#!/usr/bin/env bash
# Runs every benchmark and writes docs/performance.md: the ratios the program
# is held to, each measured within one run (the machine may be busy, so
# medians of repeated runs), with the command that reruns it.
#
# usage: tools/bench.sh [BUILD_DIR] [REPETITIONS]
#   BUILD_DIR    a build configured with -DOSTREL_BUILD_BENCHMARKS=ON, built
#                here first (default: the bench preset of CMakePresets.json,
#                configured and built in build/bench)
#   REPETITIONS  repetitions of each benchmark, medians taken (default 5)
# A benchmark that is not built or not there is reported as "not measured".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -n "${1:-}" ]]; then
  build="$(realpath "$1")"
else
  (cd "$root" && cmake --preset bench >/dev/null)
  build="$root/build/bench"
fi
reps="${2:-5}"
out="$root/docs/performance.md"
work="$(mktemp -d /tmp/ostrel-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT

cmake --build "$build" -j2 >/dev/null

# Every benchmark program of the build, asked for the benchmarks the table
# reads by name, wherever they live; one JSON file each.
wanted='^BM_(DragFrame|EmptyFrame|FullFrame|BoardDrag_Level148|RhombusTilings_ExactCover|RhombusTilings_TilingSearch|RhombusTilings_BaselineTilingSearch|RhombusTilings_TilingSearchEveryTiling|HintWorstLevel|GradeLevel146|UniqueExpert10x12(/.*)?|CodeEncode_Level148|CodeDecode_Level148|DesignVerdict_Full10x12/146|DesignVerdict_Full10x12/148)$|^LevelFirstSolution/[0-9]+$'
for binary in "$build"/bench/*; do
  [[ -f "$binary" && -x "$binary" ]] || continue
  name="$(basename "$binary")"
  "$binary" --benchmark_list_tests=true --benchmark_filter="$wanted" 2>/dev/null | grep -q . || continue
  echo "running $name" >&2
  "$binary" --benchmark_filter="$wanted" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_out="$work/$name.json" --benchmark_out_format=json >/dev/null 2>"$work/$name.log" ||
    echo "$name failed: $(tail -1 "$work/$name.log")" >&2
done
echo "running bench/startup.sh" >&2
STARTUP_REPORT="$work/startup.txt" "$root/bench/startup.sh" "$build/app/ostrel" "$reps" >"$work/startup.log" 2>&1 ||
  echo "bench/startup.sh failed: $(tail -1 "$work/startup.log")" >&2

echo "running bench/window_frames.py" >&2
WINDOW_REPORT="$work/window.txt" python3 "$root/bench/window_frames.py" "$build" "$reps" >"$work/window.log" 2>&1 ||
  echo "bench/window_frames.py failed: $(tail -1 "$work/window.log")" >&2

# The system's Python: it has the GObject and D-Bus bindings that drive mutter.
echo "running bench/wayland_frames.py" >&2
WINDOW_REPORT="$work/wayland.txt" /usr/bin/python3 "$root/bench/wayland_frames.py" "$build" "$reps" \
  >"$work/wayland.log" 2>&1 || echo "bench/wayland_frames.py failed: $(tail -1 "$work/wayland.log")" >&2

python3 - "$work" "$out" "$build" "$reps" <<'PYTHON'
import datetime, json, os, platform, sys

work, out, build, reps = sys.argv[1:5]
to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

def medians():
    """Median real time in ms of every benchmark run, by benchmark name."""
    found = {}
    for name in sorted(os.listdir(work)):
        if not name.endswith(".json"):
            continue
        try:
            data = json.load(open(os.path.join(work, name)))
        except ValueError:
            continue
        for b in data.get("benchmarks", []):
            if b.get("error_occurred") or "real_time" not in b:
                continue
            if b.get("aggregate_name", "median") == "median":
                found[b.get("run_name", b["name"])] = b["real_time"] * to_ms[b.get("time_unit", "ns")]
    return found

render = drag = solver = medians()
startup = {}
path = os.path.join(work, "startup.txt")
if os.path.exists(path):
    for line in open(path):
        parts = line.split()
        if len(parts) == 2 and parts[1].lstrip("-").isdigit():
            startup[parts[0]] = int(parts[1])

def report(name):
    """The "key value" lines a window benchmark wrote, as numbers."""
    found = {}
    path = os.path.join(work, name)
    if os.path.exists(path):
        for line in open(path):
            parts = line.split()
            if len(parts) == 2:
                found[parts[0]] = float(parts[1])
    return found

window, wayland = report("window.txt"), report("wayland.txt")

def ratio(a, b):
    return a / b if a is not None and b else None

rows = []
def row(what, target_text, value, limit, shown, command):
    if value is None:
        rows.append((what, target_text, "not measured", "–", command))
    else:
        rows.append((what, target_text, shown(value), "met" if value <= limit else "not met", command))

shown_build = os.path.relpath(build, os.path.dirname(os.path.dirname(out)))
bench = f"{shown_build}/bench"
row("Drag frame, level 148, 1280×960, grid and labels, against an empty frame",
    "≤ 3×", ratio(render.get("BM_DragFrame"), render.get("BM_EmptyFrame")), 3.0,
    lambda v: f"{v:.2f}× ({render['BM_DragFrame']:.2f} ms against {render['BM_EmptyFrame']:.2f} ms)",
    f"`{bench}/render_bench --benchmark_filter='BM_(DragFrame\\|EmptyFrame)$' --benchmark_repetitions={reps}`")
full = render.get("BM_FullFrame")
rows.append(("Full frame, same scene (for reference)", "no slower than before",
             f"{full:.1f} ms, {ratio(full, render.get('BM_EmptyFrame')):.1f}× the empty frame" if full and render.get("BM_EmptyFrame") else "not measured",
             "–", f"`{bench}/render_bench --benchmark_filter='BM_FullFrame$'`"))
d = drag.get("BM_BoardDrag_Level148")
row("One drag step with its fit test, level 148", "≤ 5 µs", d * 1000 if d is not None else None, 5.0,
    lambda v: f"{v:.2f} µs", f"`{bench}/drag_bench --benchmark_filter=BM_BoardDrag_Level148` (or the program that holds it)")
row("Counting the 624 tilings of the 6×6 rhombus, against today's exact cover", "≤ 0.5×",
    ratio(solver.get("BM_RhombusTilings_TilingSearch"), solver.get("BM_RhombusTilings_ExactCover")), 0.5,
    lambda v: f"{v:.2f}× ({solver['BM_RhombusTilings_TilingSearch']:.1f} ms against {solver['BM_RhombusTilings_ExactCover']:.1f} ms)",
    f"`{bench}/solver_bench --benchmark_filter=BM_RhombusTilings`")
row("The same count against the tiling search before its speed-ups (a copy kept in `solver_bench`)", "≤ 0.5×",
    ratio(solver.get("BM_RhombusTilings_TilingSearch"), solver.get("BM_RhombusTilings_BaselineTilingSearch")), 0.5,
    lambda v: f"{v:.2f}× ({solver['BM_RhombusTilings_TilingSearch']:.1f} ms against "
              f"{solver['BM_RhombusTilings_BaselineTilingSearch']:.1f} ms)",
    f"`{bench}/solver_bench --benchmark_filter='BM_RhombusTilings_(Baseline)?TilingSearch$'`")
every = solver.get("BM_RhombusTilings_TilingSearchEveryTiling")
base = solver.get("BM_RhombusTilings_BaselineTilingSearch")
rows.append(("The same, every tiling shown to a visitor (no classes of symmetric tilings), against that copy",
             "for reference", f"{every / base:.2f}× ({every:.1f} ms)" if every and base else "not measured", "–",
             f"`{bench}/solver_bench --benchmark_filter=BM_RhombusTilings_TilingSearchEveryTiling`"))
first = {k: v for k, v in solver.items() if k.startswith("LevelFirstSolution/")}
slowest = max(first, key=first.get) if first else None
row("First solution of every built-in level from its start, the solver set up included (the slowest level)",
    "≤ 1 ms", first[slowest] if slowest else None, 1.0,
    lambda v: f"{v:.2f} ms (level {slowest.split('/')[1]}; the fastest {min(first.values()):.3f} ms)",
    f"`{bench}/solver_bench --benchmark_filter=LevelFirstSolution`")
h = solver.get("BM_HintWorstLevel")
row("Hint on the worst level", "≤ 20 ms", h, 20.0, lambda v: f"{v:.1f} ms",
    f"`{bench}/solver_bench --benchmark_filter=BM_HintWorstLevel`")
g = solver.get("BM_GradeLevel146")
row("Grading the largest level (146, 10×12)", "≤ 1 s", g, 1000.0, lambda v: f"{v:.0f} ms",
    f"`{bench}/generator_bench --benchmark_filter=BM_GradeLevel146`")
# Its repetitions are its own (21 seeds), which the name carries.
u = next((v for k, v in solver.items() if k.startswith("BM_UniqueExpert10x12")), None)
row("A unique Expert 10×12 random puzzle, median over 21 seeds", "≤ 2 s", u, 2000.0, lambda v: f"{v:.0f} ms",
    f"`{bench}/generator_bench --benchmark_filter=BM_UniqueExpert10x12`")
for name, what in (("BM_CodeEncode_Level148", "Puzzle code of level 148 (10×12, 19 pieces) from its board"),
                   ("BM_CodeDecode_Level148", "Level 148's puzzle code read back as a document")):
    v = solver.get(name)
    row(what, "≤ 1 ms", v, 1.0, lambda v: f"{v * 1000:.0f} µs",
        f"`{bench}/code_bench --benchmark_filter={name}`")
for level in (146, 148):
    name = f"BM_DesignVerdict_Full10x12/{level}"
    row(f"Designer's verdict on a full 10×12 design (level {level}'s 19 pieces), tilings counted up to 1,000",
        "≤ 250 ms", solver.get(name), 250.0, lambda v: f"{v:.1f} ms",
        f"`{bench}/design_bench --benchmark_filter='{name}$'`")
t = startup.get("tetzle_window_ms")
b = startup.get("ostrel_board_ms")
row("Start to the first frame of the board, against Tetzle's start to a visible window", "≤ 0.6×",
    ratio(b, t), 0.6, lambda v: f"{v:.2f}× ({b} ms against {t} ms)",
    f"`bench/startup.sh {shown_build}/app/ostrel {reps}`")
def reference(what, ours, theirs):
    value = ratio(ours, theirs)
    rows.append((what, "for reference", f"{value:.2f}× ({ours} ms against {theirs} ms)" if value else "not measured",
                 "–", f"`bench/startup.sh {shown_build}/app/ostrel {reps}`"))
reference("The same with the shader cache filled by an earlier start (a player's second start), both programs",
          startup.get("ostrel_board_warm_ms"), startup.get("tetzle_window_warm_ms"))
reference("Start to a visible window, polled with xdotool as Tetzle's is, against Tetzle's",
          startup.get("ostrel_map_ms"), t)
reference("The same with the shader cache filled by an earlier start",
          startup.get("ostrel_map_warm_ms"), startup.get("tetzle_window_warm_ms"))
r, q = startup.get("ostrel_rss_kb"), startup.get("tetzle_rss_kb")
row("Resident memory, against Tetzle's", "≤ 0.75×", ratio(r, q), 0.75,
    lambda v: f"{v:.2f}× ({r // 1024} MiB against {q // 1024} MiB)", f"`bench/startup.sh {shown_build}/app/ostrel {reps}`")

command = f"`bench/window_frames.py {shown_build} {reps}`"
w = window.get
row("Drag in the game's own window, level 148, 1280×1006, moves faster than frames: "
    "presented frame to frame, against the offscreen drag frame", "≤ 3×",
    ratio(w("drag_frame_ms"), w("offscreen_drag_ms")), 3.0,
    lambda v: f"{v:.2f}× ({w('drag_frame_ms'):.1f} ms against {w('offscreen_drag_ms'):.2f} ms; "
              f"{w('drag_fps'):.0f} frames/s)", command)
def rate(what, key, timer_key, full_key, full_what):
    fps, timer, full = w(key + "_fps"), w(timer_key), w(full_key)
    if fps is None or timer is None:
        rows.append((what, "the timer's pace", "not measured", "–", command))
        return
    # Met at 95 % of the timer's rate, or where a frame takes longer than the
    # timer allows (a full frame slower than the interval), at the rate the
    # full frame allows.
    possible = min(timer, 1000.0 / full) if full else timer
    shown = (f"{fps:.1f} frames/s over {w(key + '_frames'):.0f} frames ({w(key + '_frame_ms'):.0f} ms frame to "
             f"frame, median), timer {timer:.0f}/s; "
             f"{full_what} {full:.0f} ms" if full else f"{fps:.1f} frames/s, timer {timer:.0f}/s")
    rows.append((what, f"{timer:.0f} frames/s, or what the full frame allows", shown,
                 "met" if fps >= 0.95 * possible else "not met", command))
rate("View > Spin in the game's window, level 148: its 36 steps", "spin", "spin_timer_fps", "offscreen_full_ms",
     "offscreen full frame")
first = w("spin_first_ms")
rows.append(("From choosing View > Spin to its first step presented (the view first redraws what the menu covered)",
             "for reference", f"{first:.0f} ms" if first else "not measured", "–", command))
rate("Turn-away and turn-in of the next level in the game's window, from level 148 (from Enter in the New Game "
     "dialog)", "turn", "turn_timer_fps", "offscreen_full_ms", "offscreen full frame of level 148")
pause = w("turn_longest_pause_ms")
rows.append(("The longest pause between two frames of that turn (the next level loaded and its first frame drawn)",
             "for reference", f"{pause:.0f} ms" if pause else "not measured", "–", command))
cost = w("drag_frame_ms") - w("offscreen_drag_ms") if w("drag_frame_ms") and w("offscreen_drag_ms") else None
rows.append(("What the window path adds to a drag frame: presented frame to frame less the offscreen drag frame "
             "(handling the move, the swap, the copy to the X server)", "for reference",
             f"{cost:.1f} ms" if cost is not None else "not measured", "–", command))
p = w("paced_fps")
rows.append(("Drag in the game's window with 5 ms between moves (for reference)", "–",
             f"{p:.0f} frames/s, {w('paced_frame_ms'):.1f} ms frame to frame" if p else "not measured", "–", command))

command = f"`/usr/bin/python3 bench/wayland_frames.py {shown_build} {reps}`"
frame, missed, offscreen = (wayland.get(k) for k in ("wayland_drag_frame_ms", "wayland_drag_missed_share",
                                                      "offscreen_drag_ms"))
if frame is None or missed is None:
    rows.append(("Drag in the game's window on Wayland (mutter, 1280×1024 at 60 Hz), level 148, moves faster than "
                 "frames: presented frame to frame", "a frame every refresh", "not measured", "–", command))
else:
    refresh_ms = 1000.0 / 60
    rows.append(("Drag in the game's window on Wayland (mutter, 1280×1024 at 60 Hz), level 148, moves faster than "
                 "frames: presented frame to frame", "a frame every refresh",
                 f"{frame:.1f} ms ({wayland.get('wayland_drag_fps', 0):.0f} frames/s; {missed:.0%} of gaps longer "
                 f"than 1.5 refreshes); {frame / offscreen:.1f}× the offscreen drag frame of {offscreen:.2f} ms"
                 if offscreen else f"{frame:.1f} ms", "met" if frame <= 1.1 * refresh_ms and missed <= 0.05
                 else "not met", command))

cpus = os.cpu_count()
try:
    load = open("/proc/loadavg").read().split()[0]
except OSError:
    load = "?"
lines = [
    "# Performance",
    "",
    "Written by `tools/bench.sh`; rerun it to measure again (`tools/bench.sh [BUILD_DIR] [REPETITIONS]`,",
    "with a build configured with `-DOSTREL_BUILD_BENCHMARKS=ON`). Every ratio compares two things measured",
    f"in the same run, as medians of {reps} repetitions, so that a busy machine slows both sides alike.",
    "Frames are drawn offscreen with the same scene driver the game view uses (`scene/BoardScene`);",
    "start-up is the real program under Xvfb against Tetzle (Debian package `tetzle`), a Qt jigsaw game",
    "used only as a yardstick. A cold start finds Mesa's shader cache empty, as a player's very first",
    "start does, and compiles every shader the first frames need; a warm start finds it filled by an",
    "earlier start of the same program. `bench/startup.sh` also prints the program's own timeline of",
    "its start (`OSTREL_STARTUP_TRACE`).",
    "",
    f"Last run: {datetime.datetime.utcnow():%Y-%m-%d %H:%M} UTC, {platform.machine()}, {cpus} processors, "
    f"load average {load} at the end.",
    "",
    "| What | Target | Measured | | Command |",
    "|---|---|---|---|---|",
]
for what, target, measured, status, command in rows:
    lines.append(f"| {what} | {target} | {measured} | {status} | {command} |")
lines += [
    "",
    "A benchmark that is not built, or not in this version, shows as \"not measured\".",
    "",
    "## The solver",
    "",
    "The tiling search fills the first empty tria of the region, strip by strip, trying only the",
    "placements whose first tria it is. Each placement is a bit board over the region's trias, and",
    "the search has a version of itself for boards of one to four 64-bit words (every built-in level),",
    "so that testing, placing and lifting a piece are a few word operations. Counting every tiling",
    "without looking at them first finds the first tiling as the plain search does, then counts a",
    "class of symmetric tilings at a time: the region's symmetries that map every placement onto a",
    "placement move every placement of one piece (the anchor), so each class holds exactly one",
    "tiling with the anchor on the first placement of its own class; the count of those times the",
    "number of symmetries is the count of all (`solver/TilingClasses`; the 6×6 rhombus has four).",
    "Setting a search up, most of the time of a level's first solution, keeps each placement as an",
    "image of its piece and where it lies, and makes each bit board as the placement is added.",
    "When every piece is connected and larger than one tria, a placement that leaves an empty tria",
    "with no empty neighbour is not made (the rhombus: 1.7 million nodes instead of 3.9). Looking for",
    "larger walled-in pockets was tried and left out: it cut the nodes by up to four times and cost",
    "more than it saved.",
    "`solver_bench` keeps the search as it was before these changes (`bench/BaselineTilingSearch`),",
    "set up as the solver sets up its own, so that the ratio is measured in one run.",
    "",
    "## The game's window",
    "",
    "`bench/window_frames.py` starts the real program under Xvfb on level 148 with `frame_probe.so`",
    "(built from `bench/frame_probe.c`) preloaded, which notes the moment every buffer swap returns;",
    "xdotool drags piece 1 200 steps of 3 px, chooses View > Spin, and starts the next level through New Game.",
    "The spin's rate is that of its 36 steps; the turn's runs from Enter in the New Game dialog to the last",
    "frame of the next level turning in, the next level's loading included.",
    "The game view draws into a native window of its own, placed in the main window, and swaps each",
    "frame to the X server as soon as it is drawn: Qt does not compose the view's picture with the",
    "widgets' picture on every frame. What remains of presenting on a machine without a GPU driver",
    "(Mesa's software renderer, as here) is the swap itself: the whole frame copied from the",
    "renderer's memory into the X server's (a few MB per frame at 1280×960), shown above as what",
    "the window path adds to a drag frame. Exposing the window (a dialog closed over it, the",
    "window shown again) draws the scene once in full, since nothing keeps the window's pixels.",
    "Animations ask for a frame on their timers; a frame that takes longer than the interval",
    "lowers their rate to what the full frame allows.",
    "",
    "## On each platform",
    "",
    "Every platform gets the same path: the view's own native window with its own OpenGL context,",
    "drawn and swapped as soon as a frame is asked for. What the platform plugin does with it differs:",
    "",
    "- X11 (Qt's xcb plugin, with or without a window manager): a child X window with an empty input",
    "  shape, so that the pointer reaches the widget beneath it, which hands its events to the scene;",
    "  the swap copies the frame into the X server. The figures above.",
    "- Wayland (Qt's wayland plugin; tested under mutter and weston): a subsurface of the main window's surface,",
    "  given an empty input region for the same reason, and drawn without waiting for an exposure,",
    "  which some compositors never send to a subsurface. The compositor paces the client: a swap",
    "  waits for the compositor's frame callback, so a drag presents at most one frame per refresh of",
    "  the output, whatever the offscreen frame costs; `bench/wayland_frames.py` drags through",
    "  mutter's RemoteDesktop interface and counts the frames presented (`eglSwapBuffers`).",
    "",
]
tmp = out + ".tmp"
with open(tmp, "w") as f:
    f.write("\n".join(lines))
os.replace(tmp, out)
print("\n".join(lines))
PYTHON
