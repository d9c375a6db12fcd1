#!/usr/bin/env bash
# Installs the Debian package for real on a fresh Debian 12 made with debootstrap, as a
# user's machine has it: apt-get install ./tolvaro_*.deb without the recommended packages (the
# hard dependencies alone must do), a normal user starts it from the command line and from the
# menu entry (under Xvfb), then the package is purged and must leave no file of its own; what
# is left besides (the user's files, apt's logs) is listed. Needs root, debootstrap and
# Debian's mirror: without them it exits 77, which ctest counts as skipped, with the reason.
#   deb_in_chroot.sh DEB [BASE_DIR]   (the fresh system is made in BASE_DIR once and copied
#                                      at each run; without BASE_DIR it is made each time)
set -euo pipefail
deb=$(realpath "$1")
base=${2:-}
mirror=${TOLVARO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
say() { echo "== $*"; }
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "a chroot needs root"
command -v debootstrap >/dev/null || skip "debootstrap is not installed"
work=$(realpath "$(mktemp -d /var/tmp/tolvaro-chroot.XXXXXX)")
root="$work/root"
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
    for m in dev/pts dev proc; do umount -l "$root/$m" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# make_system DIR: a minimal bookworm in DIR, or the run is skipped when the mirror cannot be
# reached.
make_system() {
    say "debootstrap bookworm (minbase) from $mirror"
    if ! debootstrap --variant=minbase bookworm "$1" "$mirror" >"$work/debootstrap.log" 2>&1
    then
        tail -5 "$work/debootstrap.log"
        rm -rf "$1"
        skip "debootstrap could not make a Debian 12 from $mirror"
    fi
}
if [ -z "$base" ]; then
    make_system "$root"
else
    if [ ! -d "$base" ]; then
        make_system "$work/fresh"
        mkdir -p "$(dirname "$base")"
        mv "$work/fresh" "$base"
    fi
    say "copying the fresh system $base"
    cp -a "$base" "$root"
fi
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
as_user() { in_root setpriv --reuid=1000 --regid=1000 --init-groups env HOME=/home/ada \
                USER=ada XDG_RUNTIME_DIR=/tmp/ada-runtime "$@"; }

# Every file of the system but the kernel's, the runtime's and apt's lists and caches.
system_files() {
    in_root find / -xdev \( -path /proc -o -path /dev -o -path /sys -o -path /tmp \
        -o -path /run -o -path /var/cache -o -path /var/lib/apt/lists \) -prune -o -print |
        sort
}
cp "$deb" "$root/tmp/"
before=$(in_root dpkg-query -W -f '${Package}\n' | sort)
files_before=$(system_files)
say "apt-get install --no-install-recommends ./$(basename "$deb")"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { tail -30 "$work/install.log"; fail "the install failed"; }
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
# Installed without its recommendations there is no Qt Wayland platform: asked for Wayland,
# the program names the missing plugin, not the display.
rc=0; as_user env QT_QPA_PLATFORM=wayland tolvaro 2>"$work/nowayland" || rc=$?
[ $rc -eq 1 ] && grep -q 'the Qt platform plugin "wayland" is not installed' "$work/nowayland" ||
    fail "asked for Wayland without qt6-wayland: exit $rc, $(cat "$work/nowayland")"
cat "$work/nowayland"
# The faces the windows' layout is made for come with the package.
in_root dpkg -s fonts-liberation >/dev/null 2>&1 || fail "fonts-liberation was not installed"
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
echo "   no file of the package is left"
removed=$(in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y 2>/dev/null |
    grep -c '^Removing ' || true)
echo "   apt-get autoremove then removes $removed packages that came for it or the test tools"
# What is new since before the install and belongs to no package that is still installed: the
# user's own files, the accounts' backups, caches that triggers made. dpkg's lists name some
# files by the old paths (/lib for /usr/lib); a folder with many such entries is one line.
echo "   left behind that no installed package holds:"
comm -23 <(comm -13 <(printf '%s\n' "$files_before") <(system_files)) \
    <(sed -E 's#^/(lib|lib64|bin|sbin)/#/usr/\1/#' "$root"/var/lib/dpkg/info/*.list | sort -u) |
    awk '{ dir = $0; sub("/[^/]*$", "", dir); n[dir]++; entries[dir] = entries[dir] $0 "\n" }
         END { for (d in n) if (n[d] > 5) printf "%s/ (%d entries)\n", d, n[d];
                            else printf "%s", entries[d] }' | sort | sed 's/^/     /'
say "passed"
