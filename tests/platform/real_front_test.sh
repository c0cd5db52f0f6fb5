#!/usr/bin/env bash
# Runs the bring-to-front test on the xcb platform in a private Xvfb, where the X server
# keeps the stacking of the windows and takes real pointer clicks.
set -euo pipefail
test_binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/xvfb.sh"
trap stop_xvfb EXIT

start_xvfb
QT_QPA_PLATFORM=xcb "$test_binary"
