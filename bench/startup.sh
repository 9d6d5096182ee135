#!/usr/bin/env bash
# Start-up of the real ostrel program against Tetzle (Debian's jigsaw game,
# here only a yardstick: an ordinary Qt program of the same kind) under
# Xvfb, interleaved in one run:
#   - ostrel: time from starting it to the first frame showing the board on
#     screen (a small preloaded probe, first_frame_probe.c, notes the buffer
#     swap; the program itself is not changed for this), and to its window;
#   - Tetzle: time from starting it to a visible window (polled with xdotool);
#   - resident memory (VmRSS) of both once settled, and ostrel's processor
#     time over ten idle seconds once the first level has turned into view.
# Medians of RUNS starts each, every start on a fresh home.
#
# usage: bench/startup.sh [PATH/TO/ostrel] [RUNS]
# Needs xvfb-run, xdotool, a C compiler, Linux /proc and tetzle (without it,
# the ostrel half runs alone). Prints a summary; with STARTUP_REPORT=FILE,
# also writes "key value" lines there for tools/bench.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-$here/../build/release/app/ostrel}")"
runs="${2:-5}"
[[ -x "$program" ]] || { echo "no program at $program (build it first)" >&2; exit 2; }

if [[ -z "${OSTREL_BENCH_IN_XVFB:-}" ]]; then
  export OSTREL_BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$runs"
fi

tetzle="$(command -v tetzle || command -v /usr/games/tetzle || true)"
work="$(mktemp -d /tmp/ostrel-bench-XXXXXX)"
pid=""
stop() {
  [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  pid=""
}
trap 'stop; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/probe.so" "$here/first_frame_probe.c" -ldl

now_ns() { date +%s%N; }

start_fresh() {  # name, command...: starts it on an empty home; sets pid
  local home="$work/home-$1"
  shift
  rm -rf "$home"; mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work" "$@" >/dev/null 2>&1 &
  pid=$!
}

wait_window() {  # prints the time at which pid has a visible window, or nothing after 10 s
  for _ in $(seq 500); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then now_ns; return; fi
    sleep 0.02
  done
}

wait_probe() {  # file, key: prints the probe's time for key, or nothing after 10 s
  for _ in $(seq 500); do
    if [[ -f "$1" ]] && grep -q "^$2 " "$1"; then awk -v k="$2" '$1 == k {print $2}' "$1"; return; fi
    sleep 0.02
  done
}

rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

board_ms=(); window_ms=(); tetzle_ms=()
for ((i = 1; i <= runs; i++)); do
  out="$work/frame-$i"
  t0=$(now_ns)
  start_fresh "o$i" env OSTREL_PROBE_OUT="$out" LD_PRELOAD="$work/probe.so" "$program"
  board=$(wait_probe "$out" board)
  [[ -n "$board" ]] || { echo "run $i: no board frame within 10 s" >&2; exit 1; }
  window=$(awk '$1 == "window" {print $2}' "$out")
  board_ms+=($(( (board - t0) / 1000000 )))
  window_ms+=($(( (window - t0) / 1000000 )))
  stop
  if [[ -n "$tetzle" ]]; then
    t0=$(now_ns)
    start_fresh "t$i" "$tetzle"
    shown=$(wait_window)
    [[ -n "$shown" ]] || { echo "run $i: no Tetzle window within 10 s" >&2; exit 1; }
    tetzle_ms+=($(( (shown - t0) / 1000000 )))
    stop
  fi
done

# Memory once settled, and ostrel's idle processor time.
start_fresh oidle "$program"
sleep 6  # the first level turns into view in about three seconds
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
c0=$(cpu); sleep 10; c1=$(cpu)
ostrel_rss=$(rss_kb)
ostrel_peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
stop
idle_ms=$(( (c1 - c0) * 1000 / ticks ))
tetzle_rss=""
if [[ -n "$tetzle" ]]; then
  start_fresh tidle "$tetzle"
  sleep 6
  tetzle_rss=$(rss_kb)
  stop
fi

board_med=$(median "${board_ms[@]}")
window_med=$(median "${window_ms[@]}")
echo "program:                      $program"
echo "ostrel, start to board frame: median ${board_med} ms of ${runs} (${board_ms[*]} ms)"
echo "ostrel, start to window:      median ${window_med} ms (${window_ms[*]} ms)"
echo "ostrel, resident memory:      $((ostrel_rss / 1024)) MiB (peak $((ostrel_peak / 1024)) MiB)"
echo "ostrel, idle CPU over 10 s:   ${idle_ms} ms"
report="${STARTUP_REPORT:-/dev/null}"
{
  echo "ostrel_board_ms $board_med"
  echo "ostrel_window_ms $window_med"
  echo "ostrel_rss_kb $ostrel_rss"
  echo "ostrel_idle_cpu_ms $idle_ms"
} > "$report"
if [[ -n "$tetzle" ]]; then
  tetzle_med=$(median "${tetzle_ms[@]}")
  echo "tetzle, start to window:      median ${tetzle_med} ms (${tetzle_ms[*]} ms)"
  echo "tetzle, resident memory:      $((tetzle_rss / 1024)) MiB"
  awk -v b="$board_med" -v t="$tetzle_med" -v r="$ostrel_rss" -v q="$tetzle_rss" 'BEGIN {
    printf "ratio, board frame / Tetzle window: %.2f\n", b / t
    printf "ratio, resident memory:             %.2f\n", r / q }'
  {
    echo "tetzle_window_ms $tetzle_med"
    echo "tetzle_rss_kb $tetzle_rss"
  } >> "$report"
else
  echo "tetzle: not installed, not measured"
fi
