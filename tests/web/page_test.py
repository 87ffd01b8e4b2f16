#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The calculator's page in a real browser: one headless Chromium for the run.

    page_test.py --page-dir build-web --ui src/app/Unit1.ui [--keys build/src/dentaku-keys]

Serves --page-dir on 127.0.0.1 (a port of its own) and drives index.html
there, then dentaku.html from file://, through Debian's chromium and
chromedriver with python3-selenium (tests/web/browser.py: a fresh profile, no
host but 127.0.0.1 reachable). It presses keys with the mouse, the
keyboard and a touch screen, reads the display and the boxes, measures the
controls against the window description (--ui), and keeps a screenshot in
--page-dir (screenshot.png). With --keys, the display is also held to what the
Linux driver shows for the same keys. Every process it starts is ended by its
PID, and the whole run has a time limit. Exit status 0 when every check
passes, 1 when one fails, 2 when the browser cannot be driven.

Run it with Debian's /usr/bin/python3 (selenium is Debian's python3-selenium).
"""

import argparse
import os
import subprocess
import sys
import time
import traceback
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as browser_module  # noqa: E402  (one Chromium, one server, the time limit)
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

REFUSAL = "0で割れるか(♯｀д´)"
GIVE_UP = "(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ"
NAG = "このまま5回押すの？"
# The keys by caption, as the description names them.
KEY = {"1": "Button1", "2": "Button2", "3": "Button3", "4": "Button4", "5": "Button5",
       "6": "Button6", "7": "Button7", "8": "Button8", "9": "Button9", "0": "Button17",
       "+": "Button10", "-": "Button11", "×": "Button12", "÷": "Button13", "＝": "Button14",
       ".": "Button15", "AC": "Button16"}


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
    def __init__(self, driver):
        self.driver = driver

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url):
        self.driver.get(url)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script(
                "var e = document.getElementById('Edit1'); return e && e.value == '0'"))

    def display(self):
        return self.js("return document.getElementById('Edit1').value")

    def press(self, *captions):
        for caption in captions:
            self.driver.find_element(By.ID, KEY[caption]).click()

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

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def reset(self):
        self.js("var b = document.querySelector('dialog.box'); if (b && b.open) b.close();")
        self.press("AC")


def driver_answer(keys_program, tokens):
    """What the Linux driver shows for tokens: its boxes and its last display."""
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
    page.keys(Keys.ENTER)
    check(page.box() is None, "Enter did not close the box")
    check(page.display() == "0", "after OK the display shows %r, not 0" % page.display())
    check(page.focused() == KEY["＝"], "the focus went back to %r, not ＝" % page.focused())
    if options.keys:
        expected = driver_answer(options.keys, ["6", "÷", "0"] + ["＝"] * 8)
        check(expected == ["message: " + GIVE_UP, "display: 0"],
              "the Linux driver answers %r" % expected)


def test_typed_non_number(page, options):
    page.reset()
    edit = page.driver.find_element(By.ID, "Edit1")
    edit.click()
    edit.send_keys(Keys.CONTROL, "a")
    edit.send_keys("abc")
    check(page.display() == "abc", "typed text reads %r" % page.display())
    edit.send_keys(Keys.ENTER)
    check(page.box() is None, "Enter in the display pressed something")
    page.press("＝")
    box = page.box()
    text = "'abc' は浮動小数点数ではありません."
    check(box == ["error", "dentaku", text], "the error box: %r" % (box,))
    has = page.js("""var b = document.querySelector('dialog.box');
        return [b.getAttribute('role'), getComputedStyle(b.querySelector('.icon')).display,
                b.querySelector('button').textContent, document.activeElement.textContent];""")
    check(has == ["alertdialog", "block", "OK", "OK"], "the error box's role, icon, OK: %r" % has)
    page.keys(Keys.ESCAPE)
    check(page.box() is None, "Escape did not close the box")
    check(page.display() == "abc", "the display after the error: %r" % page.display())
    if options.keys:
        check(driver_answer(options.keys, ["text:abc", "＝"]) == ["error: " + text, "display: abc"],
              "the Linux driver disagrees")
    page.press("AC", "7", "×", "6", "＝")
    check(page.display() == "42", "the calculator goes on: 7 × 6 ＝ shows %r" % page.display())


def test_markup_is_text(page, options):
    page.reset()
    edit = page.driver.find_element(By.ID, "Edit1")
    edit.click()
    edit.send_keys(Keys.CONTROL, "a")
    edit.send_keys("<b>x</b>")
    page.press("+")
    box = page.box()
    check(box and box[2].startswith("'<b>x</b>'"), "markup in the box: %r" % (box,))
    check(page.js("return document.querySelector('#box-text').children.length") == 0,
          "the box's text became elements")
    page.keys(Keys.ENTER)


HOSTILE_TEXTS = ["", " ", "-", ".", "1e5000", "-1e-5000", "１２", "½", "😀", "〜～", "\t1",
                 "<img src=x onerror=alert(1)>", "9" * 32767, "1" + "0" * 400, "NaN", "inf"]


def test_hostile_texts(page, options):
    """Whatever the display holds, each key ends in the display, a box, or
    both, and the calculator goes on; with --keys, as the Linux driver does."""
    edit = page.driver.find_element(By.ID, "Edit1")
    for text in HOSTILE_TEXTS:
        for key in ("＝", "+", "÷", "0", "."):
            page.reset()
            edit.click()
            edit.send_keys(Keys.CONTROL, "a", Keys.DELETE)
            if text:
                page.driver.execute_cdp_cmd("Input.insertText", {"text": text})
            page.press(key)
            box = page.box()
            shown = page.display()
            if box:
                page.keys(Keys.ENTER)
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
    edit = page.driver.find_element(By.ID, "Edit1")
    edit.click()
    edit.send_keys(Keys.END)
    insert = lambda text: page.driver.execute_cdp_cmd("Input.insertText", {"text": text})
    insert("1" * 40000)
    check(len(page.display()) == 32767, "a paste left %d units" % len(page.display()))
    insert("😀")
    check(len(page.display()) == 32767, "a character went in past the limit")
    page.press("0")
    check(len(page.display()) == 32768, "the program's text was cut to %d" % len(page.display()))
    edit.send_keys(Keys.END, "2")
    check(len(page.display()) == 32768, "the user lengthened the program's text")
    edit.send_keys(Keys.BACKSPACE, Keys.BACKSPACE, "3", "4")
    check(len(page.display()) == 32767 and page.display().endswith("13"),
          "after shortening it the limit is the user's again: %d" % len(page.display()))
    page.press("AC")


def test_tab_order_and_keys(page, options, order):
    page.reset()
    page.js("document.getElementById('Edit1').focus()")
    seen = ["Edit1"]
    for _ in range(len(order)):
        page.keys(Keys.TAB)
        seen.append(page.focused())
    check(seen == order + [order[0]], "Tab goes %r" % seen)
    sel = page.js("var e = document.getElementById('Edit1'); return [e.selectionStart, e.selectionEnd, e.value.length]")
    check(sel[0] == 0 and sel[1] == sel[2], "Tab into the display selects its text: %r" % sel)
    ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    check(page.focused() == order[-1], "Shift+Tab from the display goes to %r" % page.focused())
    # The arrow keys move between the keys by their places, as on the desktop.
    for start, arrow, end in (("5", Keys.ARROW_RIGHT, "6"), ("5", Keys.ARROW_LEFT, "4"),
                              ("5", Keys.ARROW_UP, "2"), ("5", Keys.ARROW_DOWN, "8"),
                              ("＝", Keys.ARROW_RIGHT, "AC"), ("÷", Keys.ARROW_RIGHT, "÷"),
                              ("+", Keys.ARROW_LEFT, "3"), ("0", Keys.ARROW_UP, "7")):
        page.js("document.getElementById('%s').focus()" % KEY[start])
        page.keys(arrow)
        check(page.focused() == KEY[end], "an arrow from %s went to %r, not %s"
              % (start, page.focused(), end))
    check(page.display() == "0", "an arrow pressed a key")
    page.js("document.getElementById('%s').focus()" % KEY["4"])
    page.keys(Keys.ENTER)
    page.js("document.getElementById('%s').focus()" % KEY["2"])
    page.keys(Keys.SPACE)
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


# The window as drawn: the frame, its caption, the client's colours and font,
# and each control's tag, rectangle and caption, in document order.
WINDOW_AS_DRAWN = """
var frame = document.querySelector(arguments[0]);
if (!frame) return null;
var client = frame.querySelector('.client'), c = client.getBoundingClientRect();
var f = frame.getBoundingClientRect(), style = getComputedStyle(client);
return {frame: [f.left, f.top, f.width, f.height],
        caption: frame.querySelector('.caption').textContent,
        client: [c.width, c.height, style.backgroundColor, style.color, style.fontFamily,
                 style.fontSize],
        controls: Array.from(client.querySelectorAll('input, button')).map(function(e) {
          var r = e.getBoundingClientRect();
          return [e.tagName, r.left - c.left, r.top - c.top, r.width, r.height,
                  e.tagName == 'BUTTON' ? e.textContent : ''];
        })};"""


def test_drawn_window(page, options, url):
    """The window the page is built with, shown until the program has loaded,
    looks as the live window does, and takes no input."""
    cdp = page.driver.execute_cdp_cmd
    cdp("Emulation.setScriptExecutionDisabled", {"value": True})
    try:
        page.driver.get(url + "?drawn")
        drawn = page.js(WINDOW_AS_DRAWN, ".form.picture")
        inert = page.js("return document.querySelector('.form.picture').inert")
    finally:
        cdp("Emulation.setScriptExecutionDisabled", {"value": False})
    check(drawn is not None, "the page has no drawn window")
    check(inert, "the drawn window takes input")
    page.open(url)
    check(page.js("return document.querySelectorAll('.form').length") == 1,
          "the drawn window stays beside the live one")
    live = page.js(WINDOW_AS_DRAWN, ".form")
    for part in ("frame", "caption", "client", "controls"):
        check(drawn[part] == live[part],
              "the drawn window's %s is %r, the live one's %r" % (part, drawn[part], live[part]))


def test_no_other_host(page, options):
    hosts = page.js("""return performance.getEntriesByType('resource').map(function(e) {
        return new URL(e.name).host; }).concat([location.host]);""")
    check(all(h == hosts[-1] for h in hosts), "requests went to %r" % hosts)


def test_phone(page, options, controls, url):
    cdp = page.driver.execute_cdp_cmd
    cdp("Emulation.setDeviceMetricsOverride",
        {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True})
    cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    try:
        page.open(url)
        frame = page.js("var r = document.querySelector('.form').getBoundingClientRect(); return [r.left, r.right, r.width];")
        check(frame[0] >= 0 and frame[1] <= 360, "the window reaches %r on a 360 px screen" % frame)
        scale = frame[2] / 280
        keys = page.js("""var c = document.querySelector('.client').getBoundingClientRect(); var out = {};
            document.querySelectorAll('.client button').forEach(function(e) {
              var r = e.getBoundingClientRect(); out[e.id] = [r.left - c.left, r.top - c.top, r.width]; });
            return out;""")
        for name, (x, y, w) in keys.items():
            want = controls[name]["rect"]
            check(abs(x - want[0] * scale) < 1 and abs(y - want[1] * scale) < 1 and
                  abs(w - want[2] * scale) < 1, "%s moved on the phone: %r" % (name, (x, y, w)))
        point = page.js("""var r = document.getElementById('Button7').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        for kind in ("touchStart", "touchEnd"):
            cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [] if kind == "touchEnd" else
                                            [{"x": point[0], "y": point[1]}]})
        WebDriverWait(page.driver, 5).until(lambda d: page.display() == "7")
        page.driver.save_screenshot(os.path.join(options.page_dir, "screenshot-phone.png"))
    finally:
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
        cdp("Emulation.clearDeviceMetricsOverride", {})


def test_decimal_comma(page, options, url):
    """The decimal separator is the browser's language's, as the desktop takes
    the user's: German writes and reads a comma."""
    cdp = page.driver.execute_cdp_cmd
    agent = page.js("return navigator.userAgent")
    cdp("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "de-DE"})
    try:
        page.driver.get(url + "?de")
        WebDriverWait(page.driver, 20).until(lambda d: page.js(
            "var e = document.getElementById('Edit1'); return e && e.value == '0'"))
        check(page.js("return navigator.language") == "de-DE", "the language is not German")
        page.press("1", ".", "5", "+", "1", "＝")
        check(page.display() == "2,5", "1.5 + 1 in German shows %r" % page.display())
    finally:
        cdp("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "ja"})


def test_file_page(page, options):
    page.open("file://" + os.path.abspath(os.path.join(options.page_dir, "dentaku.html")))
    page.press("2", "+", "3", "＝")
    check(page.display() == "5", "dentaku.html from file:// shows %r" % page.display())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page-dir", required=True)
    parser.add_argument("--ui", required=True, help="the window description (Unit1.ui)")
    parser.add_argument("--keys", help="the Linux dentaku-keys, to hold the page to")
    parser.add_argument("--time-limit", type=int, default=300)
    options = parser.parse_args()

    controls, order = Description(options.ui)
    failures = 0
    try:
        with browser_module.time_limit(options.time_limit):
            b = browser_module.Browser(options.page_dir)
            try:
                failures = run_all(b, options, controls, order)
            finally:
                b.close()  # ends chromedriver and the browser, and the server
    except Exception:
        traceback.print_exc()
        return 2
    print("page_test: %s" % ("every check passed" if not failures else "%d failed" % failures))
    return 1 if failures else 0


def run_all(b, options, controls, order):
    driver = b.driver
    url = b.url("index.html")
    page = Page(driver)
    page.open(url)
    failures = 0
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
    ]
    for name, test in tests:
        failures += run(name, test)
    page.reset()
    page.press("1", "2", "3", "4", "5", "+")
    page.js("document.getElementById('Edit1').focus(); document.getElementById('Edit1').select();")
    driver.save_screenshot(os.path.join(options.page_dir, "screenshot.png"))
    failures += run("a phone's screen, by touch", lambda: test_phone(page, options, controls, url))
    failures += run("a decimal comma in German", lambda: test_decimal_comma(page, options, url))
    failures += run("dentaku.html from file://", lambda: test_file_page(page, options))
    failures += run("the window drawn before the program starts",
                    lambda: test_drawn_window(page, options, url))
    errors = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    failures += run("no error on the console", lambda: check(not errors, "the console: %r" % errors))
    return failures


def run(name, test):
    started = time.monotonic()
    try:
        test()
    except Failed as failure:
        print("FAIL %s: %s" % (name, failure))
        return 1
    except Exception:
        print("FAIL %s: %s" % (name, traceback.format_exc()))
        return 1
    print("ok   %s (%.2f s)" % (name, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
