#!/usr/bin/env bash
# Starts the built game in a real X server at 1.25, 1.5 and 2 times the scale and compares
# the banner and the About picture, as shown, with their double-size versions scaled by
# ImageMagick: at twice the scale they must be those pixels exactly, and in between close
# to a smooth scaling (a point-sampled one is many times further off).
set -euo pipefail
game=$1
assets=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"

work=$(mktemp -d)
trap 'stop_game; stop_xvfb; rm -rf "$work"' EXIT

# Root-mean-square difference, from 0 to 1, between two pictures of one size.
rmse() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'
}

# Checks the part of the window's shot where a picture lies: logical place x, y and
# the picture's logical size; only the top `shown` rows of it are compared.
check() {
    local shot=$1 picture=$2 x=$3 y=$4 width=$5 height=$6 shown=$7 scale=$8 what=$9
    local size crop off=
    size=$(awk -v w="$width" -v h="$height" -v s="$scale" 'BEGIN { printf "%dx%d", int(w * s + 0.5), int(h * s + 0.5) }')
    crop=$(awk -v w="$width" -v h="$shown" -v x="$x" -v y="$y" -v s="$scale" \
        'BEGIN { printf "%dx%d+%d+%d", int(w * s), int(h * s), int(x * s + 0.5), int(y * s + 0.5) }')
    convert "$shot" -crop "$crop" +repage "$work/shown.png"
    convert "$assets/$picture@2x.png" -filter Triangle -resize "$size!" -crop "${crop%%+*}+0+0" +repage "$work/wanted.png"
    if [ "$scale" = 2 ]; then
        local differing
        differing=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/wanted.png" null: 2>&1 || true)
        [ "$differing" = "0" ] || { echo "$what at $scale: $differing pixels differ from $picture@2x.png"; exit 1; }
    else
        off=$(rmse "$work/shown.png" "$work/wanted.png")
        awk -v d="$off" 'BEGIN { exit !(d < 0.04) }' || { echo "$what at $scale: $off off a smooth scaling"; exit 1; }
    fi
    echo "$what at $scale: as it should be${off:+, $off off a smooth scaling}"
}

start_xvfb
for scale in 1.25 1.5 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    menu=$(wait_for_window "Vadrik Gold") || { echo "no title menu at $scale"; cat "$work/game.log"; exit 1; }
    sleep 0.5
    import -window "$menu" "$work/menu.png"
    # The banner's top 104 rows; the credit line lies over the rows below.
    check "$work/menu.png" banner 96 0 262 116 104 "$scale" banner

    # "About", at the menu's top left.
    xdotool mousemove --window "$menu" "$(awk -v s="$scale" 'BEGIN { print int(36 * s) }')" \
        "$(awk -v s="$scale" 'BEGIN { print int(20 * s) }')" click 1
    about=$(wait_for_window "About Vadrik Gold") || { echo "no About form at $scale"; exit 1; }
    sleep 0.5
    import -window "$about" "$work/about.png"
    check "$work/about.png" about 120 248 52 81 81 "$scale" "About picture"

    stop_game
done
