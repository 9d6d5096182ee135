#!/usr/bin/env bash
# Start-up of the real ostrel program against Tetzle (Debian's jigsaw game,
# here only a yardstick: an ordinary Qt program of the same kind) under
# Xvfb, interleaved in one run:
#   - ostrel: time from starting it to the first frame showing the board on
#     screen (a small preloaded probe, first_frame_probe.c, notes the buffer
#     swap; the program itself is not changed for this), to its first
#     composition on screen (the probe's first swap), and to a visible window
#     polled with xdotool exactly as Tetzle's is;
#   - ostrel's timeline: the moments of its start it notes itself with
#     OSTREL_STARTUP_TRACE (app/StartupTrace.h) beside the three above;
#   - Tetzle: time from starting it to a visible window (polled with xdotool);
#   - resident memory (VmRSS) of both once settled, and ostrel's processor
#     time over ten idle seconds once the first level has turned into view.
# Medians of RUNS starts each, every start on a fresh home. Cold starts find
# Mesa's shader cache empty, as a player's very first start does, and pay for
# compiling every shader; warm starts (a player's second start) are the same
# but with a cache each program has filled in one start of its own before.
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
  # Without -noreset the server starts over whenever its last client leaves,
  # between two starts here, and refuses the next start's connection while
  # it does.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$program" "$runs"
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
  # With cache_home set, the start keeps its caches there instead of in the
  # empty home.
  local home="$work/home-$1"
  log="$work/log-$1"
  shift
  rm -rf "$home"; mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="${cache_home:-$home/.cache}" XDG_RUNTIME_DIR="$work" "$@" >"$log" 2>&1 &
  pid=$!
}
cache_home=""
log=""
fail() { echo "$1" >&2; tail -5 "$log" >&2; exit 1; }

wait_window() {  # prints the time at which pid has a visible window, or nothing after 10 s
  for _ in $(seq 500); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then now_ns; return; fi
    sleep 0.02
  done
}

wait_file() {  # file: waits up to 10 s for it to be there
  for _ in $(seq 500); do
    [[ -f "$1" ]] && return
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

ms_since() { echo $(( ($1 - $2) / 1000000 )); }

# One start of each program, appending to the arrays named by the prefix
# (cold_ or warm_).
measure_starts() {
  local prefix="$1" i out trace t0 board window shown
  for ((i = 1; i <= runs; i++)); do
    out="$work/frame-$prefix$i"
    trace="$work/trace-$prefix$i"
    rm -f "$out" "$trace"
    t0=$(now_ns)
    cache_home="${2:-}" start_fresh "o$prefix$i" env OSTREL_PROBE_OUT="$out" OSTREL_STARTUP_TRACE="$trace" \
      LD_PRELOAD="$work/probe.so" "$program"
    shown=$(wait_window)
    [[ -n "$shown" ]] || fail "run $i: no ostrel window within 10 s"
    board=$(wait_probe "$out" board)
    [[ -n "$board" ]] || fail "run $i: no board frame within 10 s"
    window=$(awk '$1 == "window" {print $2}' "$out")
    eval "${prefix}board+=($(ms_since "$board" "$t0"))"
    eval "${prefix}window+=($(ms_since "$window" "$t0"))"
    eval "${prefix}map+=($(ms_since "$shown" "$t0"))"
    # The program writes its trace once the board has turned into view.
    wait_file "$trace"
    {
      [[ -f "$trace" ]] && awk -v t0="$t0" '{ printf "%s %d\n", $1, ($2 - t0) / 1000000 }' "$trace"
      echo "visible(xdotool) $(ms_since "$shown" "$t0")"
      echo "first-composition(probe) $(ms_since "$window" "$t0")"
      echo "board-frame(probe) $(ms_since "$board" "$t0")"
    } >> "$work/timeline-$prefix"
    stop
    if [[ -n "$tetzle" ]]; then
      t0=$(now_ns)
      cache_home="${3:-}" start_fresh "t$prefix$i" "$tetzle"
      shown=$(wait_window)
      [[ -n "$shown" ]] || fail "run $i: no Tetzle window within 10 s"
      eval "${prefix}tetzle+=($(ms_since "$shown" "$t0"))"
      stop
    fi
  done
}

cold_board=(); cold_window=(); cold_map=(); cold_tetzle=()
measure_starts cold_

# Each program fills a shader cache of its own in one start, left running
# long enough for the first level to turn into view and the cache to be
# written; the warm starts then share it.
ostrel_cache="$work/cache-ostrel"; tetzle_cache="$work/cache-tetzle"
mkdir -p "$ostrel_cache" "$tetzle_cache"
cache_home="$ostrel_cache" start_fresh owarmup "$program"
sleep 4; stop
if [[ -n "$tetzle" ]]; then
  cache_home="$tetzle_cache" start_fresh twarmup "$tetzle"
  sleep 4; stop
fi
warm_board=(); warm_window=(); warm_map=(); warm_tetzle=()
measure_starts warm_ "$ostrel_cache" "$tetzle_cache"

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

board_med=$(median "${cold_board[@]}")
window_med=$(median "${cold_window[@]}")
map_med=$(median "${cold_map[@]}")
warm_board_med=$(median "${warm_board[@]}")
warm_window_med=$(median "${warm_window[@]}")
warm_map_med=$(median "${warm_map[@]}")
echo "program:                      $program"
echo "cold starts (empty shader cache):"
echo "ostrel, start to board frame: median ${board_med} ms of ${runs} (${cold_board[*]} ms)"
echo "ostrel, start to window:      median ${window_med} ms (${cold_window[*]} ms)"
echo "ostrel, start to visible window (xdotool): median ${map_med} ms (${cold_map[*]} ms)"
echo "warm starts (shader cache filled by an earlier start):"
echo "ostrel, start to board frame: median ${warm_board_med} ms of ${runs} (${warm_board[*]} ms)"
echo "ostrel, start to window:      median ${warm_window_med} ms (${warm_window[*]} ms)"
echo "ostrel, start to visible window (xdotool): median ${warm_map_med} ms (${warm_map[*]} ms)"
# Each moment's median over the runs, in the order of the cold medians.
medians() {
  awk '{ v[$1] = v[$1] " " $2 } END { for (k in v) print k v[k] }' "$1" | while read -r name values; do
    # shellcheck disable=SC2086
    echo "$name $(median $values)"
  done
}
echo "ostrel's start, median ms from the start (cold / warm):"
join -a 1 -e - -o 0,1.2,2.2 <(medians "$work/timeline-cold_" | sort) <(medians "$work/timeline-warm_" | sort) |
  sort -k2,2n | awk '{ printf "  %-26s %6s / %s\n", $1, $2, $3 }'
echo "ostrel, resident memory:      $((ostrel_rss / 1024)) MiB (peak $((ostrel_peak / 1024)) MiB)"
echo "ostrel, idle CPU over 10 s:   ${idle_ms} ms"
report="${STARTUP_REPORT:-/dev/null}"
{
  echo "ostrel_board_ms $board_med"
  echo "ostrel_window_ms $window_med"
  echo "ostrel_map_ms $map_med"
  echo "ostrel_board_warm_ms $warm_board_med"
  echo "ostrel_window_warm_ms $warm_window_med"
  echo "ostrel_map_warm_ms $warm_map_med"
  echo "ostrel_rss_kb $ostrel_rss"
  echo "ostrel_idle_cpu_ms $idle_ms"
} > "$report"
if [[ -n "$tetzle" ]]; then
  tetzle_med=$(median "${cold_tetzle[@]}")
  warm_tetzle_med=$(median "${warm_tetzle[@]}")
  echo "tetzle, start to window:      median ${tetzle_med} ms (${cold_tetzle[*]} ms)"
  echo "tetzle, warm start to window: median ${warm_tetzle_med} ms (${warm_tetzle[*]} ms)"
  echo "tetzle, resident memory:      $((tetzle_rss / 1024)) MiB"
  awk -v b="$board_med" -v t="$tetzle_med" -v m="$map_med" -v wb="$warm_board_med" \
    -v wt="$warm_tetzle_med" -v wm="$warm_map_med" -v r="$ostrel_rss" -v q="$tetzle_rss" 'BEGIN {
    printf "ratio, board frame / Tetzle window: %.2f\n", b / t
    printf "ratio, visible window / Tetzle window, cold: %.2f\n", m / t
    printf "ratio, board frame / Tetzle window, warm: %.2f\n", wb / wt
    printf "ratio, visible window / Tetzle window, warm: %.2f\n", wm / wt
    printf "ratio, resident memory:                   %.2f\n", r / q }'
  {
    echo "tetzle_window_ms $tetzle_med"
    echo "tetzle_window_warm_ms $warm_tetzle_med"
    echo "tetzle_rss_kb $tetzle_rss"
  } >> "$report"
else
  echo "tetzle: not installed, not measured"
fi
