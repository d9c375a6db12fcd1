"""A real desktop for driving the built programs as a user does.

Xvfb on a free display, openbox as the window manager, trayer as the XEmbed tray, and two
private D-Bus buses (one for the session, one standing in for the system bus, so nothing of
the host's NetworkManager leaks in). Everything runs inside a private network namespace in
which a PPP-type link can come and go without touching the host's network.
"""

import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xdesktop import SKIP, Failure, XDesktop, wait_for  # noqa: E402

NETNS_FLAG = "TOLVARO_E2E_IN_NETNS"


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- the private network namespace -----------------------------------------------------------


def enter_private_netns(argv):
    """Re-runs this program inside a fresh network namespace, or exits with SKIP."""
    if os.environ.get(NETNS_FLAG) == "1":
        return
    unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-r", "-n"]
    if shutil.which("unshare") is None:
        probe = subprocess.CompletedProcess(unshare, 1, "", "no unshare program")
    else:
        probe = subprocess.run(unshare + ["true"], capture_output=True, text=True)
    if probe.returncode != 0:
        print(f"SKIP: no private network namespace here ({' '.join(unshare)}: "
              f"{probe.stderr.strip() or 'not available'}); the desktop runs need one for "
              "their PPP-type link.")
        sys.exit(SKIP)
    if not os.access("/dev/net/tun", os.R_OK | os.W_OK):
        print("SKIP: /dev/net/tun is missing or not usable; the desktop runs need it for "
              "their PPP-type link.")
        sys.exit(SKIP)
    env = dict(os.environ, **{NETNS_FLAG: "1"})
    os.execvpe(unshare[0], unshare + [sys.executable] + argv, env)


# --- a PPP-type link --------------------------------------------------------------------------

class PppLink:
    """A dial-up link as the kernel shows one: up while this object holds it."""

    def __init__(self, ppplink_program, name="ppp0"):
        self.program = ppplink_program
        self.name = name
        self.process = None

    PEER = "10.0.0.2"

    def up(self, addressed=False, own_type=False):
        # ppplink holds a tun device of link type PPP, set up, until its stdin closes. With
        # addresses it carries traffic: to the peer out, and what the helper writes in. With
        # its own type it is a plain tun, as a modem's network interface that only
        # ModemManager's bearer names as a connection.
        options = ["--address", "10.0.0.1", self.PEER] if addressed else []
        options += ["--own-type"] if own_type else []
        self.process = subprocess.Popen([self.program, self.name, *options],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().strip()
        self.ready_ns = time.monotonic_ns()  # the kernel has the link up by now
        self.ready_wall_ns = time.time_ns()  # the same moment, on the clock of file times
        check(line == "ready", f"the link helper said {line!r} instead of 'ready'")
        out = subprocess.run(["ip", "-o", "link", "show", self.name], capture_output=True,
                             text=True).stdout
        kind = "link/none" if own_type else "link/ppp"
        check(kind in out and "UP" in out, f"{self.name} is not an up {kind} link: {out!r}")

    def _ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def receive(self, count, size):
        """The link receives `count` packets of `size` bytes."""
        answer = self._ask(f"receive {count} {size}")
        check(answer == "ok", f"the link helper could not receive: {answer!r}")

    def send(self, count, payload):
        """The kernel sends `count` datagrams of `payload` bytes out through the link (each
        payload + 28 bytes on the link); returns once the helper has read them all."""
        before = self.sent()
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            for _ in range(count):
                s.sendto(b"x" * payload, (self.PEER, 9))
        wait_for("the link helper to read what was sent",
                 lambda: self.sent() == before + count * (payload + 28))

    def sent(self):
        answer = self._ask("sent")
        check(answer.startswith("ok "), f"the link helper said {answer!r}")
        return int(answer[3:])

    def counters(self):
        """The kernel's byte counters of the link (received, sent), as this namespace sees
        them."""
        with open("/proc/net/dev") as f:
            for line in f:
                name, _, fields = line.partition(":")
                if name.strip() == self.name:
                    numbers = fields.split()
                    return int(numbers[0]), int(numbers[8])
        raise Failure(f"no {self.name} in /proc/net/dev")

    def down(self):
        if self.process:
            self.process.stdin.close()
            self.process.wait(timeout=5)
            self.process = None
            wait_for(f"{self.name} to disappear", lambda: subprocess.run(
                ["ip", "link", "show", self.name], capture_output=True).returncode != 0)


# --- mocks of the services that need hardware ---------------------------------------------


class BusMock:
    """A python3-dbusmock template on one of the desktop's buses, and a connection to it."""

    def __init__(self, desktop, template, service, system):
        import dbus  # noqa: E402  (the system's python3 has it with python3-dbusmock)
        address = desktop.env["DBUS_SYSTEM_BUS_ADDRESS" if system else "DBUS_SESSION_BUS_ADDRESS"]
        self.process = desktop.spawn(sys.executable, "-m", "dbusmock",
                                     "--system" if system else "--session", "--template",
                                     template)
        self.bus = dbus.bus.BusConnection(address)
        wait_for(f"{service} on the bus", lambda: self.bus.name_has_owner(service))
        self.service = service

    def object(self, path, interface):
        import dbus
        return dbus.Interface(self.bus.get_object(self.service, path), interface)


class ModemManagerMock(BusMock):
    """tests/link/mockmodemmanager.py on the desktop's system bus, driven through its control
    interface: modems, their registration, bearers and USSD replies."""

    ROOT = "/org/freedesktop/ModemManager1"
    HOME, ROAMING = 1, 5  # MMModem3gppRegistrationState
    # What tells the first modem's SIM and line apart, as the template gives them: the SIM's
    # identifier (ICCID), its IMSI, the modem's own number (without its +) and its IMEI.
    IDENTIFIERS = ("8949100000000000000", "262010000000000", "491701234567", "490154203237518")

    def __init__(self, desktop):
        template = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "link",
                                "mockmodemmanager.py")
        super().__init__(desktop, template, "org.freedesktop.ModemManager1", True)
        self.control = self.object(self.ROOT, "org.tolvaro.MockModemManager")

    def add_modem(self, code, name, registration=HOME):
        return str(self.control.AddModem({"OperatorCode": code, "OperatorName": name,
                                          "RegistrationState": registration}))

    def set_registration(self, modem, state, code, name):
        self.control.SetRegistration(modem, state, code, name)

    def connect_bearer(self, modem, interface):
        return str(self.control.ConnectBearer(modem, interface))

    def set_bearer_connected(self, bearer, connected):
        self.control.SetBearerConnected(bearer, connected)

    def answer_ussd(self, modem, text):
        self.control.SetUssd(modem, "reply", text, 0)


class NotificationsMock(BusMock):
    """python3-dbusmock's notification daemon on the desktop's session bus: what the programs
    showed as desktop notifications."""

    def __init__(self, desktop):
        super().__init__(desktop, "notification_daemon", "org.freedesktop.Notifications", False)
        self.mock = self.object("/org/freedesktop/Notifications", "org.freedesktop.DBus.Mock")

    def shown(self):
        """(summary, body) of each notification so far, oldest first."""
        return [(str(args[3]), str(args[4])) for _, args in self.mock.GetMethodCalls("Notify")]


def cpu_wait_ns(pid, thread=None):
    """How long the main thread of process `pid` (or its thread `thread`) has waited, runnable,
    for a processor, in ns (the scheduler's count in /proc); 0 where the kernel does not count
    it. On a loaded machine that is the part of a reaction time that the load, not the program,
    takes."""
    try:
        with open(f"/proc/{pid}/task/{thread or pid}/schedstat") as f:
            return int(f.read().split()[1])
    except (OSError, IndexError, ValueError):
        return 0


# --- X helpers ------------------------------------------------------------------------------


class X:
    """xdotool, xwininfo and import against one display."""

    def __init__(self, env):
        self.env = env

    def run(self, *args, check_rc=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check_rc and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def search(self, title, visible=True):
        """Windows whose title is exactly `title`."""
        args = ["xdotool", "search"] + (["--onlyvisible"] if visible else [])
        args += ["--name", "^" + re.escape(title) + "$"]
        out = subprocess.run(args, env=self.env, capture_output=True, text=True).stdout
        return [int(w) for w in out.split()]

    def wait_window(self, title, timeout=5.0, visible=True):
        return wait_for(f'a window titled "{title}"',
                        lambda: (self.search(title, visible) or [None])[0], timeout)

    def wait_gone(self, title, timeout=5.0):
        wait_for(f'the window "{title}" to go away', lambda: not self.search(title), timeout)

    def title_spy(self, wid):
        return TitleSpy(self.env, wid)

    def name(self, wid):
        return self.run("xdotool", "getwindowname", str(wid), check_rc=False).rstrip("\n")

    def viewable(self, wid):
        return "Map State: IsViewable" in self.run("xwininfo", "-id", str(wid), check_rc=False)

    def geometry(self, wid):
        info = self.run("xwininfo", "-id", str(wid))
        get = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"),
                get("Height"))

    def activate(self, wid):
        self.run("xdotool", "windowactivate", "--sync", str(wid), check_rc=False)
        wait_for("the window to take the focus",
                 lambda: self.run("xdotool", "getactivewindow", check_rc=False).strip()
                 == str(wid))

    def keys(self, wid, *keys):
        """Types keys into the window as the user does: bring it to the front, then press."""
        self.activate(wid)
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def click(self, wid, x, y, button=1):
        """A click at (x, y) in the window's client area."""
        self.run("xdotool", "mousemove", "--window", str(wid), str(x), str(y), "click",
                 str(button))

    def screenshot(self, path):
        self.run("import", "-window", "root", path, check_rc=False)

    def pixels(self, x, y, w, h):
        """The colours of a screen rectangle, as a set of (r, g, b)."""
        out = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                              "-depth", "8", "rgb:-"], env=self.env, capture_output=True).stdout
        return {tuple(out[i:i + 3]) for i in range(0, len(out) - 2, 3)}

    def tree(self, wid):
        """All windows below `wid`, depth first, as (id, title, WM_CLASS names)."""
        out = self.run("xwininfo", "-tree", "-id", str(wid), check_rc=False)
        found = []
        for m in re.finditer(r'^\s+(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((.*?)\)  ', out,
                             re.M):
            found.append((int(m.group(1), 16), m.group(2) or "", re.findall(r'"([^"]*)"',
                                                                           m.group(3))))
        return found


class TitleSpy:
    """Every title a window is given, in order, as the X server reports the changes to xprop:
    none is missed however late this program looks. xprop reads the title when told of a
    change, so a title that the window replaces before then (two changes in one go) is read
    as the one that replaced it."""

    def __init__(self, env, wid):
        self.titles = []
        self.times = []  # when each title was read, on time.monotonic()
        self._lock = threading.Lock()
        self.process = subprocess.Popen(["xprop", "-spy", "-id", str(wid), "WM_NAME"], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, errors="replace")
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            m = re.search(r'= "(.*)"$', line.rstrip("\n"))
            if m:
                with self._lock:
                    if not self.titles or self.titles[-1] != m.group(1):
                        self.titles.append(m.group(1))
                        self.times.append(time.monotonic())

    def seen(self):
        """The titles so far, each change once."""
        with self._lock:
            return list(self.titles)

    def seen_at(self, title):
        """When `title` was first read (time.monotonic()), or None. Never before the window was
        given it: a busy machine only makes the reading later."""
        with self._lock:
            return self.times[self.titles.index(title)] if title in self.titles else None

    def cpu_wait_ns(self):
        """How long xprop and the thread that reads it have waited, runnable, for a processor
        (see cpu_wait_ns): how much later than the window this spy may have read a title."""
        return cpu_wait_ns(self.process.pid) + cpu_wait_ns(os.getpid(), self._reader.native_id)

    def wait(self, title, timeout=5.0):
        """Waits until the window has been given `title`; returns the titles from it on."""
        found = wait_for(f'the title "{title}" (the titles were {self.seen()})',
                         lambda: title in self.seen(), timeout)
        seen = self.seen()
        return found and seen[seen.index(title):]

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self._reader.join(timeout=5)


# --- the desktop ----------------------------------------------------------------------------


class Desktop(XDesktop):
    WIDTH, HEIGHT = 800, 600

    def __init__(self, workdir):
        home = os.path.join(workdir, "home")
        runtime = os.path.join(workdir, "runtime")
        for d in (home, runtime, os.path.join(workdir, "tmp")):
            os.makedirs(d, mode=0o700, exist_ok=True)
        inherited = ("DBUS_", "XDG_", "QT_", "WAYLAND", "DISPLAY", "LC_", "LANG")
        env = {k: v for k, v in os.environ.items() if not k.startswith(inherited)}
        # A US English desktop, as the log's example in the user's guide.
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, TMPDIR=os.path.join(workdir, "tmp"),
                   LANG="en_US.UTF-8", LC_CTYPE="C.UTF-8", TZ="UTC", QT_QPA_PLATFORM="xcb",
                   NO_AT_BRIDGE="1")
        super().__init__(workdir, f"{self.WIDTH}x{self.HEIGHT}x24", env)
        self.x = X(self.env)

    def _bus(self):
        r, w = os.pipe()
        self.spawn("dbus-daemon", "--session", "--nofork", "--nopidfile",
                    f"--print-address={w}", pass_fds=(w,))
        os.close(w)
        with os.fdopen(r) as f:
            return f.readline().strip()

    def start(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._bus()
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._bus()
        super().start()
        self.start_tray(96, 32, "--tint", "0xc0c0c0")
        self.tray = wait_for("trayer's panel", lambda: [
            w for w, _, classes in self.x.tree(self.root()) if classes == ["panel", "trayer"]])[0]
        return self

    def root(self):
        out = self.x.run("xwininfo", "-root")
        return int(re.search(r"Window id: (0x[0-9a-f]+)", out).group(1), 16)

    def tray_icons(self, wm_class="Tolvaro"):
        """The icon windows of one program that the tray holds."""
        return [w for w, _, classes in self.x.tree(self.tray) if wm_class in classes]

    def main_windows(self, title="Tolvaro"):
        """The program's visible top-level windows of that title (not its tray icon, which
        carries the same name)."""
        icons = self.tray_icons()
        return [w for w in self.x.search(title) if w not in icons and self.x.geometry(w)[2] > 50]

    def main_window(self, title="Tolvaro", timeout=5.0):
        return wait_for(f'the main window "{title}"', lambda: self.main_windows(title),
                        timeout)[0]


SANITIZER_REPORT = re.compile(rb"^(==\d+==ERROR: \w+Sanitizer|.*: runtime error: )", re.M)


def sanitizer_reports(workdir, programs):
    """What AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer wrote into the
    programs' output, each program's from its first report on; empty when nothing."""
    reports = []
    for name in programs:
        try:
            with open(os.path.join(workdir, name + ".log"), "rb") as f:
                output = f.read()
        except FileNotFoundError:
            continue
        m = SANITIZER_REPORT.search(output)
        if m:
            reports.append(f"{name}: " + output[m.start():].decode(errors="replace"))
    return "\n".join(reports)


# --- a program directory --------------------------------------------------------------------


class ProgramDir:
    """A fresh program directory: copies of the built programs, the window's, the chart's and
    the balance check's modules and the default settings file, nothing else. Copies, not links: the programs keep their files beside
    themselves."""

    PROGRAMS = ("Tolvaro", "fix", "tolvaro-balance.so", "tolvaro-chart.so", "tolvaro-window.so")

    def __init__(self, parent, built_dir, settings_file):
        self.path = tempfile.mkdtemp(prefix="program-", dir=parent)
        for name in self.PROGRAMS:
            shutil.copy2(os.path.join(built_dir, name), self.path)
        shutil.copyfile(settings_file, self.file("Tolvaro.ini"))

    def file(self, name):
        return os.path.join(self.path, name)

    def read(self, name):
        with open(self.file(name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(self.file(name), "wb") as f:
            f.write(data)

    def names(self):
        return sorted(os.listdir(self.path))

    def set_setting(self, line, text):
        """Replaces one line (1-based) of Tolvaro.ini, keeping the CR LF line ends."""
        lines = self.read("Tolvaro.ini").split(b"\r\n")
        lines[line - 1] = text.encode()
        self.write("Tolvaro.ini", b"\r\n".join(lines))


class Program:
    """One run of a program of a program directory, started from elsewhere (its working
    directory is not its program directory)."""

    def __init__(self, desktop, program_dir, name="Tolvaro", args=(), env=None):
        self.desktop = desktop
        self.process = desktop.spawn(os.path.join(program_dir.path, name), *args,
                                      cwd=desktop.workdir, env=env or desktop.env)

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=5.0):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout:.0f} s")

    def kill9(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
