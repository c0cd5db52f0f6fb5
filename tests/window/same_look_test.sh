#!/usr/bin/env bash
# Every form must look the same, to the pixel, on a plain X desktop, on GNOME with its dark
# preference, and under a platform theme the player names.
set -euo pipefail
every_form=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"

work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP GTK_THEME QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb

# Saves every form as seen under the given environment into $work/NAME.
shoot() {
    local name=$1
    shift
    mkdir "$work/$name"
    env "$@" "$every_form" "$work/$name" >"$work/$name.log" 2>&1 || {
        echo "the forms could not be shown on $name:"
        cat "$work/$name.log"
        exit 1
    }
}
shoot plain
shoot gnome-dark XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
# GTK, which the gtk3 theme loads, keeps memory to the end of the process; in a sanitized
# build only this run forgoes the leak check, which the two runs above keep.
shoot own-theme QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

failed=0
for form in 1 2 3 4 5 6 7; do
    for desktop in gnome-dark own-theme; do
        differing=$(compare -metric AE "$work/plain/form$form.png" "$work/$desktop/form$form.png" null: 2>&1 || true)
        if [ "$differing" != "0" ]; then
            echo "Form$form on $desktop differs from the plain desktop in $differing pixels"
            failed=1
        fi
    done
done
[ "$failed" = 0 ] || exit 1
echo "all seven forms look the same on every desktop"
