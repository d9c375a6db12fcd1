#!/bin/sh
# Runs a test program on a private X display (Xvfb) with openbox as its window manager, on a
# screen of TOLVARO_SCREEN (width x height x depth, 1024x768x24 unless given). Xvfb picks a
# free display itself, so that several of these can start at the same time.
set -u
dir=$(mktemp -d)
wm=
xvfb=
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
# Another X server starting at the same moment may take the display this one was about to
# take; this one then names it and ends at once, and the next try picks another display.
for attempt in 1 2 3; do
    rm -f "$dir/display"
    Xvfb -displayfd 3 -screen 0 "${TOLVARO_SCREEN:-1024x768x24}" -nolisten tcp \
        3>"$dir/display" >/dev/null 2>&1 &
    xvfb=$!
    for i in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    sleep 0.3
    kill -0 "$xvfb" 2>/dev/null && [ -s "$dir/display" ] && break
    wait "$xvfb" 2>/dev/null
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
# Wait until the window manager has taken the screen.
for i in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
