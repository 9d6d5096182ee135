#!/usr/bin/env bash
# Fuzzes ostrel-cli's command line for the given number of seconds (default
# 600); see tools/fuzz-target.sh.
exec "$(dirname "$0")/fuzz-target.sh" command_line corpus-args "${1:-600}" -max_len=512
