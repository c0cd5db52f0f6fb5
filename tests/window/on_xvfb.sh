#!/usr/bin/env bash
# Runs a test binary on the xcb platform in a private 1280 by 1024 Xvfb, so that its
# windows are real X windows on a real screen.
set -euo pipefail
test_binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"
trap stop_xvfb EXIT

start_xvfb
QT_QPA_PLATFORM=xcb "$test_binary"
