#!/usr/bin/env bash
# Builds the game (Release) and its Debian package, build/package/vadrik-gold_1.00_<arch>.deb,
# installing what that needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${build_packages[@]}" "${package_packages[@]}"
# Debian's compile and link flags with all of its hardening: stack protector, fortified
# functions, full RELRO and immediate binding. CMake reads no CPPFLAGS, so they go first in
# the compile flags; the Release flags follow them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build/package -j "$(nproc)"
(cd build/package && cpack)
ls build/package/vadrik-gold_*.deb
