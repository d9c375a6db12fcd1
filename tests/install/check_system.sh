#!/usr/bin/env bash
# Installs the system layout into a staging folder as a package puts it in /usr (DESTDIR),
# and checks the tree, the desktop entry, the metainfo and the manual pages. The staged
# programs run as a user in the e2e scenario "locations".
#   check_system.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --component system --prefix /usr >/dev/null
usr="$work/stage/usr"

expected="bin/tolvaro
bin/tolvaro-fix
lib/tolvaro/plugins/tolvaro-balance.so
lib/tolvaro/plugins/tolvaro-chart.so
lib/tolvaro/plugins/tolvaro-window.so
share/applications/Tolvaro.desktop
share/bash-completion/completions/tolvaro
share/doc/tolvaro/changelog.gz
share/doc/tolvaro/copyright
share/icons/hicolor/48x48/apps/tolvaro.png
share/icons/hicolor/scalable/apps/tolvaro.svg
share/man/man1/tolvaro-fix.1.gz
share/man/man1/tolvaro.1.gz
share/metainfo/Tolvaro.metainfo.xml
share/tolvaro/Tolvaro.ini
$(for l in ar bn de es fa fr hi id pl pt_BR ru tr uk; do echo "share/tolvaro/translations/tolvaro_$l.qm"; done)"
tree=$(cd "$work/stage" && find . -mindepth 1 -not -type d | sed 's|^\./||' | sort)
[ "$tree" = "$(printf '%s\n' "$expected" | sed 's|^|usr/|')" ] ||
    fail "the staged tree is not the system layout:"$'\n'"$tree"
for p in tolvaro tolvaro-fix; do
    [ -x "$usr/bin/$p" ] || fail "bin/$p is not executable"
done
cmp -s "$source/share/Tolvaro.ini" "$usr/share/tolvaro/Tolvaro.ini" ||
    fail "share/tolvaro/Tolvaro.ini is not the default settings file"

entry="$usr/share/applications/Tolvaro.desktop"
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] ||
    fail "desktop-file-validate: $out"
for line in Exec=tolvaro TryExec=tolvaro Icon=tolvaro; do
    grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
done

# The one finding left is the component id, which is not a reverse domain name: the project
# has no domain of its own yet.
out=$(appstreamcli validate --no-net "$usr/share/metainfo/Tolvaro.metainfo.xml" 2>&1) || true
findings=$(printf '%s\n' "$out" | grep -E '^[EWI]: ' || true)
[ "$findings" = "W: Tolvaro:3: cid-desktopapp-is-not-rdns Tolvaro" ] ||
    fail "appstreamcli: $out"
metainfo="$usr/share/metainfo/Tolvaro.metainfo.xml"
# Without a homepage of its own the metainfo names no address: none that does not exist.
if ! grep -q '^TOLVARO_HOMEPAGE:STRING=.' "$build/CMakeCache.txt"; then
    ! grep -qE '<url|<image' "$metainfo" || fail "the metainfo names addresses without a homepage"
fi

# The changelog's entry is this version's, of the metainfo's release day.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
entry_line=$(zcat "$usr/share/doc/tolvaro/changelog.gz" | head -1)
[ "$entry_line" = "tolvaro ($version) unstable; urgency=medium" ] ||
    fail "the changelog's first entry is not $version: $entry_line"
changed=$(zcat "$usr/share/doc/tolvaro/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -1)
released=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" "$metainfo")
[ -n "$released" ] || fail "the metainfo has no release $version"
[ "$(date -u -d "$changed" +%F)" = "$released" ] ||
    fail "the changelog's date $changed is not the metainfo's release day $released"
[ "$(date -u -d "$changed" -R)" = "$changed" ] || fail "the changelog's date $changed is malformed"

grep -q '<binary>tolvaro</binary>' "$usr/share/metainfo/Tolvaro.metainfo.xml" ||
    fail "the metainfo does not name bin/tolvaro"
for line in '<project_license>GPL-3.0-or-later</project_license>' \
            '<metadata_license>CC0-1.0</metadata_license>'; do
    grep -qF "$line" "$usr/share/metainfo/Tolvaro.metainfo.xml" || fail "the metainfo lacks $line"
done
grep -qx 'License: GPL-3+' "$usr/share/doc/tolvaro/copyright" ||
    fail "the copyright file does not give the licence"

# Each manual page renders without a warning, from the tree and as installed.
for page in tolvaro tolvaro-fix; do
    for file in "$source/share/man/$page.1" "$usr/share/man/man1/$page.1.gz"; do
        warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man -l $file: $warnings"
        MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "man -l $file: no NAME"
    done
done
echo "system layout staged and valid: $usr"
