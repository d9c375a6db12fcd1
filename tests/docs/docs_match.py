#!/usr/bin/env python3
"""The README and the manual page list what the program writes: the CSV export's columns (in
their order), the keys of `--status --json`, and the options of `--help`. Each list is taken
from the built program, run on a fresh program directory of its own, and compared with the
documents' lists, so that a column, key or option added to the program and not to them fails.
Both also list the keys of Tolvaro.conf's [Carrier] group: the two lists must be the same, and
each key a name the program or its modules beside it hold.

Usage: docs_match.py TOLVARO SETTINGS README MANPAGE"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def run(program_dir, *args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    p = subprocess.run([os.path.join(program_dir, "Tolvaro"), *args], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, env=env, cwd=program_dir, timeout=20)
    if p.returncode != 0:
        raise AssertionError(f"Tolvaro {' '.join(args)}: exit {p.returncode}: {p.stderr!r}")
    return p.stdout.decode()


def program_lists(tolvaro, settings):
    d = tempfile.mkdtemp(prefix="tolvaro-docs-")
    try:
        shutil.copy(tolvaro, os.path.join(d, "Tolvaro"))
        shutil.copy(settings, os.path.join(d, "Tolvaro.ini"))
        header = run(d, "--export", "-").split("\r\n")[0].split(",")
        keys = sorted(json.loads(run(d, "--status", "--json")))
        help_text = run(d, "--help")
    finally:
        shutil.rmtree(d)
    options_block = help_text.split("Options:\n", 1)[1].split("\n\n", 1)[0]
    options = sorted({m.group(1) for line in options_block.splitlines()
                      if (m := re.match(r"\s+(?:-\w, )?--([a-z][a-z-]*)", line))})
    return header, keys, options


def readme_table(text, after):
    """The first cells (between backticks) of the first table after the words `after` (which
    may run over a line break)."""
    m = re.search(r"\s+".join(map(re.escape, after.split())), text)
    if not m:
        raise AssertionError(f"the README has no \"{after}\"")
    lines = text[m.end():].splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("|"))
    names = []
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        m = re.match(r"\|\s*`([^`]+)`", line)
        if m:
            names.append(m.group(1))
    return names


def man_section(text, title):
    m = re.search(r"^\.SH " + re.escape(title) + r"\n(.*?)(?=^\.SH |\Z)", text, re.S | re.M)
    if not m:
        raise AssertionError(f"the manual page has no section {title}")
    return m.group(1)


def man_tags(section):
    """The tag line after each .TP of a section."""
    lines = section.splitlines()
    return [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == ".TP"]


def man_names(section):
    return [m.group(1) for tag in man_tags(section) if (m := re.match(r"\.B (\S+)$", tag))]


def man_ini_keys(section):
    """The key of each .TP tag of a section, `Ussd\\MCCMNC` from `.BI Ussd\\e MCCMNC = CODE`."""
    keys = []
    for tag in man_tags(section):
        words = tag.split()[1:]
        keys.append("".join(words).replace("\\e", "\\").split("=")[0])
    return keys


def program_holds(program, name):
    """Whether the program's binary holds the text, as Latin-1 or as the UTF-16 of a
    QStringLiteral."""
    return name.encode("latin-1") in program or name.encode("utf-16-le") in program


def main():
    tolvaro, settings, readme_path, man_path = sys.argv[1:5]
    header, keys, options = program_lists(tolvaro, settings)
    readme = open(readme_path, encoding="utf-8").read()
    man = open(man_path, encoding="utf-8").read()

    readme_columns = readme_table(readme, "The columns, in this order:")
    check(readme_columns == header,
          f"README's CSV columns {readme_columns}\n  the program's header {header}")
    man_columns = man_names(man_section(man, "CSV EXPORT"))
    check(man_columns == header,
          f"the manual's CSV columns {man_columns}\n  the program's header {header}")

    readme_keys = sorted(readme_table(readme, "The keys (in no fixed order"))
    check(readme_keys == keys, f"README's JSON keys {readme_keys}\n  the program's {keys}")
    man_keys = sorted(man_names(man_section(man, "JSON STATUS")))
    check(man_keys == keys, f"the manual's JSON keys {man_keys}\n  the program's {keys}")

    man_options = sorted({m for tag in man_tags(man_section(man, "OPTIONS"))
                          for m in re.findall(r"\\-\\-([a-z][a-z-]*)", tag)})
    check(man_options == options,
          f"the manual's options {man_options}\n  --help's options {options}")

    readme_carrier = readme_table(readme, "The keys of the `[Carrier]` group:")
    man_carrier = man_ini_keys(man_section(man, "CARRIER"))
    check(sorted(readme_carrier) == sorted(man_carrier),
          f"README's [Carrier] keys {readme_carrier}\n  the manual's {man_carrier}")
    # The carrier's keys are read where the carrier is asked: in the window's module and the
    # balance check's, which stand beside the program.
    parts = [tolvaro] + sorted(glob.glob(os.path.join(os.path.dirname(tolvaro), "tolvaro-*.so")))
    program = b"".join(open(part, "rb").read() for part in parts)
    for key in readme_carrier:
        name = key.split("\\")[0]
        check(program_holds(program, name), f"the program holds no [Carrier] key {name}")

    if failures:
        sys.exit(1)
    print(f"PASS: {len(header)} columns, {len(keys)} keys, {len(options)} options, "
          f"{len(readme_carrier)} [Carrier] keys")


if __name__ == "__main__":
    main()
