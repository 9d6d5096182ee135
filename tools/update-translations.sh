#!/bin/bash
# Gathers every text marked for translation in the game's window layers
# (app/, ui/, platform/) into translations/ostrel_*.ts with lupdate, then lists
# the entries still to be translated. Run it after adding or changing texts,
# translate what it lists (Qt Linguist, or by hand in the .ts files), and run
# it again until it reports nothing.
#
#   tools/update-translations.sh [LUPDATE]           update translations/*.ts in place
#   tools/update-translations.sh --check [LUPDATE]   leave them alone: fail if an
#                                                    update would change what is translated
#
# Exits 0 when every entry of every language is finished, 1 otherwise.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=0
if [[ "${1:-}" == --check ]]; then
    check=1
    shift
fi
lupdate="${1:-}"
if [[ -z "$lupdate" ]]; then
    lupdate="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lupdate"
    [[ -x "$lupdate" ]] || lupdate=/usr/lib/qt6/bin/lupdate
fi
if [[ ! -x "$lupdate" ]]; then
    echo "update-translations: lupdate not found (Debian package qt6-l10n-tools)" >&2
    exit 2
fi

folder="$root/translations"
if ((check)); then
    # The check works on copies, and keeps entries whose text is gone from
    # the sources so that they are reported as obsolete.
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    cp "$folder"/ostrel_*.ts "$work/"
    folder="$work"
    keep=()
else
    keep=(-no-obsolete)
fi

sources=("$root/app" "$root/ui" "$root/platform")
options=(-silent -locations none -I "$root" -extensions h,cpp "${keep[@]}")
others=()
for ts in "$folder"/ostrel_*.ts; do
    [[ "$(basename "$ts")" == ostrel_en.ts ]] || others+=("$ts")
done
"$lupdate" "${options[@]}" "${sources[@]}" -ts "${others[@]}"
"$lupdate" "${options[@]}" -pluralonly "${sources[@]}" -ts "$folder/ostrel_en.ts"

python3 "$root/tools/check-translations.py" "$folder"/ostrel_*.ts
