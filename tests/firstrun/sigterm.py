#!/usr/bin/env python3
"""SIGTERM, as the session sends it at logout and the system at shutdown, ends Tolvaro as the
window's close does: the history is closed (no History.sqlite-wal or -shm stays beside it)
and the program ends with 0. The history is open with no session running: it was opened for
the crash question at the start.

Runs on a desktop of its own: tests/support/xdesktop.py -- sigterm.py TOLVARO SETTINGS"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def wait_for(what, probe, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def windows(name):
    p = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return p.stdout.split()


def key(name, keys):
    wid = windows(name)[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--window", wid, keys], check=True)


def program_dir(tolvaro, settings, crash):
    d = tempfile.mkdtemp(prefix="tolvaro-sigterm-")
    shutil.copy(tolvaro, os.path.join(d, "Tolvaro"))
    # The window is a module of its own beside the program.
    shutil.copy(os.path.join(os.path.dirname(tolvaro), "tolvaro-window.so"), d)
    shutil.copy(settings, os.path.join(d, "Tolvaro.ini"))
    with open(os.path.join(d, "Total.txt"), "wb") as f:
        f.write(b"0\r\n")
    with open(os.path.join(d, "Log.txt"), "wb") as f:
        f.write(b"Log started 1/4/2027 8:00:00 AM\r\n")
    with open(os.path.join(d, "Crash.qvx"), "wb") as f:
        f.write(crash)
    return d


def terminate(proc, d):
    wait_for("the history to be open", lambda: os.path.exists(os.path.join(d, "History.sqlite-wal")))
    proc.send_signal(signal.SIGTERM)
    rc = proc.wait(timeout=10)
    left = sorted(n for n in os.listdir(d) if n.startswith("History.sqlite"))
    return rc, left


def idle_with_history(tolvaro, settings):
    d = program_dir(tolvaro, settings, b"2.52\r\n")
    proc = subprocess.Popen([os.path.join(d, "Tolvaro")], cwd=d)
    try:
        wait_for("the crash question", lambda: windows("Attention!"))
        key("Attention!", "n")  # No: the bill is declined, the history notes it
        rc, left = terminate(proc, d)
        check(rc == 0, f"idle: exit code {rc} after SIGTERM")
        check(left == ["History.sqlite"], f"idle: left beside the history: {left}")
        with open(os.path.join(d, "Crash.qvx"), "rb") as f:
            check(f.read() == b"-7\r\n", "idle: Crash.qvx is not idle")
    finally:
        if proc.poll() is None:
            proc.kill()
        shutil.rmtree(d)


def main():
    tolvaro, settings = sys.argv[1:3]
    idle_with_history(tolvaro, settings)
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
