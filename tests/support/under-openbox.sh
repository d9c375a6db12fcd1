#!/bin/sh
# Runs a test program on a private X display (Xvfb) with openbox as its window manager, on a
# screen of TOLVARO_SCREEN (width x height x depth, 1024x768x24 unless given). Xvfb picks a
# free display itself, so that several of these can start at the same time. The program runs
# only once this openbox has taken the screen; otherwise the run fails, with the X server's and
# the window manager's last words.
set -u
dir=$(mktemp -d)
wm=
xvfb=
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
fail() {
    echo "FAIL: $*"
    for log in "$dir"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -20 "$log"; }
    done
    exit 1
}
# Starts Xvfb on a display it picks itself. Another X server starting at the same moment may
# take the display this one was about to take; this one then names it and ends at once.
start_xvfb() {
    rm -f "$dir/display"
    Xvfb -displayfd 3 -screen 0 "${TOLVARO_SCREEN:-1024x768x24}" -nolisten tcp \
        3>"$dir/display" >"$dir/Xvfb.log" 2>&1 &
    xvfb=$!
    for i in $(seq 200); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    sleep 0.3
    kill -0 "$xvfb" 2>/dev/null && [ -s "$dir/display" ] && return 0
    problem="Xvfb did not start"
    return 1
}
# Starts openbox on that display and waits until it has taken the screen: it names its
# process on the root window. Under load that can take several seconds.
start_openbox() {
    # No session manager: a session of the desktop that runs the tests is not this one's.
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    wm=$!
    for i in $(seq 200); do
        if ! kill -0 "$wm" 2>/dev/null; then
            problem="openbox ended on $DISPLAY"
            return 1
        fi
        xprop -root _OPENBOX_PID 2>/dev/null | grep -q "= $wm\$" && return 0
        sleep 0.1
    done
    problem="openbox did not take the screen of $DISPLAY within 20 s"
    return 1
}
# A display lost to another server shows either way, so both start again, three times at most.
problem=
for attempt in 1 2 3; do
    if start_xvfb; then
        DISPLAY=:$(cat "$dir/display")
        export DISPLAY
        start_openbox && { problem=; break; }
    fi
    kill $wm $xvfb 2>/dev/null
    wait $wm $xvfb 2>/dev/null
    wm=
    xvfb=
done
[ -z "$problem" ] || fail "$problem"
QT_QPA_PLATFORM=xcb "$@"
