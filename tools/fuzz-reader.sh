#!/usr/bin/env bash
# Fuzzes the puzzle reader for the given number of seconds (default 600);
# see tools/fuzz-target.sh.
exec "$(dirname "$0")/fuzz-target.sh" puzzle_reader corpus "${1:-600}" -max_len=65536
