#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws the window into the web page's shell, from the window description
(read and checked by cmake/formgen.py) and the window as the program leaves
it once created (first-paint.cpp's output):

  pagegen.py UI SHELL START OUT

The shell (SHELL) gets the window where it says <!--window-->: the form and
its controls, each element named for its control, so that the page shows the
window from its first byte; the program adopts these elements by name and
gives them their behaviour, and builds none. Each edit box holds the text the
program gives it at its start, with its selection (data-selection, which the
window's script sets at the first paint), and the control the program focuses
has the focus; an edit box takes what the user types up to the user's
limit. Where the shell's style sheet says /*window*/, the window's
colours, font, size and the controls' places as CSS.
Runs on the build machine with the Python standard library only."""
import html
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, os.pardir, os.pardir, "cmake"))
import formgen  # noqa: E402  (the description's reader and its rules)

# The system colours as a page's CSS names them: the page's style sheet, which
# both the drawn and the live window take, is written from them.
CSS_COLOURS = {
    "clBtnFace": "ButtonFace",
    "clBtnText": "ButtonText",
    "clWindow": "Field",
    "clWindowText": "FieldText",
    "clHighlight": "Highlight",
    "clHighlightText": "HighlightText",
    "clInfoBk": "InfoBackground",
    "clInfoText": "InfoText",
    "clWindowFrame": "WindowFrame",
}
assert set(CSS_COLOURS) == set(formgen.SYSTEM_COLOURS), "a system colour without its CSS name"


class StartFault(Exception):
    pass


def start_state(path, d):
    """The program's window at its start: ({edit name: (start, length, limit,
    text)}, the focused control's name)."""
    edits, focus = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "edit":
                name, start, length, limit, text = (rest.split(" ", 4) + [""])[:5]
                edits[name] = (int(start), int(length), int(limit), text)
            elif kind == "focus":
                focus = rest
            else:
                raise StartFault(f"{path}: the line {line!r} is not known")
    names = {c["name"] for c in d.controls}
    every_edit = {c["name"] for c in d.controls if c["class"] == "TEdit"}
    if focus is None or (focus and focus not in names) or set(edits) != every_edit:
        raise StartFault(f"{path}: the program's start names controls the description has not")
    return edits, focus


def window_style(d):
    """The window's colours, font, size and its controls' places as CSS, for
    the page's style sheet (the page allows no style attribute): the font stack
    (the description's face first, then the faces that stand for it where it is
    missing, as the desktop substitutes them, then any sans-serif face) for
    every text of the page, the colours and size for the client."""
    f = d.form
    face = (f.get("font", {}).get("family") or "").replace('"', "")
    geometry = f.get("geometry", {})
    lines = [
        f':root {{ --window-font: "{face}", "MS PGothic", "IPAPGothic", sans-serif; '
        f"--window-width: {geometry.get('width', 0)}px; --window-height: {geometry.get('height', 0)}px; "
        f"--window-face: {CSS_COLOURS[f['Color']]}; "
        f"--window-text: {CSS_COLOURS[f['FontColor']]}; }}",
        f".client {{ background: light-dark(var(--window-face), var(--face)); "
        f"color: light-dark(var(--window-text), var(--face-text)); "
        f"font-family: var(--window-font); font-size: {abs(f['FontHeight'])}px; }}",
        f"#{d.class_name} {{ width: var(--window-width); height: var(--window-height); }}",
    ]
    for c in d.controls:
        g = c.get("geometry", {"x": 0, "y": 0, "width": 0, "height": 0})
        lines.append(f"#{c['name']} {{ left: {g['x']}px; top: {g['y']}px; "
                     f"width: {g['width']}px; height: {g['height']}px; }}")
    return "\n".join(lines)


def accessible(c):
    """The control's accessible name and description as attributes."""
    out = ""
    for attribute, key in (("aria-label", "accessibleName"), ("aria-description", "accessibleDescription")):
        if c.get(key):
            out += f' {attribute}="{html.escape(c[key])}"'
    return out


def picture(d, start):
    """The whole window as HTML, the one the program adopts: the frame (its id
    the form's class name) headed by the caption, the client area, and each
    control (its id the control's name) in tab order, with its accessible
    texts, as the program starts it (start_state)."""
    edits, focus = start
    f = d.form
    caption = html.escape(f.get("windowTitle", ""))
    lines = [
        f'<section class="form" id="{d.class_name}" aria-label="{caption}">',
        f'<h1 class="caption">{caption}</h1>',
        '<div class="client">',
    ]
    for c in d.controls:
        focused = " autofocus" if c["name"] == focus else ""
        if c["class"] == "TEdit":
            first, length, limit, text = edits[c["name"]]
            lines.append(f'<input type="text" id="{c["name"]}"{accessible(c)} autocomplete="off" '
                         f'spellcheck="false" autocapitalize="off" value="{html.escape(text)}" '
                         f'maxlength="{limit}" '
                         f'data-selection="{first} {first + length}"{focused}>')
        else:
            lines.append(f'<button type="button" id="{c["name"]}"{accessible(c)}{focused}>'
                         f'{html.escape(c.get("text", ""))}</button>')
    return "\n".join(lines + ["</div>", "</section>"])


def drawn_shell(d, shell_path, start):
    with open(shell_path, encoding="utf-8") as f:
        shell = f.read()
    for mark in ("<!--window-->", "/*window*/"):
        if shell.count(mark) != 1:
            raise formgen.DescriptionFault(f"{shell_path} must say {mark} once")
    return shell.replace("/*window*/", window_style(d)).replace("<!--window-->", picture(d, start))


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    try:
        d = formgen.Description(argv[1])
        text = drawn_shell(d, argv[2], start_state(argv[3], d))
    except (formgen.DescriptionFault, StartFault, ET.ParseError) as e:
        sys.stderr.write(f"{argv[1]}: {e}\n")
        return 1
    # Written only once it is whole, so a failed run leaves no output to trust.
    with open(argv[4], "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
