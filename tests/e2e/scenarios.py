"""Tolvaro as a user runs it: the built programs in a fresh program directory, on a real X
display with a window manager and a tray, and a PPP-type link that comes and goes.

    scenarios.py --programs DIR --settings FILE --output DIR --ppplink PROGRAM
                 [--keep] [--docs DIR] SCENARIO...

Each scenario leaves its screenshots and a copy of its program directory in
OUTPUT/<scenario>/ when it fails (always, with --keep). Exit code 0: all passed, 1: a failure,
77: skipped because no private network namespace is available.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # keep the source tree clean
import harness  # noqa: E402
from harness import Desktop, PppLink, Program, ProgramDir, check, wait_for

MAIN_WINDOW = "Tolvaro"
FIX_WINDOW = "Tolvaro2.5 - [Crash-Detection Error Fix]"
SETTINGS_WINDOW = "Settings"
# Centres of controls in the windows' client areas, in pixels.
QUICK_START = (78, 120)  # ">>", which turns into "X" while its session runs
TO_TRAY = (102, 120)  # "_"
PULSE_BOX = (84, 144)  # the settings dialog's pulse length
SETTINGS_OK = (427, 192)
TOTAL_FIELD = (6, 6, 223, 55)  # the running total's field
TOTAL_COLOUR = (128, 128, 255)


def bill(units_per_pulse, pulses):
    """The bill text the program shows for that many pulses begun."""
    return "Rs. %.15g" % (units_per_pulse * pulses)


def amount(bill_text):
    return float(bill_text.split(" ", 1)[1])


class Run:
    """One scenario: its desktop, its program directory, its screenshots."""

    def __init__(self, name, args):
        self.name = name
        self.args = args
        self.output = os.path.join(args.output, name)
        shutil.rmtree(self.output, ignore_errors=True)
        os.makedirs(self.output)
        self.workdir = tempfile.mkdtemp(prefix=f"tolvaro-e2e-{name}-")
        self.desktop = Desktop(self.workdir)
        self.x = self.desktop.x
        self.programs = ProgramDir(self.workdir, args.programs, args.settings)
        self.link = PppLink(args.ppplink)
        self.shots = 0

    def shot(self, label):
        self.shots += 1
        self.x.screenshot(os.path.join(self.output, f"{self.shots:02d}-{label}.png"))

    def start(self, program="Tolvaro", args=(), env=None):
        return Program(self.desktop, self.programs, program, args, env)

    def command(self, *args, display=None):
        """Runs Tolvaro with a command line as a script does: no display (or the one given),
        no terminal input. Returns the exit code, standard output and standard error."""
        env = {k: v for k, v in self.desktop.env.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        if display:
            env["DISPLAY"] = display
        result = subprocess.run([self.programs.file("Tolvaro"), *args], env=env,
                                cwd=self.workdir, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=10)
        return result.returncode, result.stdout, result.stderr

    def answer(self, title, *keys, timeout=5.0):
        """Waits for a message box, looks at it, answers it with keys, waits until it is gone."""
        box = self.x.wait_window(title, timeout)
        self.shot(re.sub(r"\W+", "-", title).strip("-").lower() or "box")
        self.x.keys(box, *keys)
        wait_for(f'"{title}" to close', lambda: box not in self.x.search(title))

    def title(self, main):
        return self.x.name(main)

    def wait_title(self, main, title, timeout=5.0):
        wait_for(f'the main window\'s title "{title}" (it is "{self.title(main)}")',
                 lambda: self.title(main) == title, timeout, interval=0.02)

    def first_run(self):
        """Starts Tolvaro in the fresh directory, answers the first-run messages, and returns
        the running program and its main window."""
        program = self.start()
        self.answer("Welcome!", "Return")
        self.answer("Done", "Return")
        main = self.desktop.main_window()
        wait_for("the tray icon", self.desktop.tray_icons)
        return program, main

    def close(self, program, main):
        """Closes the main window as the user does (the window manager's Alt+F4)."""
        self.x.keys(main, "alt+F4")
        program.wait_exit()

    def finish(self, passed):
        """Ends the desktop and tidies up; returns what a sanitizer reported in the programs'
        output (a sanitized build), which fails the scenario too."""
        self.link.down()
        self.desktop.stop()
        reports = harness.sanitizer_reports(self.workdir, ProgramDir.PROGRAMS)
        if passed and not reports and not self.args.keep:
            shutil.rmtree(self.output, ignore_errors=True)
        else:
            shutil.copytree(self.programs.path, os.path.join(self.output, "program"),
                            dirs_exist_ok=True)
        shutil.rmtree(self.workdir, ignore_errors=True)
        return reports


# --- what the files must hold ---------------------------------------------------------------

HEADER = re.compile(rb"--- Log started on (.+) at (.+) ---\r\n")


def log_header(log):
    """The header's date and a pattern for a time of day in the same format."""
    m = HEADER.match(log)
    check(m is not None, f"Log.txt does not start with its header: {log!r}")
    time_pattern = re.sub(rb"\d+", rb"\\d+", re.escape(m.group(2)))
    time_pattern = re.sub(rb"[AP]M", rb"[AP]M", time_pattern)
    return m.group(0), m.group(1), time_pattern


def check_first_run_files(run):
    check(run.programs.read("Total.txt") == b"0\r\n",
          f"Total.txt after the first run: {run.programs.read('Total.txt')!r}")
    check(run.programs.read("Crash.qvx") == b"-7\r\n",
          f"Crash.qvx after the first run: {run.programs.read('Crash.qvx')!r}")
    log = run.programs.read("Log.txt")
    header, date, _ = log_header(log)
    check(log == header, f"Log.txt after the first run holds more than its header: {log!r}")
    check(date.endswith(time.strftime("%Y").encode()),
          f"the log's date does not end in the four-digit year: {date!r}")
    files = [n for n in run.programs.names() if n not in ProgramDir.PROGRAMS]
    # Tolvaro.lock: the single-instance lock beside the files it guards. No History.sqlite yet:
    # the session history is made at its first use, the first session or the History window.
    check(files == ["Crash.qvx", "Log.txt", "Tolvaro.ini", "Tolvaro.lock", "Total.txt"],
          f"the program directory holds {files}")


def check_session_log(run, bill_text, ending=None):
    """Log.txt: the header, then one session line (date, time, then `ending`, by default the
    stop part with that bill)."""
    log = run.programs.read("Log.txt")
    header, date, tp = log_header(log)
    if ending is None:
        ending = b" - " + tp + b" Bill: " + re.escape(bill_text.encode())
    pattern = re.escape(header) + rb"\r\n" + re.escape(date) + tp + ending
    check(re.fullmatch(pattern, log) is not None, f"Log.txt reads {log!r}")


def check_idle_after(run, total_text):
    check(run.programs.read("Crash.qvx") == b"-7\r\n",
          f"Crash.qvx after the stop: {run.programs.read('Crash.qvx')!r}")
    check(run.programs.read("Total.txt") == total_text.encode() + b"\r\n",
          f"Total.txt: {run.programs.read('Total.txt')!r}, expected {total_text!r}")


def check_total_drawn(run, main):
    """The running total's field shows text in its colour (not an empty field), once drawn."""
    def drawn():
        left, top, _, _ = run.x.geometry(main)
        x, y, w, h = TOTAL_FIELD
        colours = run.x.pixels(left + x, top + y, w, h)
        return [c for c in colours if all(abs(a - b) <= 24 for a, b in zip(c, TOTAL_COLOUR))]
    wait_for("text in the total's colour in the total's field", drawn)


# --- the scenarios --------------------------------------------------------------------------


def first_run(run):
    """A fresh directory: the two first-run messages, the three files byte-exact, the window
    showing the total, the tray icon."""
    program, main = run.first_run()
    check_first_run_files(run)
    check(run.title(main) == MAIN_WINDOW, f"the main window's title is {run.title(main)!r}")
    check(run.x.viewable(main), "the main window is not shown")
    size = run.x.geometry(main)[2:]
    check(size == (234, 140), f"the main window's client area is {size}, not 234 x 140")
    check(len(run.desktop.tray_icons()) == 1, "not exactly one tray icon")
    check_total_drawn(run, main)
    run.shot("main-window")
    check(program.running(), "Tolvaro ended")


def link_session(run):
    """The link comes up: the session starts by itself within 200 ms and bills the first
    pulse; the link goes away: the session stops, logged and totalled, the window hides."""
    program, main = run.first_run()
    pid = program.process.pid
    waited_before = harness.cpu_wait_ns(pid)  # while it sleeps, idle, this does not grow
    run.link.up()
    # The start is the moment its record is written into the log (the file's time), counted
    # from the moment the link was up, less the time the program waited for a processor in
    # between: on a loaded machine that is the load's, not the program's. The wait for the
    # record lasts as long as a start may take there; its time is checked after.
    def start_record():
        log = run.programs.read("Log.txt")
        return log.count(b"\r\n") == 2 and not log.endswith(b"\r\n")  # an open session
    wait_for("the session's start record in Log.txt", start_record, interval=0.005)
    waited = harness.cpu_wait_ns(pid) - waited_before
    written = os.stat(run.programs.file("Log.txt")).st_mtime_ns
    started = max(0, written - run.link.ready_wall_ns)
    check(started - waited <= 200_000_000,
          f"the session started {started / 1e6:.0f} ms after the link came up, "
          f"{waited / 1e6:.0f} ms of it waiting for a processor")
    # The first pulse's bill protected.
    wait_for("the first pulse's bill in Crash.qvx",
             lambda: run.programs.read("Crash.qvx") == b"1.26\r\n")
    run.wait_title(main, bill(1.26, 1))
    run.shot("online")
    time.sleep(1.5)  # the time in which a wrong pulse length would have billed again
    check(run.title(main) == bill(1.26, 1), f"a 180 s pulse billed again: {run.title(main)!r}")
    run.link.down()
    run.wait_title(main, MAIN_WINDOW)
    wait_for("the window to hide with the link", lambda: not run.x.viewable(main))
    check_session_log(run, bill(1.26, 1))
    check_idle_after(run, "1.26")
    check_repriced(run, 1)
    check(program.running(), "Tolvaro ended")
    print(f"  session started {started / 1e6:.0f} ms after the link came up "
          f"({waited / 1e6:.0f} ms of it waiting for a processor)")


def one_second_pulse(run):
    """With a one-second pulse the bill grows by one pulse every second, none skipped, and the
    stop logs and totals the last bill."""
    run.programs.set_setting(4, '"1"')
    program, main = run.first_run()
    pid = program.process.pid
    titles = run.x.title_spy(main)  # every title the window is given, however late looked at

    def pulses_shown():
        """The pulses of each bill the window's title has shown, in order."""
        return [round(amount(t) / 1.26) for t in titles.seen() if t.startswith("Rs. ")]

    try:
        before_link = time.monotonic()  # no session, and so no bill, starts earlier
        run.link.up()
        # The first tick counts the first second: two one-second pulses begun. Three seconds
        # must pass after it: the wait is for the bill that ends them.
        wait_for("a bill in the title", pulses_shown)
        first = pulses_shown()[0]
        waited_before = harness.cpu_wait_ns(pid) + titles.cpu_wait_ns()
        wait_for("three pulses more in the title", lambda: pulses_shown()[-1] >= first + 3,
                 timeout=3 + 5)
        waited = (harness.cpu_wait_ns(pid) + titles.cpu_wait_ns() - waited_before) / 1e9
        run.shot("online")
        run.link.down()
        run.wait_title(main, MAIN_WINDOW)
        seen = titles.seen()
    finally:
        titles.stop()
    shown = [t for t in seen if t.startswith("Rs. ")]
    pulses = pulses_shown()
    check(shown == [bill(1.26, p) for p in pulses] and pulses == sorted(set(pulses))
          and pulses[0] >= 2 and seen[-1] == MAIN_WINDOW,
          f"the titles went {seen}, not a pulse after another from two")
    # None skipped: no bill is shown before its second. (A program that a busy machine held
    # up shows the bills it owes at once, faster than xprop may read every one.)
    for p, title in zip(pulses, shown):
        early = before_link + (p - 2) - titles.seen_at(title)
        check(early < 0.005, f"{title} was shown {early:.3f} s before its second")
    # None late: a second a pulse from the first bill to the one three pulses on, but for the
    # time that the program, xprop and its reader waited for a processor (the load's, not the
    # program's), with a second to spare for what else a busy machine holds up (a disk's sync).
    later, more = next((t, p - first) for t, p in zip(shown, pulses) if p >= first + 3)
    took = titles.seen_at(later) - titles.seen_at(shown[0])
    check(took - waited <= more + 1,
          f"{later} came {took:.1f} s after {shown[0]}, {waited:.1f} s of it waiting for a "
          "processor")
    log = run.programs.read("Log.txt").decode()
    last = re.search(r"Bill: (Rs\. [\d.]+)$", log)
    check(last is not None, f"no bill at the end of the log: {log!r}")
    # The stop may follow a tick too closely for xprop to read that tick's title.
    check(last.group(1) in (shown[-1], bill(1.26, pulses[-1] + 1)),
          f"the log's bill {last.group(1)} is not the last one shown, {shown[-1]}")
    check_session_log(run, last.group(1))
    check_idle_after(run, "%.15g" % amount(last.group(1)))
    check_repriced(run, 1)
    check(program.running(), "Tolvaro ended")


def crash_recovery(run):
    """Killed during a session: the next start offers the bill, Yes adds it to the total and
    logs the crash on the session's own line."""
    program, main = run.first_run()
    run.link.up()
    run.wait_title(main, bill(1.26, 1))
    wait_for("the running bill in Crash.qvx", lambda: run.programs.read("Crash.qvx") == b"1.26\r\n")
    program.kill9()
    run.link.down()
    check(run.programs.read("Crash.qvx") == b"1.26\r\n",
          f"Crash.qvx after the kill: {run.programs.read('Crash.qvx')!r}")
    check(not run.desktop.tray_icons(), "the killed program's tray icon is still there")
    again = run.start()
    run.answer("Attention!", "alt+y")
    run.answer("Done", "Return")
    main = run.desktop.main_window()
    check_idle_after(run, "1.26")
    check_session_log(run, None, ending=rb"-- system crashed! Bill: Rs\. 1\.26\r\n")
    run.shot("recovered")
    check(again.running(), "Tolvaro ended after the recovery")


def second_instance(run):
    """A second start while one runs says so and ends; the first goes on untouched. The two
    exclude each other by the files they share, so a second copy with a runtime folder of its
    own (another login, a sandbox) is refused just the same."""
    first, main = run.first_run()
    files = {n: run.programs.read(n) for n in ("Total.txt", "Log.txt", "Crash.qvx")}
    runtime = os.path.join(run.workdir, "other-runtime")
    os.makedirs(runtime, mode=0o700)
    second = run.start(env={**run.desktop.env, "XDG_RUNTIME_DIR": runtime})
    run.answer("Can't do it!", "Return")
    second.wait_exit()
    check(first.running(), "the first copy ended")
    check(run.x.viewable(main) and run.title(main) == MAIN_WINDOW,
          "the first copy's window changed")
    check(len(run.desktop.tray_icons()) == 1, "not exactly one tray icon")
    for name, data in files.items():
        check(run.programs.read(name) == data, f"the second start changed {name}")
    check(run.desktop.main_windows() == [main], "a second main window is open")

    # A window hidden to the tray: the next second start, after its box, brings it back.
    run.x.click(main, *TO_TRAY)
    wait_for("the window to hide", lambda: not run.x.viewable(main))
    third = run.start(env={**run.desktop.env, "XDG_RUNTIME_DIR": runtime})
    run.answer("Can't do it!", "Return")
    third.wait_exit()
    wait_for("the second start to show the running window", lambda: run.x.viewable(main))
    check(first.running(), "the first copy ended")
    check(run.desktop.main_windows() == [main], "a second main window is open")


def fix_after_damage(run):
    """A crash file left empty (as a full disk leaves it): fix resets it to exactly -7 CR LF and
    the next start reports no crash."""
    program, main = run.first_run()
    run.close(program, main)
    run.programs.write("Crash.qvx", b"")
    log = run.programs.read("Log.txt")

    fix = run.start("fix")
    window = run.x.wait_window(FIX_WINDOW)
    run.shot("fix")
    run.x.keys(window, "alt+b")
    wait_for("fix to write the crash file", lambda: run.programs.read("Crash.qvx") == b"-7\r\n",
             2.0)
    run.shot("fix-done")
    run.x.keys(window, "alt+o")
    fix.wait_exit()
    check(run.programs.read("Crash.qvx") == b"-7\r\n",
          f"Crash.qvx after fix: {run.programs.read('Crash.qvx')!r}")

    again = run.start()
    main = run.desktop.main_window()
    time.sleep(0.5)  # the time in which a box would have come up after the window
    for title in ("Attention!", "Crash Recovery failed", "Ta-da!", "Welcome!"):
        check(not run.x.search(title), f'"{title}" was shown after fix')
    check(run.programs.read("Log.txt") == log, "the start after fix logged something")
    check(again.running(), "Tolvaro ended")


def quick_start_tray_settings(run):
    """Quick start, hide to the tray and back by a click on the icon, then a new pulse set in
    the settings dialog prices the next tick."""
    program, main = run.first_run()
    run.x.click(main, *QUICK_START)
    run.wait_title(main, bill(1.26, 1))
    started = time.monotonic()
    run.shot("quick-start")

    run.x.click(main, *TO_TRAY)
    wait_for("the window to hide", lambda: not run.x.viewable(main))
    icons = run.desktop.tray_icons()
    check(len(icons) == 1, f"{len(icons)} tray icons while hidden")
    run.shot("hidden")
    run.x.click(icons[0], 8, 8)
    wait_for("the tray icon to bring the window back", lambda: run.x.viewable(main))
    state = run.x.run("xprop", "-id", str(main), "_NET_WM_STATE", check_rc=False)
    check("HIDDEN" not in state, f"the window came back minimised: {state.strip()}")
    wait_for("the restored window to be in front", lambda: run.x.run(
        "xdotool", "getactivewindow", check_rc=False).strip() == str(main))
    run.shot("restored")
    if run.args.docs:
        time.sleep(0.3)  # the picture for the guide: nothing tells when the frame is drawn
        run.x.run("import", "-frame", "-window", str(main),
                  os.path.join(run.args.docs, "main-window.png"))

    run.x.keys(main, "alt+t")
    dialog = run.x.wait_window(SETTINGS_WINDOW)
    settings = run.programs.read("Tolvaro.ini")
    run.shot("settings")
    if run.args.docs:
        time.sleep(0.3)  # the picture for the guide: nothing tells when the frame is drawn
        run.x.run("import", "-frame", "-window", str(dialog),
                  os.path.join(run.args.docs, "settings-dialog.png"))
    run.x.click(dialog, *PULSE_BOX)
    run.x.run("xdotool", "key", "--clearmodifiers", "ctrl+a")
    run.x.type("1")
    run.x.click(dialog, *SETTINGS_OK)
    wait_for("the settings dialog to close", lambda: not run.x.viewable(dialog))
    changed = settings.split(b"\r\n")
    changed[3] = b'"1"'
    check(run.programs.read("Tolvaro.ini") == b"\r\n".join(changed),
          f"Tolvaro.ini after OK: {run.programs.read('Tolvaro.ini')!r}")

    # The next tick prices the whole session anew: the counter still carries the old 180 s
    # offset, so every one of its seconds is now a pulse begun.
    elapsed = time.monotonic() - started
    wait_for("a tick with the new pulse", lambda: amount(run.title(main)) > 100 * 1.26)
    pulses = round(amount(run.title(main)) / 1.26)
    check(run.title(main) == bill(1.26, pulses), f"the title reads {run.title(main)!r}")
    check(181 <= pulses <= 183 + elapsed, f"{pulses} pulses after {elapsed:.1f} s")
    run.shot("new-pulse")

    run.x.click(main, *QUICK_START)
    run.wait_title(main, MAIN_WINDOW)
    log = run.programs.read("Log.txt").decode()
    last = re.search(r"Bill: (Rs\. [\d.]+)$", log)
    check(last is not None and amount(last.group(1)) >= pulses * 1.26 - 1e-9,
          f"the log ends {log[-40:]!r}")
    check_session_log(run, last.group(1))
    check_idle_after(run, "%.15g" % amount(last.group(1)))
    check(program.running(), "Tolvaro ended")


def status(run):
    """--status --json, parsed, with the facts checked against the files."""
    rc, out, err = run.command("--status", "--json")
    check(rc == 0 and err == "", f"--status --json: exit {rc}, {err!r}")
    check(out.endswith("\n") and out.count("\n") == 1, f"not one line: {out!r}")
    return json.loads(out)


def number_file(run, name):
    return float(run.programs.read(name).decode().strip())


CSV_HEADER = (b"start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
              b"pulse_seconds,started,connection,ended,imported,tariff,bytes_received,bytes_sent,"
              b"operator,mcc_mnc,roaming,sim\r\n")


def check_export(run):
    """--export - beside the running copy: the header and the session's row, the same bytes
    as --export FILE writes."""
    env = {k: v for k, v in run.desktop.env.items() if k != "DISPLAY"}
    piped = subprocess.run([run.programs.file("Tolvaro"), "--export", "-"], env=env,
                           capture_output=True, timeout=10)
    check(piped.returncode == 0 and piped.stderr == b"", f"--export -: {piped!r}")
    lines = piped.stdout.split(b"\r\n")
    check(lines[0] + b"\r\n" == CSV_HEADER and len(lines) == 3 and lines[2] == b"",
          f"--export - wrote {piped.stdout!r}")
    check(re.match(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d),.*,1\.26,Rs\.,before,"
                   rb"1\.26,180,automatic,ppp0,stopped,no,,0,0,,,,$", lines[1]),
          f"the row {lines[1]!r}")
    target = os.path.join(run.workdir, "history.csv")
    rc, _, err = run.command("--export", target)
    check(rc == 0 and err == "", f"--export FILE: exit {rc}, {err!r}")
    with open(target, "rb") as f:
        check(f.read() == piped.stdout, "--export FILE and --export - differ")


def command_line(run):
    """Every option without a display and without a running copy: its output and exit code;
    then the status beside a running copy during a session, after it, and after a kill; last
    --minimized, which starts in the tray."""
    usage = "Try 'Tolvaro --help' for more information.\n"
    no_display = ("Tolvaro: no display to show the window on (DISPLAY is not set); "
                  "--status, --export, --quote, --help and --version work without one.\n")
    good = os.path.join(run.workdir, "evening.rst")
    bad = os.path.join(run.workdir, "bad.rst")
    with open(good, "wb") as f:
        f.write(b"name=Evening\ndefault=(1.26,180)\non () between (18:00..23:59) use (0.5,60)\n")
    with open(bad, "wb") as f:
        f.write(b"name=Bad\ndefault=(1,60)\non (mondy) between () use (1,60)\n")
    quote = ["--quote", good, "--from", "2026-12-25T17:58:00", "--for", "180"]
    cases = [  # arguments, exit code, stdout (a pattern), stderr (exactly)
        (["--version"], 0, r"Tolvaro 2\.5\.0\n", ""),
        (["-v"], 0, r"Tolvaro 2\.5\.0\n", ""),
        (["--help"], 0, r"Usage: .*--status.*--json.*--minimized.*Files in use \(beside the "
         r"program\):\n  settings: +" + re.escape(run.programs.path + "/ (Tolvaro.ini, "
                                                  "Tolvaro.conf)\n  meter files:  ")
         + re.escape(run.programs.path + "/ (Crash.qvx, Total.txt, Log.txt, History.sqlite)\n"),
         ""),
        (["-h"], 0, r"Usage: ", ""),
        (["--status"], 0, r"Tolvaro is not running; total Rs\. 0\n", ""),
        (["--frobnicate"], 2, "", "Tolvaro: Unknown option 'frobnicate'.\n" + usage),
        (["extra"], 2, "", "Tolvaro: Unexpected argument 'extra'.\n" + usage),
        (["--json"], 2, "",
         "Tolvaro: --json goes with --status, --quote, --compare or --balance.\n" + usage),
        (quote, 0, r"1\.76\n$", ""),
        (quote + ["--json"], 0, r'\{"bill":1\.76,.*"tariff":"Evening",.*\}\n$', ""),
        (["--quote", bad, "--from", "2026-12-25T17:58:00", "--for", "60"], 1, "$",
         bad + ", line 3: \"mondy\" is not a day\n"),
        (["--quote", good, "--for", "60"], 2, "",
         "Tolvaro: --quote needs --from and --for.\n" + usage),
        (["--for", "60"], 2, "", "Tolvaro: --from, --for and --bytes go with --quote.\n" + usage),
        (["--status", "--minimized"], 2, "", "Tolvaro: --minimized goes with the window only.\n"
         + usage),
        ([], 1, "", no_display),
        (["--minimized"], 1, "", no_display),
        (["--export", "-"], 0, re.escape(CSV_HEADER.decode().replace("\r\n", "\n")) + "$", ""),
        (["--export"], 2, "", "Tolvaro: Missing value after '--export'.\n" + usage),
        (["--export", "-", "--status"], 2, "", "Tolvaro: --export goes alone.\n" + usage),
    ]
    for args, code, out_pattern, err_text in cases:
        rc, out, err = run.command(*args)
        check(rc == code, f"{args}: exit {rc}, not {code} ({err!r})")
        check(re.match(out_pattern, out, re.S), f"{args}: stdout {out!r}")
        check(err == err_text, f"{args}: stderr {err!r}")
    # A display that is named but not there: the same one line, naming it.
    rc, out, err = run.command(display=":4242")
    check(rc == 1 and out == "" and err == no_display.replace("DISPLAY is not set",
                                                               "DISPLAY=:4242"),
          f"with DISPLAY=:4242: exit {rc}, {err!r}")
    # Only --status reads files, and none of the commands writes one.
    check(run.programs.names() == ["Tolvaro", "Tolvaro.ini", "fix", "tolvaro-balance.so",
                                        "tolvaro-chart.so", "tolvaro-window.so"],
          f"the commands left files: {run.programs.names()}")
    idle = status(run)
    check(idle["running"] is False and idle["session"] is False and idle["total"] == 0,
          f"status with no copy running: {idle}")

    program, main = run.first_run()
    check(status(run)["class"] == "offline", "a running copy without a session")
    run.link.up()
    run.wait_title(main, bill(1.26, 1))
    online = wait_for("a second online", lambda: (lambda s: s["seconds_online"] >= 1 and s)(
        status(run)))
    check(online["running"] and online["session"] and online["class"] == "online",
          f"status during the session: {online}")
    check(online["bill"] == number_file(run, "Crash.qvx") == 1.26,
          f"bill {online['bill']} against Crash.qvx {run.programs.read('Crash.qvx')!r}")
    # The total as the window shows it: the stored total and the running bill.
    check(online["stored_total"] == number_file(run, "Total.txt") == 0
          and online["total"] == 1.26, f"total {online['total']}, stored {online['stored_total']}")
    check(online["bill_text"] == bill(1.26, 1) and online["text"] == bill(1.26, 1),
          f"bill texts {online}")
    check(1 <= online["seconds_online"] <= 5, f"seconds online {online['seconds_online']}")
    rc, line, _ = run.command("--status")
    check(rc == 0 and line.startswith("Tolvaro runs, online for 00:00:0")
          and line.endswith(", bill Rs. 1.26; total Rs. 1.26\n"), f"--status: {line!r}")

    run.link.down()
    run.wait_title(main, MAIN_WINDOW)
    after = status(run)
    check(after["running"] and not after["session"] and after["total"] == 1.26
          and after["total"] == number_file(run, "Total.txt"), f"status after the session: {after}")
    check_export(run)

    # A killed copy leaves no lock behind: the status says so, and a bill waits for recovery.
    run.link.up()
    # The bill stands in Crash.qvx and the start has finished (no intent record left), so that
    # the next start has nothing of it to complete after the hand-written -7 below.
    wait_for("the second session's bill",
             lambda: run.programs.read("Crash.qvx") == b"1.26\r\n"
             and not os.path.exists(run.programs.file("Pending.txt")))
    program.kill9()
    run.link.down()
    killed = status(run)
    check(not killed["running"] and killed["unrecovered_bill"] == 1.26 and killed["total"] == 1.26,
          f"status after the kill: {killed}")
    run.programs.write("Crash.qvx", b"-7\r\n")

    again = run.start(args=["--minimized"])
    wait_for("the tray icon of the minimised start", run.desktop.tray_icons)
    time.sleep(0.5)  # the time in which the window would have been shown after the icon
    check(not run.desktop.main_windows(), "--minimized showed the main window")
    check(again.running(), "Tolvaro --minimized ended")
    run.shot("minimized")


# --- where the files live -------------------------------------------------------------------

# A user other than the one who owns the programs, when the tests run as root.
OTHER = 65534 if os.geteuid() == 0 else None
FILES = ["Crash.qvx", "Log.txt", "Tolvaro.lock", "Total.txt"]


class User:
    """Someone who starts the programs: a home and runtime folder of their own, XDG_CONFIG_HOME
    and XDG_DATA_HOME as the row sets them (None: unset), and no root rights."""

    def __init__(self, run, name, config, data):
        self.run = run
        self.home = os.path.join(run.workdir, name, "home")
        runtime = os.path.join(run.workdir, name, "runtime")
        for d in (self.home, runtime):
            os.makedirs(d, mode=0o700)
            if OTHER is not None:
                os.chown(d, OTHER, OTHER)
        self.env = {**run.desktop.env, "HOME": self.home, "XDG_RUNTIME_DIR": runtime}
        for variable, value in (("XDG_CONFIG_HOME", config), ("XDG_DATA_HOME", data)):
            self.env.pop(variable, None)
            if value is not None:
                self.env[variable] = (value if not value.startswith("~/") else
                                      os.path.join(self.home, value[2:]))
        self.prefix = [] if OTHER is None else [
            "setpriv", f"--reuid={OTHER}", f"--regid={OTHER}", "--clear-groups"]

    def folder(self, where):
        """A folder the row names: '~/...' under the home, else as it is."""
        return os.path.join(self.home, where[2:]) if where.startswith("~/") else where

    def start(self, program, *args):
        return self.run.desktop.spawn(*self.prefix, program, *args, env=self.env,
                                      cwd=self.home)

    def output(self, program, *args):
        env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        return subprocess.run([*self.prefix, program, *args], env=env, capture_output=True,
                              text=True, timeout=10, check=True).stdout


def mapped_files(process):
    """The files a running process has mapped, by their paths."""
    with open(f"/proc/{process.pid}/maps") as f:
        return {fields[5].strip() for fields in (line.split(None, 5) for line in f)
                if len(fields) == 6}


def snapshot(top):
    """Every file and folder under top with its size and modification time."""
    found = {}
    for folder, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            found[os.path.relpath(path, top)] = (st.st_size, st.st_mtime_ns)
    return found


def portable_dir(run, owner_writes, files_writable=True):
    """A copy of the programs as a user unpacks it. owner_writes: the user may write the
    folder; files_writable False: the meter files are there already, made by another user
    (root) and not writable by this one."""
    path = ProgramDir(run.workdir, run.args.programs, run.args.settings).path
    if not files_writable:
        for name in ("Crash.qvx", "Total.txt", "Log.txt"):
            with open(os.path.join(path, name), "wb") as f:
                f.write(b"-7\r\n" if name == "Crash.qvx" else b"0\r\n")
            os.chmod(os.path.join(path, name), 0o444)
    if owner_writes and OTHER is not None:
        for entry in [path] + [os.path.join(path, n) for n in os.listdir(path)]:
            if files_writable:
                os.chown(entry, OTHER, OTHER)
        os.chmod(path, 0o777 if not files_writable else 0o755)
    elif not owner_writes:
        os.chmod(path, 0o555)
    return path, os.path.join(path, "Tolvaro"), os.path.join(path, "fix")


def staged_system(run):
    """The system layout installed into a staging folder as a package would put it in /usr."""
    stage = os.path.join(run.workdir, "stage")
    subprocess.run(["cmake", "--install", run.args.build, "--component", "system",
                    "--prefix", "/usr"], env={**os.environ, "DESTDIR": stage},
                   capture_output=True, check=True)
    usr = os.path.join(stage, "usr")
    return usr, os.path.join(usr, "bin", "tolvaro"), os.path.join(usr, "bin", "tolvaro-fix")


LOCATION_ROWS = [
    # name, layout, config, data, where Tolvaro.ini lands, where the meter files land
    # ("program": the program directory)
    ("writable program directory", "writable", None, None, "program", "program"),
    ("read-only program directory, XDG set", "read-only", "/cfg", "/data", "/cfg/Tolvaro",
     "/data/Tolvaro"),
    ("read-only program directory, XDG unset", "read-only", None, None, "~/.config/Tolvaro",
     "~/.local/share/Tolvaro"),
    ("read-only program directory, XDG relative", "read-only", "cfg", "data",
     "~/.config/Tolvaro", "~/.local/share/Tolvaro"),
    ("writable program directory, files another user's", "files-not", "~/c", "~/d",
     "~/c/Tolvaro", "~/d/Tolvaro"),
    ("installed for all users in /usr", "system", "~/c", "~/d", "~/c/Tolvaro", "~/d/Tolvaro"),
]


def locations(run):
    """The rule for where the files live, row by row, with the real programs run by a user who
    is not root: the first start (welcome, window, tray), where the settings file and the meter
    files land, that nothing else is written, and fix repairing the crash file that Tolvaro
    uses."""
    os.chmod(run.workdir, 0o755)  # the user reaches the programs, as in any shared folder
    for n, (name, layout, config, data, settings_at, files_at) in enumerate(LOCATION_ROWS):
        if "/" in (config or "")[:1]:
            config, data = run.workdir + config, run.workdir + data
            settings_at, files_at = run.workdir + settings_at, run.workdir + files_at
        if layout == "system":
            top, tolvaro, fix = staged_system(run)
            default_settings = os.path.join(top, "share", "tolvaro", "Tolvaro.ini")
        else:
            top, tolvaro, fix = portable_dir(run, layout != "read-only", layout != "files-not")
            default_settings = os.path.join(top, "Tolvaro.ini")
        for folder in (config, data):
            if folder and folder.startswith("/") and OTHER is not None:
                os.makedirs(folder)
                os.chown(folder, OTHER, OTHER)
        user = User(run, f"user{n}", config, data)
        settings_dir = top if settings_at == "program" else user.folder(settings_at)
        files_dir = top if files_at == "program" else user.folder(files_at)
        before = snapshot(top)
        try:
            help_text = user.output(tolvaro, "--help")
            check(f"settings:     {settings_dir}/ (" in help_text
                  and f"meter files:  {files_dir}/ (" in help_text, f"--help says {help_text!r}")

            program = user.start(tolvaro)
            if layout == "files-not":
                # Meter files beside the program that cannot be written: the user is told so
                # before anything is made in the folder used instead.
                run.x.wait_window("Attention!")
                check(not os.path.exists(files_dir), f"{files_dir} made before the notice")
                run.answer("Attention!", "Return")
            run.answer("Welcome!", "Return")
            run.answer("Done", "Return")
            main = run.desktop.main_window()
            wait_for("the tray icon", run.desktop.tray_icons)
            run.shot(f"row{n}-window")
            # The History window loads the chart module from where this layout keeps it.
            module = os.path.realpath(os.path.join(
                top, "lib/tolvaro/plugins" if layout == "system" else "", "tolvaro-chart.so"))
            run.x.keys(main, "ctrl+h")
            history = run.x.wait_window(HISTORY_WINDOW)
            check(module in mapped_files(program), f"the History window did not load {module}")
            run.x.keys(history, "Escape")
            run.x.wait_gone(HISTORY_WINDOW)
            check(sorted(n for n in os.listdir(files_dir) if n in FILES + ["Tolvaro.ini"])
                  == (sorted(FILES + ["Tolvaro.ini"]) if files_dir == settings_dir else FILES),
                  f"{files_dir} holds {sorted(os.listdir(files_dir))}")
            with open(os.path.join(settings_dir, "Tolvaro.ini"), "rb") as f, \
                    open(default_settings, "rb") as g:
                check(f.read() == g.read(), "Tolvaro.ini is not the default one")
            with open(os.path.join(files_dir, "Total.txt"), "rb") as f:
                total = f.read()
            check(total == b"0\r\n", f"Total.txt holds {total!r}")
            if files_dir != top:
                check(snapshot(top) == before, f"something was written under {top}")
            run.x.keys(main, "alt+F4")
            program.wait(5)

            with open(os.path.join(files_dir, "Crash.qvx"), "wb") as f:
                f.write(b"")  # as a full disk leaves it
            check(f"  {files_dir}/Crash.qvx" in user.output(fix, "--help"),
                  "fix --help names another file")
            repair = user.start(fix)
            window = run.x.wait_window(FIX_WINDOW)
            run.x.keys(window, "alt+b")
            crash = os.path.join(files_dir, "Crash.qvx")
            wait_for("fix to write the crash file",
                     lambda: open(crash, "rb").read() == b"-7\r\n")
            run.x.keys(window, "alt+o")
            repair.wait(5)
            if files_dir != top:
                check(snapshot(top) == before, f"fix wrote under {top}")
        except Exception:
            print(f"  row failed: {name}")
            raise
        print(f"  {name}: settings in {settings_dir}, meter files in {files_dir}")


HISTORY_WINDOW = "Tolvaro History"
HISTORY_TABS = (("alt+s", "sessions"), ("alt+t", "totals"), ("alt+c", "chart"), ("alt+b", "budget"))


def history_window(run):
    """Ctrl+H on the main window opens the History window over a history of a year and a half
    of sessions; each of its tabs is looked at (and pictured for the README with --docs); its
    export goes through the file chooser and writes what --export - prints."""
    fill = os.path.join(run.args.build, "tests", "historyview", "historyfill")
    subprocess.run([fill, run.programs.file("History.sqlite"), "1500", "540"], check=True,
                   env=run.desktop.env, timeout=30)
    run.programs.write("Tolvaro.conf", b"[History]\nPeriodStartDay=15\nMoneyBudget=900\n"
                                       b"HoursBudget=\nWarnPercent=80\nHangUpWhenSpent=false\n"
                                       b"NotifyAtSessionEnd=false\n")
    program, main = run.first_run()
    # The chart module with the chart library it links, and SQLite with Qt's driver for it, are
    # loaded only when the history is first used: here, by the History window.
    module = os.path.realpath(run.programs.file("tolvaro-chart.so"))

    def loaded_for_history():
        return {f for f in mapped_files(program.process)
                if f == module or "Qt6Charts" in f or "libsqlite3" in f or "libqsqlite" in f}

    check(not loaded_for_history(),
          f"loaded before the History window opened: {loaded_for_history()}")
    run.x.keys(main, "ctrl+h")
    window = run.x.wait_window(HISTORY_WINDOW)
    check(len(loaded_for_history()) == 4, f"loaded with the History window: {loaded_for_history()}")
    time.sleep(0.5)  # the pictures of the tabs: nothing tells when a tab or its chart is drawn
    for key, name in HISTORY_TABS:
        run.x.keys(window, key)
        time.sleep(0.5)
        run.shot("history-" + name)
        if run.args.docs:
            run.x.run("import", "-frame", "-window", str(window),
                      os.path.join(run.args.docs, f"history-{name}.png"))
    check(run.x.name(main) == MAIN_WINDOW, "the main window's title changed")

    target = os.path.join(run.workdir, "chosen.csv")
    run.x.keys(window, "alt+e")
    chooser = run.x.wait_window("Export to CSV")
    wait_for("the file chooser to take the keys", lambda: run.x.run(
        "xdotool", "getactivewindow", check_rc=False).strip() == str(chooser))
    run.x.run("xdotool", "key", "--clearmodifiers", "ctrl+a")
    run.x.type(target)
    run.x.run("xdotool", "key", "--clearmodifiers", "Return")
    wait_for("the export", lambda: os.path.exists(target), 5.0)
    run.x.wait_gone("Export to CSV")
    env = {k: v for k, v in run.desktop.env.items() if k != "DISPLAY"}
    piped = subprocess.run([run.programs.file("Tolvaro"), "--export", "-"], env=env,
                           capture_output=True, timeout=10)
    with open(target, "rb") as f:
        exported = f.read()
    lines = exported.count(b"\r\n")
    check(exported == piped.stdout and lines == 1501, f"the chosen file holds {lines} lines")
    run.x.keys(window, "Escape")
    run.x.wait_gone(HISTORY_WINDOW)

    # The tray icon's menu opens it too: its History entry, by its underlined letter.
    icon = run.desktop.tray_icons()[0]
    run.x.click(icon, 8, 8, button=3)
    time.sleep(0.5)  # time must pass: a menu has no title for xdotool to find it by
    run.shot("tray-menu")
    run.x.run("xdotool", "key", "--clearmodifiers", "h")
    run.x.wait_window(HISTORY_WINDOW)
    check(program.running(), "Tolvaro ended")


def link_bytes(run):
    """A session over a link with traffic both ways: --status --json gives the session's bytes
    as the kernel counts them since the session's start, without the traffic before it, and
    the history's row keeps them once the link has gone, the last traffic before it included."""
    idle = status(run)
    check(idle["bytes_received"] is None and idle["bytes_sent"] is None,
          f"bytes without a session: {idle}")
    run.link.up(addressed=True)
    run.link.receive(10, 1000)  # before the session: not its bytes
    run.link.send(5, 72)
    baseline = run.link.counters()
    check(baseline == (10000, 500), f"the kernel counted {baseline} before the session")
    # Priced by a ruleset with a price by volume: a cent for the hour begun, and a cent for
    # every 100 kB block begun.
    os.makedirs(run.programs.file("Tariffs"), exist_ok=True)
    run.programs.write("Tariffs/data.rst", b"name=Data plan\ndefault=(0.01,3600)\n"
                       b"per_volume=(0.01,100kB)\n")
    run.programs.write("Tolvaro.conf", b"[Tariffs]\nConnection\\ppp0=data.rst\n")
    # The link is up before the program: its session starts once start-up is done (and the
    # window, to show when online, goes to the tray).
    program = run.start()
    run.answer("Welcome!", "Return")
    run.answer("Done", "Return")
    wait_for("the session's first bill in Crash.qvx",
             lambda: run.programs.read("Crash.qvx") == b"0.01\r\n")
    online = status(run)
    check((online["bytes_received"], online["bytes_sent"]) == (0, 0),
          f"bytes at the session's start: {online}")
    run.link.receive(300, 1500)
    run.link.send(200, 1472)
    kernel = run.link.counters()
    online = status(run)
    check((online["bytes_received"], online["bytes_sent"])
          == (kernel[0] - baseline[0], kernel[1] - baseline[1]) == (450000, 300000),
          f"--status gave {online['bytes_received']}, {online['bytes_sent']}; the kernel "
          f"counted {kernel}, {baseline} of it before the session")
    # 750 000 bytes begin 8 blocks, each charged at the tick that counts its first byte.
    wait_for("the blocks of data in the bill", lambda: status(run)["bill"] == 0.09)
    run.link.receive(7, 777)  # after the last tick: the link's removal tells of it
    kernel = run.link.counters()
    run.link.down()
    wait_for("the session's stop", lambda: run.programs.read("Crash.qvx") == b"-7\r\n")
    check(status(run)["bytes_received"] is None, "bytes after the session")
    rc, out, err = run.command("--export", "-")
    check(rc == 0 and err == "", f"--export -: exit {rc}, {err!r}")
    row = out.splitlines()[1].split(",")
    check(row[13:15] == [str(kernel[0] - baseline[0]), str(kernel[1] - baseline[1])],
          f"the history's row's bytes are {row[13:15]}; the kernel counted {kernel}, {baseline} "
          "before")
    check(row[3] == "0.09" and row[12] == "Data plan", f"the history's row {row!r}")
    check_repriced(run, 1)


# --- tariffs by ruleset ---------------------------------------------------------------------

# Rulesets whose prices do not depend on the time of day, so that a session's bill is the quote
# of its length from any start: a fee, a flat first unit, a unit every two seconds, a minimum.
BY_HAND_TARIFF = (b"name=Evening plan\ncurrency_symbol=EUR\ncurrency_position=right\n"
                  b"per_connection=0.5\nflat_init_costs=(0.3,3)\ndefault=(0.2,2)\n"
                  b"minimum_costs=0.6\n")
LINK_TARIFF = b"name=Modem\ndefault=(0.05,1)\non () between () use (0.01,1,4)\n"


def choose_tariffs(run):
    os.makedirs(run.programs.file("Tariffs"), exist_ok=True)
    run.programs.write("Tariffs/evening.rst", BY_HAND_TARIFF)
    run.programs.write("Tariffs/modem.rst", LINK_TARIFF)
    run.programs.write("Tolvaro.conf",
                       b"[Tariffs]\nDefault=evening.rst\nConnection\\ppp0=modem.rst\n")


def quote(run, name, seconds):
    rc, out, err = run.command("--quote", run.programs.file("Tariffs/" + name), "--from",
                               "2026-12-25T10:00:00", "--for", str(seconds))
    check(rc == 0 and err == "" and out.endswith("\n") and out.count("\n") == 1,
          f"--quote {name} --for {seconds}: exit {rc}, {out!r}, {err!r}")
    return out.strip()


def last_history_row(run):
    rc, out, err = run.command("--export", "-")
    check(rc == 0, f"--export -: exit {rc}, {err!r}")
    header, *rows = [line for line in out.split("\n") if line]
    check(header.endswith(",tariff,bytes_received,bytes_sent,operator,mcc_mnc,roaming,sim"),
          f"the export's header {header!r}")
    return rows[-1].split(",")


def check_repriced(run, sessions):
    """--compare prices every session of the history again under the tariff it was metered
    with, from the ruleset text the history kept: each gives its recorded bill to the cent."""
    rc, out, err = run.command("--compare", "--json")
    check(rc == 0 and err == "", f"--compare --json: exit {rc}, {err!r}")
    repriced = json.loads(out)["repriced"]
    check(repriced["checked"] == sessions and repriced["differing"] == []
          and repriced["unchecked"] == {},
          f"--compare priced the history again as {repriced}, not its {sessions} bills")


def check_running_bill(run, main, name, symbol_after):
    """While a session runs: the caption's amount is Crash.qvx's, and it is the quote of a
    length the session has had."""
    for _ in range(3):
        caption = run.title(main)
        crash = run.programs.read("Crash.qvx").decode().strip()
        if caption == run.title(main):
            break
    shown = caption.split(" ")[0 if symbol_after else 1]
    check(shown == crash, f"the caption {caption!r} and Crash.qvx {crash!r} differ")
    check(any(quote(run, name, s) == crash for s in range(1, 30)),
          f"Crash.qvx {crash!r} is no quote of the first 30 seconds")


def tariff_sessions(run):
    """Under rulesets chosen in Tolvaro.conf: a session on the link takes the link's, a quick
    start the default; the caption, Crash.qvx, the log, the total and the history row
    agree with --quote of the same length; a kill mid-session is recovered with that bill. The
    quick start's ruleset bills in EUR: its sessions are kept apart from the total in Rs."""
    program, main = run.first_run()
    choose_tariffs(run)

    run.link.up()
    run.wait_title(main, "Rs. 0.1")  # units begun at 0 and 1 s
    time.sleep(5.2)  # a session of some seconds, to price
    check_running_bill(run, main, "modem.rst", symbol_after=False)
    run.link.down()
    run.wait_title(main, MAIN_WINDOW)
    row = last_history_row(run)
    check(row[12] == "Modem" and row[8] == "automatic" and row[9] == "ppp0",
          f"the automatic session's history row {row!r}")
    check(row[3] == quote(run, "modem.rst", row[2]), f"the link's row {row!r} is no quote")
    total = float(row[3])
    # The window went with the link: the tray icon brings it back.
    wait_for("the window to hide with the link", lambda: not run.x.viewable(main))
    run.x.click(run.desktop.tray_icons()[0], 8, 8)
    wait_for("the window back", lambda: run.x.viewable(main))
    wait_for("the restored window to be in front", lambda: run.x.run(
        "xdotool", "getactivewindow", check_rc=False).strip() == str(main))
    time.sleep(0.3)  # the window manager's last moves before the click at a point of it

    run.x.click(main, *QUICK_START)
    run.wait_title(main, "0.8 EUR")
    time.sleep(4.2)  # a session of some seconds, to price
    check_running_bill(run, main, "evening.rst", symbol_after=True)
    run.shot("quick-start-ruleset")
    run.x.click(main, *QUICK_START)
    run.wait_title(main, MAIN_WINDOW)
    row = last_history_row(run)
    seconds, bill_stored, tariff = row[2], row[3], row[12]
    check(tariff == "Evening plan" and row[4] == "EUR" and row[5] == "after",
          f"the quick start's history row {row!r}")
    check(bill_stored == quote(run, "evening.rst", seconds),
          f"{seconds} s billed {bill_stored}, quoted {quote(run, 'evening.rst', seconds)}")
    check(run.programs.read("Log.txt").endswith(b" Bill: " + bill_stored.encode() + b" EUR"),
          f"the log's last stop record: {run.programs.read('Log.txt')[-60:]!r}")
    check(run.programs.read("Crash.qvx") == b"-7\r\n", "Crash.qvx after the stop")
    # Billed in EUR, the session is kept apart from the total in Rs.
    check(abs(number_file(run, "Total.txt") - total) < 1e-9,
          f"Total.txt {run.programs.read('Total.txt')!r}, expected {total} without {bill_stored}")

    # A kill mid-session: the crash file's bill, a quote of the session so far, is recovered.
    run.x.click(main, *QUICK_START)
    run.wait_title(main, "0.8 EUR")
    time.sleep(3.2)  # a session of some seconds before the kill
    program.kill9()
    crash = run.programs.read("Crash.qvx").decode().strip()
    check(any(quote(run, "evening.rst", s) == crash for s in range(1, 10)),
          f"Crash.qvx {crash!r} after the kill is no quote")
    run.start()
    run.answer("Attention!", "alt+y")
    run.answer("Done", "Return")
    run.desktop.main_window()
    check(abs(number_file(run, "Total.txt") - total) < 1e-9,
          f"Total.txt after the recovery {run.programs.read('Total.txt')!r}, expected {total}")
    row = last_history_row(run)
    check(row[3] == crash and row[10] == "recovered" and row[12] == "Evening plan",
          f"the recovered session's history row {row!r}")
    check_repriced(run, 2)  # the recovered one's time online is not known


def tariffs_window(run):
    """The Tariffs window from the History window's button: the rulesets by name, the chosen
    one as a table, the sample bills; pictured for the user's guide."""
    program, main = run.first_run()
    choose_tariffs(run)
    run.programs.write("Tariffs/weekdays.rst", b"name=Weekdays and nights\nper_connection=0.1\n"
                       b"default=(0.05,60)\n"
                       b"on (monday..friday) between (8:00..18:00) use (0.10,60)\n"
                       b"on (monday..friday) between (8:00..18:00) use (0.08,60,3600)\n"
                       b"on (12/24..12/26, 1/1, easter, easter+1) between () use (0.02,60)\n")
    run.x.keys(main, "ctrl+h")
    history = run.x.wait_window("Tolvaro History")
    run.x.keys(history, "alt+a")
    window = run.x.wait_window("Tolvaro Tariffs")
    run.x.keys(window, "Down", "Down")
    time.sleep(0.5)  # the picture: nothing tells when the details are drawn
    run.shot("tariffs-window")
    if run.args.docs:
        run.x.run("import", "-frame", "-window", str(window),
                  os.path.join(run.args.docs, "tariffs-window.png"))
    check(program.running(), "Tolvaro ended")


# --- a mobile modem through ModemManager ----------------------------------------------------

# Time-independent rulesets, so that each session's bill is the quote of its length: the home
# network's and, dearer, the one while roaming.
HOME_TARIFF = (b"name=Home data\ncurrency_symbol=EUR\ncurrency_position=right\n"
               b"default=(0.05,1)\n")
ROAMING_TARIFF = (b"name=Roaming data\ncurrency_symbol=EUR\ncurrency_position=right\n"
                  b"default=(0.25,1)\n")
CARRIER_BALANCE = "Your balance is %s EUR. Valid until 31.01.2027. Thank you!"


def check_balance_notified(run, notifications, count, opening):
    """Waits for the count-th notification and checks it is the carrier's balance."""
    shown = wait_for(f"notification {count} (shown: {notifications.shown()})",
                     lambda: len(notifications.shown()) >= count and notifications.shown())
    summary, body = shown[count - 1]
    check(summary == "Carrier balance" and body.startswith(opening),
          f"the balance's notification {summary!r}: {body!r}")
    return body


def modem_roaming(run):
    """A session on a mobile modem's bearer (a plain tun link, metered only because
    ModemManager's bearer names it) under its operator's tariff; the modem moves to roaming in
    the middle: the session stops with its bill within 5 s and another starts under the
    roaming tariff. Balance checks before and after, by the tray menu and the History window's
    button, show the carrier's reading beside the two bills."""
    modems = harness.ModemManagerMock(run.desktop)
    notifications = harness.NotificationsMock(run.desktop)
    program, main = run.first_run()
    os.makedirs(run.programs.file("Tariffs"), exist_ok=True)
    run.programs.write("Tariffs/home.rst", HOME_TARIFF)
    run.programs.write("Tariffs/roaming.rst", ROAMING_TARIFF)
    run.programs.write("Tolvaro.conf", b"[Tariffs]\nOperator\\26201=home.rst\n"
                       b"Roaming=roaming.rst\n[Carrier]\nUssd\\26201=*100#\n")
    modem = modems.add_modem("26201", "Mock Telecom")

    # The balance before the sessions, from the tray icon's menu.
    modems.answer_ussd(modem, CARRIER_BALANCE % "20,00")
    run.x.click(run.desktop.tray_icons()[0], 8, 8, button=3)
    time.sleep(0.5)  # time must pass: a menu has no title for xdotool to find it by
    run.shot("tray-menu")
    run.x.run("xdotool", "key", "--clearmodifiers", "b")
    check_balance_notified(run, notifications, 1,
                           "Carrier: 20.00 EUR left, until 2027-01-31 (read ")
    time.sleep(1.1)  # time must pass: the sessions are to begin after the reading's second

    link = PppLink(run.args.ppplink, "wwan0")
    run.link = link  # taken down at the end whatever happens
    link.up(own_type=True)
    time.sleep(1.0)  # time must pass: a plain link alone is no connection, and a poll must see it
    check(run.title(main) == MAIN_WINDOW, f"metered without a bearer: {run.title(main)!r}")
    bearer = modems.connect_bearer(modem, "wwan0")
    run.wait_title(main, "0.1 EUR", timeout=2.0)  # units begun at 0 and 1 s
    time.sleep(3.2)  # time must pass: the home session is to run some seconds, to price
    changed = time.monotonic()
    modems.set_registration(modem, modems.ROAMING, "26201", "Mock Telecom")
    # The roaming session's first bill in the caption: the home session has stopped by then.
    wait_for("the roaming session's bill in the caption",
             lambda: run.title(main) == "0.5 EUR", 5.0, interval=0.02)
    split = time.monotonic() - changed
    print(f"modem_roaming: the session split {split * 1000:.0f} ms after the registration "
          "changed to roaming", flush=True)
    wait_for("the home session's row", lambda: [row[10] for row in history_rows(run)]
             == ["stopped", "running"], 10.0)
    time.sleep(2.2)  # time must pass: the roaming session is to run some seconds, to price
    run.shot("roaming-session")
    modems.set_bearer_connected(bearer, False)
    run.wait_title(main, MAIN_WINDOW, timeout=2.0)
    link.down()

    home, roaming = history_rows(run)
    sim = home[-1]
    check(re.fullmatch("[0-9a-f]{16}", sim), f"the session's SIM {sim!r} is no hash")
    for row, name, file, flag in ((home, "Home data", "home.rst", "no"),
                                  (roaming, "Roaming data", "roaming.rst", "yes")):
        check(row[12] == name and row[8] == "automatic" and row[9] == "Mock Telecom"
              and row[-4:] == ["Mock Telecom", "26201", flag, sim],
              f"the {name} session's history row {row!r}")
        check(row[3] == quote(run, file, row[2]) and float(row[3]) > 0,
              f"the {name} row {row!r} is no quote of its length")
    check(home[1] <= roaming[0], f"the sessions overlap: {home!r}, {roaming!r}")
    billed = float(home[3]) + float(roaming[3])

    # The balance after them, from the History window's button (the window opened from the
    # tray icon's menu: the main window went to the tray with the link): the carrier's change
    # beside the two bills.
    modems.answer_ussd(modem, CARRIER_BALANCE % "18,25")
    run.x.click(run.desktop.tray_icons()[0], 8, 8, button=3)
    time.sleep(0.5)  # time must pass: a menu has no title for xdotool to find it by
    run.x.run("xdotool", "key", "--clearmodifiers", "h")
    history = run.x.wait_window(HISTORY_WINDOW)
    run.x.keys(history, "alt+l")
    body = check_balance_notified(run, notifications, 2,
                                  "Carrier: 18.25 EUR left, until 2027-01-31 (read ")
    since = re.search(r"\. Since \d\d:\d\d: carrier 1\.75 EUR, Tolvaro (\d+\.\d\d) EUR$", body)
    check(since and abs(float(since.group(1)) - billed) < 0.005,
          f"the side-by-side figures {body!r}; Tolvaro billed {billed:.2f} EUR")
    run.x.keys(history, "alt+r")
    time.sleep(0.5)  # the picture: nothing tells when the tab is drawn
    run.shot("carrier-tab")
    shown = status(run)
    carrier = shown["carrier"]
    check(carrier["money"] == 18.25 and carrier["currency"] == "EUR" and carrier["balance"]
          and carrier["text"] == body and carrier["sim"] == sim and shown["carriers"] == [carrier],
          f"--status --json's carrier {carrier!r} of {shown['carriers']!r}")
    check(program.running(), "Tolvaro ended")
    check_no_identifiers(run, modems.IDENTIFIERS)


def check_no_identifiers(run, identifiers):
    """A SIM is known by its salted hash alone: no file Tolvaro wrote (the history, the log,
    Tolvaro.conf, ...), nor its output, its export or its status, holds an identifier of the
    SIM or the modem."""
    rc, csv, err = run.command("--export", "-")
    check(rc == 0, f"--export -: exit {rc}, {err!r}")
    rc, json_text, err = run.command("--status", "--json")
    check(rc == 0, f"--status --json: exit {rc}, {err!r}")
    written = {"--export -": csv.encode(), "--status --json": json_text.encode()}
    for folder, _, names in os.walk(run.programs.path):
        for name in names:
            path = os.path.join(folder, name)
            if name not in ProgramDir.PROGRAMS:
                with open(path, "rb") as f:
                    written[os.path.relpath(path, run.programs.path)] = f.read()
    with open(os.path.join(run.workdir, "Tolvaro.log"), "rb") as f:
        written["the program's output"] = f.read()
    check("History.sqlite" in written and "Tolvaro.conf" in written and "Log.txt" in written,
          f"the files looked into: {sorted(written)}")
    for where, data in written.items():
        for identifier in identifiers:
            check(identifier.encode() not in data, f"{where} holds the identifier {identifier}")


def history_rows(run):
    rc, out, err = run.command("--export", "-")
    check(rc == 0, f"--export -: exit {rc}, {err!r}")
    return [line.split(",") for line in out.split("\n")[1:] if line]


SCENARIOS = {f.__name__: f for f in (first_run, link_session, one_second_pulse, crash_recovery,
                                     second_instance, fix_after_damage,
                                     quick_start_tray_settings, history_window, command_line,
                                     locations, tariff_sessions, tariffs_window, link_bytes,
                                     modem_roaming)}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--programs", required=True, help="folder with the built programs")
    parser.add_argument("--settings", required=True, help="the default Tolvaro.ini")
    parser.add_argument("--output", required=True)
    parser.add_argument("--ppplink", required=True, help="the PPP-type link helper program")
    parser.add_argument("--build", help="the build folder, for the installed layouts")
    parser.add_argument("--keep", action="store_true", help="keep passing scenarios' output")
    parser.add_argument("--docs", help="save window screenshots for the user's guide here")
    parser.add_argument("scenarios", nargs="*", default=list(SCENARIOS))
    args = parser.parse_args(argv)
    args.scenarios = args.scenarios or list(SCENARIOS)
    unknown = [s for s in args.scenarios if s not in SCENARIOS]
    if unknown:
        parser.error(f"unknown scenarios {unknown}; known: {list(SCENARIOS)}")
    missing = [t for t in ("Xvfb", "openbox", "trayer", "xdotool", "xwininfo", "xprop",
                           "import", "dbus-daemon", "ip") if shutil.which(t) is None]
    if missing:
        print(f"missing tools: {missing}; `bash scripts/test.sh` installs them")
        return 1

    failed = []
    for name in args.scenarios:
        t0 = time.monotonic()
        run = Run(name, args)
        passed = False
        try:
            run.desktop.start()
            SCENARIOS[name](run)
            passed = True
        except Exception:
            try:
                run.shot("failure")
            except Exception:
                pass
            traceback.print_exc()
            failed.append(name)
        finally:
            reports = run.finish(passed)
        if reports:
            print(reports, file=sys.stderr)
            if passed:
                failed.append(name)
            passed = False
        verdict = "ok" if passed else f"FAILED (see {run.output})"
        print(f"{name}: {verdict} in {time.monotonic() - t0:.1f} s", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    harness.enter_private_netns([os.path.abspath(__file__)] + sys.argv[1:])
    sys.exit(main(sys.argv[1:]))
