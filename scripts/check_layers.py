#!/usr/bin/env python3
"""Checks the source tree's structure from its includes: a folder includes only itself and the
folders below it, as its library links them, and no two files (a .cpp with its .h) include each
other, directly or round a loop. Prints what it finds and exits 1 if anything breaks the rules.

    check_layers.py [SOURCE_ROOT]

Each folder below names the folders it is built directly on; what those are built on it may
include too. The fix tool links the files layer and, of the windows, only their helpers in ui/
(the layout units, and the window that grows for a longer translation).
"""

import os
import re
import sys

BUILT_ON = {
    "platform": set(),
    "files": {"platform"},
    "tariff": {"files"},
    "link": {"platform"},
    "engine": {"tariff", "link"},
    "history": {"engine"},
    "texts": {"history"},
    "cli": {"texts"},
    "ui": {"platform"},
    "chart": set(),
    "dialog": {"ui", "tariff"},
    "about": {"ui"},
    "historyview": {"ui", "texts", "chart"},
    "tariffview": {"ui", "texts"},
    "window": {"dialog", "about", "historyview", "tariffview"},
    "app": {"window"},
    "main": {"app", "cli"},
    "fix": {"files", "ui"},
}


def below(folder, seen=None):
    """The folders a folder may include: itself and all it is built on, directly or not."""
    seen = set() if seen is None else seen
    if folder not in seen:
        seen.add(folder)
        for lower in BUILT_ON.get(folder, ()):
            below(lower, seen)
    return seen


MAY_INCLUDE = {folder: below(folder) for folder in BUILT_ON}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def units(root):
    """Each source file as (unit, path): the unit is its path below src/ (or fix/) without the
    extension, so that a .cpp and its .h are one."""
    for top in ("src", "fix"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    rel = os.path.relpath(path, os.path.join(root, "src"))
                    if top == "fix":
                        rel = os.path.relpath(path, root)
                    yield os.path.splitext(rel)[0], path


def layer(unit):
    head = unit.split("/")[0]
    return "fix" if head == "fix" else head


def includes(root):
    edges = {}
    for unit, path in units(root):
        here = os.path.dirname(unit)
        with open(path, encoding="utf-8", errors="replace") as source:
            for line in source:
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = os.path.splitext(match.group(1))[0]
                if "/" not in target:  # beside the including file
                    target = os.path.join(here, target) if here else target
                if target != unit:
                    edges.setdefault(unit, set()).add(target)
    return edges


def cycles(edges):
    """The groups of units that include each other round a loop (Tarjan's strong components)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(edges.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


def upward(edges):
    wrong = []
    for unit, targets in sorted(edges.items()):
        allowed = MAY_INCLUDE.get(layer(unit), set())  # a folder nobody placed yet: none
        for target in sorted(targets):
            if layer(target) not in allowed:
                wrong.append((unit, target))
    return wrong


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    edges = includes(root)
    loops = cycles(edges)
    wrong = upward(edges)
    print(f"{len(edges)} source units (a .cpp with its .h) that include others, "
          f"{sum(map(len, edges.values()))} includes")
    for unit, target in wrong:
        print(f"runs up a layer: {unit} includes {target}")
    for group in loops:
        print("include each other: " + ", ".join(group))
    print(f"{len(wrong)} includes running up a layer, {len(loops)} include cycles")
    return 1 if wrong or loops else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
