#!/bin/sh
# Runs a test program on a private X display (Xvfb) with openbox as its window manager, on a
# screen of TOLVARO_SCREEN (width x height x depth, 1024x768x24 unless given).
set -u
exec xvfb-run -a -s "-screen 0 ${TOLVARO_SCREEN:-1024x768x24} -nolisten tcp" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    # Wait until the window manager has taken the screen.
    for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$@"
    rc=$?
    kill $wm
    exit $rc
' sh "$@"
