#!/usr/bin/env bash
# Makes the Debian package of a build tree with CPack and installs it into a fresh Debian 12
# (deb_in_chroot.sh), whose debootstrapped system is kept in BUILD_DIR/debian-bookworm for the
# next run. Exits 77 (skipped) where no such system can be made.
#   check_chroot.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ "$(id -u)" -eq 0 ] || { echo "SKIPPED: a chroot needs root"; exit 77; }
command -v debootstrap >/dev/null || { echo "SKIPPED: debootstrap is not installed"; exit 77; }
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null) ||
    { echo "FAIL: cpack -G DEB failed"; exit 1; }
bash "$here/deb_in_chroot.sh" "$work"/out/tolvaro_*_*.deb "$build/debian-bookworm"
