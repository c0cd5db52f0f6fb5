#!/usr/bin/env bash
# Installs the built game into a scratch prefix and checks that the pieces find each other:
# the menu entry starts the installed game and names an installed icon, the metainfo
# launches that entry, the game has its manual page and its copyright and changelog, the
# small icons are the window icon's own sixteen-colour images and the large ones and the
# scalable one are the same drawing.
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
[ -x "$root/games/$program" ] || fail "the entry starts $program, which is not installed in games/"
[ -f "$root/share/man/man6/$program.6.gz" ] || fail "no manual page for $program in section 6"
for doc in copyright changelog.gz; do
    [ -f "$root/share/doc/vadrik-gold/$doc" ] || fail "no $doc in share/doc/vadrik-gold"
done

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

# An icon whose size is a multiple of 32 is the 32-pixel image blown up, each pixel a square;
# the 48-pixel one can only be measured.
is_32_blown_up() {
    local size
    size=$(identify -format '%w' "$1")
    convert "$ico[1]" -sample "${size}x${size}" "PNG32:$root/blown-up.png"
    differing=$(compare -metric AE "$1" "$root/blown-up.png" null: 2>&1 || true)
    [ "$differing" = "0" ] || fail "$2 is not the window icon's drawing: $differing pixels differ"
}
for size in 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no $size-pixel icon named $icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not $size by $size"
    [ $((size % 32)) -ne 0 ] || is_32_blown_up "$png" "the $size-pixel icon"
done
svg="$root/share/icons/hicolor/scalable/apps/$icon.svg"
[ -f "$svg" ] || fail "no scalable icon named $icon"
rsvg-convert -w 256 -h 256 "$svg" -o "$root/scalable.png" || fail "$svg does not draw"
is_32_blown_up "$root/scalable.png" "the scalable icon"
echo "installed game, entry, metainfo, manual page and icons agree"
