#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The built page's start and key presses, beside a floor: the same page as
a static page, its script taken out (the window drawn, 18 controls, no script).

Usage: bench/web-press.py [--rounds N] [--presses N] [--page-dir build-web]

Serves index.html, index.js and index.wasm from --page-dir and the floor from
127.0.0.1 (never from a cache) to one headless Chromium (tests/web/browser.py),
and loads them in turn, the order alternating each round. For each load the
browser's clock gives, from navigation start, the first contentful paint and,
on the page, the first key press answered: a script put in before the page's
own clicks "5" as soon as the live key exists, and the time is taken once the
display shows "5". A page with no script answers no press: the floor is ready
for its user when it shows, so both of the page's times are set against the
floor's first paint. Then, on the page, --presses real mouse presses on the
keys (Chromium's input events): from the event's time stamp to the display
updated, after the key's handler. Printed: medians and ratios to the floor,
the presses' 50th and 95th percentiles and maximum, and the page's gzipped
size.
"""
import argparse
import gzip
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(ROOT / "tests/web"))
import browser as browser_module  # noqa: E402

# Put in before any script of the page: presses "5" once the key is there.
FIRST_PRESS = """
(function () {
  function Try() {
    var key = document.getElementById('Button5'), display = document.getElementById('Edit1');
    if (!key || !display) return false;
    key.click();
    window.benchFirstPress = {at: performance.now(), display: display.value};
    return true;
  }
  var observer = new MutationObserver(function () { if (Try()) observer.disconnect(); });
  observer.observe(document, {childList: true, subtree: true});
})();
"""

MEASURE = """
var withPress = arguments[0], done = arguments[arguments.length - 1];
function Measured() {
  new PerformanceObserver(function (list, observer) {
    var paint = list.getEntriesByName('first-contentful-paint')[0];
    if (!paint || (withPress && !window.benchFirstPress)) return;
    observer.disconnect();
    var press = window.benchFirstPress || {};
    done({paint: paint.startTime, press: press.at, display: press.display});
  }).observe({type: 'paint', buffered: true});
}
if (document.readyState === 'complete') setTimeout(Measured, 0);
else addEventListener('load', function () { setTimeout(Measured, 0); });
"""

KEYS = ["Button1", "Button2", "Button10", "Button3", "Button14", "Button12", "Button4",
        "Button14", "Button11", "Button5", "Button15", "Button6", "Button14", "Button16"]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def floor_page(page):
    """The page with its script and the script's preload taken out."""
    floor, scripts = re.subn(r"<script\b.*?</script>\s*", "", page, flags=re.S)
    floor, preloads = re.subn(r"<link rel=\"preload\"[^>]*>\s*", "", floor)
    if (scripts, preloads) != (1, 1):
        raise SystemExit("the page no longer has one script and one preload: update floor_page")
    return floor


def gzipped_sizes(directory):
    """Each of the page's files in directory, by name, as gzip -9 makes it."""
    return {f.name: len(gzip.compress(f.read_bytes(), compresslevel=9))
            for f in sorted(directory.iterdir())}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--presses", type=int, default=500)
    parser.add_argument("--page-dir", type=pathlib.Path, default=ROOT / "build-web")
    parser.add_argument("--time-limit", type=int, default=900)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="dentaku-web-press-") as served:
        served = pathlib.Path(served)
        (served / "page").mkdir()
        for name in ("index.html", "index.js", "index.wasm"):
            shutil.copy(args.page_dir / name, served / "page")
        (served / "floor").mkdir()
        page = (served / "page/index.html").read_text(encoding="utf-8")
        (served / "floor/index.html").write_text(floor_page(page), encoding="utf-8")

        times = {"floor": [], "page": []}
        presses = []
        with browser_module.time_limit(args.time_limit):
            b = browser_module.Browser(served)
            try:
                cdp = b.driver.execute_cdp_cmd
                cdp("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_PRESS})
                for round_ in range(args.rounds):
                    order = ["floor", "page"] if round_ % 2 == 0 else ["page", "floor"]
                    for name in order:
                        b.driver.get(b.url(f"{name}/index.html?round={round_}"))
                        measured = b.driver.execute_async_script(MEASURE, name == "page")
                        if name == "page" and measured["display"] != "5":
                            raise SystemExit("the page's first press showed %r" % measured["display"])
                        times[name].append(measured)
                b.driver.get(b.url("page/index.html?presses"))
                b.driver.execute_async_script(MEASURE, True)
                centres = b.driver.execute_script("""
                    window.benchPresses = [];
                    document.addEventListener('click', function (event) {
                      document.getElementById('Edit1').value;  // the display, updated
                      window.benchPresses.push(performance.now() - event.timeStamp);
                    });
                    var out = {};
                    document.querySelectorAll('.client button').forEach(function (e) {
                      var r = e.getBoundingClientRect();
                      out[e.id] = [r.left + r.width / 2, r.top + r.height / 2];
                    });
                    return out;""")
                for i in range(args.presses):
                    x, y = centres[KEYS[i % len(KEYS)]]
                    for kind in ("mousePressed", "mouseReleased"):
                        cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                         "button": "left", "clickCount": 1})
                presses = b.driver.execute_script("return window.benchPresses")
                errors = b.console_errors()
            finally:
                b.close()
        sizes = gzipped_sizes(served / "page")

    print(f"{args.rounds} interleaved loads each, medians in ms from navigation start")
    floor_paint = statistics.median(t["paint"] for t in times["floor"])
    for metric, label in (("paint", "first paint"), ("press", "first press answered")):
        page_ms = statistics.median(t[metric] for t in times["page"])
        print(f"  {label:21} page {page_ms:7.1f}  floor's first paint {floor_paint:7.1f}  "
              f"ratio {page_ms / floor_paint:.2f}x")
    print(f"{len(presses)} presses, input event to display updated: "
          f"median {statistics.median(presses):.2f} ms, 95th percentile "
          f"{percentile(presses, 0.95):.2f} ms, max {max(presses):.2f} ms")
    print("page size, gzip -9: " + ", ".join(f"{n} {v / 1024:.1f} KB" for n, v in sizes.items())
          + f"; total {sum(sizes.values()) / 1024:.1f} KB")
    if errors:
        print("console errors: " + "; ".join(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
