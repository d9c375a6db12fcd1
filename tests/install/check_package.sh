#!/usr/bin/env bash
# Builds the Debian package with CPack from the install rules and inspects it: its files,
# its Depends (found by dpkg-shlibdeps, the chart module's Qt Charts among them, plus what the
# programs load at run time and the fonts of the layout) and Recommends (a sans face, Wayland,
# xdg-utils), and lintian's verdict: no error,
# no warning, and for a hardened build none of the hardening tags (fortify, relro, bindnow).
#   check_package.sh BUILD_DIR [--hardened]   (without --hardened the hardening tags are not
#                                              checked: the sanitized build has none)
set -euo pipefail
build=$1
hardened=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null) ||
    fail "cpack -G DEB failed"
debs=("$work"/out/tolvaro_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single tolvaro_<version>_<arch>.deb"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "tolvaro_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "architecture $arch"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
expected="./usr/bin/tolvaro
./usr/bin/tolvaro-fix
./usr/lib/tolvaro/plugins/tolvaro-balance.so
./usr/lib/tolvaro/plugins/tolvaro-chart.so
./usr/lib/tolvaro/plugins/tolvaro-window.so
./usr/share/applications/Tolvaro.desktop
./usr/share/bash-completion/completions/tolvaro
./usr/share/doc/tolvaro/changelog.gz
./usr/share/doc/tolvaro/copyright
./usr/share/icons/hicolor/48x48/apps/tolvaro.png
./usr/share/icons/hicolor/scalable/apps/tolvaro.svg
./usr/share/man/man1/tolvaro-fix.1.gz
./usr/share/man/man1/tolvaro.1.gz
./usr/share/metainfo/Tolvaro.metainfo.xml
./usr/share/tolvaro/Tolvaro.ini
$(for l in ar bn de es fa fr hi id pl pt_BR ru tr uk; do echo "./usr/share/tolvaro/translations/tolvaro_$l.qm"; done)"
[ "$files" = "$expected" ] || fail "the package holds:"$'\n'"$files"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = "root/root" ] || fail "files owned by $owners"

# has FIELD PACKAGE...: the package's control field FIELD names each PACKAGE
has() {
    local field=$1 value
    shift
    value=$(dpkg-deb -f "$deb" "$field")
    for d in "$@"; do
        printf '%s\n' "$value" | tr ',' '\n' | grep -qE "^ *$d( |$)" ||
            fail "$field lacks $d: $value"
    done
}
# fonts-liberation is a dependency: the windows' fixed layout is made for its widths.
has Depends qt6-qpa-plugins libqt6sql6-sqlite libc6 libqt6core6 libqt6widgets6 libqt6dbus6 \
    libqt6charts6 fonts-liberation
has Recommends fonts-dejavu-core qt6-wayland xdg-utils
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-dejavu-core qt6-wayland xdg-utils; do
    if printf '%s\n' "$depends" | tr ',' '\n' | grep -qE "^ *$d( |$)"; then
        fail "$d is a hard dependency: $depends"
    fi
done

out=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep -v 'running with root privileges') || true
errors=$(printf '%s\n' "$out" | grep -E '^[EW]: ' || true)
[ -z "$errors" ] || fail "lintian:"$'\n'"$errors"
if [ "$hardened" = --hardened ]; then
    hardening=$(lintian -I --tag-display-limit 0 "$deb" 2>&1 | grep -E ': hardening-' || true)
    [ -z "$hardening" ] || fail "lintian:"$'\n'"$hardening"
fi
echo "package $(basename "$deb") valid; Depends: $depends"
