#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The built page's start and key presses, beside a floor: the same page as
a static page, its script taken out (the window drawn, 18 controls, no script).

Usage: bench/web-press.py [--engine chromium|firefox|webkit] [--rounds N]
                          [--presses N] [--page-dir build-web] [--slow-rounds N]
                          [--link-kbit 400] [--link-rtt 200]
                          [--reference-dir DIR]

Serves the site (--page-dir/site) and the floor from 127.0.0.1 (never from an
HTTP cache) to one browser of the engine (tests/web/browser.py), and loads
them in every order in turn (with --reference-dir, rounds a multiple of 6 give
each page each place equally), each page load a first visit (from a folder of
its own, which no service worker controls yet, the worker it registers let go
after it). For each load the browser's clock gives, from navigation start, the
first contentful paint and, on the page, the first key press answered: a
script the server puts first in the page clicks "5" as soon as the key exists
(the page keeps it until its program is live), and the time is the page's own:
its mark dentaku-live, when the program has taken the press, or the press
itself if it came later. The page's other marks (window.js, site.js, page.js),
with when the page arrived and was parsed and when its script and its
WebAssembly were fetched, asked for and arrived, show where the time goes:
printed in order, each as its median over the loads (the reference's beside
it). A page with no script answers no press: the floor is ready for its user
when it shows, so both of the page's times are set against the floor's first
paint. With --reference-dir, another build's site (its DIR/site, say main's)
is loaded in the same rounds, its first visits too, and its first press set
against the same floor: a before and after in one run. Then the second visits,
the service worker in place: loads with the server there and with it gone,
alternating, their first press answered set against each other. Then, on the
page, --presses real mouse presses on the keys (the driver's clicks): from the
event's time stamp to the display updated, after the key's handler. Printed:
medians and ratios, the presses' 50th and 95th percentiles and maximum, and
the site's gzipped size. Last, first visits over an emulated slow link at the
server (--link-kbit shared by every answer, --link-rtt before each),
--slow-rounds with the service worker and as many without it (its registration
held off), the host letting the browser revalidate: the bytes sent, the
worker's included, and the first press answered, with against without.
"""
import argparse
import gzip
import itertools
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

# Put in before any script of the page: presses "5" once the key is there
# (the page keeps a press made before its program is live). In a folder
# nosw-*, the same page without its service worker.
FIRST_PRESS = """
(function () {
  if (location.pathname.indexOf('/nosw-') == 0 && navigator.serviceWorker) {
    navigator.serviceWorker.register = function () { return new Promise(function () {}); };
    Object.defineProperty(window, 'caches', {value: undefined});
  }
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
// The first press answered: made at benchFirstPress, answered then if the
// program was live, else when it went live and took it (the page's mark
// dentaku-live); the page's other marks; and the first contentful paint
// (null when the engine reports none: Firefox reports none for a page its
// service worker answered).
function Mark(name) {
  var mark = performance.getEntriesByName(name)[0];
  return mark ? mark.startTime : null;
}
// Every mark the page made, when the page itself arrived and was parsed
// (navigation timing), and when its script and its WebAssembly were
// fetched (the page's fetch, or its parser's), asked of the server, began to
// arrive and had arrived (resource timing).
function Marks() {
  var marks = {};
  performance.getEntriesByType('mark').forEach(function (mark) {
    if (!(mark.name in marks)) marks[mark.name] = mark.startTime;
  });
  var navigation = performance.getEntriesByType('navigation')[0];
  if (navigation) {
    marks['page arriving'] = navigation.responseStart || null;
    marks['page arrived'] = navigation.responseEnd || null;
    marks['page parsed'] = navigation.domInteractive || null;
  }
  performance.getEntriesByType('resource').forEach(function (entry) {
    var name = entry.name.replace(/^.*\//, '').replace(/[?#].*$/, '');
    if ((name == 'index.js' || name == 'index.wasm') && !((name + ' asked') in marks)) {
      marks[name + ' fetched'] = entry.fetchStart;
      marks[name + ' asked'] = entry.requestStart || entry.fetchStart;
      marks[name + ' arriving'] = entry.responseStart || null;
      marks[name + ' arrived'] = entry.responseEnd;
    }
  });
  return marks;
}
function Measured() {
  var started = performance.now();
  (function Poll() {
    var paint = performance.getEntriesByName('first-contentful-paint')[0];
    var live = Mark('dentaku-live');
    var ready = !withPress || (window.benchFirstPress && live !== null);
    if (ready && (paint || performance.now() - started > 2000)) {
      var press = window.benchFirstPress || {};
      return done({paint: paint ? paint.startTime : null,
                   press: withPress ? Math.max(press.at, live) : null,
                   display: document.getElementById('Edit1').value,
                   marks: Marks()});
    }
    setTimeout(Poll, 10);
  })();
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
    """The page with its scripts and its manifest taken out."""
    floor, scripts = re.subn(r"<script\b.*?</script>\s*", "", page, flags=re.S)
    floor, manifests = re.subn(r"<link rel=\"manifest\"[^>]*>\s*", "", floor)
    if (scripts, manifests) != (4, 1):
        raise SystemExit("the page no longer has four scripts and a manifest: update floor_page")
    return floor


def gzipped_sizes(directory):
    """Each of the page's files in directory, by name, as gzip -9 makes it."""
    return {f.name: len(gzip.compress(f.read_bytes(), compresslevel=9))
            for f in sorted(directory.iterdir())}


# The service worker active. The page that installed it may stay out of its
# control (its clients.claim() can miss a page still loading); the next
# page loaded is always in it.
READY = """var done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(function () { done(true); });"""

# The page's service worker, once active, unregistered and every cache
# deleted.
FORGET = """var done = arguments[arguments.length - 1];
navigator.serviceWorker.ready
  .then(function (registration) { return registration.unregister(); })
  .then(function () { return caches.keys(); })
  .then(function (keys) { return Promise.all(keys.map(function (key) { return caches.delete(key); })); })
  .then(function () { done(true); }, function (error) { done(String(error)); });"""


def load(b, url, with_press):
    b.get(url)
    try:
        measured = b.js_async(MEASURE, with_press)
    except Exception as error:
        raise SystemExit(f"{url}: {str(error)[:300]}")
    if with_press and measured["display"] != "5":
        raise SystemExit("the page's first press showed %r" % measured["display"])
    return measured


def slow_link(b, args):
    """First visits over the slow link, with the service worker and without
    it (its registration held off), alternating: the bytes the server sent
    for each (the worker's once it is active) and the first press answered."""
    out = {"sw": {"bytes": [], "press": []}, "nosw": {"bytes": [], "press": []}}
    b.server.link = browser_module.Link(args.link_kbit, args.link_rtt)
    b.server.store = True  # a host's usual answers, which the worker revalidates
    try:
        for round_ in range(args.slow_rounds):
            order = ["sw", "nosw"] if round_ % 2 == 0 else ["nosw", "sw"]
            for kind in order:
                folder = f"/{kind}-{round_}/"
                measured = load(b, b.url(folder[1:] + "index.html"), True)
                if kind == "sw":
                    b.js_async(READY)
                # What the browser asks for after the page (its icons) has come.
                b.js_async("var done = arguments[arguments.length - 1]; setTimeout(done, 1500);")
                with b.server.lock:
                    sent = sum(n for path, n in b.server.sent.items() if path.startswith(folder))
                out[kind]["bytes"].append(sent)
                out[kind]["press"].append(measured["press"])
    finally:
        b.server.link = None
        b.server.store = False
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--engine", default="chromium", choices=browser_module.ENGINES)
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--presses", type=int, default=500)
    parser.add_argument("--page-dir", type=pathlib.Path, default=ROOT / "build-web")
    parser.add_argument("--time-limit", type=int, default=900)
    parser.add_argument("--slow-rounds", type=int, default=3,
                        help="first visits over the slow link, with and without the worker")
    parser.add_argument("--link-kbit", type=int, default=400)
    parser.add_argument("--link-rtt", type=int, default=200, help="ms")
    parser.add_argument("--reference-dir", type=pathlib.Path,
                        help="another build's page, loaded in the same rounds")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="dentaku-web-press-") as served:
        served = pathlib.Path(served)
        shutil.copytree(args.page_dir / "site", served / "page")
        kinds = ["floor", "page"]
        if args.reference_dir:
            shutil.copytree(args.reference_dir / "site", served / "reference")
            kinds.append("reference")
            for round_ in range(args.rounds):
                (served / f"reference-{round_}").symlink_to(served / "reference")
        (served / "floor").mkdir()
        for round_ in range(args.rounds):
            (served / f"first-{round_}").symlink_to(served / "page")
        for round_ in range(args.slow_rounds):
            for kind in ("sw", "nosw"):
                (served / f"{kind}-{round_}").symlink_to(served / "page")
        page = (served / "page/index.html").read_text(encoding="utf-8")
        (served / "floor/index.html").write_text(floor_page(page), encoding="utf-8")
        shutil.copy(served / "page/icon.svg", served / "floor/icon.svg")

        times = {"floor": [], "page": [], "reference": [], "online": [], "offline": []}
        presses = []
        head = ("<script>" + FIRST_PRESS + "</script>").encode("utf-8")
        with browser_module.time_limit(args.time_limit):
            b = browser_module.Browser(served, args.engine, head)
            try:
                # Each order in turn, so that no page keeps a place in the
                # round (the one loaded after another page is not the first).
                orders = list(itertools.permutations(kinds))
                for round_ in range(args.rounds):
                    order = orders[round_ % len(orders)]
                    for name in order:
                        # The page's first visit each time: a folder of its own (the
                        # same files), which no service worker controls yet.
                        folder = {"page": f"first-{round_}", "floor": "floor",
                                  "reference": f"reference-{round_}"}[name]
                        times[name].append(load(b, b.url(f"{folder}/index.html"), name != "floor"))
                        # Each first visit on a browser as it was: the worker
                        # the page registered and its cache let go once
                        # ready (a browser holding dozens of them, WebKit
                        # starts each page more slowly than the last).
                        if name != "floor":
                            forgot = b.js_async(FORGET)
                            if forgot is not True:
                                raise SystemExit(f"{folder}: its worker not let go: {forgot}")
                # The second visits, from the service worker's cache.
                load(b, b.url("page/index.html?install"), True)
                b.js_async(READY)
                load(b, b.url("page/index.html?controlled"), True)
                if not b.js("return !!navigator.serviceWorker.controller"):
                    raise SystemExit("the active service worker does not control the page")
                for round_ in range(args.rounds):
                    order = ["online", "offline"] if round_ % 2 == 0 else ["offline", "online"]
                    for name in order:
                        if name == "offline":
                            b.server.stop()
                        try:
                            times[name].append(load(b, b.url(f"page/index.html?{name}={round_}"),
                                                    True))
                        finally:
                            b.server.start()
                slow = slow_link(b, args)
                load(b, b.url("page/index.html?presses"), True)
                b.js("""
                    window.benchPresses = [];
                    document.addEventListener('click', function (event) {
                      document.getElementById('Edit1').value;  // the display, updated
                      window.benchPresses.push(performance.now() - event.timeStamp);
                    });""")
                for i in range(args.presses):
                    b.click(KEYS[i % len(KEYS)])
                presses = b.js("return window.benchPresses")
                errors = b.console()
            finally:
                b.close()
        sizes = gzipped_sizes(served / "page")

    print(f"{args.engine}: {args.rounds} interleaved loads each, medians in ms from navigation start")
    floor_paint = statistics.median(t["paint"] for t in times["floor"])
    print("  the page's phases, median ms from navigation start (n: loads that had the mark)"
          + (", and the reference's:" if times["reference"] else ":"))

    def phases(kind):
        names = {}
        for t in times[kind]:
            for name, at in t["marks"].items():
                if at is not None:
                    names.setdefault(name, []).append(at)
        return names
    page_phases, reference_phases = phases("page"), phases("reference")
    for name, ats in sorted(page_phases.items(), key=lambda item: statistics.median(item[1])):
        line = (f"    {statistics.median(ats):7.1f}  {name} (n {len(ats)}, "
                f"{min(ats):.1f}..{max(ats):.1f})")
        if name in reference_phases:
            line += f"  reference {statistics.median(reference_phases[name]):7.1f}"
        print(line)
    for metric, label in (("paint", "first paint"), ("press", "first press answered")):
        page_ms = statistics.median(t[metric] for t in times["page"])
        print(f"  {label:21} page {page_ms:7.1f}  floor's first paint {floor_paint:7.1f}  "
              f"ratio {page_ms / floor_paint:.2f}x")
    if times["reference"]:
        reference = statistics.median(t["press"] for t in times["reference"])
        page_ms = statistics.median(t["press"] for t in times["page"])
        print(f"  first press answered  reference {reference:7.1f}  ratio {reference / floor_paint:.2f}x"
              f"  (page against reference {page_ms / reference:.2f}x)")
    online = statistics.median(t["press"] for t in times["online"])
    offline = statistics.median(t["press"] for t in times["offline"])
    print(f"  second visit, first press answered: server gone {offline:7.1f}  "
          f"server there {online:7.1f}  ratio {offline / online:.2f}x")
    print(f"{len(presses)} presses, input event to display updated: "
          f"median {statistics.median(presses):.2f} ms, 95th percentile "
          f"{percentile(presses, 0.95):.2f} ms, max {max(presses):.2f} ms")
    print("site size, gzip -9: " + ", ".join(f"{n} {v / 1024:.1f} KB" for n, v in sizes.items())
          + f"; total {sum(sizes.values()) / 1024:.1f} KB")
    print(f"over a {args.link_kbit} kbit/s link with {args.link_rtt} ms round trips, "
          f"{args.slow_rounds} first visits each, medians:")
    for metric, label in (("bytes", "bytes sent"), ("press", "first press answered, ms")):
        with_worker = statistics.median(slow["sw"][metric])
        without = statistics.median(slow["nosw"][metric])
        print(f"  {label:25} with the worker {with_worker:9.0f}  without {without:9.0f}  "
              f"ratio {with_worker / without:.3f}x")
    # With the server gone, the browser says it could not check for a new
    # service worker: expected there, and only there.
    errors = [e for e in errors if "sw.js" not in e[1]]
    if errors:
        print("console errors: " + "; ".join(str(e) for e in errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
