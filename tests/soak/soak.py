#!/usr/bin/env python3
"""Random kills of real processes: soak_child (the program's start-up, window and meter) runs
through sessions, stops, log resets and settings saves on a program directory and is killed
with SIGKILL at a random moment, during its start-up (and so during the crash recovery) or
during its actions. The next start finishes what the kill cut short; at each start-up the
meter files must hold: Crash.qvx -7, no intent record and no temporary file, every session in
the log with exactly one end record, the total the sum of the log's bills (a reset takes both
or neither), a settings file of twelve lines, and no start-up box but the crash question and its answer. Several
program directories are worked on side by side. Prints the figures; exits 1 when a check finds a fault."""
import argparse
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SETTINGS = b'"Rs."\r\n#FALSE#\r\n"1.26"\r\n"180"\r\n#FALSE#\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n'
HEADER = b"--- Log started on 1/1/2026 at 0:00:00 ---\r\n"
TEMPORARY = re.compile(r"^(Crash\.qvx|Total\.txt|Log\.txt|Tolvaro\.ini|Pending\.txt)\.[A-Za-z0-9]{6}$")
START_BOXES = {"Attention!", "Done"}  # the crash question and "recovered"


def bill_of(text):
    """The amount of a bill text: "Rs. 1.26", "1.26 EUR", with the locale's separator."""
    for token in text.split():
        try:
            return float(token.replace(",", "."))
        except ValueError:
            pass
    return None


def check(folder, boxes):
    """The faults found in the folder's files at a start-up."""
    faults = []
    names = os.listdir(folder)
    for name in names:
        if TEMPORARY.match(name) or name == "Pending.txt":
            faults.append(f"left behind: {name}")

    def read(name):
        with open(os.path.join(folder, name), "rb") as f:
            return f.read()

    if read("Crash.qvx") != b"-7\r\n":
        faults.append(f"Crash.qvx holds {read('Crash.qvx')!r}")
    log = read("Log.txt")
    lines = log.split(b"\r\n")
    header = lines[0]
    if not header.startswith(b"--- Log started on "):
        faults.append(f"log header {header!r}")
    sessions = [line for line in lines[1:] if line]
    bills = 0.0
    for line in sessions:
        text = line.decode("utf-8", "replace")
        if text.count("Bill: ") != 1:
            faults.append(f"session without exactly one end record: {text!r}")
            continue
        amount = bill_of(text.split("Bill: ", 1)[1])
        if amount is None:
            faults.append(f"bill not a number: {text!r}")
            continue
        bills += amount
    total_text = read("Total.txt").decode("latin-1").strip()
    try:
        total = float(total_text)
    except ValueError:
        total = None
        faults.append(f"Total.txt holds {total_text!r}")
    if total is not None and abs(total - bills) > 1e-6:
        faults.append(f"total {total_text} but the log's bills sum to {bills:.2f} "
                      f"({len(sessions)} sessions)")
    settings = read("Tolvaro.ini")
    if settings.count(b"\r\n") != 12:
        faults.append(f"settings file damaged: {settings!r}")
    unexpected = [b for b in boxes if b not in START_BOXES]
    if unexpected:
        faults.append(f"start-up boxes {unexpected}")
    return faults


class Worker:
    def __init__(self, child, folder, rng, figures, lock, quota):
        self.child, self.folder, self.rng = child, folder, rng
        self.figures, self.lock, self.quota = figures, lock, quota
        self.startup_ms = [150.0]

    def start(self):
        seed = str(self.rng.randrange(1 << 31))
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        return subprocess.Popen([self.child, self.folder, seed], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)

    def until_ready(self, process, deadline):
        """The boxes of the start-up when it reached READY before the deadline, else None."""
        boxes, pending = [], b""
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([process.stdout], [], [], left)
            if not ready:
                return None
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                return None
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                text = line.decode("utf-8", "replace")
                if text == "READY":
                    return boxes
                if text.startswith("BOX "):
                    boxes.append(text[4:])

    def record(self, faults):
        with self.lock:
            self.figures["checks"] += 1
            if faults:
                self.figures["failed checks"] += 1
            for fault in faults:
                print(f"LOSS in {self.folder}: {fault}", flush=True)

    def take_kill(self):
        with self.lock:
            if self.figures["kills"] >= self.quota:
                return False
            self.figures["kills"] += 1
            return True

    def run(self):
        while self.take_kill():
            began = time.monotonic()
            median = sorted(self.startup_ms)[len(self.startup_ms) // 2]
            during_startup = self.rng.random() < 0.3
            delay = self.rng.uniform(0, median * 1.2 if during_startup else median + 1500) / 1000
            process = self.start()
            boxes = self.until_ready(process, began + delay)
            if boxes is not None:
                self.startup_ms.append((time.monotonic() - began) * 1000)
                self.record(check(self.folder, boxes))
                process.stdin.write(b"go\n")
                process.stdin.flush()
                time.sleep(max(0.0, began + delay - time.monotonic()))
            with self.lock:
                self.figures["startup kills" if boxes is None else "action kills"] += 1
            process.send_signal(signal.SIGKILL)
            process.wait()
        # A last start on what the last kill left, and its check.
        process = self.start()
        boxes = self.until_ready(process, time.monotonic() + 30)
        if boxes is None:
            self.record(["the last start-up did not finish"])
        else:
            self.record(check(self.folder, boxes))
        process.stdin.close()
        process.wait()
        with self.lock:
            self.figures["runs"] += 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--child", required=True)
    parser.add_argument("--kills", type=int, default=int(os.environ.get("TOLVARO_SOAK_KILLS", 300)))
    parser.add_argument("--workers", type=int, default=12)
    parser.add_argument("--seed", type=int, default=int(os.environ.get("TOLVARO_SOAK_SEED", time.time())))
    args = parser.parse_args()
    print(f"seed {args.seed}", flush=True)
    rng = random.Random(args.seed)
    figures = {"runs": 0, "kills": 0, "startup kills": 0, "action kills": 0, "checks": 0,
               "failed checks": 0}
    lock = threading.Lock()
    top = tempfile.mkdtemp(prefix="tolvaro-soak-")
    workers = []
    for n in range(args.workers):
        folder = os.path.join(top, f"dir{n}")
        os.mkdir(folder)
        for name, data in (("Tolvaro.ini", SETTINGS), ("Total.txt", b"0\r\n"),
                           ("Crash.qvx", b"-7\r\n"), ("Log.txt", HEADER)):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        workers.append(Worker(args.child, folder, random.Random(rng.random()), figures, lock,
                              args.kills))
    began = time.monotonic()
    threads = [threading.Thread(target=w.run) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    figures["processes"] = figures["kills"] + len(workers)
    print(", ".join(f"{k} {v}" for k, v in figures.items()) +
          f", {time.monotonic() - began:.1f} s", flush=True)
    if figures["failed checks"] == 0:
        shutil.rmtree(top)
    else:
        print(f"files kept in {top}")
    return 1 if figures["failed checks"] else 0


if __name__ == "__main__":
    sys.exit(main())
