#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format
# says; prints each place that is not and fails. Changes nothing: run
# `clang-format -i FILE` to lay a file out.
#
# usage: tools/check-format.sh [CLANG_FORMAT]   (default: clang-format)
set -euo pipefail
cd "$(dirname "$0")/.."
format="${1:-clang-format}"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [[ ${#sources[@]} -eq 0 ]]; then
  echo "check-format: no C++ sources found (not a git checkout?)" >&2
  exit 1
fi
"$format" --dry-run --Werror "${sources[@]}"
echo "check-format: ${#sources[@]} files laid out as .clang-format says"
