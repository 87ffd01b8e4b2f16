#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The calculator's page as a driver: dentaku-keys --batch, the page pressed.

    page_driver.py --batch [--trace] [--engine chromium|firefox|webkit]
                   [--page-dir build-web] [--one-file] [--language TAG]
                   [--reload] [--verbose] [--time-limit SECONDS]

Reads sequences of tokens from standard input, one a line, as dentaku-keys
--batch does (the same tokens and escapes, docs/dentaku-keys.1), presses them
in the built page in a real browser (tests/web/browser.py: one browser and one
server on 127.0.0.1, a fresh profile) and prints what the page shows as the
driver prints it: "message: TEXT" or "error: TEXT" for each box, "display:
TEXT" after every token with --trace, otherwise once at the end, each answer
ended by an empty line, "unknown token: TOKEN" for a line with one (exit
status 2). The registers line is left out: the page cannot show them. A box
whose title is not the page's adds "box title: TITLE"; where the page stops
in a sequence (a box that stays open), its answer ends with "page_driver:
WHY" and the page is loaded again for the next.

It is the page's own path that is pressed (tests/web/page_runner.js, one
script for many sequences): a key token is a click on the key, a "text:" token
the user's edit of the display (selected whole, the text typed over it by the
browser's editing), each box read and closed by its OK. Each sequence starts
on a calculator as new: the first of every 1000 on the page as loaded, each
other after the user's own way back (AC, and where the sequence nagged,
divisions by zero until ＝ gives up and clears everything, for AC keeps the
nags counted), or, with --reload, on the page loaded again (slow). With
--verbose the figures (sequences a second, loads, the browser's start) go to
standard error.

The page is the site (--page-dir/site/index.html) or, with --one-file, the
one-file page (--page-dir/dentaku.html), both served from --page-dir. The
browser's language, from which the page takes its decimal separator, is
--language, or else the locale the environment names (LC_ALL, LC_NUMERIC,
LANG, read as the Node build reads them: de_DE.UTF-8 is de-DE), or else ja
(WebKitGTK: its processes' locale, which must be generated, C if none, in
which it names the language "C" and the page writes a point).

A user cannot type every text a driver can be given: a text that is not
UTF-8 is typed with U+FFFD for what is not; the browser keeps no line break,
and cuts at the display's limit (32767 UTF-16 units); the display shows what
was typed where the program reads its code page's look-alike or "?"
(scripts/compare-drivers.py --user-texts gives both drivers texts that hold
none of these).

Exit status 0, 2 for a line with an unknown token, 3 when the page cannot be
driven (said on standard error). Run with Debian's /usr/bin/python3.
"""

import argparse
import os
import pathlib
import re
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import browser as browser_module  # noqa: E402  (one browser, one server, the time limit)

RUNNER = (HERE / "page_runner.js").read_text(encoding="utf-8")

# The keys' tokens (src/harness/keys.h): each key's caption, and an ASCII
# spelling of the three that are not ASCII.
CAPTIONS = [str(d) for d in range(10)] + [".", "+", "-", "×", "÷", "＝", "AC"]
ALIASES = {"*": "×", "/": "÷", "=": "＝"}
TEXT = b"text:"
ESCAPES = {ord("s"): b" ", ord("t"): b"\t", ord("r"): b"\r", ord("n"): b"\n", ord("\\"): b"\\"}
HEX = re.compile(rb"\\x([0-9A-Fa-f]{2})")
# Sequences a script call presses: a few seconds of work in the slowest engine.
CHUNK = 1000
# The warning ladder's nag, which tells the runner that AC alone does not
# clear the calculator: it keeps the nags counted.
NAG = "このまま5回押すの？"
VIEWPORT = (300, 350)
# Stops of the page (a box that stayed open...) after which it is not driven on.
MAX_STOPS = 100
LIVE = "return performance.getEntriesByName('dentaku-live').length > 0"


def unescaped(data):
    """A text's bytes on a batch line with its escapes replaced."""
    out = bytearray()
    i = 0
    while i < len(data):
        if data[i] == 0x5C:
            if HEX.match(data, i):
                out.append(int(data[i + 2:i + 4], 16))
                i += 4
                continue
            if i + 1 < len(data) and data[i + 1] in ESCAPES:
                out += ESCAPES[data[i + 1]]
                i += 2
                continue
        out.append(data[i])
        i += 1
    return bytes(out)


def parse_line(line):
    """A batch line as steps for the runner, or the first unknown token (bytes)."""
    steps = []
    for token in line.split(b" "):
        if not token:
            continue
        if token.startswith(TEXT):
            steps.append({"text": unescaped(token[len(TEXT):]).decode("utf-8", "replace")})
            continue
        word = token.decode("utf-8", "replace")
        caption = ALIASES.get(word, word)
        if caption not in CAPTIONS:
            return token
        steps.append({"key": caption})
    return steps


def language_from_environment():
    """The language the environment's locale names, as the Node build reads it."""
    name = os.environ.get("LC_ALL") or os.environ.get("LC_NUMERIC") or os.environ.get("LANG") or ""
    match = re.match(r"^([A-Za-z]{2,3})(_([A-Za-z]{2}|[0-9]{3}))?([.@]|$)", name)
    if not match or name == "POSIX":
        return None
    return match.group(1) + ("-" + match.group(3) if match.group(3) else "")


class Chromium(browser_module.Chromium):
    """Chromium with no limit on its frames: a dialog's close event waits for
    the next frame there (16 ms at 60 a second, where a box takes 3 ms in the
    other engines)."""
    arguments = browser_module.Chromium.arguments + ("--disable-frame-rate-limit",
                                                     "--disable-gpu-vsync")


def start_engine(engine, served, language):
    """The engine's browser, its language set: Chromium's by DevTools,
    Firefox's by its preference (firefox.mjs), WebKitGTK's by the locale its
    processes start in."""
    if engine == "chromium":
        b = Chromium(served)
        agent = b.js("return navigator.userAgent")
        b.cdp("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": language})
        return b
    if engine == "firefox":
        os.environ["DENTAKU_FIREFOX_LANGUAGES"] = language
    elif engine == "webkit":
        # The locale's name, which must be there (locale -a); "C" names none.
        os.environ["LC_ALL"] = language.replace("-", "_") + ".UTF-8" if language != "C" else "C.UTF-8"
    return browser_module.Browser(served, engine)


class PageDriver:
    def __init__(self, b, url, language, trace):
        self.b = b
        self.url = url
        self.language = language
        self.trace = trace
        self.loaded = False
        self.pressing = 0.0  # seconds in the runner
        self.loading = 0.0  # seconds loading the page
        self.loads = 0
        self.stops = 0
        # A window just larger than the calculator's: each box shown and
        # closed makes the engine draw the page again, and a small one draws
        # faster.
        b.viewport(*VIEWPORT)
        self.pressed = 0
        if b.name != "firefox":
            b.driver.set_script_timeout(300)

    def load(self):
        started = time.monotonic()
        self.b.get(self.url)
        deadline = time.monotonic() + 20
        while not self.b.js(LIVE):
            if time.monotonic() > deadline:
                raise RuntimeError("the page was not live after 20 s")
            time.sleep(0.01)
        shown = self.b.js("return navigator.language")
        if shown != self.language:
            raise RuntimeError("the browser's language is %r, not %r" % (shown, self.language))
        self.loaded = True
        self.loads += 1
        self.loading += time.monotonic() - started

    def press(self, sequences):
        """Each sequence's answer lines. Where the page stops in a sequence
        (a box that stays open, a key not there), its answer ends with a
        "page_driver:" line saying why; then, as when the calculator cannot be
        cleared after a sequence, the page is loaded again for the next."""
        out = []
        while len(out) < len(sequences):
            if not self.loaded:
                self.load()
            self.loaded = False  # what follows starts from the page as it was left
            started = time.monotonic()
            answer = self.b.js_async(RUNNER, sequences[len(out):], self.trace, NAG)
            self.pressing += time.monotonic() - started
            out += answer["answers"]
            if "error" in answer:
                self.stops += 1
                if not answer["clearing"]:
                    out[-1].append("page_driver: " + answer["error"])
                print("page_driver: %s: %s %d of %d: %s" % (
                    self.b.name, "after sequence" if answer["clearing"] else "in sequence",
                    self.pressed + len(out), self.pressed + len(sequences), answer["error"][:200]),
                    file=sys.stderr)
                if self.stops > MAX_STOPS:
                    break  # the answers so far are kept, the run given up
        self.pressed += len(out)
        return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--batch", action="store_true", required=True,
                        help="sequences from standard input, one a line")
    parser.add_argument("--trace", action="store_true", help="the display after every token")
    parser.add_argument("--engine", choices=browser_module.ENGINES, default="chromium")
    parser.add_argument("--page-dir", type=pathlib.Path, default=HERE.parent.parent / "build-web")
    parser.add_argument("--one-file", action="store_true", help="the one-file page, dentaku.html")
    parser.add_argument("--language", help="the browser's language (a BCP 47 tag)")
    parser.add_argument("--reload", action="store_true",
                        help="the page loaded again for each sequence (slow)")
    parser.add_argument("--verbose", action="store_true", help="the time taken, on standard error")
    parser.add_argument("--time-limit", type=int, default=1100, help="seconds for everything")
    options = parser.parse_args()
    # WebKitGTK names no language in the C locale, and knows only those
    # generated; the others start in Japanese, as in the page test.
    language = options.language or language_from_environment() or (
        "C" if options.engine == "webkit" else "ja")
    page = "dentaku.html" if options.one_file else "site/index.html"
    if not (options.page_dir / page).is_file():
        print("page_driver: no %s in %s" % (page, options.page_dir), file=sys.stderr)
        return 3

    lines = sys.stdin.buffer.read().split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    status = 0
    out = sys.stdout.buffer
    results = [None] * len(lines)
    b = None
    try:
        with browser_module.time_limit(options.time_limit):
            begun = time.monotonic()
            b = start_engine(options.engine, options.page_dir, language)
            started = time.monotonic()
            driver = PageDriver(b, b.url(page), language, options.trace)
            pending = []  # (line's place, steps) not pressed yet

            def flush():
                if not pending:
                    return
                if options.reload:
                    answers = []
                    for _, steps in pending:
                        answers += driver.press([steps])
                else:
                    answers = driver.press([steps for _, steps in pending])
                for (at, _), answer in zip(pending, answers):
                    results[at] = "".join(a + "\n" for a in answer).encode("utf-8") + b"\n"
                pending.clear()
                if driver.stops > MAX_STOPS:
                    raise RuntimeError("the page stopped %d times" % driver.stops)

            for at, line in enumerate(lines):
                steps = parse_line(line[:-1] if line.endswith(b"\r") else line)
                if isinstance(steps, bytes):
                    results[at] = b"unknown token: " + steps + b"\n\n"
                    status = 2
                    continue
                pending.append((at, steps))
                if len(pending) >= CHUNK:
                    flush()
            flush()
            if options.verbose:
                print("page_driver: %s, %s: %d sequences pressed in %.2f s (%.0f a second),"
                      " %d loads in %.2f s, the browser started in %.2f s" % (
                          options.engine, language, driver.pressed, driver.pressing,
                          driver.pressed / driver.pressing if driver.pressing else 0,
                          driver.loads, driver.loading, started - begun), file=sys.stderr)
            for result in results:
                out.write(result)
    except Exception as error:
        # What was pressed, so that a comparison can point at the first
        # sequences that differ.
        for result in results:
            out.write(result or b"page_driver: not pressed\n\n")
        out.flush()
        print("page_driver: %s: %s" % (options.engine, error), file=sys.stderr)
        return 3
    finally:
        if b is not None:
            b.close()
    out.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())
