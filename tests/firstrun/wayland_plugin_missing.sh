#!/usr/bin/env bash
# A machine without Qt's Wayland platform (qt6-wayland is only recommended): asked for Wayland,
# Tolvaro names the missing plugin as the cause, not a display that is not there. The plugin
# folder is shown without the Wayland plugins in a mount namespace of the test's own, as on a
# machine that lacks the package; skipped where such a namespace cannot be made.
#   wayland_plugin_missing.sh TOLVARO
set -euo pipefail
tolvaro=$1
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
[ -n "$plugins" ] || plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
[ -d "$plugins/platforms" ] || { echo "SKIP: no Qt platform plugins in $plugins"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/platforms"
for plugin in "$plugins"/platforms/*.so; do
    case $(basename "$plugin") in
        libqwayland*) ;;
        *) cp "$plugin" "$work/platforms/" ;;
    esac
done
unshare -rm true 2>/dev/null || { echo "SKIP: no mount namespace (unshare -rm)"; exit 77; }

rc=0
unshare -rm sh -c 'mount --bind "$1" "$2" && exec env -u DISPLAY -u WAYLAND_DISPLAY \
                   QT_QPA_PLATFORM=wayland "$3"' sh "$work/platforms" "$plugins/platforms" \
    "$tolvaro" >"$work/out" 2>"$work/err" || rc=$?
expected='Tolvaro: the Qt platform plugin "wayland" is not installed (Debian'"'"'s package qt6-wayland), so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.'
if [ "$rc" -ne 1 ] || [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
    echo "FAIL: exit $rc"
    echo "--- stderr"; cat "$work/err"
    echo "--- expected"; echo "$expected"
    exit 1
fi
echo "PASS: $(cat "$work/err")"
