#!/usr/bin/env bash
# Starts the installed game from the scratch installation of
# desktop_install_tree in a virtual X server, with a fresh home, and waits for
# its main window to be mapped; then ends it.
#
# usage: check-game-starts.sh INSTALL_SCRATCH_DIR
set -uo pipefail
scratch=$1
game=$scratch/root/usr/bin/ostrel
[[ -x $game ]] || { echo "FAIL: no installed game at $game" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

"$game" --version >"$home/version.txt" 2>&1 || { cat "$home/version.txt" >&2; echo "FAIL: ostrel --version" >&2; exit 1; }

# Inside the X server: start the game, wait up to 20 s for a visible window
# named Ostrel, and report whether it came while the game still ran.
xvfb-run -a bash -c '
  "$1" & pid=$!
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --name "^Ostrel\$" >/dev/null 2>&1; then
      kill -0 "$pid" 2>/dev/null && { kill "$pid"; wait "$pid"; exit 0; }
    fi
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "FAIL: the game ended with status $? before showing its window" >&2; exit 1; }
    sleep 0.2
  done
  kill "$pid"; wait "$pid"
  echo "FAIL: no window named Ostrel within 20 s" >&2
  exit 1
' bash "$game"
