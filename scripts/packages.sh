# Installs the Debian packages a command needs, when any is missing.

need_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Needs root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the game takes; scdoc writes its manual page.
build_packages=(g++ make cmake qt6-base-dev fonts-dejavu-core scdoc)
# What the tests take besides: a real X server, the tools that look at its windows and
# its icons, the desktop's checkers, a Wayland compositor and Qt's plugin for it, and
# GNOME's platform theme for Qt.
test_packages=(xvfb xauth xdotool x11-utils imagemagick librsvg2-bin desktop-file-utils appstream
    weston qt6-wayland qt6-gtk-platformtheme)
# What making the .deb takes besides: dpkg-shlibdeps finds the packages of the linked libraries,
# dpkg-buildflags gives Debian's compile flags.
package_packages=(dpkg-dev file)
# What checking the .deb takes besides: Debian's and the software centres' own checkers.
lint_packages=(lintian appstream appstream-compose)
# What the fuzz target takes besides: clang and its libFuzzer and sanitizer runtimes.
fuzz_packages=(clang libclang-rt-14-dev)
