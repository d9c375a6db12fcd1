#!/usr/bin/env python3
"""Runs every test function of every Qt Test program of a build tree on its own: one process
per function, with the environment, working directory and skip code its ctest entry gives it;
with --reverse, then all of a program's functions in one process in reverse order as well. A
function that passes only after others have run (or, with --reverse, fails only after them)
shows up here.

Usage: each-alone.py BUILD_DIR [-j JOBS] [-R REGEX] [--reverse]
Programs run side by side (as ctest -j runs them); one program's functions run one at a time.
Exit code 0 when every function passed or was skipped, 1 otherwise."""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time

FUNCTION = re.compile(r"^(\w+)\(\)$", re.M)


def ctest_entries(build):
    """The tests of the build tree that are Qt Test programs, as dicts of name, command, env,
    cwd and skip code."""
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    entries = []
    for test in json.loads(listing)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        if "e2e" in props.get("LABELS", []) or props.get("DISABLED"):
            continue
        command = test.get("command") or []
        # What runs: the command itself, or the one after "--" of a desktop it is run on.
        program = command[command.index("--") + 1:] if "--" in command else command
        if program and (os.path.basename(program[0]).startswith(("python", "bash", "sh"))
                        or program[0].endswith((".py", ".sh"))):
            continue  # a script that drives the programs, not a Qt Test program
        # Qt Test programs are built into the tree; scripts and interpreters are not. The
        # function names go at the end of the command, so it must end with the program (a
        # script on a desktop of its own that is handed a built program is no Qt Test).
        last = command[-1] if command else ""
        if not (last.startswith(os.path.abspath(build)) and os.path.isfile(last)
                and os.access(last, os.X_OK)):
            continue
        env = dict(os.environ)
        for assignment in props.get("ENVIRONMENT", []):
            key, _, value = assignment.partition("=")
            env[key] = value
        entries.append({"name": test["name"], "command": command, "env": env,
                        "cwd": props.get("WORKING_DIRECTORY", build),
                        "skip": props.get("SKIP_RETURN_CODE")})
    return entries


def run(entry, arguments, timeout=300):
    return subprocess.run(entry["command"] + arguments, env=entry["env"], cwd=entry["cwd"],
                          capture_output=True, text=True, timeout=timeout)


def each_function(entry, reverse):
    """Runs the program's functions one by one; returns (name, failures, count, seconds)."""
    t0 = time.monotonic()
    listed = run(entry, ["-functions"])
    if entry["skip"] is not None and listed.returncode == int(entry["skip"]):
        return entry["name"], [], 0, time.monotonic() - t0
    functions = FUNCTION.findall(listed.stdout)
    if listed.returncode != 0 or not functions:
        return entry["name"], [("-functions", listed.stdout + listed.stderr)], 0, \
            time.monotonic() - t0
    failures = []
    runs = [[f] for f in functions]
    if reverse and len(functions) > 1:
        runs.append(functions[::-1])
    for selection in runs:
        label = selection[0] if len(selection) == 1 else "all in reverse order"
        try:
            result = run(entry, selection)
        except subprocess.TimeoutExpired as e:
            failures.append((label, f"timed out\n{e.stdout or ''}"))
            continue
        skipped = entry["skip"] is not None and result.returncode == int(entry["skip"])
        if result.returncode != 0 and not skipped:
            failures.append((label, result.stdout + result.stderr))
    return entry["name"], failures, len(functions), time.monotonic() - t0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=os.cpu_count())
    parser.add_argument("-R", default="", help="only tests whose name matches")
    parser.add_argument("--reverse", action="store_true",
                        help="also each program's functions in reverse order")
    args = parser.parse_args()

    entries = [e for e in ctest_entries(args.build) if re.search(args.R, e["name"])]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        results = pool.map(lambda e: each_function(e, args.reverse), entries)
        for name, failures, count, seconds in results:
            verdict = "ok" if not failures else f"{len(failures)} FAILED"
            print(f"{name}: {count} functions, {verdict} in {seconds:.1f} s", flush=True)
            for label, output in failures:
                print(f"--- {name} {label}:\n{output}", flush=True)
            failed += len(failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
