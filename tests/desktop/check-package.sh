#!/usr/bin/env bash
# Builds the Debian package from the already-built binaries (cpack into a
# scratch folder) and checks it as apt would see it: its control fields, the
# dependencies that make the game run on a fresh system, the file list, and
# that the packaged ostrel-cli still runs after stripping.
#
# usage: check-package.sh CPACK BUILD_DIR SCRATCH_DIR HAS_GAME(0|1) VERSION
set -uo pipefail
cpack=$1 build=$2 scratch=$3 has_game=$4 version=$5

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
debs=("$scratch"/ostrel_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
  echo "FAIL: expected one ostrel_*.deb in $scratch, found: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "ostrel_${version}_${arch}.deb" ]] || fail "package file is named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == ostrel ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^Lumetra\ \<[^@\>]+@[^\>]+\.invalid\>$ ]] ||
  fail "Maintainer is not Lumetra with a placeholder address: $(field Maintainer)"
description=$(field Description)
summary=$(head -n 1 <<<"$description")
[[ -n $summary && ${#summary} -le 80 ]] || fail "the short description is empty or too long: '$summary'"
(($(wc -l <<<"$description") >= 3)) || fail "the package has no long description"
while IFS= read -r line; do
  ((${#line} <= 80)) || fail "a description line is longer than 80 columns: '$line'"
done <<<"$description"

# Dependencies: what dpkg-shlibdeps found in the binaries, plus the run-time
# pieces no binary names (Mesa's drivers, Qt's X11 platform plugin).
depends=$(field Depends)
wanted=(libc6 libstdc++6 libgl1-mesa-dri)
if [[ $has_game == 1 ]]; then
  wanted+=(libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins)
fi
# Every dependency must be well formed; the names in it, alternatives
# included, are the packages apt can bring in.
names=()
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  clause=${clause# }
  [[ $clause =~ ^[a-z0-9][a-z0-9.+-]+(\ \((\>=|=|\<=|\>\>|\<\<)\ [0-9A-Za-z.+~:-]+\))?(\ \|\ .+)?$ ]] ||
    fail "malformed dependency '$clause'"
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    read -r name _ <<<"$alternative"
    names+=("$name")
  done
done
for package in "${wanted[@]}"; do
  printf '%s\n' "${names[@]}" | grep -qxF "$package" || fail "Depends lacks $package: $depends"
done

if [[ $has_game == 1 ]]; then
  for package in fonts-liberation qt6-translations-l10n qt6-wayland; do
    grep -qw "$package" <<<"$(field Recommends)" || fail "Recommends lacks $package: $(field Recommends)"
  done
fi

# Files: owned by root, programs executable, everything under /usr, no
# headers, libraries or test programs.
dpkg-deb -c "$deb" >"$scratch/contents.txt"
awk '$1 !~ /^d/ {sub(/^\.\//, "/", $6); print $6}' "$scratch/contents.txt" | sort >"$scratch/files.txt"
for path in /usr/bin/ostrel-cli /usr/share/applications/io.github.lumetra.Ostrel.desktop \
  /usr/share/metainfo/io.github.lumetra.Ostrel.metainfo.xml /usr/share/mime/packages/io.github.lumetra.Ostrel.xml \
  /usr/share/icons/hicolor/scalable/apps/io.github.lumetra.Ostrel.svg \
  /usr/share/icons/hicolor/48x48/apps/io.github.lumetra.Ostrel.png \
  /usr/share/icons/hicolor/48x48/mimetypes/application-x-ostrel-game.png \
  /usr/share/man/man6/ostrel.6.gz /usr/share/man/man6/ostrel-cli.6.gz /usr/share/doc/ostrel/copyright \
  $([[ $has_game == 1 ]] && echo /usr/bin/ostrel); do
  grep -qx "$path" "$scratch/files.txt" || fail "the package lacks $path"
done
while read -r path; do
  [[ $path =~ ^/usr/(bin/ostrel(-cli)?|share/(applications|metainfo|mime/packages|icons/hicolor|man/man6)/.+|share/doc/ostrel/copyright)$ ]] ||
    fail "unexpected file in the package: $path"
done <"$scratch/files.txt"
while read -r mode owner _ _ _ path; do
  [[ $owner == root/root ]] || fail "$path is owned by $owner, not root"
  if [[ $path == ./usr/bin/?* && $mode != -rwxr-xr-x ]]; then
    fail "$path has mode $mode, not -rwxr-xr-x"
  fi
done <"$scratch/contents.txt"

# The packaged tool, stripped, still loads a level.
dpkg-deb -x "$deb" "$scratch/root"
if ! "$scratch/root/usr/bin/ostrel-cli" check --level 137 >"$scratch/check.log" 2>&1; then
  cat "$scratch/check.log" >&2
  fail "the packaged ostrel-cli cannot check level 137"
fi
if file "$scratch/root/usr/bin/ostrel-cli" | grep -q 'not stripped'; then
  fail "the packaged ostrel-cli is not stripped"
fi

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb") ok: $(wc -l <"$scratch/files.txt") files; Depends: $depends"
