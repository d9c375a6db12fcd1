"""The command line's export of a large history, beside sqlite3 -csv of the same rows.

    python3 bench/export.py [--build DIR] [--sessions N] [--runs N]

A program directory under the build directory (on the disk) gets a history of N sessions over
ten years (default 1,000,000); then `Tolvaro --export FILE` and `sqlite3 -csv` of the sessions
table in the export's order take turns, each timed and its maximum resident set size read
(/usr/bin/time -v). Prints the medians: MB/s of CSV written and the maximum RSS.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile


def timed(command, output):
    """(seconds, maximum RSS in MB) of one run, its standard output into `output`."""
    with open(output, "wb") as out:
        p = subprocess.run(["/usr/bin/time", "-v", *command], stdout=out,
                           stderr=subprocess.PIPE, check=True)
    text = p.stderr.decode()
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (?:(\d+):)?(\d+):([\d.]+)",
                     text)
    seconds = int(wall.group(1) or 0) * 3600 + int(wall.group(2)) * 60 + float(wall.group(3))
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    return seconds, rss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--sessions", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    sqlite3 = shutil.which("sqlite3")
    if not sqlite3 or not os.path.exists("/usr/bin/time"):
        sys.exit("needs sqlite3 and /usr/bin/time (apt-get install sqlite3 time)")
    work = tempfile.mkdtemp(prefix="bench-export-", dir=build)
    try:
        for name in ("Tolvaro", "Tolvaro.ini"):
            shutil.copy2(os.path.join(build, "bin", name), work)
        database = os.path.join(work, "History.sqlite")
        subprocess.run([os.path.join(build, "tests", "historyview", "historyfill"), database,
                        str(args.sessions), "3650"], check=True)
        tolvaro_csv = os.path.join(work, "export.csv")
        sqlite_csv = os.path.join(work, "sqlite.csv")
        subjects = {
            "Tolvaro --export FILE": (
                [os.path.join(work, "Tolvaro"), "--export", tolvaro_csv], os.devnull, tolvaro_csv),
            "sqlite3 -csv": (
                [sqlite3, "-csv", database, "SELECT * FROM sessions ORDER BY start_utc, id"],
                sqlite_csv, sqlite_csv),
        }
        figures = {name: [] for name in subjects}
        for _ in range(args.runs):
            for name, (command, output, written) in subjects.items():
                seconds, rss = timed(command, output)
                figures[name].append((os.path.getsize(written) / 1e6 / seconds, rss))
        print(f"export of {args.sessions} sessions, {args.runs} turns each (medians):")
        for name, runs in figures.items():
            rate = statistics.median(r for r, _ in runs)
            rss = statistics.median(m for _, m in runs)
            print(f"  {name:<24} {rate:6.1f} MB/s   maximum RSS {rss:6.1f} MB")
        print("limits: at most 20 MB maximum RSS, at least 45 MB/s")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
