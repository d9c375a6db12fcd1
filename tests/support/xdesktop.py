#!/usr/bin/env python3
"""A private X desktop for the tests: Xvfb on a display it picks itself, openbox as the window
manager and, when asked, trayer as the XEmbed tray. The C++ tests run on it through this
program; the Python ones import it.

    xdesktop.py [--screen WxHxD] [--tray WxH] -- PROGRAM [ARGUMENT...]

runs PROGRAM on a new desktop (QT_QPA_PLATFORM=xcb) once openbox has taken its screen, and
exits with PROGRAM's exit code. Exit code 77 (ctest's SKIP_RETURN_CODE): a tool is missing,
or trayer did not come up as the tray; 1: the desktop did not come up, with the X server's and
the window manager's last words.
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


class Failure(AssertionError):
    pass


def wait_for(what, probe, timeout=5.0, interval=0.05):
    """Polls probe() until it returns something true; returns that or fails naming what."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def selection_owned(display, selection):
    """Whether an X selection (such as the tray's) has an owner."""
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetSelectionOwner.restype = ctypes.c_ulong
    xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        return False
    try:
        return xlib.XGetSelectionOwner(dpy, xlib.XInternAtom(dpy, selection.encode(), 0)) != 0
    finally:
        xlib.XCloseDisplay(dpy)


class XDesktop:
    """Xvfb, openbox and trayer, and the programs started on them, each writing its output to
    NAME.log in `workdir`; `env` is the environment they all get, with DISPLAY once started."""

    TOOLS = ("Xvfb", "openbox", "xprop")

    def __init__(self, workdir, screen="1024x768x24", env=None):
        self.workdir = workdir
        self.screen = screen
        self.env = dict(os.environ if env is None else env)
        self.processes = []
        self.display = None

    def spawn(self, *cmd, **kw):
        log = open(os.path.join(self.workdir, os.path.basename(cmd[0]) + ".log"), "ab")
        env = kw.pop("env", self.env)
        p = subprocess.Popen(cmd, env=env, stdout=kw.pop("stdout", log), stderr=log, **kw)
        self.processes.append(p)
        return p

    def _xvfb(self):
        """Starts Xvfb on a display it picks itself; returns it and the display's number, or
        None for a server that gave up."""
        r, w = os.pipe()
        xvfb = self.spawn("Xvfb", "-displayfd", str(w), "-screen", "0", self.screen,
                          "-nolisten", "tcp", "-noreset", pass_fds=(w,))
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        return xvfb, number if number.isdigit() else None

    def _managed_by(self, openbox, xvfb):
        """Whether this openbox has taken the screen: it names its process on the root window.
        Under load that can take several seconds; it fails at once when either has ended."""
        def state():
            if openbox.poll() is not None or xvfb.poll() is not None:
                return "ended"
            out = subprocess.run(["xprop", "-root", "_OPENBOX_PID"], env=self.env,
                                 capture_output=True, text=True).stdout
            return "managed" if out.strip().endswith(f"= {openbox.pid}") else None
        try:
            return wait_for("openbox", state, timeout=20, interval=0.02) == "managed"
        except Failure:
            return False

    def start(self, tries=3):
        """Brings Xvfb and openbox up; returns the display (":N"). Another X server starting
        at the same moment may take the display this one was about to take: this one then
        gives up, or openbox meets the other server and ends. Either way both start again, on
        the display the next try picks."""
        problem = "Xvfb did not start"
        for _ in range(tries):
            xvfb, number = self._xvfb()
            if number is None:
                self._end(xvfb)
                continue
            self.display = ":" + number
            # TOLVARO_XDESKTOP tells a test that moves the pointer that this display is its own.
            self.env.update(DISPLAY=self.display, TOLVARO_XDESKTOP=self.display)
            openbox = self.spawn("openbox", "--sm-disable")  # not the session of the host
            if self._managed_by(openbox, xvfb):
                return self.display
            problem = f"openbox did not take the screen of {self.display}"
            self._end(openbox, xvfb)
        raise Failure(f"{problem} in {tries} tries")

    def start_tray(self, width, height, *options):
        """Starts trayer as the tray, at the bottom right, and waits until it owns the tray's
        selection; returns its process."""
        trayer = self.spawn("trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                            "pixel", "--width", str(width), "--heighttype", "pixel",
                            "--height", str(height), "--SetDockType", "true", "--transparent",
                            "false", *options)
        wait_for("trayer to own the tray",
                 lambda: selection_owned(self.display, "_NET_SYSTEM_TRAY_S0"), timeout=10,
                 interval=0.02)
        return trayer

    def _end(self, *processes):
        for p in processes:
            if p.poll() is None:
                p.terminate()
        for p in processes:
            try:
                p.wait(timeout=3)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def stop(self):
        self._end(*reversed(self.processes))

    def last_words(self):
        """The end of each log that has something in it."""
        words = []
        for name in sorted(os.listdir(self.workdir)):
            if name.endswith(".log"):
                with open(os.path.join(self.workdir, name), errors="replace") as f:
                    text = f.read()
                if text:
                    words.append(f"--- {name}\n" + "\n".join(text.splitlines()[-20:]))
        return "\n".join(words)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--screen", default="1024x768x24", help="width x height x depth")
    parser.add_argument("--tray", metavar="WxH", help="start trayer as the tray, of this size")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program to run")
    for tool in XDesktop.TOOLS + (("trayer",) if args.tray else ()):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return SKIP
    # A terminating signal (ctest's timeout) still takes the desktop down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    with tempfile.TemporaryDirectory(prefix="xdesktop-") as workdir:
        desktop = XDesktop(workdir, args.screen, dict(os.environ, QT_QPA_PLATFORM="xcb"))
        try:
            try:
                desktop.start()
            except Failure as e:
                print(f"FAIL: {e}\n{desktop.last_words()}")
                return 1
            if args.tray:
                width, _, height = args.tray.partition("x")
                try:
                    desktop.start_tray(width, height)
                except Failure:
                    print(f"SKIP: trayer did not come up as the tray of {desktop.display}")
                    return SKIP
            sys.stdout.flush()
            code = subprocess.run(command, env=desktop.env).returncode
            return 128 - code if code < 0 else code  # a signal as a shell tells it
        finally:
            desktop.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
