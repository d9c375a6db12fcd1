#!/usr/bin/env bash
# Installs what the build needs (and, with --tests, what the tests need) when it is missing,
# then configures and builds into build/. Safe to run again: it only does what is left to do.
#   setup.sh [--tests] [CMAKE_OPTION...]   (e.g. -DTOLVARO_WERROR=ON, given to the configure)
# Without --tests an existing build/ keeps the configuration it has, tests and all: switching
# them off there would leave test programs behind that ctest still runs, built from old code.
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                libqt6svg6 qt6-charts-dev libqt6charts6 libqt6opengl6-dev libqt6sql6-sqlite
                qt6-qpa-plugins libgl-dev fonts-liberation xdg-utils
                # the translations: lrelease and lupdate, and Qt's own translations
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
                # cpack -G DEB: file tells it which files are programs, and dpkg-dev's
                # dpkg-shlibdeps finds their libraries (without it the package depends on none)
                file dpkg-dev)
test_packages=(xvfb xauth x11-utils xdotool openbox trayer imagemagick dbus dbus-x11
               python3 python3-dbus python3-gi python3-dbusmock libbenchmark-dev
               googletest libgtest-dev iproute2 util-linux desktop-file-utils appstream procps
               strace lintian man-db fonts-dejavu-core
               # the scripts of the translations (Arabic, Persian, Bengali, Devanagari)
               fonts-noto-core
               # the package installed into a fresh Debian (ctest -L package)
               debootstrap
               # the window under a headless Wayland compositor without a tray
               weston qt6-wayland
               # the history's fault tests put an SQLite VFS of their own in front of the default
               libsqlite3-dev
               # the modem client's tests start the real ModemManager on a bus of their own
               modemmanager
               # the sanitized build and the fuzzers: Clang, its runtimes, the symbolizer
               clang libclang-rt-dev llvm)

packages=("${build_packages[@]}")
with_tests=0
if [ "${1:-}" = "--tests" ]; then
    with_tests=1
    packages+=("${test_packages[@]}")
    shift
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        # A user of their own without sudo cannot install anything from here: say what to do
        # rather than fail on a command that is not there.
        if ! command -v sudo >/dev/null; then
            echo "scripts/setup.sh: missing packages (${missing[*]}): run this as root," \
                 "or install sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

configure=("$@")
if [ $with_tests -eq 1 ]; then
    configure=(-DBUILD_TESTING=ON "${configure[@]}")
elif [ ! -f build/CMakeCache.txt ]; then
    configure=(-DBUILD_TESTING=OFF "${configure[@]}")
fi
cmake -S . -B build -G Ninja "${configure[@]}" >/dev/null
cmake --build build --parallel ${TOLVARO_JOBS:+"$TOLVARO_JOBS"}
