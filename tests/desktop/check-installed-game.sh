#!/usr/bin/env bash
# Runs the game from the scratch installation of desktop_install_tree as a
# desktop would: answers --version and --help as its manual page says, then,
# in a virtual X server with a fresh home, opens a saved game through the
# desktop entry's Exec line (as a double click in a file manager does), shows
# a window of the class the entry names, and on File > Exit saves that game
# back into its file and remembers it as the current game file.
#
# usage: check-installed-game.sh INSTALL_SCRATCH_DIR VERSION
set -uo pipefail
scratch=$1 version=$2
usr=$scratch/root/usr
game=$usr/bin/ostrel
desktop=$usr/share/applications/io.github.lumetra.Ostrel.desktop
[[ -x $game ]] || { echo "FAIL: no installed game at $game" >&2; exit 1; }

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# The command line, against the manual page.
answer=$("$game" --version 2>&1) || fail "ostrel --version ended with status $?"
[[ $answer == "ostrel $version" ]] || fail "ostrel --version says '$answer', not 'ostrel $version'"
manual=$(zcat "$usr/share/man/man6/ostrel.6.gz" | groff -man -Tascii -P-cbou 2>/dev/null)
# The options are the lines of the help that start with a dash.
options=$("$game" --help | grep -E '^\s+-' | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
[[ -n $options ]] || fail "ostrel --help names no option"
for option in $options; do
  grep -qe "$option" <<<"$manual" || fail "ostrel.6 does not describe $option"
done

# A saved game that differs from the first level, in a folder with a space.
games="$home/Ostrel Game Files"
mkdir -p "$games"
saved="$games/saved game.otr"
"$usr/bin/ostrel-cli" write --level 138 >"$saved" || fail "ostrel-cli write --level 138"
cp "$saved" "$home/original.otr"
touch -d '2001-01-01' "$saved"

# The desktop entry's command with %f standing for the file, one argument.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
read -ra command <<<"$exec_line"
for i in "${!command[@]}"; do
  [[ ${command[i]} == %f ]] && command[i]=$saved
done
[[ ${command[0]} == ostrel ]] || fail "Exec= starts with '${command[0]}', not ostrel"
[[ -n $wm_class ]] || { echo "FAIL: the desktop entry names no StartupWMClass" >&2; exit 1; }
command[0]=$game

# In the X server: start it, wait up to 20 s for a visible window of the
# entry's class, let the game load, then File > Exit through its shortcut (no
# menu that must open in time on a busy machine) and wait up to 20 s for the
# game to end.
xvfb-run -a bash -c '
  wm_class=$1; shift
  "$@" & pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --class "^$wm_class\$" 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "FAIL: the game ended with status $? before showing its window" >&2; exit 1; }
    sleep 0.2
  done
  if [[ -z $window ]]; then
    kill "$pid"; wait "$pid"
    echo "FAIL: no window of class $wm_class within 20 s" >&2
    exit 1
  fi
  [[ $(xdotool getwindowname "$window") == Ostrel ]] || echo "FAIL: the window is named $(xdotool getwindowname "$window")" >&2
  sleep 2
  xdotool windowfocus --sync "$window" key ctrl+q
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; exit $?; }
    sleep 0.2
  done
  kill "$pid"; wait "$pid"
  echo "FAIL: the game did not end within 20 s of File > Exit" >&2
  exit 1
' bash "$wm_class" "${command[@]}" || fail "the game did not run and end as expected under Xvfb"

# The game took the file as its current game: remembered it, and on exit
# wrote the board it had loaded from it back into it.
config=$XDG_CONFIG_HOME/Lumetra/Ostrel.conf
grep -qxF "File1=$saved" "$config" 2>/dev/null || fail "$config does not name the saved game first"
[[ $(stat -c %Y "$saved") -gt $(date -d '2001-01-02' +%s) ]] || fail "the game did not save into the file it opened"
cmp -s "$saved" "$home/original.otr" || fail "the game saved another board than the one in the file"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed game ok"
