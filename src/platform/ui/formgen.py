#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Generates C++ from a window description (a Qt Designer .ui file).

  formgen.py handlers UI HEADER OUT
      The handler table of the form class UI describes: one entry for each
      handler the description names (OnCreate of the form, OnClick of each
      control), calling the member of that name. HEADER is the include that
      declares the class. A name the class does not have is a compile error.

  formgen.py win32 UI OUT
      For the Win32 backend, the header uic would write for Qt: namespace Ui,
      a class with one member per control, and setupUi(), which applies every
      value of the description (the form's caption, place, size, colours and
      font; each control's class, name, caption, geometry, tab order, handler
      and accessible texts) to a TForm.

Runs on the build machine with the Python standard library only. Anything in
the description that the generator does not know stops the build, so no value
of the description is ever silently dropped.
"""
import sys
import xml.etree.ElementTree as ET

# Values a description may name, as the Win32 API spells them.
SYSTEM_COLOURS = {
    "clBtnFace": "COLOR_BTNFACE",
    "clBtnText": "COLOR_BTNTEXT",
    "clWindow": "COLOR_WINDOW",
    "clWindowText": "COLOR_WINDOWTEXT",
    "clHighlight": "COLOR_HIGHLIGHT",
    "clHighlightText": "COLOR_HIGHLIGHTTEXT",
    "clInfoBk": "COLOR_INFOBK",
    "clInfoText": "COLOR_INFOTEXT",
    "clWindowFrame": "COLOR_WINDOWFRAME",
}
CHARSETS = {"DEFAULT_CHARSET", "ANSI_CHARSET", "SHIFTJIS_CHARSET"}
CONTROL_CLASSES = {"TEdit": "ControlClass::Edit", "TButton": "ControlClass::Button"}
FORM_PROPERTIES = {
    "geometry", "windowTitle", "font", "Left", "Top", "Color", "FontCharset", "FontHeight",
    "FontColor", "PixelsPerInch", "TextHeight", "OldCreateOrder", "OnCreate",
}
CONTROL_PROPERTIES = {"geometry", "text", "OnClick", "accessibleName", "accessibleDescription"}


class DescriptionFault(Exception):
    pass


def value_of(prop):
    """The value of a <property>: a str, an int, a bool, a dict (rect, font)."""
    node = prop[0]
    if node.tag in ("string", "cstring"):
        return node.text or ""
    if node.tag == "number":
        return int(node.text)
    if node.tag == "bool":
        return node.text == "true"
    if node.tag == "rect":
        return {c.tag: int(c.text) for c in node}
    if node.tag == "font":
        return {c.tag: c.text for c in node}
    raise DescriptionFault(f"property {prop.get('name')}: values of type {node.tag} are not known")


def properties(widget, known, where):
    props = {}
    for prop in widget.findall("property"):
        name = prop.get("name")
        if name not in known:
            raise DescriptionFault(f"{where}: the property {name} is not known")
        props[name] = value_of(prop)
    return props


class Description:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.class_name = root.findtext("class")
        form = root.find("widget")
        if form is None or form.get("class") != "TForm":
            raise DescriptionFault("the description's top widget must be a TForm")
        self.form = properties(form, FORM_PROPERTIES, self.class_name)
        self.controls = []
        for w in form.findall("widget"):
            cls, name = w.get("class"), w.get("name")
            if cls not in CONTROL_CLASSES:
                raise DescriptionFault(f"{name}: the control class {cls} is not known")
            if w.find("widget") is not None:
                raise DescriptionFault(f"{name}: controls inside controls are not known")
            props = properties(w, CONTROL_PROPERTIES, name)
            if "OnClick" in props and cls != "TButton":
                raise DescriptionFault(f"{name}: a {cls} has no click event")
            self.controls.append({"class": cls, "name": name, **props})
        names = [c["name"] for c in self.controls]
        tabstops = [t.text for t in root.findall("tabstops/tabstop")]
        for t in tabstops:
            if t not in names:
                raise DescriptionFault(f"the tab stop {t} names no control")
        # Controls in no tab stop list follow those in it, in description order.
        order = tabstops + [n for n in names if n not in tabstops]
        self.controls.sort(key=lambda c: order.index(c["name"]))
        for i, c in enumerate(self.controls):
            c["tabOrder"] = i

    def handlers(self):
        names = []
        if "OnCreate" in self.form:
            names.append(self.form["OnCreate"])
        for c in self.controls:
            if "OnClick" in c and c["OnClick"] not in names:
                names.append(c["OnClick"])
        return names


def wide(text):
    """A wide string literal in ASCII: other characters as UTF-16 escapes."""
    literal, escaped = "", False
    for ch in text:
        if 0x20 <= ord(ch) < 0x7F and ch not in '"\\?':
            if escaped and ch in "0123456789abcdefABCDEF":
                literal += '" L"'  # else the escape would take the digit in
            literal += ch
            escaped = False
        else:
            units = ch.encode("utf-16-le")
            for i in range(0, len(units), 2):
                literal += "\\x%04X" % int.from_bytes(units[i:i + 2], "little")
            escaped = True
    return 'L"' + literal + '"'


def narrow(text):
    return "nullptr" if text is None else '"' + text + '"'


def handlers_source(d, header):
    lines = [
        "// Generated by formgen.py from the window description: do not edit.",
        f'#include "{header}"',
        "",
        "namespace {",
        "constexpr EventHandler handlers[] = {",
    ]
    for h in d.handlers():
        lines.append(
            f'    {{"{h}", [](TForm& form, TObject* sender) {{ static_cast<{d.class_name}&>(form).{h}(sender); }}}},')
    lines += ["};", "} // namespace", "", f"const HandlerTable {d.class_name}::Handlers{{handlers}};", ""]
    return "\n".join(lines)


def win32_header(d):
    f = d.form
    geometry = f.get("geometry", {})
    font = f.get("font", {})
    for flag in ("bold", "italic", "underline", "strikeout"):
        if font.get(flag, "false") != "false":
            raise DescriptionFault(f"{d.class_name}: font style {flag} is not known")
    colour = f.get("Color", "clBtnFace")
    font_colour = f.get("FontColor", "clWindowText")
    for c in (colour, font_colour):
        if c not in SYSTEM_COLOURS:
            raise DescriptionFault(f"{d.class_name}: the system colour {c} is not known")
    charset = f.get("FontCharset", "DEFAULT_CHARSET")
    if charset not in CHARSETS:
        raise DescriptionFault(f"{d.class_name}: the character set {charset} is not known")
    if f.get("OldCreateOrder"):
        raise DescriptionFault(f"{d.class_name}: the creation handler always runs after construction")
    if f.get("FontHeight") == 0:
        raise DescriptionFault(f"{d.class_name}: a font height of 0")

    lines = [
        "// Generated by formgen.py from the window description: do not edit.",
        "#pragma once",
        "",
        '#include "platform/ui/tbutton.h"',
        '#include "platform/ui/tedit.h"',
        '#include "platform/ui/tform.h"',
        "",
        "namespace Ui {",
        "",
        f"class {d.class_name} {{",
        "public:",
    ]
    for c in d.controls:
        lines.append(f"  {c['class']}* {c['name']} = nullptr;")
    lines += ["", "  static constexpr ControlDescription ControlDescriptions[] = {"]
    for c in d.controls:
        g = c.get("geometry", {"x": 0, "y": 0, "width": 0, "height": 0})
        lines.append(
            f"      {{{CONTROL_CLASSES[c['class']]}, \"{c['name']}\", {wide(c.get('text', ''))}, "
            f"{g['x']}, {g['y']}, {g['width']}, {g['height']}, {c['tabOrder']}, {narrow(c.get('OnClick'))}, "
            f"{wide(c.get('accessibleName', ''))}, {wide(c.get('accessibleDescription', ''))}}},")
    lines += [
        "  };",
        "  static constexpr FormDescription WindowDescription = {",
        f"      \"{d.class_name}\",",
        f"      {wide(f.get('windowTitle', ''))},",
        f"      {f.get('Left', geometry.get('x', 0))}, {f.get('Top', geometry.get('y', 0))},",
        f"      {geometry.get('width', 0)}, {geometry.get('height', 0)},",
        f"      {SYSTEM_COLOURS[colour]},",
        f"      {wide(font.get('family') or '')},",
        f"      {f.get('FontHeight', -12)},",
        f"      {charset},",
        f"      {SYSTEM_COLOURS[font_colour]},",
        f"      {f.get('PixelsPerInch', 96)},",
        f"      {f.get('TextHeight', 12)},",
        f"      {narrow(f.get('OnCreate'))},",
        "      ControlDescriptions,",
        "  };",
        "",
        "  void setupUi(TForm* form) {",
        "    form->ApplyDescription(WindowDescription);",
    ]
    for i, c in enumerate(d.controls):
        lines.append(f"    {c['name']} = form->CreateControl<{c['class']}>(ControlDescriptions[{i}]);")
    lines += ["  }", "};", "", "} // namespace Ui", ""]
    return "\n".join(lines)


def main(argv):
    try:
        if len(argv) == 5 and argv[1] == "handlers":
            text, out = handlers_source(Description(argv[2]), argv[3]), argv[4]
        elif len(argv) == 4 and argv[1] == "win32":
            text, out = win32_header(Description(argv[2])), argv[3]
        else:
            sys.stderr.write(__doc__)
            return 2
    except (DescriptionFault, ET.ParseError) as e:
        sys.stderr.write(f"{argv[2]}: {e}\n")
        return 1
    # Written only once it is whole, so a failed run leaves no output to trust.
    with open(out, "w", encoding="ascii") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
