#!/usr/bin/env bash
# Builds the game (Release) and its Debian package, build/package/vadrik-gold_1.00_<arch>.deb,
# installing what that needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${build_packages[@]}" "${package_packages[@]}"
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/package -j "$(nproc)"
(cd build/package && cpack)
ls build/package/vadrik-gold_*.deb
