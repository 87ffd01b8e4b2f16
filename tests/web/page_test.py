#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The calculator's page in real browsers: Chromium, Firefox and WebKit.

    page_test.py --page-dir build-web --ui src/app/Unit1.ui [--keys build/src/dentaku-keys]
                 [--engines chromium,firefox,webkit]

For each engine in turn (tests/web/browser.py: Debian's chromium, firefox-esr
through puppeteer-core, WebKitGTK's MiniBrowser; a fresh profile, no host but
127.0.0.1 reachable), serves a copy of the site (--page-dir/site) on
127.0.0.1 and drives it there, then dentaku.html from file://, with the same
checks: it presses keys with the mouse and the keyboard, types into the
display, reads the display and the boxes, measures the controls against the
window description (--ui), counts the WebAssembly's fetches (the service
worker's too), reads the console (where the server's hook also reports any
violation of the page's policy; the one-file page is served once for it),
presses keys and types before the program is live (its WebAssembly held back)
and starts it with the WebAssembly missing, broken or refused and from a page
of another description, leaves a page while its service worker's script loads, audits the page with axe-core (tests/web/node_modules,
`npm ci`) with the window and with an open box, in the light and the dark
scheme, opens the site again with the server gone
(its service worker) and after a second version replaced the first, and keeps
a screenshot per engine and scheme in --page-dir (screenshot-ENGINE-light.png,
screenshot-ENGINE-dark.png; Chromium's forced colours too). What only
Chromium can do is tested in Chromium alone, and said so: a phone's screen
with a touch screen (mobile emulation; its boxes too), forced colours, the
browser's language, and what stands in the way of installing the site. With --keys, the display is also held to what the
Linux driver shows for the same keys. Every process it starts is ended by its
PID, and the whole run has a time limit. Exit status 0 when every check
passes, 1 when one fails, 2 when a browser cannot be driven.

Run it with Debian's /usr/bin/python3 (selenium is Debian's python3-selenium).
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as browser_module  # noqa: E402  (one browser, one server, the time limit)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
import hostile_texts  # noqa: E402  (tests/data/hostile_texts.py)

HERE = pathlib.Path(__file__).resolve().parent
REFUSAL = "0で割れるか(♯｀д´)"
GIVE_UP = "(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ"
NAG = "このまま5回押すの？"
# The keys by caption, as the description names them.
KEY = {"1": "Button1", "2": "Button2", "3": "Button3", "4": "Button4", "5": "Button5",
       "6": "Button6", "7": "Button7", "8": "Button8", "9": "Button9", "0": "Button17",
       "+": "Button10", "-": "Button11", "×": "Button12", "÷": "Button13", "＝": "Button14",
       ".": "Button15", "AC": "Button16"}
# What the display may hold when a key is pressed, however odd.
# The hostile display texts: the one list the C++ table test and the driver
# comparison read too (tests/data/hostile-display-texts.txt), as far as a user
# can type them into a text field.
HOSTILE_TEXTS = hostile_texts.browser_texts()
# The WCAG 2.1 A and AA rules, by axe-core's tags.
WCAG_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)


def Description(ui):
    """The window description: each control's rectangle, captions, accessible
    texts, and the tab order, read from the .ui file itself."""
    root = ET.parse(ui).getroot()
    controls = {}
    for widget in root.iter("widget"):
        if widget.get("class") not in ("TEdit", "TButton"):
            continue
        rect = widget.find("property[@name='geometry']/rect")
        values = {p.get("name"): p.findtext("string") for p in widget.findall("property")}
        controls[widget.get("name")] = {
            "rect": [int(rect.findtext(k)) for k in ("x", "y", "width", "height")],
            "caption": values.get("text") or "",
            "name": values.get("accessibleName"),
            "description": values.get("accessibleDescription"),
        }
    order = [t.text for t in root.find("tabstops")]
    return controls, order


class Page:
    """The calculator's page in one engine (browser_module.Engine)."""

    def __init__(self, engine):
        self.engine = engine
        self.js = engine.js

    def open(self, url):
        self.engine.get(url)
        self.wait_for("var e = document.getElementById('Edit1'); return e && e.value == '0'")

    def wait_for(self, script, seconds=20):
        deadline = time.monotonic() + seconds
        while not self.js(script):
            if time.monotonic() > deadline:
                raise Failed("waited %d s for: %s" % (seconds, script))
            time.sleep(0.05)

    def display(self):
        return self.js("return document.getElementById('Edit1').value")

    def settled_display(self, expected, seconds=5):
        """The display once it shows expected, or what it shows after seconds.
        A box is closed at once, but the calculator hears of it a task later
        (the dialog's close event), and only then goes on."""
        deadline = time.monotonic() + seconds
        while (shown := self.display()) != expected and time.monotonic() < deadline:
            time.sleep(0.02)
        return shown

    def press(self, *captions):
        for caption in captions:
            self.engine.click(KEY[caption])

    def box(self):
        """The open box as (kind, title, text), or None."""
        return self.js("""
            var box = document.querySelector('dialog.box');
            if (!box || !box.open) return null;
            return [box.classList.contains('error') ? 'error' : 'message',
                    box.querySelector('#box-title').textContent,
                    box.querySelector('#box-text').textContent];""")

    def focused(self):
        return self.js("var e = document.activeElement; return e && (e.id || e.textContent)")

    def keys(self, *chords):
        self.engine.keys(*chords)

    def clear_display(self):
        """The display clicked, its text selected and deleted, as by the user."""
        self.engine.click("Edit1")
        self.keys(("Control", "a"), ("Delete",))

    def activate(self, key):
        """key (Enter or Space) pressed on the focused button. Firefox driven
        over WebDriver BiDi delivers the key's events to the button but not
        their default action, the click (a plain <button> page shows it too):
        there the button is clicked where the key would have clicked it."""
        if self.engine.name == "firefox":
            self.keys((key,))
            self.js("document.activeElement.click()")
        else:
            self.keys((key,))

    def reset(self):
        self.js("var b = document.querySelector('dialog.box'); if (b && b.open) b.close();")
        self.press("AC")


ANSWERS = {}


def driver_answer(keys_program, tokens):
    """What the Linux driver shows for tokens: its boxes and its last display
    (asked once for the whole run)."""
    if (keys_program, *tokens) not in ANSWERS:
        ANSWERS[(keys_program, *tokens)] = ask_driver(keys_program, tokens)
    return ANSWERS[(keys_program, *tokens)]


def ask_driver(keys_program, tokens):
    out = subprocess.run([keys_program, *tokens], capture_output=True, timeout=30,
                         env=dict(os.environ, LC_ALL="C.UTF-8")).stdout.decode("utf-8")
    return [line for line in out.splitlines() if not line.startswith("registers: ")]


def test_add(page, options):
    page.press("2", "+", "3", "＝")
    check(page.display() == "5", "2 + 3 ＝ shows %r" % page.display())


def test_start(page, options):
    state = page.js("""var e = document.getElementById('Edit1');
        return [document.activeElement == e, e.selectionStart, e.selectionEnd, e.maxLength,
                document.title, document.querySelector('.caption').textContent];""")
    check(state[:3] == [True, 0, 1], "the display has the focus with its '0' selected: %r" % state)
    check(state[3] == 32767, "the user's limit is 32767 units, not %r" % state[3])
    check(state[4] == "dentaku", "page title %r" % state[4])
    check(state[5] == "Form1", "the window's caption %r" % state[5])


def test_divide_by_zero_ladder(page, options):
    page.reset()
    page.press("6", "÷", "0", "＝")
    check(page.display() == REFUSAL, "6 ÷ 0 ＝ shows %r" % page.display())
    for _ in range(6):
        page.press("＝")
        check(page.box() is None, "a box before the ladder's end")
    check(page.display() == NAG, "the ladder's last nag, not %r" % page.display())
    page.press("＝")
    box = page.box()
    check(box == ["message", "dentaku", GIVE_UP], "the give-up box: %r" % (box,))
    # The reset shows only after OK, as on the desktop.
    check(page.display() == NAG, "the display changed before OK: %r" % page.display())
    check(page.focused() == "OK", "OK has the focus, not %r" % page.focused())
    # Nothing else takes input while the box is open.
    page.js("document.getElementById('Button1').click()")  # not even a script's click
    hit = page.js("""var r = document.getElementById('Button5').getBoundingClientRect();
        var e = document.elementFromPoint(r.left + 5, r.top + 5); return e && e.id;""")
    check(hit != "Button5", "a key takes the pointer under the open box")
    page.activate("Enter")
    check(page.box() is None, "Enter did not close the box")
    shown = page.settled_display("0")
    check(shown == "0", "after OK the display shows %r, not 0" % shown)
    check(page.focused() == KEY["＝"], "the focus went back to %r, not ＝" % page.focused())
    if options.keys:
        expected = driver_answer(options.keys, ["6", "÷", "0"] + ["＝"] * 8)
        check(expected == ["message: " + GIVE_UP, "display: 0"],
              "the Linux driver answers %r" % expected)


def test_typed_non_number(page, options):
    page.reset()
    page.clear_display()
    page.keys("abc")
    check(page.display() == "abc", "typed text reads %r" % page.display())
    page.keys(("Enter",))
    check(page.box() is None, "Enter in the display pressed something")
    page.press("＝")
    box = page.box()
    text = "'abc' は浮動小数点数ではありません."
    check(box == ["error", "dentaku", text], "the error box: %r" % (box,))
    has = page.js("""var b = document.querySelector('dialog.box');
        return [b.getAttribute('role'), getComputedStyle(b.querySelector('.icon')).display,
                b.querySelector('button').textContent, document.activeElement.textContent];""")
    check(has == ["alertdialog", "block", "OK", "OK"], "the error box's role, icon, OK: %r" % has)
    page.keys(("Escape",))
    check(page.box() is None, "Escape did not close the box")
    check(page.display() == "abc", "the display after the error: %r" % page.display())
    if options.keys:
        check(driver_answer(options.keys, ["text:abc", "＝"]) == ["error: " + text, "display: abc"],
              "the Linux driver disagrees")
    page.press("AC", "7", "×", "6", "＝")
    check(page.display() == "42", "the calculator goes on: 7 × 6 ＝ shows %r" % page.display())


def test_markup_is_text(page, options):
    page.reset()
    page.clear_display()
    page.keys("<b>x</b>")
    page.press("+")
    box = page.box()
    check(box and box[2].startswith("'<b>x</b>'"), "markup in the box: %r" % (box,))
    check(page.js("return document.querySelector('#box-text').children.length") == 0,
          "the box's text became elements")
    page.activate("Enter")


def check_keys_scaled(page, controls, scale, tall=None):
    """Every key at its description's place and size times scale (its height
    and top times tall, when the window grew taller than wide), within a
    pixel: the window scales as a whole, its keys never move against each other."""
    tall = tall or scale
    keys = page.js("""var c = document.querySelector('.client').getBoundingClientRect(); var out = {};
        document.querySelectorAll('.client button').forEach(function(e) {
          var r = e.getBoundingClientRect();
          out[e.id] = [r.left - c.left, r.top - c.top, r.width, r.height]; });
        return out;""")
    for name, got in keys.items():
        want = controls[name]["rect"]
        check(all(abs(g - w * s) < 1 for g, w, s in zip(got, want, (scale, tall, scale, tall))),
              "%s moved on the phone: %r" % (name, got))


def test_hostile_texts(page, options):
    """Whatever the display holds, each key ends in the display, a box, or
    both, and the calculator goes on; with --keys, as the Linux driver does.
    Each text meets one key, the keys taken in turn down the list, so that
    every key meets a fifth of the texts in every engine (the driver
    comparison types every text before and after the operators)."""
    keys = ("＝", "+", "÷", "0", ".")
    for i, text in enumerate(HOSTILE_TEXTS):
        key = keys[i % len(keys)]
        page.reset()
        page.clear_display()
        if text:
            page.engine.insert_text(text)
        check(page.display() == text[:32767], "%r went in as %r"
              % (text[:20], page.display()[:20]))
        page.press(key)
        box = page.box()
        shown = page.display()
        if box:
            page.activate("Enter")
            check(page.box() is None, "the box for %r %s stayed open" % (text[:20], key))
        if options.keys:
            want = driver_answer(options.keys, ["text:" + text, key])
            # The driver prints the display as code page 932 reads it ("?" for
            # what it cannot hold); the text field keeps what the user typed.
            if shown == text and not text.isascii():
                want = [w for w in want if not w.startswith("display: ")]
                shown = None
            got = (["%s: %s" % (box[0], box[2])] if box else []) + (
                ["display: " + shown] if shown is not None else [])
            check(got == want, "%r then %s: the page %r, the Linux driver %r"
                  % (text[:20], key, [g[:80] for g in got], [w[:80] for w in want]))
    page.reset()
    page.press("2", "+", "3", "＝")
    check(page.display() == "5", "after the hostile texts 2 + 3 ＝ shows %r" % page.display())


def test_user_limit(page, options):
    """The user types or pastes 32767 UTF-16 units at most; a longer text the
    program sets is kept whole, and the user can shorten it but not lengthen it."""
    page.reset()
    page.press("1")  # digits now append to the display
    page.engine.click("Edit1")
    page.keys(("End",))
    page.engine.insert_text("1" * 40000)
    check(len(page.display()) == 32767, "a paste left %d units" % len(page.display()))
    page.engine.insert_text("😀")
    check(len(page.display()) == 32767, "a character went in past the limit")
    page.press("0")
    check(len(page.display()) == 32768, "the program's text was cut to %d" % len(page.display()))
    page.engine.click("Edit1")
    page.keys(("End",), "2")
    check(len(page.display()) == 32768, "the user lengthened the program's text")
    page.keys(("Backspace",), ("Backspace",), "34")
    check(len(page.display()) == 32767 and page.display().endswith("13"),
          "after shortening it the limit is the user's again: %d" % len(page.display()))
    # A part of a longer text of the program's replaced, typed over or pasted
    # over: the room is what the limit leaves once the part is deleted, none
    # while the rest fills it; the part is deleted all the same.
    for selected, how, text, kept in ((1, "typed", "678", ""), (3, "pasted", "6789", "67")):
        page.press("5")
        check(len(page.display()) == 32768, "the program's text was cut to %d" % len(page.display()))
        rest = page.display()[selected:]
        page.engine.click("Edit1")
        page.js("document.getElementById('Edit1').setSelectionRange(0, %d)" % selected)
        if how == "typed":
            page.keys(text)
        else:
            page.engine.insert_text(text)
        shown = page.display()
        check(shown == kept + rest, "%r %s over %d of the program's 32768 units left %d units, %r"
              % (text, how, selected, len(shown), shown[:8]))
    page.press("AC")


def test_tab_order_and_keys(page, options, order):
    page.reset()
    page.js("document.getElementById('Edit1').focus()")
    seen = ["Edit1"]
    for _ in range(len(order)):
        page.keys(("Tab",))
        seen.append(page.focused())
    check(seen == order + [order[0]], "Tab goes %r" % seen)
    sel = page.js("var e = document.getElementById('Edit1'); return [e.selectionStart, e.selectionEnd, e.value.length]")
    check(sel[0] == 0 and sel[1] == sel[2], "Tab into the display selects its text: %r" % sel)
    page.keys(("Shift", "Tab"))
    check(page.focused() == order[-1], "Shift+Tab from the display goes to %r" % page.focused())
    # On a key the arrow keys walk the tab order, Right and Down forward, Left
    # and Up back, round the ends to the display.
    for start, arrow, end in (("5", "ArrowRight", "6"), ("5", "ArrowDown", "6"),
                              ("5", "ArrowLeft", "4"), ("5", "ArrowUp", "4"),
                              ("＝", "ArrowRight", "."), ("÷", "ArrowDown", "＝"),
                              ("+", "ArrowLeft", "9"), ("1", "ArrowUp", "Edit1"),
                              ("0", "ArrowRight", "Edit1")):
        page.js("document.getElementById('%s').focus()" % KEY[start])
        page.keys((arrow,))
        check(page.focused() == KEY.get(end, end), "an arrow from %s went to %r, not %s"
              % (start, page.focused(), end))
    check(page.display() == "0", "an arrow pressed a key")
    page.js("document.getElementById('%s').focus()" % KEY["4"])
    page.activate("Enter")
    page.js("document.getElementById('%s').focus()" % KEY["2"])
    page.activate(" ")
    check(page.display() == "42", "Enter on 4 and Space on 2 show %r" % page.display())


def test_rectangles(page, options, controls):
    got = page.js("""
        var client = document.querySelector('.client').getBoundingClientRect();
        var out = {};
        document.querySelectorAll('.client input, .client button').forEach(function(e) {
          var r = e.getBoundingClientRect();
          out[e.id] = [r.left - client.left, r.top - client.top, r.width, r.height,
                       e.tagName, e.textContent, e.getAttribute('aria-label'),
                       e.getAttribute('aria-description')];
        });
        return out;""")
    check(sorted(got) == sorted(controls), "the controls are %r" % sorted(got))
    for name, want in controls.items():
        rect, tag = got[name][:4], got[name][4]
        check(rect == want["rect"], "%s at %r, the description says %r" % (name, rect, want["rect"]))
        check(tag == ("INPUT" if name == "Edit1" else "BUTTON"), "%s is a %s" % (name, tag))
        if tag == "BUTTON":
            check(got[name][5] == want["caption"], "%s's caption %r" % (name, got[name][5]))
        check(got[name][6:] == [want["name"], want["description"]],
              "%s's accessible name and description %r" % (name, got[name][6:]))


def test_no_other_host(page, options):
    hosts = page.js("""return performance.getEntriesByType('resource').map(function(e) {
        return new URL(e.name).host; }).concat([location.host]);""")
    check(all(h == hosts[-1] for h in hosts), "requests went to %r" % hosts)


def test_phone_size(page, options, controls, url):
    """A phone's screen, 390 x 844: the window fits, its keys keep their
    places, and a tap (a click: desktop Firefox and WebKit have no touch
    screen) presses a key."""
    page.engine.viewport(390, 844)
    try:
        page.open(url)
        frame = page.js("var r = document.querySelector('.form').getBoundingClientRect();"
                        "return [r.left, r.right, r.width, window.innerWidth];")
        check(frame[3] == 390, "the viewport is %r px wide, not 390" % frame[3])
        check(frame[0] >= 0 and frame[1] <= 390, "the window reaches %r on a 390 px screen" % frame)
        scale = frame[2] / 280
        check_keys_scaled(page, controls, scale)
        page.press("7")
        check(page.display() == "7", "a tap on 7 shows %r" % page.display())
        page.engine.screenshot(os.path.join(options.page_dir,
                                            "screenshot-phone-%s.png" % page.engine.name))
    finally:
        page.engine.viewport(1024, 768)


# A plain page and its script, which no service worker answers (its icon
# inside it: no browser asks for /favicon.ico).
PROBE_PAGE = ('<!doctype html><html lang="en"><head><meta charset="utf-8"><title>probe</title>'
              '<link rel="icon" href="data:,"><script src="probe.js"></script></head>'
              '<body></body></html>')


def test_each_file_once(page, options, server):
    """A first visit, at the folder's address and at index.html, in folders no
    service worker has seen, from a server whose answers an HTTP cache may
    keep (as a host's are, revalidated): every file is asked for once and
    crosses the network once, the service worker's cache filled from what the
    page fetched. Chromium asks again for the manifest's icon on its own
    (answered 304, not downloaded again). WebKitGTK under its driver (an
    automation session, whose data store keeps no HTTP cache, as a private
    window's) downloads again whatever is asked of that cache: there, when a
    probe shows it, the page and its script, which the page takes from the
    HTTP cache, may cross twice, and every other file once. The probe asks
    what the page asks, in a plain page no service worker answers: its own
    address and its script, fetched from the HTTP cache once loaded."""
    server.store = True
    try:
        directory = pathlib.Path(server.directory)
        (directory / "probe.html").write_text(PROBE_PAGE, encoding="utf-8")
        (directory / "probe.js").write_text("var probed = true;\n", encoding="utf-8")
        probe = "/fresh-%s-probe/" % page.engine.name
        page.engine.get(page.engine.url(probe[1:] + "probe.html"))
        page.engine.js_async("""var done = arguments[arguments.length - 1];
            Promise.all([location.href, 'probe.js'].map(function (url) {
              return fetch(url, {cache: 'force-cache'}).then(function (r) { return r.text(); });
            })).then(function () { done(1); });""")
        # Which of the two the HTTP cache did not give back.
        uncached = {kind for kind, name in (("page", "probe.html"), ("script", "probe.js"))
                    if server.downloads[probe + name] > 1}
        check(not uncached or page.engine.name == "webkit",
              "%s keeps no HTTP cache (for its %s)" % (page.engine.name, " and ".join(uncached)))
        for name, address in (("folder", ""), ("page", "index.html")):
            folder = "/fresh-%s-once-%s/" % (page.engine.name, name)
            page.open(page.engine.url(folder[1:] + address))
            page.engine.js_async("""var done = arguments[arguments.length - 1];
                navigator.serviceWorker.ready.then(function () { done(true); });""")
            asked, downloaded = ({path[len(folder):]: n for path, n in counts.items()
                                  if path.startswith(folder)}
                                 for counts in (server.requests, server.downloads))
            allowed = {name: 1 for name in asked}
            if page.engine.name == "chromium":
                allowed["icon-192.png"] = 2
            twice = {name for name, kind in ((address, "page"), ("index.js", "script"))
                     if kind in uncached}
            allowed.update({name: 2 for name in twice})
            other = "index.html" if address == "" else ""  # the page by its other name
            check(set(asked) >= {address, "index.js", "index.wasm", "sw.js"} and other not in asked
                  and all(n <= allowed[name] for name, n in asked.items())
                  and all(n == 1 or name in twice for name, n in downloaded.items()),
                  "a first visit at %s asked for %r, downloaded %r" % (folder + address, asked,
                                                                      downloaded))
    finally:
        server.store = False


# Every element of the window, marked as seen before the program is live.
MARK_WINDOW = """document.querySelectorAll('#dentaku *').forEach(function (e) { e.dentakuSeen = 1; });
    return document.querySelectorAll('#dentaku *').length;"""
# The window's elements are the ones seen before, and there is one window.
SAME_WINDOW = """var all = document.querySelectorAll('#dentaku *');
    return [all.length, Array.prototype.every.call(all, function (e) { return e.dentakuSeen == 1; }),
            document.querySelectorAll('.form').length];"""
STATUS = """var s = document.getElementById('dentaku-status');
    return [s.dataset.state || '', s.hidden, +s.dataset.since || 0, s.innerText.trim()];"""


def early_presses(page, server, name, early, shows_before, late, shows_then, want):
    """The window used before the program is there (its WebAssembly held
    back), in a folder no service worker controls: it is the window the
    program starts (its display, selection and focus), what is typed shows as
    typed, the presses, clicks and keys, are kept, and once the program is
    live they count, in order, on the very elements the user saw, with the
    display's text as the user left it."""
    folder = "fresh-%s-%s/" % (page.engine.name, name)
    wasm = "/" + folder + "index.wasm"
    server.hold(wasm)
    try:
        page.engine.get(page.engine.url(folder + "index.html"))
        count = page.js(MARK_WINDOW)
        if name == "split":  # once, in each engine: the window as the program starts it
            test_start(page, None)
        early(page)
        check(page.display() == shows_before, "%s: before the program was there the display "
              "showed %r, not %r" % (name, page.display(), shows_before))
        if name == "keys":  # once, in each engine: the page says it is getting ready
            page.wait_for("return document.getElementById('dentaku-status').dataset.state == 'slow'", 10)
            state = page.js(STATUS)
            check(state[2] >= 1000 and state[3] == "電卓を準備しています…",
                  "the page said it was getting ready as %r" % (state,))
    finally:
        server.release(wasm)
    shown = page.settled_display(shows_then, 20)
    check(shown == shows_then, "%s: once live the display shows %r, not %r" % (name, shown, shows_then))
    late(page)
    check(page.display() == want, "%s: the display shows %r, not %r" % (name, page.display(), want))
    same = page.js(SAME_WINDOW)
    check(same == [count, True, 1], "%s: the live window is not the one seen before: %r" % (name, same))
    check(page.js(STATUS)[:2] == ["", True], "%s: the page still says %r" % (name, page.js(STATUS)))


def focus_key(caption):
    return lambda page: page.js("document.getElementById('%s').focus()" % KEY[caption])


def steps(*actions):
    def run(page):
        for action in actions:
            action(page)
    return run


def press(*captions):
    return lambda page: page.press(*captions)


def typed(text):
    return lambda page: page.keys(text)


def select_display(page):
    page.engine.click("Edit1")
    page.keys(("Control", "a"))


# name, what the user does before the program is live, what the display shows
# then, and once it is live, what the user does after, the display then.
EARLY_PRESSES = [
    ("split", press("1", "+"), "0", "1", press("2", "＝"), "3"),
    ("all-early", press("7", "×", "6", "＝"), "0", "42", steps(), "42"),
    ("typed", steps(select_display, typed("12"), press("+")), "12", "12", press("3", "＝"), "15"),
    ("pasted", steps(select_display, lambda page: page.engine.insert_text("8"), press("×")), "8",
     "8", press("5", "＝"), "40"),
    # Typed after a key: the key's digit, then the text as the user left it.
    ("typed-after-key", steps(press("9", "+"), select_display, typed("4"), press("＝")), "4",
     "13", steps(), "13"),
    ("typed-last", steps(press("6", "×"), lambda page: page.engine.click("Edit1"),
                         lambda page: page.keys(("End",), ("Backspace",), "7")),
     "7", "7", press("＝"), "42"),
    ("keys", steps(lambda page: page.engine.click("Edit1"), lambda page: page.keys(("Tab",)),
                   focus_key("7"), lambda page: page.activate("Enter"),
                   lambda page: page.keys(("ArrowRight",)), lambda page: page.activate(" ")),
     "0", "78", steps(), "78"),
]


def test_early_presses(page, options, server):
    for name, early, shows_before, shows_then, late, want in EARLY_PRESSES:
        early_presses(page, server, name, early, shows_before, late, shows_then, want)


# Whether a key and the display show their text in the system's colour for
# what cannot be used (GrayText, as a span of that colour shows it).
LOOKS_DISABLED = """var probe = document.createElement('span'); probe.style.color = 'GrayText';
    document.body.append(probe); var grey = getComputedStyle(probe).color; probe.remove();
    return ['Button5', 'Edit1'].map(function (id) {
      return getComputedStyle(document.getElementById(id)).color == grey; });"""


def check_status_on_screen(page, how):
    """The word outside the window within the screen of a phone held either way."""
    try:
        for width, height in ((360, 640), (640, 360)):
            page.engine.viewport(width, height)
            page.wait_for("return window.innerHeight == %d" % height, 5)
            page.engine.wait_frames()  # the resize's event handled
            seen = page.js("""var r = document.getElementById('dentaku-retry').getBoundingClientRect();
                var w = document.querySelector('.form').getBoundingClientRect();
                return [r.bottom <= innerHeight && r.right <= innerWidth && r.top >= w.bottom,
                        r.bottom, innerHeight];""")
            check(seen[0], "%s at %d x %d: the reload button at %r" % (how, width, height, seen))
    finally:
        page.engine.viewport(1024, 768)


def test_late_start(page, options, server):
    """The program arriving after the page gave up on it: the calculator works,
    and neither the failure nor the disabled look stays."""
    folder = "fresh-%s-late/" % page.engine.name
    wasm = "/" + folder + "index.wasm"
    server.hold(wasm)
    try:
        page.engine.get(page.engine.url(folder + "index.html"))
        page.js("DentakuWindow.fail()")  # the page's time limit, run out
        check(page.js(STATUS)[0] == "failed", "the page did not give up: %r" % page.js(STATUS))
    finally:
        server.release(wasm)
    page.wait_for("return document.getElementById('dentaku-status').hidden", 20)
    test_add(page, options)
    check(page.js(STATUS)[:2] == ["", True] and page.js(LOOKS_DISABLED) == [False, False],
          "after a late start the page says %r" % page.js(STATUS))


def test_left_while_keeping(page, options, server, b):
    """The page left while its service worker's script is on its way (sw.js
    held back): the failed registration leaves nothing on the console, and
    the next visit registers the worker."""
    folder = "fresh-%s-left/" % page.engine.name
    script = "/" + folder + "sw.js"
    server.hold(script)
    try:
        page.open(page.engine.url(folder + "index.html"))
        deadline = time.monotonic() + 20
        while not server.requests[script]:
            check(time.monotonic() < deadline, "the page never asked for its service worker")
            time.sleep(0.05)
        page.engine.get(page.engine.url(folder + "index.html"))  # left for its next visit
    finally:
        server.release(script)
    page.wait_for("var e = document.getElementById('Edit1'); return e && e.value == '0'")
    page.engine.js_async("""var done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(function () { done(true); });""")
    messages = b.console()
    check(not messages, "the console after leaving: %r" % messages)


def test_start_fails(page, options, server, b):
    """The WebAssembly missing, not WebAssembly, or its connection refused:
    the page says so in Japanese, outside the window, and offers to load it
    again, which works once the file is there; no box is opened for it."""
    for how in ("missing", "broken", "refused"):
        folder = "fresh-%s-%s/" % (page.engine.name, how)
        wasm = "/" + folder + "index.wasm"
        server.fail(wasm, how)
        try:
            page.engine.get(page.engine.url(folder + "index.html"))
            page.wait_for("return document.getElementById('dentaku-status').dataset.state == 'failed'", 20)
            state = page.js(STATUS)
            check(state[1] is False and state[3].startswith("電卓を起動できませんでした。")
                  and state[3].endswith("もう一度読み込む"), "%s: the page says %r" % (how, state))
            check(page.js("return document.querySelectorAll('dialog').length") == 0,
                  "%s: a box opened" % how)
            check(page.js(LOOKS_DISABLED) == [True, True], "%s: the keys look usable" % how)
            if how == "missing":
                check_status_on_screen(page, how)
        finally:
            server.fail(wasm, None)
        page.engine.click("dentaku-retry")
        page.wait_for("var e = document.getElementById('Edit1'); return e.value == '0'")
        test_add(page, options)
        check(page.js(STATUS)[:2] == ["", True], "%s: after loading again the page says %r"
              % (how, page.js(STATUS)))
    # The failed loads are on the console; nothing else may be.
    others = [m for m in b.console() if "index.wasm" not in m[1]]
    check(not others, "the console while failing: %r" % others)


def test_other_window(page, options, served, b):
    """A page built from another description (a key missing, a key of the
    wrong kind): the program stops at once, saying which control, and the
    page says it cannot start."""
    html = (served / "index.html").read_text(encoding="utf-8")
    for name, old, new, said in (
            ("missing", 'id="Button5"', 'id="Button55"', "the page holds no button named Button5"),
            ("other-kind", '<input type="text" id="Edit1"', '<button id="Edit1"',
             "the page holds no text field named Edit1")):
        folder = served / ("other-window-" + name)
        folder.mkdir()
        for file in ("index.js", "index.wasm"):
            (folder / file).symlink_to(served / file)
        check(html.count(old) == 1, "the page no longer has %r" % old)
        (folder / "index.html").write_text(html.replace(old, new), encoding="utf-8")
        page.engine.get(page.engine.url(folder.name + "/index.html"))
        page.wait_for("return document.getElementById('dentaku-status').dataset.state == 'failed'", 20)
        # The page's console reaches the server by beacons, which may come
        # after the page says it failed: taken until the fault and the stop
        # are both there, so that neither is left for a later check to find.
        console, deadline = [], time.monotonic() + 20
        while not (any(said in text for _, text in console)
                   and any("Aborted(" in text for _, text in console)):
            if time.monotonic() > deadline:
                break
            time.sleep(0.05)
            console += b.console()
        check(any(said in text for _, text in console), "%s: the console says %r" % (name, console))
        check(any("Aborted(" in text for _, text in console),
              "%s: the program did not stop: the console says %r" % (name, console))


def scheme(page, name):
    """The page in the light or the dark scheme, as the user's preference
    would choose it (its root's color-scheme, which the page's colours follow);
    None: the user's own."""
    page.js("document.documentElement.style.colorScheme = arguments[0] || ''", name)


def test_audit(page, options):
    """axe-core inside the page, with the window and with an open box, in the
    light scheme and in the dark one: no violation of the WCAG 2.1 A and AA
    rules (its contrast rule among them)."""
    source = (HERE / "node_modules/axe-core/axe.min.js").read_text(encoding="utf-8")
    page.js(source + "\n;window.axe = axe;")
    run = """var done = arguments[arguments.length - 1];
        axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then(function (r) {
          done(r.violations.map(function (v) {
            return [v.id, v.help, v.nodes.map(function (n) { return n.target.join(' '); })];
          }));
        }, function (e) { done([['axe failed', String(e), []]]); });"""
    try:
        for name in ("light", "dark"):
            scheme(page, name)
            page.reset()
            found = page.engine.js_async(run, WCAG_TAGS)
            check(found == [], "%s, with the window: %r" % (name, found))
            page.clear_display()
            page.keys("abc")
            page.press("＝")
            check(page.box() is not None, "no box to audit")
            found = page.engine.js_async(run, WCAG_TAGS)
            page.activate("Enter")
            check(found == [], "%s, with an open box: %r" % (name, found))
    finally:
        scheme(page, None)


def service_worker_ready(page, url):
    """Waits on the page loaded now until the service worker is active, then
    opens url where the worker does not control that page yet. The page that
    registered the worker stays while it installs: WebKitGTK leaves an install
    stuck for good when that page is left half-way. And a page loaded while
    the worker was being installed can stay out of its hands (clients.claim()
    takes the pages there when it runs, not one whose navigation is under
    way); a page loaded once the worker is active is always in them."""
    page.engine.js_async("""var done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(function () { done(true); });""")
    if not page.js("return !!navigator.serviceWorker.controller"):
        page.open(url)
    check(page.js("return !!navigator.serviceWorker.controller"),
          "the active service worker does not control the page")


def test_offline(page, options, server, url):
    """Once visited, the page opens and computes with the server gone."""
    check(page.js("return 'serviceWorker' in navigator"), "no service worker here")
    service_worker_ready(page, url)
    server.stop()
    try:
        page.open(url + "?offline")
        test_add(page, options)
    finally:
        server.start()


def test_new_version(page, options, server, url, served):
    """A second build (another version) replaces the first at the next visit:
    its files are served after reloading, and the first's cache is gone."""
    service_worker_ready(page, url)
    first = page.js("return document.querySelector('meta[name=dentaku-version]').content")
    second = first + "-second"
    for name in ("sw.js", "index.html"):
        file = served / name
        text = file.read_text(encoding="utf-8")
        check(text.count(first) == 1, "%s names its version %d times" % (name, text.count(first)))
        file.write_text(text.replace(first, second), encoding="utf-8")
    page.open(url + "?update")  # the browser finds the new sw.js, which takes over
    page.engine.js_async("""var done = arguments[arguments.length - 1], old = arguments[0];
        (function Wait() {
          caches.keys().then(function (names) {
            if (names.length == 1 && names[0] != old) done(true);
            else setTimeout(Wait, 50);
          });
        })();""", "dentaku-" + first)
    page.open(url + "?second")
    shown = page.js("return document.querySelector('meta[name=dentaku-version]').content")
    names = page.engine.js_async("var done = arguments[arguments.length - 1]; caches.keys().then(done);")
    check(shown == second, "after the update the page is version %r" % shown)
    check(names == ["dentaku-" + second], "the caches are %r" % names)
    test_add(page, options)


# What only Chromium can do, and so is tested in Chromium alone.

def test_touch_phone(page, options, controls, url):
    """Chromium only (its mobile emulation): a phone's 360 px screen with a
    touch screen, where the window grows to fill it; a touch presses a key."""
    cdp = page.engine.cdp
    cdp("Emulation.setDeviceMetricsOverride",
        {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True})
    cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    try:
        page.open(url)
        frame = page.js("""var f = document.querySelector('.form'), r = f.getBoundingClientRect();
            return [r.left, r.right, r.width, r.bottom, r.height / f.offsetHeight];""")
        check(frame[0] >= 0 and frame[1] <= 360 and frame[3] <= 640,
              "the window reaches %r on a 360 x 640 screen" % frame)
        check(page.js("return matchMedia('(pointer: coarse)').matches"), "no touch screen")
        scale = frame[2] / 280
        check(scale > 1, "the window did not grow on a touch screen: %r" % scale)
        check_keys_scaled(page, controls, scale, frame[4])
        # Each key a finger's height, 44 px at least.
        lowest = page.js("""return Math.min.apply(null, Array.prototype.map.call(
            document.querySelectorAll('.client button'),
            function (e) { return e.getBoundingClientRect().height; }));""")
        check(lowest > 43.99, "a key on the touch screen is %.1f px high" % lowest)
        point = page.js("""var r = document.getElementById('Button7').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        for kind in ("touchStart", "touchEnd"):
            cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [] if kind == "touchEnd" else
                                            [{"x": point[0], "y": point[1]}]})
        page.wait_for("return document.getElementById('Edit1').value == '7'", 5)
        # The boxes scale with the window: their text as large as the keys',
        # their OK at least 44 px each way.
        page.clear_display()
        page.engine.insert_text("abc")
        page.press("＝")
        sizes = page.js("""var ok = document.querySelector('dialog.box button').getBoundingClientRect();
            var key = document.getElementById('Button7').getBoundingClientRect();
            return [parseFloat(getComputedStyle(document.querySelector('#box-text')).fontSize),
                    12 * key.width / 57, ok.width, ok.height];""")
        check(abs(sizes[0] - sizes[1]) < 0.5 and sizes[2] >= 44 and sizes[3] >= 44,
              "the box's text %.1f px beside the keys' %.1f, its OK %.0f x %.0f" % tuple(sizes))
        page.engine.screenshot(os.path.join(options.page_dir, "screenshot-phone.png"))
        page.activate("Enter")
    finally:
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
        cdp("Emulation.clearDeviceMetricsOverride", {})


def contrast(one, other):
    """The contrast ratio of two CSS colours "rgb(r, g, b)", as WCAG 2 counts it."""
    def luminance(colour):
        channels = [int(c) / 255 for c in re.findall(r"\d+", colour)[:3]]
        r, g, b = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    high, low = sorted((luminance(one), luminance(other)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def test_forced_colours(page, options, url):
    """Chromium (its media emulation): in forced colours the caption bar and
    the error box's icon keep the user's colours, apart from what is around
    them, the caption readable."""
    cdp = page.engine.cdp
    cdp("Emulation.setEmulatedMedia", {"features": [{"name": "forced-colors", "value": "active"}]})
    try:
        check_forced_colours(page, options, url)
    finally:
        cdp("Emulation.setEmulatedMedia", {"features": []})


def test_firefox_forced_colours(options, served):
    """Firefox with its colours forced (its own palette, whose Highlight and
    HighlightText are 2.9:1 apart): the same checks as in Chromium."""
    b = browser_module.Firefox(served, prefs={"browser.display.document_color_use": 2})
    try:
        page = Page(b)
        check(page.js("return matchMedia('(forced-colors: active)').matches"), "no forced colours")
        check_forced_colours(page, options, b.url(""))
    finally:
        b.close()


def check_forced_colours(page, options, url):
    """The caption bar and the error icon apart from what is around them,
    the caption's text at least 4.5:1 against its bar."""
    page.open(url + "?forced")
    page.clear_display()
    page.keys("abc")
    page.press("＝")
    colours = page.js("""function Of(e, pseudo) { return getComputedStyle(e, pseudo).backgroundColor; }
        var caption = document.querySelector('.caption'), icon = document.querySelector('.box .icon');
        return [Of(caption), Of(caption.parentNode), getComputedStyle(caption).color,
                Of(icon), Of(icon.closest('.box')), Of(icon, '::before')];""")
    check(colours[0] != colours[1] and colours[0] != colours[2],
          "the caption bar in forced colours: %r" % colours[:3])
    check(contrast(colours[0], colours[2]) >= 4.5, "the caption's text in forced colours "
          "has %.2f:1 against its bar" % contrast(colours[0], colours[2]))
    check(colours[3] != colours[4] and colours[3] != colours[5],
          "the error icon in forced colours: %r" % colours[3:])
    page.engine.screenshot(os.path.join(options.page_dir,
                                        "screenshot-%s-forced.png" % page.engine.name))
    page.activate("Enter")


def test_decimal_comma(page, options, url):
    """Chromium only (its language override): the decimal separator is the
    browser's language's, as the desktop takes the user's: German writes and
    reads a comma."""
    cdp = page.engine.cdp
    agent = page.js("return navigator.userAgent")
    cdp("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "de-DE"})
    try:
        page.open(url + "?de")
        check(page.js("return navigator.language") == "de-DE", "the language is not German")
        page.press("1", ".", "5", "+", "1", "＝")
        check(page.display() == "2,5", "1.5 + 1 in German shows %r" % page.display())
    finally:
        cdp("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "ja"})


def test_installable(page, options, url):
    """Chromium only (its DevTools): nothing stands in the way of installing
    the site, and its manifest has what a home screen needs."""
    page.open(url + "?install")
    service_worker_ready(page, url + "?install")
    errors = page.engine.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    check(errors == [], "installing is blocked by %r" % errors)
    manifest = page.engine.cdp("Page.getAppManifest")
    check(not manifest.get("errors"), "the manifest's errors: %r" % manifest.get("errors"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page-dir", required=True, type=pathlib.Path)
    parser.add_argument("--ui", required=True, help="the window description (Unit1.ui)")
    parser.add_argument("--keys", help="the Linux dentaku-keys, to hold the page to")
    parser.add_argument("--engines", default=",".join(browser_module.ENGINES))
    parser.add_argument("--time-limit", type=int, default=900)
    options = parser.parse_args()

    controls, order = Description(options.ui)
    failures = 0
    try:
        with browser_module.time_limit(options.time_limit):
            for engine in options.engines.split(","):
                print("== %s" % engine, flush=True)
                started = time.monotonic()
                failures += run_engine(engine, options, controls, order)
                print("== %s: %.0f s" % (engine, time.monotonic() - started), flush=True)
    except Exception:
        traceback.print_exc()
        return 2
    print("page_test: %s" % ("every check passed" if not failures else "%d failed" % failures))
    return 1 if failures else 0


def run_engine(engine, options, controls, order):
    # A copy of the site, which the second version's test changes.
    with tempfile.TemporaryDirectory(prefix="dentaku-site-") as served:
        served = pathlib.Path(served) / "site"
        shutil.copytree(options.page_dir / "site", served)
        # The one-file page from the server too, where the console's hook
        # hears of any policy violation.
        shutil.copy(options.page_dir / "dentaku.html", served / "dentaku.html")
        b = browser_module.Browser(served, engine)
        try:
            return run_all(b, options, controls, order, served)
        finally:
            b.close()  # ends the driver, the browser and what they started, and the server


def run_all(b, options, controls, order, served):
    url = b.url("")  # the folder's address, as a host publishes it
    file_url = "file://" + os.path.abspath(os.path.join(options.page_dir, "dentaku.html"))
    page = Page(b)
    # Before any service worker: the window used before the program is live.
    failures = run("presses before the program is live",
                   lambda: test_early_presses(page, options, b.server))
    failures += run("a start that fails", lambda: test_start_fails(page, options, b.server, b))
    failures += run("a late start", lambda: test_late_start(page, options, b.server))
    failures += run("the page left while its worker loads",
                    lambda: test_left_while_keeping(page, options, b.server, b))
    failures += run("a page built from another description",
                    lambda: test_other_window(page, options, served, b))
    failures += run("each file fetched once", lambda: test_each_file_once(page, options, b.server))
    page.open(url)
    # While the first visit's service worker is still running: WebKitGTK's
    # automation session cannot start a stopped one again without its server.
    failures += run("offline once visited", lambda: test_offline(page, options, b.server, url))
    failures += run("a new version replaces the old",
                    lambda: test_new_version(page, options, b.server, url, served))
    # The same checks in every engine, from the server and from file://.
    failures += run("the one-file page from a server",
                    lambda: (page.open(b.url("dentaku.html")), test_add(page, options)))
    for where, address in (("server", url), ("file://", file_url)):
        page.open(address)
        tests = [
            ("page start", lambda: test_start(page, options)),
            ("2 + 3 ＝", lambda: test_add(page, options)),
            ("the controls' rectangles", lambda: test_rectangles(page, options, controls)),
            ("6 ÷ 0 ＝ and the ladder", lambda: test_divide_by_zero_ladder(page, options)),
            ("a typed non-number", lambda: test_typed_non_number(page, options)),
            ("markup stays text", lambda: test_markup_is_text(page, options)),
            ("hostile display texts", lambda: test_hostile_texts(page, options)),
            ("the user's limit", lambda: test_user_limit(page, options)),
            ("Tab order, Enter and Space", lambda: test_tab_order_and_keys(page, options, order)),
            ("no other host", lambda: test_no_other_host(page, options)),
            ("accessibility (axe-core, WCAG 2.1 A and AA)", lambda: test_audit(page, options)),
        ]
        for name, test in tests:
            # The long runs of texts once, from the server: file:// runs the same code.
            if where == "file://" and name in ("hostile display texts", "the user's limit"):
                continue
            failures += run("%s: %s" % (where, name), test)
        if where == "server":
            page.reset()
            page.press("1", "2", "3", "4", "5", "+")
            page.js("document.getElementById('Edit1').focus(); document.getElementById('Edit1').select();")
            for name in ("light", "dark"):
                scheme(page, name)
                b.screenshot(os.path.join(options.page_dir, "screenshot-%s-%s.png" % (b.name, name)))
            scheme(page, None)
        failures += run("%s: a phone's screen" % where,
                        lambda: test_phone_size(page, options, controls, address))
    if b.name == "chromium":
        print("   (Chromium only)")
        failures += run("a phone with a touch screen",
                        lambda: test_touch_phone(page, options, controls, url))
        failures += run("a decimal comma in German", lambda: test_decimal_comma(page, options, url))
        failures += run("forced colours", lambda: test_forced_colours(page, options, url))
        failures += run("installable", lambda: test_installable(page, options, url))
    if b.name == "firefox":
        failures += run("forced colours (a Firefox of its own)",
                        lambda: test_firefox_forced_colours(options, served))
    messages = b.console()
    failures += run("no error or warning on the console",
                    lambda: check(not messages, "the console: %r" % messages))
    return failures


def run(name, test):
    started = time.monotonic()
    try:
        test()
    except Failed as failure:
        print("FAIL %s: %s" % (name, failure), flush=True)
        return 1
    except Exception:
        print("FAIL %s: %s" % (name, traceback.format_exc()), flush=True)
        return 1
    print("ok   %s (%.2f s)" % (name, time.monotonic() - started), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
