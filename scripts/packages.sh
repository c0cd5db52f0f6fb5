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

# What building the game takes.
build_packages=(g++ make cmake qt6-base-dev fonts-dejavu-core)
# What the tests take besides: a real X server and the tools that look at its windows, a
# Wayland compositor and Qt's plugin for it, and GNOME's platform theme for Qt.
test_packages=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils appstream
    weston qt6-wayland qt6-gtk-platformtheme)
# What making the .deb takes besides: dpkg-shlibdeps finds the packages of the linked libraries.
package_packages=(dpkg-dev file)
