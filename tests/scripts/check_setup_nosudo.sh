#!/usr/bin/env bash
# scripts/setup.sh run by a user who is not root and has no sudo, with packages missing: it
# must say in one line what to do and end with an error of its own, not die on "sudo: command
# not found" (127). A dpkg-query that knows no package stands in for a machine that lacks them.
#   check_setup_nosudo.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/tree/scripts"
cp "$src/scripts/setup.sh" "$tmp/tree/scripts/"
for tool in bash dirname id grep; do
    ln -s "$(command -v "$tool")" "$tmp/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/dpkg-query"
chmod -R a+rX "$tmp"
chmod a+x "$tmp/bin/dpkg-query"

run=(env -i "PATH=$tmp/bin" bash "$tmp/tree/scripts/setup.sh")
if [ "$(id -u)" -eq 0 ]; then
    run=(runuser -u nobody -- "${run[@]}")
fi
rc=0
"${run[@]}" >"$tmp/out" 2>"$tmp/err" || rc=$?

fail() { echo "FAIL: $*"; echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; exit 1; }
[ "$rc" -ne 0 ] || fail "setup.sh succeeded without installing anything"
[ "$rc" -ne 127 ] || fail "setup.sh ended with 127 (a command not found)"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "expected one line on standard error"
grep -q 'run this as root, or install sudo' "$tmp/err" || fail "the message does not say what to do"
grep -q 'qt6-base-dev' "$tmp/err" || fail "the message does not name the missing packages"
echo "PASS: $(cat "$tmp/err")"
