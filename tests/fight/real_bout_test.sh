#!/usr/bin/env bash
# Runs the whole-bout test on the xcb platform in a private Xvfb, so its clicks reach
# the game as real X pointer events.
set -euo pipefail
test_binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/xvfb.sh"
trap stop_xvfb EXIT

start_xvfb
QT_QPA_PLATFORM=xcb "$test_binary"
