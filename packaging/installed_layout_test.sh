#!/usr/bin/env bash
# Installs the built game into a scratch prefix and checks that the pieces find each other:
# the menu entry starts an installed program and names an installed icon, the metainfo
# launches that entry, and the icons are the window icon's own sixteen-colour images.
set -euo pipefail
build=$1
ico=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root" >/dev/null

fail() { echo "$*"; exit 1; }
entry_value() { sed -n "s/^$1=//p" "$2"; }

entries=("$root"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry, found: ${entries[*]}"
entry=${entries[0]}

program=$(entry_value Exec "$entry")
[ -x "$root/bin/$program" ] || fail "the entry starts $program, which is not installed in bin/"

icon=$(entry_value Icon "$entry")
metainfo=("$root"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no metainfo installed"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo[0]}" ||
    fail "the metainfo does not launch $(basename "$entry")"

# Images 2 and 1 of the .ico are its 16x16 and 32x32 sixteen-colour ones.
for pair in 16:2 32:1; do
    size=${pair%:*}
    png="$root/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no $size-pixel icon named $icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not $size by $size"
    differing=$(compare -metric AE "$png" "$ico[${pair#*:}]" null: 2>&1 || true)
    [ "$differing" = "0" ] || fail "the $size-pixel icon differs from the window icon in $differing pixels"
done
echo "installed entry, metainfo and icons agree"
