#!/usr/bin/env bash
# The game reads no command line, Qt's own options included: a style sheet, a style and a
# reversed layout named there change nothing on screen, and a platform named there (with a
# folder to load it from) does not take the game off the X server.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"

work=$(mktemp -d)
trap 'stop_game; stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# Starts the game with these arguments and saves its title window as $work/NAME.png.
shoot() {
    local name=$1 window
    shift
    "$game" "$@" >"$work/$name.log" 2>&1 &
    game_pid=$!
    window=$(wait_for_window "Vadrik Gold") || {
        echo "no title window with arguments: $*"
        cat "$work/$name.log"
        exit 1
    }
    sleep 0.5
    import -window "$window" "$work/$name.png"
    stop_game
}

cat >"$work/everything.qss" <<'SHEET'
* { background-color: #ff0000; color: #00ff00; font-size: 20px; border: 4px solid #0000ff; }
SHEET
shoot plain
shoot restyled -stylesheet "$work/everything.qss" -style Windows -reverse
differing=$(compare -metric AE "$work/plain.png" "$work/restyled.png" null: 2>&1 || true)
[ "$differing" = "0" ] || { echo "a style sheet on the command line changed $differing pixels"; exit 1; }

# Were it read, -platform offscreen would leave the X server without a window.
shoot elsewhere -platformpluginpath "$work" -platform offscreen
echo "the command line changes nothing"
