#!/usr/bin/env bash
# On a Wayland desktop that also offers an X server (Xwayland), the game opens on X, where
# its title menu stands at its stored place; with Wayland alone, it runs on Wayland.
# A player who chooses Wayland gets it. A headless weston stands for the Wayland desktop,
# Xvfb for its X server.
set -euo pipefail
game=$1
entry=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"

work=$(mktemp -d)
weston_pid=
cleanup() {
    stop_game
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$1"
    tail -n 40 "$work/game.log"
    exit 1
}

start_xvfb
# The compositor's socket lives in a runtime folder of the test's own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; }
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || { echo "weston made no socket"; exit 1; }
export WAYLAND_DISPLAY=wayland-test
# The player has chosen no platform.
unset QT_QPA_PLATFORM

# Both reachable: the title menu maps in the X server at left 2340, top 2475 twips.
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Vadrik Gold") || {
    xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY stopped answering"
    fail "no title window in the X server with Wayland beside it"
}
place=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}')
[ "$place" = "156,165" ] || fail "the title menu stands at $place, not 156,165"
stop_game

# The game's requests to the compositor, as libwayland traces them, must show its window with
# its caption and app id, drawn, and the game must keep running. Arguments: what the run is,
# then the environment it starts with.
app_id=$(basename "$entry" .desktop)
runs_on_wayland() {
    local run=$1
    shift
    env "$@" WAYLAND_DEBUG=1 "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 200); do
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/game.log" && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Wayland $run"
        sleep 0.05
    done
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Vadrik Gold")' "$work/game.log" ||
        fail "no Wayland window titled Vadrik Gold $run"
    grep -q "xdg_toplevel@[0-9]*\\.set_app_id(\"$app_id\")" "$work/game.log" ||
        fail "the Wayland window's app id is not $app_id $run"
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/game.log" || fail "the Wayland window was never drawn $run"
    sleep 0.3
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Wayland $run"
    stop_game
}
runs_on_wayland "with Wayland alone" -u DISPLAY
# The player's own choice of platform stands.
runs_on_wayland "when the player chooses it" QT_QPA_PLATFORM=wayland
echo "beside Wayland the title menu opens on X at $place; on Wayland the game runs as $app_id"
