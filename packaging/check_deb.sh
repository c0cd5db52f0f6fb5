#!/usr/bin/env bash
# Installs a built .deb as a player would, without recommended packages, finds its manual
# page, starts the installed game under Xvfb and waits for its title window, then removes the
# package again. Needs root; changes /usr.
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/packages.sh"
need_packages "${test_packages[@]}"
. "$here/../tests/window/xvfb.sh"

cleanup() {
    stop_game
    stop_xvfb
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q vadrik-gold >/dev/null
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
desktop-file-validate /usr/share/applications/com.vadrikgold.VadrikGold.desktop
appstreamcli validate --pedantic --no-net /usr/share/metainfo/com.vadrikgold.VadrikGold.metainfo.xml
if command -v man >/dev/null; then
    page=$(man -w 6 vadrik-gold) || { echo "man 6 vadrik-gold finds no page"; exit 1; }
    echo "man 6 vadrik-gold shows $page"
    [[ $(man 6 vadrik-gold) == *"boxing-manager game"* ]] || { echo "the manual page reads wrong"; exit 1; }
fi

start_xvfb
# From an empty directory, so nothing of a build tree is at hand.
cd "$(mktemp -d)"
QT_QPA_PLATFORM=xcb /usr/games/vadrik-gold &
game_pid=$!
window=$(wait_for_window "Vadrik Gold") || { echo "the installed game shows no window"; exit 1; }
echo "installed game mapped its window $window: $(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
