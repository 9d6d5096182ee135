#!/usr/bin/env bash
# Runs every benchmark and writes docs/performance.md: the ratios the program
# is held to, each measured within one run (the machine may be busy, so
# medians of repeated runs), with the command that reruns it.
#
# usage: tools/bench.sh [BUILD_DIR] [REPETITIONS]
#   BUILD_DIR    a build configured with -DOSTREL_BUILD_BENCHMARKS=ON
#                (default build/release; built here first)
#   REPETITIONS  repetitions of each benchmark, medians taken (default 5)
# A benchmark that is not built or not there is reported as "not measured".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build/release}")"
reps="${2:-5}"
out="$root/docs/performance.md"
work="$(mktemp -d /tmp/ostrel-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT

cmake --build "$build" -j2 >/dev/null

# Every benchmark program of the build, asked for the benchmarks the table
# reads by name, wherever they live; one JSON file each.
wanted='^BM_(DragFrame|EmptyFrame|FullFrame|BoardDrag_Level148|RhombusTilings_ExactCover|RhombusTilings_TilingSearch|HintWorstLevel)$'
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
h = solver.get("BM_HintWorstLevel")
row("Hint on the worst level", "≤ 20 ms", h, 20.0, lambda v: f"{v:.1f} ms",
    f"`{bench}/solver_bench --benchmark_filter=BM_HintWorstLevel`")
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
]
tmp = out + ".tmp"
with open(tmp, "w") as f:
    f.write("\n".join(lines))
os.replace(tmp, out)
print("\n".join(lines))
PYTHON
