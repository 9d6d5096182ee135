#!/usr/bin/env bash
# Plays a new user on a freshly installed Debian 12: builds a minimal bookworm
# root (Essential and priority-required packages plus apt, nothing else),
# copies this checkout into it, and there runs tools/play.sh under xvfb-run
# until the game's window is up, then `ostrel-cli check --level 137`.
# With --tests it also runs tools/run-tests.sh there.
#
# It proves tools/packages.txt complete where the test suite cannot: on a
# machine that never had anything else installed. Run it whenever what the
# project depends on changes. It downloads a whole system (a few hundred MB) and is
# not part of the test suite.
#
# Needs: root (chroot and mounts), mmdebstrap (`apt-get install mmdebstrap`),
# access to the Debian mirrors.
#
# Usage: sudo tools/check-fresh-machine.sh [--tests] [--keep] [SCRATCH_DIR]
#   SCRATCH_DIR  where the new system (root/) and the logs (log/) go; default a
#                new folder in /var/tmp. Both are removed after a run that
#                passed, unless --keep is given.
# shellcheck disable=SC2317 # (functions that run through step and trap)
set -euo pipefail

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" || true
  done
  mounted=()
}
still_mounted() { grep -q " $root/" /proc/mounts; }
finish() {
  local status=$?
  unmount_all
  if ((keep)) || ((status != 0)); then
    echo "The new system and the logs stay in $scratch"
  elif still_mounted; then
    echo "Something is still mounted under $root: not removing $scratch" >&2
  else
    rm -rf --one-file-system "$root" "$log"
    rmdir "$scratch" 2>/dev/null || true
  fi
  exit "$status"
}
mount_into_root() {
  mount "$@"
  mounted+=("${*: -1}")
}

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd $project && $1"
}

timings=()
step() { # step NAME LOGFILE COMMAND...: runs COMMAND, logs its output, times it
  local name=$1 logfile=$log/$2 start end
  shift 2
  echo "== $name"
  start=$(date +%s)
  if ! "$@" >"$logfile" 2>&1; then
    end=$(date +%s)
    echo "FAILED after $((end - start)) s: $name; the last lines of $logfile:" >&2
    tail -n 30 "$logfile" >&2
    exit 1
  fi
  end=$(date +%s)
  timings+=("$(printf '%6d s  %s' $((end - start)) "$name")")
  echo "   done in $((end - start)) s"
}

bootstrap() {
  mmdebstrap --variant=minbase bookworm "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

copy_checkout() {
  mkdir -p "$root$project"
  # Tracked and new files as they are in the working tree, without build
  # folders or anything else the checkout ignores.
  (cd "$checkout" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf -) | tar -x -C "$root$project"
  du -sh "$root$project"
}

mount_system() {
  mount_into_root -t proc proc "$root/proc"
  # Recursive binds kept from passing mounts back to the host's /dev and /sys.
  mount_into_root --rbind /sys "$root/sys"
  mount --make-rslave "$root/sys"
  mount_into_root --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount_into_root -t tmpfs tmpfs "$root/tmp"
}

# play.sh builds and then becomes the game; once its main window is mapped the
# game is up: keep a picture of the screen and end it.
play_until_window() {
  cat >"$root/root/play-until-window.sh" <<'EOF2'
tools/play.sh & game=$!
until xdotool search --onlyvisible --name Ostrel >/dev/null 2>&1; do
  if ! kill -0 $game 2>/dev/null; then
    wait $game
    echo "tools/play.sh ended (status $?) before the game window was up"
    exit 1
  fi
  sleep 1
done
echo "The game window is up"
sleep 5 # the level turns in first
import -window root build/fresh-machine.png
kill $game
wait $game || true
EOF2
  in_root "xvfb-run -a -s '-screen 0 1280x1024x24' bash /root/play-until-window.sh"
}

# Bash reads a script as it runs it: with everything in one function, editing
# or checking out another branch meanwhile cannot change a running check.
main() {
  run_tests=0
  keep=0
  scratch=""
  for arg in "$@"; do
    case "$arg" in
      --tests) run_tests=1 ;;
      --keep) keep=1 ;;
      -h | --help) sed -n '2,/^set -e/p' "$0" | sed '/shellcheck/d; /^set -e/d; s/^# \{0,1\}//'; exit 0 ;;
      -*) echo "unknown option: $arg" >&2; exit 2 ;;
      *) scratch=$arg ;;
    esac
  done

  [[ $(id -u) -eq 0 ]] || { echo "needs root (chroot and mounts): run it with sudo" >&2; exit 2; }
  command -v mmdebstrap >/dev/null || { echo "needs mmdebstrap: apt-get install mmdebstrap" >&2; exit 2; }

  checkout="$(cd "$(dirname "$0")/.." && pwd)"
  [[ -n "$scratch" ]] || scratch=$(mktemp -d /var/tmp/ostrel-fresh.XXXXXX)
  mkdir -p "$scratch"
  scratch="$(cd "$scratch" && pwd)"
  root="$scratch/root"
  project=/home/player/ostrel # where the checkout lies inside the new system
  log="$scratch/log"
  if [[ -e "$root" || -e "$log" ]]; then
    echo "$scratch already holds a root/ or log/ folder: give a new one" >&2
    exit 2
  fi
  mkdir -p "$log"

  trap finish EXIT
  trap 'exit 130' INT TERM

  started=$(date +%s)
  echo "Building a fresh Debian 12 in $root"
  step "make a minimal Debian 12 (mmdebstrap)" bootstrap.log bootstrap
  step "copy the checkout to $project" copy.log copy_checkout
  mount_system
  step "install tools/packages.txt (tools/install-deps.sh)" install.log in_root tools/install-deps.sh
  step "tools/play.sh under xvfb-run until the window is up" play.log play_until_window
  mkdir -p "$checkout/build"
  cp "$root$project/build/fresh-machine.png" "$checkout/build/fresh-machine.png"
  step "ostrel-cli check --level 137" check.log in_root "build/release/cli/ostrel-cli check --level 137"
  sed 's/^/   /' "$log/check.log"
  if ((run_tests)); then
    step "tools/run-tests.sh" tests.log in_root tools/run-tests.sh
    grep -E 'tests passed|tests failed' "$log/tests.log" | sed 's/^/   /'
  fi

  echo
  echo "A fresh Debian 12 builds and plays Ostrel. Times:"
  printf '%s\n' "${timings[@]}"
  printf '%6d s  all\n' $(($(date +%s) - started))
  echo "The game as it came up: $checkout/build/fresh-machine.png"
}

main "$@"; exit
