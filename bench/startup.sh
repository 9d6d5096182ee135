#!/usr/bin/env bash
# Measures the real ostrel program under Xvfb: the time from starting it to
# the first frame on screen (median of several starts on a fresh home), its
# peak memory, and the processor time it uses over ten idle seconds once the
# first level has turned into view.
#
# usage: bench/startup.sh [PATH/TO/ostrel] [RUNS]
# Needs xvfb-run, a C compiler and Linux /proc. The program is not
# changed for this: a small preloaded probe (first_frame_probe.c) notes the
# first buffer swap after the scene has been drawn.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-$here/../build/app/ostrel}")"
runs="${2:-5}"
[[ -x "$program" ]] || { echo "no program at $program (build it first)" >&2; exit 2; }

if [[ -z "${OSTREL_BENCH_IN_XVFB:-}" ]]; then
  export OSTREL_BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$runs"
fi

work="$(mktemp -d /tmp/ostrel-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/probe.so" "$here/first_frame_probe.c" -ldl

start_fresh() {  # starts the program on an empty home; sets pid
  local home="$work/home-$1"
  rm -rf "$home"; mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work" \
    OSTREL_PROBE_OUT="$work/frame-$1" LD_PRELOAD="$work/probe.so" \
    "$program" >/dev/null 2>&1 &
  pid=$!
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

ms=()
for ((i = 1; i <= runs; i++)); do
  t0=$(date +%s%N)
  start_fresh "$i"
  for _ in $(seq 200); do [[ -s "$work/frame-$i" ]] && break; sleep 0.05; done
  [[ -s "$work/frame-$i" ]] || { echo "run $i: no frame within 10 s" >&2; stop; exit 1; }
  t1=$(cat "$work/frame-$i")
  ms+=($(( (t1 - t0) / 1000000 )))
  stop
done
sorted=($(printf '%s\n' "${ms[@]}" | sort -n))
median=${sorted[$((runs / 2))]}

# One more start for memory and idle processor time.
start_fresh idle
sleep 6  # the first level turns into view in about three seconds
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
c0=$(cpu); sleep 10; c1=$(cpu)
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
stop

idle_ms=$(( (c1 - c0) * 1000 / ticks ))
echo "program:              $program"
echo "start to first frame: median ${median} ms of ${runs} (${ms[*]} ms)"
echo "peak memory (VmHWM):  $((peak_kb / 1024)) MiB (resident now $((rss_kb / 1024)) MiB)"
echo "idle CPU over 10 s:   ${idle_ms} ms"
