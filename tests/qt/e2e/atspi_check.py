# SPDX-License-Identifier: MIT
"""What a screen reader finds in the running dentaku, through AT-SPI.

Finds the window: a frame named "Form1" whose children are the display and
the 17 keys, each with its name, role and description. Presses 6 ÷ 0 ＝
through the Action interface and reads the refusal from the display's text.
Then puts a text that is no number into the display, presses ＝, and finds the
error box: a modal alert with the message as its text, closed by its OK.
Run with Debian's /usr/bin/python3 (python3-pyatspi) on the program's session
bus; every wait has a deadline. Exit status 0 when every check passed.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(what, expected, actual):
    global failures
    if expected == actual:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}: expected [{expected}], got [{actual}]")
        failures += 1


def wait_for(find, seconds):
    """What find() returns once it is not None, or None after the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found is not None or time.monotonic() > deadline:
            return found
        time.sleep(0.1)


def children(node):
    try:
        return [c for c in node if c is not None]
    except GLib.GError:  # a child gone while they were listed
        return []


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def named(nodes, name):
    return next((n for n in nodes if n.name == name), None)


app = wait_for(lambda: named(children(pyatspi.Registry.getDesktop(0)), "dentaku"), 20)
if app is None:
    print("FAIL: no application named dentaku on the accessibility bus")
    sys.exit(1)
frame = wait_for(lambda: named(children(app), "Form1"), 10)
if frame is None:
    print(f"FAIL: no window named Form1, only {[(c.getRoleName(), c.name) for c in children(app)]}")
    sys.exit(1)
# Roles are compared by value: their names change between releases of
# at-spi2-core (2.46 calls a push button "push button", 2.56 "button").
PUSH_BUTTON = pyatspi.ROLE_PUSH_BUTTON
check("Form1 is a frame", pyatspi.ROLE_FRAME, frame.getRole())

# name: (role, description), as a screen reader speaks them
expected = {
    "表示": (pyatspi.ROLE_TEXT, "display"),
    "0": (PUSH_BUTTON, "zero"),
    "1": (PUSH_BUTTON, "one"),
    "2": (PUSH_BUTTON, "two"),
    "3": (PUSH_BUTTON, "three"),
    "4": (PUSH_BUTTON, "four"),
    "5": (PUSH_BUTTON, "five"),
    "6": (PUSH_BUTTON, "six"),
    "7": (PUSH_BUTTON, "seven"),
    "8": (PUSH_BUTTON, "eight"),
    "9": (PUSH_BUTTON, "nine"),
    "たす": (PUSH_BUTTON, "plus"),
    "マイナス": (PUSH_BUTTON, "minus"),
    "かける": (PUSH_BUTTON, "multiply"),
    "わる": (PUSH_BUTTON, "divide"),
    "イコール": (PUSH_BUTTON, "equals"),
    "小数点": (PUSH_BUTTON, "decimal point"),
    "オールクリア": (PUSH_BUTTON, "all clear"),
}
controls = children(frame)
check("the frame's children: the display and the 17 keys, nothing between", 18, len(controls))
check("their names, roles and descriptions", expected,
      {c.name: (c.getRole(), c.description) for c in controls})
controls = {c.name: c for c in controls}
if any(name not in controls for name in expected):
    sys.exit(1)


def press(*names):
    for name in names:
        controls[name].queryAction().doAction(0)
        time.sleep(0.3)


def display_text():
    text = controls["表示"].queryText()
    return text.getText(0, text.characterCount)


def display_shows(want):
    """The display's text, once it is want or after five seconds."""
    return wait_for(lambda: want if display_text() == want else None, 5) or display_text()


press("6", "わる", "0", "イコール")
check("6 ÷ 0 ＝ through the keys' actions", "0で割れるか(♯｀д´)", display_shows("0で割れるか(♯｀д´)"))

# ＝ on a display that is no number: the error box.
press("オールクリア")
controls["表示"].queryEditableText().setTextContents("abc")
check("the display's text set through AT-SPI", "abc", display_shows("abc"))
press("イコール")


def role(node):
    try:
        return node.getRole()
    except GLib.GError:  # gone: a window just closed
        return None


def alert():
    return next((c for c in children(app) if role(c) == pyatspi.ROLE_ALERT), None)


box = wait_for(alert, 10)
if box is None:
    check("an error box, an alert", "alert", [c.getRoleName() for c in children(app)])
else:
    check("the alert is modal", True, box.getState().contains(pyatspi.STATE_MODAL))
    check("the alert's title", "dentaku", box.name)
    check("the alert's text is the message", "'abc' は浮動小数点数ではありません",
          box.description.rstrip("."))
    ok = [n for n in descendants(box) if n.getRole() == PUSH_BUTTON and n.name == "OK"]
    check("the alert has its OK", 1, len(ok))
    if ok:
        ok[0].queryAction().doAction(0)
        check("OK closes the alert", "closed",
              wait_for(lambda: "closed" if alert() is None else None, 10))

sys.exit(1 if failures else 0)
