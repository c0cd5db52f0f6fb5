#!/usr/bin/env bash
# Starts the built game in a real X server: its title window must map at 449 by 310,
# show the banner and carry the window class the launcher names, and the game must
# still be running.
set -euo pipefail
game=$1
banner=$2
entry=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"

work=$(mktemp -d)
trap 'stop_game; stop_xvfb; rm -rf "$work"' EXIT

start_xvfb
QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(wait_for_window "Vadrik Gold") || { echo "no window titled Vadrik Gold"; cat "$work/game.log"; exit 1; }
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "449x310" ] || { echo "title window is $size, not 449x310"; exit 1; }

sleep 0.5
import -window "$window" "$work/shot.png"
# The banner's top 104 rows; the credit line lies over the rows below.
convert "$work/shot.png" -crop 262x104+96+0 +repage "$work/shown.png"
convert "$banner" -crop 262x104+0+0 +repage "$work/banner.png"
differing=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/banner.png" null: 2>&1 || true)
[ "$differing" = "0" ] || { echo "banner area differs from the banner in $differing pixels"; exit 1; }

# Docks tie the window to its launcher by the class part of WM_CLASS.
launcher_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ -n "$launcher_class" ] || { echo "the launcher names no window class"; exit 1; }
[ "$window_class" = "$launcher_class" ] ||
    { echo "the window's class is \"$window_class\", the launcher's \"$launcher_class\""; exit 1; }

kill -0 "$game_pid" 2>/dev/null || { echo "the game is gone"; cat "$work/game.log"; exit 1; }
echo "title window $size shows the banner, class $window_class"
