#!/usr/bin/env bash
# Fuzzes what a puzzle code holds: the payload is mutated and sealed with the
# check digits it needs, so that mutations pass the check and reach the
# reading of the puzzle, for the given number of seconds (default 600); see
# tools/fuzz-target.sh.
exec "$(dirname "$0")/fuzz-target.sh" sealed_code sealed-code-corpus "${1:-600}" -max_len=1024 "${@:2}"
