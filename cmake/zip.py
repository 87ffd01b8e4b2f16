#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zip.py ZIP DIR: DIR and everything under it into ZIP, the same bytes from the
same files wherever and whenever it runs: entries in name order, every entry
dated SOURCE_DATE_EPOCH (else the last commit of the tree holding this
script, else 1980-01-01) in UTC, the same mode for every file, no owner."""
import os
import subprocess
import sys
import time
import zipfile


def epoch():
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        def git(*args):
            return subprocess.run(["git", "-C", top, *args], capture_output=True, text=True,
                                  check=True).stdout.strip()
        # Only the tree's own repository: an unpacked tarball may lie inside another.
        if os.path.samefile(git("rev-parse", "--show-toplevel"), top):
            return int(git("log", "-1", "--format=%ct"))
    except (OSError, subprocess.CalledProcessError, ValueError):
        pass
    return 315532800  # 1980-01-01, the first time a zip can hold


def main(out, top):
    stamp = time.gmtime(max(epoch(), 315532800))[:6]
    base = os.path.dirname(os.path.abspath(top))
    names = []
    for folder, dirs, files in os.walk(top):
        names.append(folder)
        names.extend(os.path.join(folder, f) for f in files)
    with zipfile.ZipFile(out + ".part", "w") as archive:
        for path in sorted(names, key=lambda p: os.path.relpath(p, base).split(os.sep)):
            name = os.path.relpath(path, base).replace(os.sep, "/")
            directory = os.path.isdir(path)
            entry = zipfile.ZipInfo(name + "/" if directory else name, stamp)
            entry.create_system = 3
            entry.external_attr = ((0o40755 if directory else 0o100644) << 16) | (0x10 if directory else 0)
            if directory:
                archive.writestr(entry, b"")
            else:
                entry.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as data:
                    archive.writestr(entry, data.read(), compresslevel=9)
    os.replace(out + ".part", out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
