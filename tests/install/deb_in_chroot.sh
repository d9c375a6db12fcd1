#!/usr/bin/env bash
# Installs the Debian package for real on a fresh Debian 12 made with debootstrap, as a
# user's machine has it: apt-get install ./tolvaro_*.deb, a normal user starts it from the
# command line and from the menu entry (under Xvfb), then the package is purged and must
# leave nothing behind. Needs root, debootstrap and Debian's mirror; not part of ctest.
#   deb_in_chroot.sh DEB [CHROOT_DIR]   (an existing CHROOT_DIR made by an earlier run is
#                                        copied, not changed)
set -euo pipefail
deb=$(realpath "$1")
base=${2:-}
work=$(realpath "$(mktemp -d /var/tmp/tolvaro-chroot.XXXXXX)")
root="$work/root"
say() { echo "== $*"; }
fail() { echo "FAIL: $*"; exit 1; }
# Ends what was started inside the chroot and nothing else: the chroot shares the machine's
# processes, so a pkill there would also end other users' programs and other tests' X servers.
end_in_root() {
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill "${p#/proc/}" 2>/dev/null
    done
    return 0
}
cleanup() {
    end_in_root
    for m in proc dev/pts dev; do umount -l "$root/$m" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$base" ]; then
    say "copying the fresh system $base"
    cp -a "$base" "$root"
else
    say "debootstrap bookworm (minbase)"
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
fi
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
as_user() { in_root setpriv --reuid=1000 --regid=1000 --init-groups env HOME=/home/ada \
                USER=ada XDG_RUNTIME_DIR=/tmp/ada-runtime "$@"; }

cp "$deb" "$root/tmp/"
before=$(in_root dpkg-query -W -f '${Package}\n' | sort)
say "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" \
    >"$work/install.log" 2>&1 || { tail -30 "$work/install.log"; fail "the install failed"; }
echo "   packages installed: $(($(in_root dpkg-query -W -f '${Package}\n' | wc -l) - $(echo "$before" | wc -l)))"
in_root dpkg -s tolvaro | grep -E '^(Status|Version|Installed-Size)'
files=$(in_root dpkg -L tolvaro)

say "a normal user from the command line"
in_root useradd -m -u 1000 -s /bin/bash ada
in_root install -d -o ada -m 700 /tmp/ada-runtime
as_user tolvaro --version
as_user tolvaro --status
as_user tolvaro --help | sed -n '/Files in use/,$p'
rc=0; as_user tolvaro 2>"$work/nodisplay" || rc=$?
[ $rc -eq 1 ] && [ "$(wc -l <"$work/nodisplay")" -eq 1 ] || fail "without a display: exit $rc"
cat "$work/nodisplay"
man_out=$(in_root env MANWIDTH=80 man tolvaro 2>/dev/null | head -3 || true)
[ -n "$man_out" ] || echo "   (man is not in a minbase system: the pages are there as files)"

say "a normal user from the menu, under Xvfb (test tools installed after the package)"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb xdotool libglib2.0-bin >/dev/null 2>&1
# On a display it picks itself: the machine may run other X servers.
in_root sh -c 'Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>/tmp/xvfb-display \
    >/dev/null 2>&1 &'
for _ in $(seq 100); do
    [ -s "$root/tmp/xvfb-display" ] && break
    sleep 0.1
done
[ -s "$root/tmp/xvfb-display" ] || fail "Xvfb did not start"
display=:$(cat "$root/tmp/xvfb-display")
# gio launches a desktop entry as a menu does: by its Exec line, through the entry itself.
as_user env DISPLAY=$display sh -c 'gio launch /usr/share/applications/Tolvaro.desktop \
    >/tmp/ada-gio.log 2>&1 &'
for _ in $(seq 50); do
    in_root env DISPLAY=$display xdotool search --name '^Welcome!$' >/dev/null 2>&1 && break
    sleep 0.2
done
in_root env DISPLAY=$display xdotool search --name '^Welcome!$' >/dev/null ||
    fail "no welcome box after a start from the menu: $(cat "$root/tmp/ada-gio.log")"
echo "   the welcome box is on the screen"
in_root env DISPLAY=$display xdotool key Return; sleep 0.5
in_root env DISPLAY=$display xdotool key Return; sleep 0.5
in_root env DISPLAY=$display xdotool search --name '^Tolvaro$' >/dev/null || fail "no main window"
echo "   the main window is on the screen"
ls -la "$root/home/ada/.config/Tolvaro" "$root/home/ada/.local/share/Tolvaro" | sed 's/^/   /'
as_user tolvaro --status
end_in_root
sleep 0.5

say "apt-get purge tolvaro"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tolvaro >/dev/null
in_root dpkg -s tolvaro >/dev/null 2>&1 && fail "tolvaro is still installed"
left=$(for f in $files; do [ -f "$root$f" ] && echo "$f"; done || true)
[ -z "$left" ] || fail "left behind: $left"
echo "   no file of the package is left; the user's own files stay in their home"
removed=$(in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y 2>/dev/null |
    grep -c '^Removing ' || true)
echo "   apt-get autoremove then removes $removed packages that came for it or the test tools"
say "passed"
