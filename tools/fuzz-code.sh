#!/usr/bin/env bash
# Fuzzes the puzzle-code decoder (and the encoder, on each document the
# reader builds) for the given number of seconds (default 600); see
# tools/fuzz-target.sh.
exec "$(dirname "$0")/fuzz-target.sh" puzzle_code code-corpus "${1:-600}"
