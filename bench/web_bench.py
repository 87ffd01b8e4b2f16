# SPDX-License-Identifier: MIT
"""What the page's benchmarks share: the floor page beside it and the page's size."""

import gzip
import shutil

PAGE_STYLE = "src/platform/ui/web/page/dentaku.css"


def write_floor(served, root, floor_page):
    """The floor, a static page of the same window, in served/floor."""
    floor = served / "floor"
    floor.mkdir()
    (floor / "index.html").write_text(floor_page, encoding="utf-8")
    shutil.copy(root / PAGE_STYLE, floor)


def gzipped_sizes(directory):
    """Each of the page's files in directory, by name, as gzip -9 makes it."""
    sizes = {}
    for f in sorted(directory.iterdir()):
        if f.suffix in (".html", ".js", ".wasm", ".css"):
            sizes[f.name] = len(gzip.compress(f.read_bytes(), compresslevel=9))
    return sizes


def print_sizes(sizes):
    print("page size, gzip -9: " + ", ".join(f"{n} {s / 1024:.1f} KB" for n, s in sizes.items())
          + f"; total {sum(sizes.values()) / 1024:.1f} KB")
