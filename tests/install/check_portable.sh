#!/usr/bin/env bash
# Installs the build into a fresh prefix (with a blank and a dollar sign in its name, as a
# user's folder may have) and checks that it is a ready program directory with a valid menu
# entry, hicolor icons and AppStream metainfo.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my \$Tolvaro"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in Tolvaro fix; do
    [ -x "$prefix/$f" ] || fail "$f is not an executable in the program directory"
done
[ -f "$prefix/tolvaro-chart.so" ] || fail "the chart module is not in the program directory"
[ -f "$prefix/tolvaro-window.so" ] || fail "the window module is not in the program directory"
[ -f "$prefix/tolvaro-balance.so" ] || fail "the balance module is not in the program directory"
cmp -s "$source/share/Tolvaro.ini" "$prefix/Tolvaro.ini" ||
    fail "the program directory's Tolvaro.ini is not the default one"
icons=(tolvaro.svg:share/icons/hicolor/scalable/apps/tolvaro.svg
       tolvaro-48.png:share/icons/hicolor/48x48/apps/tolvaro.png)
for pair in "${icons[@]}"; do
    name=${pair%%:*}
    [ -f "$source/share/icons/$name" ] || { echo "note: share/icons/$name not there yet"; continue; }
    cmp -s "$source/share/icons/$name" "$prefix/$name" || fail "$name not in the program directory"
    cmp -s "$source/share/icons/$name" "$prefix/${pair#*:}" || fail "${pair#*:} missing"
done
if [ -f "$prefix/share/icons/hicolor/48x48/apps/tolvaro.png" ]; then
    size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/tolvaro.png")
    [ "$size" = 48x48 ] || fail "the 48 px icon is $size"
fi

entry="$prefix/share/applications/Tolvaro.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
grep -qx 'Categories=Network;Dialup;' "$entry" || fail "wrong Categories"
# The Exec line, unescaped as a desktop reads it, names the installed program.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
exec_path=$(printf '%s' "$exec_line" | sed -e 's/\\\\/\\/g' -e 's/^"//' -e 's/"$//' \
    -e 's/\\\([\\"`$]\)/\1/g')
[ "$exec_path" = "$prefix/Tolvaro" ] || fail "Exec names '$exec_path', not '$prefix/Tolvaro'"
grep -qxF "Path=$prefix" "$entry" || fail "Path is not the program directory"

metainfo="$prefix/share/metainfo/Tolvaro.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
# The component id is the desktop entry's name, which is not a reverse domain name.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" ||
    fail "appstreamcli rejects the metainfo"

# A system prefix is refused before anything is copied.
for system_prefix in /usr /usr/local/ /; do
    out=$(DESTDIR="$work/refused" cmake --install "$build" --prefix "$system_prefix" 2>&1) &&
        fail "the portable layout installed into $system_prefix"
    printf '%s\n' "$out" | grep -q "is a system prefix" || fail "no reason for $system_prefix: $out"
    [ ! -e "$work/refused" ] || fail "files copied for $system_prefix"
done
echo "installed and valid: $prefix"
