#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The commands README.md and docs/*.md show with what they print, run again.

In a ```sh block of those files a line "$ COMMAND" is a command shown with its
output: the lines after it, up to the next "$ " line or the block's end. Each
such command is run here and must print exactly that. The commands it knows:

  scripts/test.sh --list         the legs, from the table in scripts/test.sh
  [build/src/]dentaku-keys ARGS  the headless driver (--keys PATH: the one
                                 built; without it these are not run)

A shown command of another kind fails the check: a page shows output only for
what this check runs. Commands written without "$ " are not run. Every
relative link of a page, [text](path) or ![text](path), must name a file
that is there.

  scripts/check-docs.py [--keys PATH] [FILE...]
"""

import argparse
import os
import pathlib
import re
import shlex
import subprocess
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent


def shown_commands(path):
    """(line number, command, expected output) for each "$ " line of path."""
    found = []
    block = False
    current = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("```"):
            if current:
                found.append(current)
                current = None
            block = line.strip() == "```sh" if not block else False
            continue
        if not block:
            continue
        if line.startswith("$ "):
            if current:
                found.append(current)
            current = (number, line[2:], [])
        elif current:
            current[2].append(line)
    return [(number, command, "\n".join(output)) for number, command, output in found]


def missing_links(path):
    """(line number, target) for each relative link of path to no file."""
    missing = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        for target in re.findall(r"\]\(([^)\s]+)\)", line):
            if re.match(r"[a-z]+:", target) or target.startswith("#"):
                continue
            if not (path.parent / target.split("#")[0]).exists():
                missing.append((number, target))
    return missing


def run(command, keys):
    """What command prints, or None when it is not run here; raises on an
    unknown command."""
    words = shlex.split(command)
    if words == ["scripts/test.sh", "--list"]:
        argv = [str(TOP / "scripts/test.sh"), "--list"]
    elif words and words[0] in ("dentaku-keys", "build/src/dentaku-keys"):
        if keys is None:
            return None
        argv = [keys] + words[1:]
    else:
        raise ValueError("no way to check this command's output")
    env = dict(os.environ, LC_ALL="C.UTF-8")
    result = subprocess.run(argv, cwd=TOP, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=60, check=False)
    return result.stdout.decode("utf-8", "replace").rstrip("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keys", help="the dentaku-keys to run the examples with")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    files = [pathlib.Path(f) for f in args.files] or \
        [TOP / "README.md"] + sorted((TOP / "docs").glob("*.md"))
    failures = checked = 0
    for path in files:
        name = os.path.relpath(path, TOP)
        for number, target in missing_links(path):
            print(f"{name}:{number}: a link to no file: {target}")
            failures += 1
        for number, command, expected in shown_commands(path):
            try:
                actual = run(command, args.keys)
            except ValueError as fault:
                print(f"{name}:{number}: {command}: {fault}")
                failures += 1
                continue
            if actual is None:
                continue
            checked += 1
            if actual != expected:
                print(f"{name}:{number}: {command}: the page shows\n{expected}\n--- it prints\n{actual}")
                failures += 1
    print(f"check-docs: {checked} commands checked, {failures} failed"
          f"{'' if args.keys else ' (dentaku-keys not run: no --keys)'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
