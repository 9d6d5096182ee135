#!/usr/bin/env bash
# Fuzzes the settings reader for the given number of seconds (default 600);
# see tools/fuzz-target.sh. Every input is written as a file and synced: in
# memory (/dev/shm) where there is such a place, it goes much faster.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
exec "$(dirname "$0")/fuzz-target.sh" settings corpus-settings "${1:-600}" -max_len=16384
