#!/usr/bin/env bash
# Installs the build into a scratch root (DESTDIR) and checks what a Linux
# desktop finds there: exactly the expected files in their XDG places, an
# AppStream file whose desktop entry is there, a file type that
# shared-mime-info compiles and that matches the files the game writes, icons
# of the size their folder names, and manual pages that groff reads without a
# warning and that document every ostrel-cli command.
#
# usage: check-install.sh CMAKE BUILD_DIR SCRATCH_DIR HAS_GAME(0|1) SOURCE_DIR
set -uo pipefail
cmake=$1 build=$2 scratch=$3 has_game=$4 source=$5
app_id=io.github.lumetra.Ostrel
mime_type=application/x-ostrel-game
mime_icon=application-x-ostrel-game
sizes=(16 22 24 32 48 64 128 256)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
usr=$scratch/root/usr

# Every installed file, and nothing else.
{
  echo bin/ostrel-cli
  [[ $has_game == 1 ]] && echo bin/ostrel
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  echo "share/mime/packages/$app_id.xml"
  echo share/man/man6/ostrel.6.gz
  echo share/man/man6/ostrel-cli.6.gz
  echo share/doc/ostrel/copyright
  for size in "${sizes[@]}"; do
    echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    echo "share/icons/hicolor/${size}x${size}/mimetypes/$mime_icon.png"
  done
  echo "share/icons/hicolor/scalable/apps/$app_id.svg"
  echo "share/icons/hicolor/scalable/mimetypes/$mime_icon.svg"
} | sort >"$scratch/expected.txt"
(cd "$scratch/root" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/actual.txt"
sed 's|^|usr/|' "$scratch/expected.txt" >"$scratch/expected-root.txt"
if ! diff -u "$scratch/expected-root.txt" "$scratch/actual.txt" >&2; then
  fail "installed files differ from the expected list (- missing, + unexpected)"
fi
for program in ostrel-cli $([[ $has_game == 1 ]] && echo ostrel); do
  [[ -x $usr/bin/$program ]] || fail "bin/$program is not executable"
done

# The desktop entry, as installed, and the AppStream file that names it.
desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" >&2 || fail "desktop-file-validate $desktop"
appstreamcli validate-tree --no-net --strict "$scratch/root" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate-tree"; }
# The screenshot that software centres show is the repository's own picture.
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
shot=$(sed -n 's|.*<image>https://raw.githubusercontent.com/[^/]*/[^/]*/main/\(.*\)</image>.*|\1|p' "$metainfo")
if [[ -z $shot ]]; then
  fail "the AppStream screenshot is not a picture of the repository's main branch"
elif [[ $(head -c 8 "$source/$shot" 2>/dev/null | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
  fail "the AppStream screenshot $shot is not a PNG in the source tree"
fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == "ostrel %f" ]] || fail "Exec= is '$(entry Exec)', not 'ostrel %f'"
[[ $(entry Icon) == "$app_id" ]] || fail "Icon= is '$(entry Icon)', not $app_id"
[[ $(entry MimeType) == "$mime_type;" ]] || fail "MimeType= is '$(entry MimeType)'"

# The file type: shared-mime-info must compile it, with the glob, the magic
# and the icon that a file manager uses.
mkdir -p "$scratch/mime/packages"
cp "$usr/share/mime/packages/$app_id.xml" "$scratch/mime/packages/"
if XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" >"$scratch/mime.log" 2>&1 && [[ ! -s $scratch/mime.log ]]; then
  grep -qx "50:$mime_type:\*\.otr" "$scratch/mime/globs2" || fail "globs2 has no *.otr for $mime_type"
  grep -qx "$mime_type:$mime_icon" "$scratch/mime/icons" || fail "the MIME icon is not $mime_icon"
  grep -q "$mime_type" "$scratch/mime/magic" || fail "no magic rule for $mime_type"
  grep -qx "$mime_type text/plain" "$scratch/mime/subclasses" || fail "$mime_type is not a kind of text/plain"
else
  cat "$scratch/mime.log" >&2
  fail "update-mime-database rejects the MIME package"
fi
# The magic rule must match what the game writes as a saved game.
magic=$(sed -n 's/.*<match type="string" offset="0" value="\([^"]*\)".*/\1/p' \
  "$usr/share/mime/packages/$app_id.xml" | sed 's/&lt;/</g')
saved=$("$usr/bin/ostrel-cli" write --level 137 | head -c ${#magic})
[[ -n $magic && $saved == "$magic" ]] || fail "a saved game starts with '$saved', the magic rule wants '$magic'"

# Each PNG is a PNG of the size its folder names.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in "${sizes[@]}"; do
  for png in "$usr/share/icons/hicolor/${size}x${size}"/*/*.png; do
    [[ -f $png ]] || continue
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is not a PNG"
    [[ $(png_size "$png") == "${size}x${size}" ]] || fail "$png is $(png_size "$png"), not ${size}x${size}"
  done
done
for svg in "$usr/share/icons/hicolor/scalable"/*/*.svg; do
  grep -q '<svg' "$svg" || fail "$svg is not an SVG"
done

# Manual pages: no groff warning, and every ostrel-cli command has its section.
for page in "$usr"/share/man/man6/*.6.gz; do
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
commands=$("$usr/bin/ostrel-cli" --help | sed -n 's/^  ostrel-cli \([a-z][a-z-]*\).*/\1/p')
[[ -n $commands ]] || fail "ostrel-cli --help lists no command"
for command in $commands; do
  zcat "$usr/share/man/man6/ostrel-cli.6.gz" | grep -qx "\.SS $command" ||
    fail "ostrel-cli.6 has no section for the command '$command'"
done

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install tree ok: $(wc -l <"$scratch/actual.txt") files"
