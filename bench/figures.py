"""What the program costs the machine, each figure beside its baseline in the same run.

    python3 bench/figures.py [--build DIR] [--seconds N] [--session-seconds N] [--runs N]
                             [--journaled] [--history N] [STAGE...]

Stages (all by default):
  idle     wake-ups per second and CPU over N seconds (default 60), with the window shown and
           then hidden in the tray; beside a bare window, a bare window with a tray icon and a
           bare window with an empty 100 ms timer, all running at the same time.
  session  the time from a PPP link coming up to the session's first bill in Crash.qvx
           (median of --runs link cycles), beside a program that replaces one file atomically
           when rtnetlink tells it of the link (bench/link_replace), the two taking turns;
           then, during one session with the default tariff and the window shown, wake-ups
           per second, CPU, file syncs and bytes written to the disk over N seconds (default
           180, one pulse), as figures per hour; beside a bare window with a tray icon whose
           label, title and tooltip change every second, as the meter's do.
  start    the time from starting the program to its window being mapped, and its RSS two
           seconds later; --runs runs (default 5) of each, alternating with a bare window, a
           bare window with a tray icon, and one that also draws a few lines of text; medians.

It runs the programs on a private X display with a window manager and a tray, in a private
network namespace (as root, or with unprivileged user namespaces), from a program directory on
the disk (a temporary folder under the build directory), so that syncs reach a real device.
--history N starts each program directory with a history of N sessions over ten years (the
first session of a run opens it before its first tick; 100000 is ten years of heavy use).
--journaled puts the program directory on a freshly made ext4 with a journal instead (a
loop-mounted image under the build directory; needs root), as a Debian installation makes its
file systems. Which file system it was, and whether it keeps a journal, is printed: without a
journal the kernel counts a file's metadata blocks (inode, directory, bitmaps) to the process
that changed them, with one it counts them to the journal.
Wake-ups are the times a thread went to sleep and was woken (voluntary context switches in
/proc/PID/task/*/status; preemption by other processes is load, not a wake-up), CPU is
/proc/PID/task/*/schedstat, syncs are counted by strace, bytes written are /proc/PID/io's
write_bytes less cancelled_write_bytes.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import Desktop, PppLink, ProgramDir, wait_for  # noqa: E402

TO_TRAY = (102, 120)  # the main window's "_" button, in its client area
SYNC_CALLS = "fsync,fdatasync,syncfs,sync,sync_file_range,msync"


# --- what the kernel counts for a process ---------------------------------------------------

def status_field(status_path, name):
    """A number of a /proc status file (a process's or a thread's), 0 where it is missing."""
    with open(status_path) as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return 0


def tracer_of(pid):
    """The process tracing pid, 0 for none."""
    return status_field(f"/proc/{pid}/status", "TracerPid")


def schedstat(pid):
    """{thread id: (nanoseconds on a CPU, wake-ups)} of the process's threads. A wake-up is a
    voluntary context switch: the thread went to sleep and something woke it. Being preempted
    by another process (involuntary) is not one; on a busy machine it would count the load."""
    threads = {}
    task_dir = f"/proc/{pid}/task"
    for tid in os.listdir(task_dir):
        try:
            with open(f"{task_dir}/{tid}/schedstat") as f:
                on_cpu = f.read().split()[0]
            sleeps = status_field(f"{task_dir}/{tid}/status", "voluntary_ctxt_switches")
        except (FileNotFoundError, ProcessLookupError):
            continue  # a thread that ended meanwhile
        threads[tid] = (int(on_cpu), int(sleeps))
    return threads


def thread_name(pid, tid):
    try:
        with open(f"/proc/{pid}/task/{tid}/comm") as f:
            return f.read().strip()
    except (FileNotFoundError, ProcessLookupError):
        return "?"


def written_bytes(pid):
    with open(f"/proc/{pid}/io") as f:
        io = dict(line.split(": ") for line in f.read().splitlines())
    return int(io["write_bytes"]) - int(io["cancelled_write_bytes"])


def rss_kib(pid):
    return status_field(f"/proc/{pid}/status", "VmRSS")


class Stretch:
    """Wake-ups, CPU and disk writes of one process between begin() and end().

    The kernel keeps the counts per thread and forgets a thread's when it ends (Qt's pooled
    threads end after 30 idle seconds), so each thread's counts are added up from samples
    taken every second: a thread that ends loses at most its last second."""

    def __init__(self, name, pid):
        self.name, self.pid = name, pid

    def begin(self):
        self.t0 = time.monotonic()
        self.last = schedstat(self.pid)
        self.ns = self.runs = 0
        self.by_thread = {}  # wake-ups by thread name
        self.bytes0 = written_bytes(self.pid)

    def sample(self):
        now = schedstat(self.pid)
        for tid, (ns, runs) in now.items():
            ns0, runs0 = self.last.get(tid, (0, 0))
            self.ns += ns - ns0
            self.runs += runs - runs0
            name = thread_name(self.pid, tid)
            self.by_thread[name] = self.by_thread.get(name, 0) + runs - runs0
        self.last = now

    def end(self):
        self.sample()
        seconds = time.monotonic() - self.t0
        self.seconds = seconds
        self.wakeups = self.runs / seconds
        self.cpu = 100 * self.ns / 1e9 / seconds
        self.bytes_per_hour = (written_bytes(self.pid) - self.bytes0) * 3600 / seconds

    def line(self, extra=""):
        return (f"  {self.name:<28} {self.wakeups:8.2f} wake-ups/s  {self.cpu:8.4f} % CPU"
                f"{extra}")

    def threads(self):
        """The threads that woke, by name, with their wake-ups per second."""
        busy = sorted(self.by_thread.items(), key=lambda kv: -kv[1])
        return ", ".join(f"{name} {runs / self.seconds:.2f}" for name, runs in busy if runs)


def measure(subjects, seconds):
    """Runs begin(), a sample every second, and end() on each subject over the given time."""
    for s in subjects:
        s.begin()
    deadline = time.monotonic() + seconds
    while (left := deadline - time.monotonic()) > 0:
        time.sleep(min(1.0, left))
        for s in subjects:
            s.sample()
    for s in subjects:
        s.end()


# --- the X server's and the kernel's notices --------------------------------------------------

class MapWatch:
    """Notices the first top-level window (not override-redirect, so not a tray icon's) that
    the window manager maps on the screen."""

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self, display):
        x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x = x
        self.dpy = x.XOpenDisplay(display.encode())
        x.XSelectInput(self.dpy, x.XDefaultRootWindow(self.dpy), self.SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.dpy)
        self.fd = x.XConnectionNumber(self.dpy)
        self.event = ctypes.create_string_buffer(192)

    def drain(self):
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, self.event)

    def wait(self, timeout=10.0):
        """Monotonic nanoseconds at the map, or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self.event)
                kind = struct.unpack_from("i", self.event, 0)[0]
                override_redirect = struct.unpack_from("i", self.event, 48)[0]
                if kind == self.MAP_NOTIFY and not override_redirect:
                    return time.monotonic_ns()
            select.select([self.fd], [], [], 0.5)
        return None

    def close(self):
        self.x.XCloseDisplay(self.dpy)


class FileWatch:
    """Notices a file of a folder being replaced or rewritten (inotify)."""

    IN_CLOSE_WRITE, IN_MOVED_TO = 0x8, 0x80

    def __init__(self, folder, name):
        libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self.fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        libc.inotify_add_watch(self.fd, folder.encode(), self.IN_CLOSE_WRITE | self.IN_MOVED_TO)
        self.name = name.encode()

    def drain(self):
        """How many times the file was written since the last look."""
        writes = 0
        try:
            while data := os.read(self.fd, 65536):
                writes += self.writes(data)
        except BlockingIOError:
            pass
        return writes

    def wait(self, timeout=5.0):
        """Monotonic nanoseconds when the file was written, or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            select.select([self.fd], [], [], 0.2)
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                continue
            if self.writes(data):
                return time.monotonic_ns()
        return None

    def writes(self, data):
        """The events of data that are the file's."""
        count = offset = 0
        while offset < len(data):
            _, _, _, length = struct.unpack_from("iIII", data, offset)
            count += data[offset + 16:offset + 16 + length].rstrip(b"\0") == self.name
            offset += 16 + length
        return count


# --- the programs ---------------------------------------------------------------------------

def describe_disk(path):
    """"ext4 on vda, no journal": the file system holding path, its device, and whether the
    kernel keeps a journal for it (jbd2 lists the devices it journals)."""
    dev = os.stat(path).st_dev
    major_minor = f"{os.major(dev)}:{os.minor(dev)}"
    kind = "?"
    with open("/proc/self/mountinfo") as f:
        for line in f:
            fields = line.split()
            if fields[2] == major_minor:
                kind = fields[fields.index("-") + 1]
    try:
        device = os.path.basename(os.path.realpath(f"/sys/dev/block/{major_minor}"))
    except OSError:
        device = major_minor
    journaled = any(name.startswith(device + "-") for name in os.listdir("/proc/fs/jbd2")) \
        if os.path.isdir("/proc/fs/jbd2") else False
    return f"{kind} on {device}, {'with a journal' if journaled else 'no journal'}"


class Bench:
    def __init__(self, args):
        self.args = args
        self.bin = os.path.join(args.build, "bin")
        self.bare = os.path.join(args.build, "bench", "bare_window")
        # On the disk, not in a tmpfs: syncs and bytes written must reach a device.
        self.workdir = tempfile.mkdtemp(prefix="figures-", dir=os.path.abspath(args.build))
        self.disk = self.workdir
        if args.journaled:
            self.disk = self.journaled_disk()
        print(f"program directories on {describe_disk(self.disk)}")
        self.desktop = Desktop(self.workdir).start()
        self.x = self.desktop.x

    def journaled_disk(self):
        image = os.path.join(self.workdir, "ext4.img")
        mount_point = os.path.join(self.workdir, "ext4")
        with open(image, "wb") as f:
            f.truncate(256 << 20)
        subprocess.run(["mkfs.ext4", "-q", "-F", image], check=True)
        os.mkdir(mount_point)
        subprocess.run(["mount", "-o", "loop", image, mount_point], check=True)
        self.mounted = mount_point
        return mount_point

    def program_dir(self):
        d = ProgramDir(self.disk, self.bin, os.path.join(self.bin, "Tolvaro.ini"))
        d.write("Total.txt", b"0\r\n")
        d.write("Crash.qvx", b"-7\r\n")
        d.write("Log.txt", b"--- Log started on 1/1/2026 at 0:00:00 ---\r\n")
        # The translations, for a run under LANGUAGE (English needs none).
        if os.path.isdir(os.path.join(self.bin, "translations")):
            shutil.copytree(os.path.join(self.bin, "translations"), d.file("translations"))
        if self.args.history:
            fill = os.path.join(self.args.build, "tests", "historyview", "historyfill")
            subprocess.run([fill, d.file("History.sqlite"), str(self.args.history), "3650"],
                           check=True)
        return d

    def spawn(self, *cmd):
        return self.desktop.spawn(*cmd, cwd=self.workdir)

    def tolvaro(self, program_dir):
        return self.spawn(program_dir.file("Tolvaro"))

    def stop(self, *processes):
        for p in processes:
            p.terminate()
        for p in processes:
            p.wait(timeout=5)

    def close(self):
        self.desktop.stop()
        if getattr(self, "mounted", None):
            subprocess.run(["umount", self.mounted], check=False)
        shutil.rmtree(self.workdir, ignore_errors=True)

    # --- idle ---

    def idle(self):
        seconds = self.args.seconds
        program_dir = self.program_dir()
        tolvaro = self.tolvaro(program_dir)
        main = self.desktop.main_window(timeout=10)
        baselines = {
            "bare window": self.spawn(self.bare, "--at", "0,300"),
            "bare window + tray icon": self.spawn(self.bare, "--at", "300,300", "--tray"),
            "bare window + 100 ms timer": self.spawn(self.bare, "--at", "550,300", "--timer",
                                                     "100"),
        }
        time.sleep(5)  # start-up and first paint are not idle time
        subjects = [Stretch("Tolvaro", tolvaro.pid)] + [Stretch(n, p.pid)
                                                         for n, p in baselines.items()]
        for state in ("window shown", "hidden in the tray"):
            if state == "hidden in the tray":
                self.x.click(main, *TO_TRAY)
                for w in self.x.search("bare window"):
                    self.x.run("xdotool", "windowunmap", "--sync", str(w))
                wait_for("the main window to hide", lambda: not self.desktop.main_windows())
                time.sleep(2)
            measure(subjects, seconds)
            print(f"idle, {state}, {seconds} s:")
            for s in subjects:
                print(s.line())
            print(f"  Tolvaro's threads, wake-ups/s: {subjects[0].threads() or 'none'}")
        self.stop(tolvaro, *baselines.values())

    # --- session ---

    def session(self):
        program_dir = self.program_dir()
        # The window stays shown through the session, as for a user who watches the meter:
        # with "show when online" (the default) a connection's coming up iconifies it, and an
        # iconified window paints nothing.
        settings = program_dir.read("Tolvaro.ini").split(b"\r\n")
        settings[10] = b"0"  # ShowWhenOnline, the eleventh line
        program_dir.write("Tolvaro.ini", b"\r\n".join(settings))
        program = self.tolvaro(program_dir)
        pid = program.pid
        self.desktop.main_window(timeout=10)
        time.sleep(2)
        link = PppLink(os.path.join(self.args.build, "tests", "link", "ppplink"))
        crash = FileWatch(program_dir.path, "Crash.qvx")
        floor_dir = tempfile.mkdtemp(prefix="floor-", dir=self.disk)
        floor_file = os.path.join(floor_dir, "Bill.qvx")
        floor_watch = FileWatch(floor_dir, "Bill.qvx")
        replacer = self.spawn(os.path.join(self.args.build, "bench", "link_replace"), floor_file)
        time.sleep(0.5)

        def read(path):
            try:
                with open(path, "rb") as f:
                    return f.read()
            except OSError:
                return b""

        # The two take turns, the other one stopped (SIGSTOP), so that neither's syncs wait
        # for the other's; each is continued, and settles, before the next turn.
        delays = {"Tolvaro": [], "floor": []}
        turns = (("Tolvaro", program, replacer, crash, program_dir.file("Crash.qvx")),
                 ("floor", replacer, program, floor_watch, floor_file))
        for _ in range(self.args.runs):
            for name, _subject, other, watch, path in turns:
                os.kill(other.pid, signal.SIGSTOP)
                watch.drain()
                link.up()
                up = link.ready_ns
                landed = watch.wait()
                delays[name].append((landed - up) / 1e6 if landed else float("inf"))
                time.sleep(1.5)
                link.down()
                wait_for(f"{name} to see the link go", lambda p=path: read(p) == b"-7\r\n")
                os.kill(other.pid, signal.SIGCONT)
                time.sleep(1)
                wait_for("the session to stop", lambda: program_dir.read("Crash.qvx") == b"-7\r\n")
        self.stop(replacer)
        tolvaro_ms, floor_ms = (statistics.median(delays[n]) for n in ("Tolvaro", "floor"))
        print(f"link up to the bill in Crash.qvx, {self.args.runs} turns each (medians):")
        print(f"  Tolvaro {tolvaro_ms:6.2f} ms, worst {max(delays['Tolvaro']):6.2f} ms "
              f"({', '.join(f'{d:.2f}' for d in delays['Tolvaro'])})")
        print(f"  rtnetlink, then one atomic replacement {floor_ms:6.2f} ms, worst "
              f"{max(delays['floor']):6.2f} ms: Tolvaro at {tolvaro_ms / floor_ms:4.2f}x "
              "(limit 1.5x)")

        floor = self.spawn(self.bare, "--at", "0,300", "--tray", "--ticking")
        link.up()
        wait_for("the session to start", lambda: program_dir.read("Crash.qvx") != b"-7\r\n")
        time.sleep(5)  # the start's log and file writes are not the session's steady state
        subjects = [Stretch("Tolvaro", pid),
                    Stretch("bare window + tray, ticking every 1 s", floor.pid)]
        crash.drain()
        measure(subjects, self.args.session_seconds)
        pulses = crash.drain()  # the bill changes, and so the crash file, once a pulse
        # The syncs in a second stretch as long, with strace attached only then: a traced
        # program stops at every sync it makes, and each stop would count as a wake-up above.
        trace = os.path.join(self.workdir, "syncs.trace")
        tracer = self.spawn("strace", "-f", "-qq", "-ttt", "-y", "-e", f"trace={SYNC_CALLS}",
                            "-o", trace, "-p", str(pid))
        wait_for("strace to attach", lambda: tracer_of(pid) == tracer.pid)
        t0 = time.time()
        time.sleep(self.args.session_seconds)
        t1 = time.time()
        synced = {}  # syncs by file, a temporary counted as the file it replaces
        with open(trace) as f:
            for line in f:
                fields = line.split()
                if len(fields) > 2 and t0 <= float(fields[1]) <= t1 and "<" in fields[2]:
                    path = fields[2].split("<", 1)[1].split(">", 1)[0]
                    name = re.sub(r"\.[A-Za-z0-9]{6}$", "", os.path.basename(path))
                    synced[name] = synced.get(name, 0) + 1
        syncs = sum(synced.values())
        seconds = t1 - t0
        print(f"session, default tariff, {seconds:.0f} s:")
        tolvaro, baseline = subjects
        print(tolvaro.line(f"  {syncs * 3600 / seconds:8.0f} syncs/h"
                           f"  {tolvaro.bytes_per_hour / 1e3:10.1f} kB written/h"))
        print(baseline.line(f"  {0:8.0f} syncs/h  {baseline.bytes_per_hour / 1e3:10.1f} "
                            "kB written/h"))
        written = tolvaro.bytes_per_hour * tolvaro.seconds / 3600
        print(f"  Crash.qvx written {pulses} times in the first stretch"
              + (f", {written / pulses / 1024:.1f} KiB written each" if pulses else ""))
        print(f"  Tolvaro's threads, wake-ups/s: {tolvaro.threads()}")
        print("  Tolvaro's syncs: " + (", ".join(f"{name} {n}" for name, n in sorted(
            synced.items())) or "none"))
        link.down()
        self.stop(tracer, floor, program)

    # --- start ---

    def start(self):
        program_dir = self.program_dir()
        watch = MapWatch(self.desktop.display)
        subjects = {
            "Tolvaro": [program_dir.file("Tolvaro")],
            "bare window": [self.bare],
            "bare window + tray icon": [self.bare, "--tray"],
            "bare window + text + tray": [self.bare, "--text", "--tray"],
        }
        mapped = {name: [] for name in subjects}
        rss = {name: [] for name in subjects}
        for _ in range(self.args.runs):
            for name, cmd in subjects.items():
                watch.drain()
                t0 = time.monotonic_ns()
                p = self.spawn(*cmd)
                t1 = watch.wait()
                time.sleep(2)
                if t1:
                    mapped[name].append((t1 - t0) / 1e6)
                rss[name].append(rss_kib(p.pid) / 1024)
                self.stop(p)
                time.sleep(0.5)
        watch.close()
        base_map = statistics.median(mapped["bare window"])
        base_rss = statistics.median(rss["bare window"])
        print(f"start, {self.args.runs} runs each (medians):")
        for name in subjects:
            m, r = statistics.median(mapped[name]), statistics.median(rss[name])
            print(f"  {name:<28} mapped after {m:6.1f} ms ({m / base_map:4.2f}x)"
                  f"   RSS {r:6.1f} MB ({r / base_rss:4.2f}x)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--session-seconds", type=int, default=180)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--history", type=int, default=0)
    parser.add_argument("--journaled", action="store_true",
                        help="program directories on a fresh ext4 with a journal (root)")
    parser.add_argument("stages", nargs="*", default=["idle", "session", "start"])
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    harness.enter_private_netns([os.path.abspath(__file__)] + sys.argv[1:])
    bench = Bench(args)
    try:
        for stage in args.stages:
            getattr(bench, stage)()
            sys.stdout.flush()
    finally:
        bench.close()


if __name__ == "__main__":
    main()
