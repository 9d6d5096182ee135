#!/usr/bin/env bash
# Fuzzes ostrel-cli play's scripts for the given number of seconds (default
# 600); see tools/fuzz-target.sh.
exec "$(dirname "$0")/fuzz-target.sh" play_script corpus-play "${1:-600}" -max_len=4096
