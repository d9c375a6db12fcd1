#!/usr/bin/env python3
"""The command line of both programs, run from a fresh program directory for each case.

Usage: commands.py TOLVARO FIX SETTINGS COMPLETION BALANCE_MODULE
Each program is copied in with the shipped settings file beside it, so that it keeps its files
there, and is started by the name it is installed by (a link named so); the balance check's
module only where a case puts it there."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

VERSION = "2.5.0"
LICENCE = ("License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it. There is NO "
           "WARRANTY, to the extent permitted by law.\n")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


class Programs:
    def __init__(self, tolvaro, fix, settings):
        self.dir = tempfile.mkdtemp(prefix="tolvaro-cli-")
        shutil.copy(tolvaro, os.path.join(self.dir, "Tolvaro"))
        shutil.copy(fix, os.path.join(self.dir, "fix"))
        shutil.copy(settings, os.path.join(self.dir, "Tolvaro.ini"))
        os.symlink("Tolvaro", os.path.join(self.dir, "tolvaro"))
        os.symlink("fix", os.path.join(self.dir, "tolvaro-fix"))

    def path(self, name):
        return os.path.join(self.dir, name)

    def run(self, command, *args, stdout=subprocess.PIPE, env_extra=None):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen", **(env_extra or {}))
        p = subprocess.run([self.path(command), *args], stdout=stdout, stderr=subprocess.PIPE,
                           env=env, cwd=self.dir, timeout=20)
        return p.returncode, (p.stdout or b"").decode(), p.stderr.decode()

    def remove(self):
        shutil.rmtree(self.dir)


def damage(kind):
    """Puts a file in a state --status cannot read; returns what the reason must name."""
    def apply(programs):
        if kind == "total is a folder":
            os.mkdir(programs.path("Total.txt"))
            return "Total.txt"
        if kind == "total not a number":
            with open(programs.path("Total.txt"), "wb") as f:
                f.write(b"abc\r\n")
            return "Total.txt"
        if kind == "crash file a FIFO":
            os.mkfifo(programs.path("Crash.qvx"))
            return "Crash.qvx"
        raise ValueError(kind)
    return apply


def status_errors(programs_of):
    """--status --json on a file it cannot read: one JSON object with class "error" and the
    reason as its text, exit 1; --status alone: nothing on standard output, exit 1."""
    for kind in ("total is a folder", "total not a number", "crash file a FIFO"):
        programs = programs_of()
        try:
            named = damage(kind)(programs)
            rc, out, err = programs.run("tolvaro", "--status", "--json")
            check(rc == 1, f"{kind}: --status --json exit {rc}")
            check(out.endswith("\n") and out.count("\n") == 1, f"{kind}: not one line: {out!r}")
            try:
                obj = json.loads(out)
            except ValueError:
                check(False, f"{kind}: no JSON: {out!r}")
                continue
            check(obj.get("class") == "error" and obj.get("version") == 1,
                  f"{kind}: class and version {obj}")
            check(named in obj.get("text", ""), f"{kind}: the text does not name {named}: {obj}")
            check(err.startswith("tolvaro: ") and named in err, f"{kind}: stderr {err!r}")
            rc, out, err = programs.run("tolvaro", "--status")
            check(rc == 1 and out == "" and named in err, f"{kind}: --status {rc} {out!r} {err!r}")
        finally:
            programs.remove()


def status_json_version(programs):
    rc, out, err = programs.run("tolvaro", "--status", "--json")
    obj = json.loads(out)
    check(rc == 0 and err == "" and obj["version"] == 1 and obj["class"] == "stopped",
          f"--status --json: {rc} {obj} {err!r}")


def full_device(programs):
    """Every command that writes to standard output fails on a full device, and says so."""
    tariff = programs.path("minute.rst")
    with open(tariff, "w") as f:
        f.write("name=Per minute\ndefault=(0.1,60)\n")
    quote = ("--quote", tariff, "--from", "2027-01-06T12:00", "--for", "60")
    cases = [("tolvaro", "--help"), ("tolvaro", "--version"), ("tolvaro", "--status"),
             ("tolvaro", "--status", "--json"), ("tolvaro", "--export", "-"),
             ("tolvaro", *quote), ("tolvaro", *quote, "--json"),
             ("tolvaro", "--compare", tariff), ("tolvaro", "--compare", "--json"),
             ("tolvaro-fix", "--help"), ("tolvaro-fix", "--version")]
    for command, *args in cases:
        with open("/dev/full", "wb") as full:
            rc, _, err = programs.run(command, *args, stdout=full)
        check(rc != 0, f"{command} {' '.join(args)} >/dev/full: exit {rc}")
        check(f"{command}: cannot write to standard output: No space left on device" in err,
              f"{command} {' '.join(args)} >/dev/full: stderr {err!r}")


def command_names(programs):
    """The messages and the version name the command as it was started."""
    cases = [  # command, arguments, exit code, stdout, stderr
        ("tolvaro", ["--version"], 0, f"tolvaro {VERSION}\n{LICENCE}", ""),
        ("Tolvaro", ["--version"], 0, f"Tolvaro {VERSION}\n{LICENCE}", ""),
        ("tolvaro-fix", ["--version"], 0, f"tolvaro-fix {VERSION}\n", ""),
        ("fix", ["--version"], 0, f"fix {VERSION}\n", ""),
        ("tolvaro", ["--frobnicate"], 2, "",
         "tolvaro: Unknown option 'frobnicate'.\nTry 'tolvaro --help' for more information.\n"),
        # The quote's arguments are refused as the command line's own are.
        ("tolvaro", ["--quote", "x.rst", "--from", "noon", "--for", "60"], 2, "",
         "tolvaro: --from: \"noon\" is not a local date and time of the form "
         "YYYY-MM-DDTHH:MM[:SS], nor now\nTry 'tolvaro --help' for more information.\n"),
        ("Tolvaro", ["--quote", "x.rst", "--from", "now", "--for", "a minute"], 2, "",
         "Tolvaro: --for: \"a minute\" is not a number of seconds\n"
         "Try 'Tolvaro --help' for more information.\n"),
        ("tolvaro", ["--compare", "--since", "today"], 2, "",
         "tolvaro: --since: \"today\" is not a date of the form YYYY-MM-DD\n"
         "Try 'tolvaro --help' for more information.\n"),
        ("tolvaro", ["--compare", "--status"], 2, "",
         "tolvaro: --compare goes alone.\nTry 'tolvaro --help' for more information.\n"),
        ("tolvaro", ["--until", "2027-01-01"], 2, "",
         "tolvaro: --since and --until go with --compare.\n"
         "Try 'tolvaro --help' for more information.\n"),
        ("tolvaro", ["extra.rst"], 2, "",
         "tolvaro: Unexpected argument 'extra.rst'.\nTry 'tolvaro --help' for more information.\n"),
        ("tolvaro-fix", ["extra"], 2, "",
         "tolvaro-fix: Unexpected argument 'extra'.\n"
         "Try 'tolvaro-fix --help' for more information.\n"),
    ]
    for command, args, code, out_text, err_text in cases:
        rc, out, err = programs.run(command, *args)
        check((rc, out, err) == (code, out_text, err_text),
              f"{command} {args}: {(rc, out, err)!r}")


def help_text(programs):
    """--help fits a terminal of 80 columns up to the folders in use (their paths are as long
    as they are) and ends by saying where bugs go."""
    rc, out, err = programs.run("tolvaro", "--help")
    intro = out.split("\nFiles in use")[0].split("\n")
    check(rc == 0 and err == "" and intro[0] == f"Usage: {programs.path('tolvaro')} [options]",
          f"--help: {rc} {out!r} {err!r}")
    wide = [line for line in intro if len(line) >= 80]
    check(not wide, f"--help: lines of 80 columns or more: {wide}")
    check(out.endswith("\n\nReport bugs to the project's issue tracker.\n"),
          f"--help does not end by saying where bugs go: {out[-120:]!r}")


def no_gui_libraries(programs):
    """The commands map no GUI library: those come with the window's module alone, which the
    program loads to open its window, and says so when it is not there; nor a D-Bus one, which
    the balance check's module alone brings."""
    tariff = programs.path("minute.rst")
    with open(tariff, "w") as f:
        f.write("default=(0.1,60)\n")
    for args in (["--status"], ["--status", "--json"], ["--export", "-"], ["--help"],
                 ["--version"], ["--quote", tariff, "--from", "now", "--for", "60"],
                 ["--compare", "--json"]):
        rc, _, err = programs.run("tolvaro", *args, env_extra={"LD_DEBUG": "libs"})
        # Nor D-Bus: that is for --balance, whose module brings it.
        mapped = [lib for lib in ("libQt6Gui", "libQt6Widgets", "libQt6DBus", "libdbus-1")
                  if lib in err]
        check(rc == 0 and not mapped, f"{args}: exit {rc}, maps {mapped}")
    rc, out, err = programs.run("tolvaro")
    check((rc, out, err) == (1, "", f"tolvaro: the window cannot be opened: tolvaro-window.so is "
                                    f"in none of {programs.dir}, {os.path.dirname(programs.dir)}"
                                    "/lib/tolvaro/plugins.\n"),
          f"the window without its module: {(rc, out, err)!r}")


def balance_module(programs, module):
    """--balance runs from its module, found beside the program, and says so when it is not
    there; the module is what maps D-Bus. The system bus named is not there: no ModemManager."""
    no_bus = {"DBUS_SYSTEM_BUS_ADDRESS": "unix:path=" + programs.path("no-bus")}
    rc, out, err = programs.run("tolvaro", "--balance", env_extra=no_bus)
    check((rc, out, err) == (1, "", f"tolvaro: the balance cannot be checked: tolvaro-balance.so "
                                    f"is in none of {programs.dir}, "
                                    f"{os.path.dirname(programs.dir)}/lib/tolvaro/plugins.\n"),
          f"--balance without its module: {(rc, out, err)!r}")
    shutil.copy(module, programs.path("tolvaro-balance.so"))
    rc, out, err = programs.run("tolvaro", "--balance", "--json",
                                env_extra={**no_bus, "LD_DEBUG": "libs"})
    check(rc == 1 and json.loads(out) == {"errors": ["ModemManager is not running, so no modem "
                                                     "can be asked."],
                                          "readings": [], "version": 1}
          and "libQt6DBus" in err, f"--balance --json from its module: {(rc, out, err[-300:])!r}")


def compare_json(programs):
    """--compare --json prints one JSON object and nothing else, without a history too (and
    makes none): the Settings dialog's tariff and the files named, no period."""
    tariff = programs.path("minute.rst")
    with open(tariff, "w") as f:
        f.write("name=Per minute\ndefault=(0.1,60)\n")
    rc, out, err = programs.run("tolvaro", "--compare", tariff, "--json")
    check(rc == 0 and err == "" and out.endswith("}\n") and out.count("\n") == 1,
          f"--compare --json: {rc} {out!r} {err!r}")
    obj = json.loads(out)
    check([p["name"] for p in obj["plans"]] == ["Per minute", "Settings: 1.26 per 180 s"]
          and obj["periods"] == [] and obj["all"]["sessions"] == 0,
          f"--compare --json without a history: {obj}")
    check(not os.path.exists(programs.path("History.sqlite")), "--compare created a history")
    rc, out, err = programs.run("tolvaro", "--compare", programs.path("none.rst"))
    check(rc == 1 and out == "" and "none.rst" in err, f"--compare none.rst: {rc} {out!r} {err!r}")


def export_errors(programs):
    """--export names the real reason a file cannot be written."""
    rc, out, err = programs.run("tolvaro", "--export", "/proc/version")
    check(rc == 1 and out == "", f"--export /proc/version: exit {rc}")
    check("/proc/version" in err and "No such file or directory" not in err,
          f"--export /proc/version: {err!r}")
    rc, _, err = programs.run("tolvaro", "--export", programs.path("no-folder/history.csv"))
    check(rc == 1 and "No such file or directory" in err, f"--export into no folder: {err!r}")
    # A history it cannot read is named with why, in the words the window has for it.
    with open(programs.path("History.sqlite"), "wb") as f:
        f.write(b"this is text, not SQLite\n")
    rc, out, err = programs.run("tolvaro", "--export", "-")
    told = f"{programs.path('History.sqlite')} is not a database: it is left as it is"
    check(rc == 1 and out == "" and told in err, f"--export of a history not a database: {err!r}")


LOG_HEADER = b"--- Log started on 12/6/2026 at 2:23:34 PM ---\r\n\r\n"


def export_from_log(programs):
    """Without a history, --export takes the sessions of the log, as the window's first
    history does, creates no history for it, and tells what of the log it left out."""
    with open(programs.path("Log.txt"), "wb") as f:
        f.write(LOG_HEADER + b"12/6/20262:25:10 PM - 2:40:11 PM Bill: Rs. 6.3\r\n"
                b"12/6/20263:01:02 PM-- system crashed! Bill: Rs. 2.52\r\ngarbage\r\n")
    rc, out, err = programs.run("tolvaro", "--export", "-", env_extra={"TZ": "UTC"})
    rows = out.split("\r\n")
    check(rc == 0 and rows[0].startswith("start,end,") and len(rows) == 4 and rows[3] == "",
          f"--export - from the log: {rc} {out!r}")
    check(rows[1:3] == ["2026-12-06T14:25:10Z,2026-12-06T14:40:11Z,901,6.3,Rs.,before,,,,,"
                        "stopped,yes,,,,,,,",
                        "2026-12-06T15:01:02Z,,,2.52,Rs.,before,,,,,recovered,yes,,,,,,,"],
          f"--export - from the log: rows {rows[1:3]!r}")
    check(err == f"tolvaro: {programs.path('Log.txt')}: lines that could not be read and were "
                 "left out of the export: 1.\n", f"--export - from the log: stderr {err!r}")
    check(not os.path.exists(programs.path("History.sqlite")),
          "--export - from the log created a history")


def completion(programs, script):
    """The bash completion: the options, "now" for --from, and the Tariffs folder's files (the
    folder the program's --help names) beside other files for --quote."""
    os.mkdir(programs.path("Tariffs"))
    for name in ("evening.rst", "evening.rst~", "mobile.rst"):
        with open(programs.path("Tariffs/" + name), "w") as f:
            f.write("default=(1,60)\n")
    cases = [  # the words before the cursor and the one at it, what is offered
        (["--st"], ["--status"]),
        (["--"], ["--help", "--version", "--status", "--json", "--minimized", "--export",
                  "--quote", "--from", "--for", "--bytes", "--compare", "--since", "--until",
                  "--balance"]),
        (["--quote", "--from", "n"], ["now"]),
        (["--quote", "ev"], ["evening.rst"]),
        (["--quote", "mobile.rst", "--for", ""], []),
        (["--export", "Tolvaro."], ["Tolvaro.ini"]),
    ]
    for words, offered in cases:
        line = " ".join([programs.path("tolvaro"), *words])
        shell = ("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _tolvaro; "
                 "printf '%s\\n' \"${COMPREPLY[@]}\"")
        p = subprocess.run(["bash", "-c", shell, "bash", script, programs.path("tolvaro"), *words],
                           capture_output=True, text=True, cwd=programs.dir, timeout=20)
        got = [w for w in p.stdout.split("\n") if w]
        check(p.returncode == 0 and got == offered, f"completion of {line!r}: {got} {p.stderr!r}")
    out = subprocess.run(["bash", "-c", "source \"$1\"; complete -p tolvaro", "bash", script],
                         capture_output=True, text=True).stdout
    check(out.strip() == "complete -F _tolvaro tolvaro", f"completion: {out!r}")


def main(argv):
    tolvaro, fix, settings, script, balance = argv[1:6]
    fresh = lambda: Programs(tolvaro, fix, settings)  # noqa: E731
    for case in (status_json_version, full_device, command_names, help_text, no_gui_libraries,
                 compare_json, export_errors, export_from_log):
        programs = fresh()
        try:
            case(programs)
        finally:
            programs.remove()
    programs = fresh()
    try:
        balance_module(programs, balance)
    finally:
        programs.remove()
    status_errors(fresh)
    programs = fresh()
    try:
        completion(programs, script)
    finally:
        programs.remove()
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
