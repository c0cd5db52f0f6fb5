#!/usr/bin/env bash
# Installs a built .deb as a player would, starts the installed game under Xvfb and waits
# for its title window, then removes the package again. Needs root; changes /usr.
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/packages.sh"
need_packages "${test_packages[@]}"
. "$here/../tests/window/xvfb.sh"

game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    stop_xvfb
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q vadrik-gold >/dev/null
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
desktop-file-validate /usr/share/applications/com.vadrikgold.VadrikGold.desktop
appstreamcli validate --no-net /usr/share/metainfo/com.vadrikgold.VadrikGold.metainfo.xml

start_xvfb
# From an empty directory, so nothing of a build tree is at hand.
cd "$(mktemp -d)"
QT_QPA_PLATFORM=xcb /usr/bin/vadrik-gold &
game_pid=$!
window=$(wait_for_window "Vadrik Gold") || { echo "the installed game shows no window"; exit 1; }
echo "installed game mapped its window $window: $(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
