#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's start and size, beside a floor: a static HTML page with the same
window, caption and 18 controls and no script.

Usage: bench/web-start.py [--rounds N] [--page DIR]

DIR holds the page to measure (index.html and what it loads); without it, the
page shell with the window built by a script from src/app/Unit1.ui (as the
browser tests build it). Both pages are served from 127.0.0.1, never from a
cache, to one headless Chromium, and loaded in turn, the order alternating
each round. For each load the browser's own clock gives, from navigation
start, the first contentful paint (PerformanceObserver 'paint': the window's
first text, as nothing is drawn before the window) and the load event's end.
Printed: the medians, and the page's as ratios to the floor's; then the
page's size, gzipped, file by file."""
import argparse
import pathlib
import shutil
import statistics
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(ROOT / "tests/web"))
import browser as browser_module  # noqa: E402
import run as browser_tests  # noqa: E402
import web_bench  # noqa: E402
import window_description  # noqa: E402

# Resolves with the paint and load times of the page just loaded, in ms from
# navigation start.
MEASURE = """
var done = arguments[arguments.length - 1];
function Loaded() {
  new PerformanceObserver(function (list, observer) {
    var paint = list.getEntriesByName('first-contentful-paint')[0];
    if (!paint) return;
    observer.disconnect();
    var navigation = performance.getEntriesByType('navigation')[0];
    done({paint: paint.startTime, load: navigation.loadEventEnd});
  }).observe({type: 'paint', buffered: true});
}
if (document.readyState === 'complete') setTimeout(Loaded, 0);
else addEventListener('load', function () { setTimeout(Loaded, 0); });
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--page", type=pathlib.Path)
    parser.add_argument("--time-limit", type=int, default=600)
    args = parser.parse_args()

    description = window_description.Describe(ROOT / "src/app/Unit1.ui")
    with tempfile.TemporaryDirectory(prefix="dentaku-web-start-") as served:
        served = pathlib.Path(served)
        web_bench.write_floor(served, ROOT, window_description.FloorPage(description))
        if args.page:
            shutil.copytree(args.page, served / "page")
        else:
            browser_tests.assemble_prototype(served, description).rename(served / "page")

        times = {"floor": [], "page": []}
        with browser_module.time_limit(args.time_limit):
            b = browser_module.Browser(served)
            try:
                for round_ in range(args.rounds):
                    order = ["floor", "page"] if round_ % 2 == 0 else ["page", "floor"]
                    for name in order:
                        b.driver.get(b.url(f"{name}/index.html?round={round_}"))
                        times[name].append(b.driver.execute_async_script(MEASURE))
                errors = b.console_errors()
            finally:
                b.close()
        sizes = web_bench.gzipped_sizes(served / "page")

    print(f"{args.rounds} interleaved loads each, medians in ms from navigation start")
    for metric in ("paint", "load"):
        floor_ms = statistics.median(t[metric] for t in times["floor"])
        page_ms = statistics.median(t[metric] for t in times["page"])
        print(f"  {metric:5}  floor {floor_ms:7.1f}  page {page_ms:7.1f}  "
              f"ratio {page_ms / floor_ms:.2f}x")
    web_bench.print_sizes(sizes)
    if errors:
        print("console errors: " + "; ".join(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
