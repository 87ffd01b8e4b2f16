#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Generates C++ from a window description (a Qt Designer .ui file).

  formgen.py handlers UI HEADER OUT
      The handler table of the form class UI describes: one entry for each
      handler the description names (OnCreate of the form, OnClick of each
      control), calling the member of that name. HEADER is the include that
      declares the class. A name the class does not have is a compile error.

  formgen.py neutral UI OUT
      For every backend (Qt, win32, web, headless), the header that builds the
      window: namespace Ui, a class with one member per control, and
      setupUi(), which hands every value of the description (the
      form's caption, place, size, colours and font; each control's class,
      name, caption, geometry, tab order, handler and accessible texts) to a
      TForm, as platform/ui/description.h declares them: texts in UTF-8,
      colours and character sets by name.

Every rule of a description is checked here, for every backend (the handler
table is built on each; the web page's drawing, src/platform/ui/web/pagegen.py,
reads descriptions through Description here): known properties, classes, system colours, character
sets and font styles, a font height other than 0, handler names that are C++
names and only on controls with a click event, tab stops that name controls,
once each. A fault stops the build with the file, the control and the rule.
Runs on the build machine with the Python standard library only.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# Values a description may name, and their names in platform/ui/description.h.
def system_colour_names():
    """The system colour names a description may give, as the class library
    lists them (SystemColorNames in platform/ui/description.h)."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src",
                          "platform", "ui", "description.h")
    with open(header, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"SystemColorNames\[\] = \{(.*?)\};", text, re.S).group(1)
    return re.findall(r'"(cl\w+)"', table)


SYSTEM_COLOURS = {name: "SystemColor::" + name[2:] for name in system_colour_names()}
CHARSETS = {
    "DEFAULT_CHARSET": "Charset::Default",
    "ANSI_CHARSET": "Charset::Ansi",
    "SHIFTJIS_CHARSET": "Charset::ShiftJis",
}
HANDLER_NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
CONTROL_CLASSES = {"TEdit": "ControlClass::Edit", "TButton": "ControlClass::Button"}
FORM_PROPERTIES = {
    "geometry", "windowTitle", "font", "Left", "Top", "Color", "FontCharset", "FontHeight",
    "FontColor", "PixelsPerInch", "TextHeight", "OldCreateOrder", "OnCreate",
}
CONTROL_PROPERTIES = {"geometry", "text", "OnClick", "accessibleName", "accessibleDescription"}
# The values where a description gives none, for every backend: the form's,
# and each control's place.
NO_PLACE = {"x": 0, "y": 0, "width": 0, "height": 0}
FORM_DEFAULTS = {
    "windowTitle": "",
    "Color": "clBtnFace",
    "FontColor": "clWindowText",
    "FontHeight": -12,
    "FontCharset": "DEFAULT_CHARSET",
    "PixelsPerInch": 96,
}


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


def check_handler_name(where, name):
    if not HANDLER_NAME.match(name):
        raise DescriptionFault(f"{where}: the handler name {name!r} is not a C++ name")


def check_form(where, f):
    """The form's own values: the rules every backend relies on."""
    font = f.get("font", {})
    for flag in ("bold", "italic", "underline", "strikeout"):
        if font.get(flag, "false") != "false":
            raise DescriptionFault(f"{where}: font style {flag} is not known")
    for key in ("Color", "FontColor"):
        if key in f and f[key] not in SYSTEM_COLOURS:
            raise DescriptionFault(f"{where}: the system colour {f[key]} is not known")
    if "FontCharset" in f and f["FontCharset"] not in CHARSETS:
        raise DescriptionFault(f"{where}: the character set {f['FontCharset']} is not known")
    if f.get("OldCreateOrder"):
        raise DescriptionFault(f"{where}: the creation handler always runs after construction")
    if f.get("FontHeight") == 0:
        raise DescriptionFault(f"{where}: a font height of 0")
    if ("Left" in f) != ("Top" in f):
        raise DescriptionFault(f"{where}: Left and Top come together")
    if "OnCreate" in f:
        check_handler_name(where, f["OnCreate"])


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
            if "OnClick" in props:
                check_handler_name(name, props["OnClick"])
            self.controls.append({"class": cls, "name": name, **props})
        check_form(self.class_name, self.form)
        self.fill_in_defaults()
        names = [c["name"] for c in self.controls]
        if len(set(names)) != len(names):
            raise DescriptionFault(f"{self.class_name}: two controls have the same name")
        tabstops = [t.text for t in root.findall("tabstops/tabstop")]
        for t in tabstops:
            if t not in names:
                raise DescriptionFault(f"the tab stop {t} names no control")
            if tabstops.count(t) > 1:
                raise DescriptionFault(f"{t}: more than one tab stop names it")
        # Controls in no tab stop list follow those in it, in description order.
        order = tabstops + [n for n in names if n not in tabstops]
        self.controls.sort(key=lambda c: order.index(c["name"]))

    def fill_in_defaults(self):
        """Every value a description may leave out, as every backend takes it:
        the outer top left corner, when not given, is the geometry's."""
        self.form = {**FORM_DEFAULTS, **self.form}
        self.form["geometry"] = {**NO_PLACE, **self.form.get("geometry", {})}
        self.form.setdefault("Left", self.form["geometry"]["x"])
        self.form.setdefault("Top", self.form["geometry"]["y"])
        for c in self.controls:
            c["geometry"] = {**NO_PLACE, **c.get("geometry", {})}

    def handlers(self):
        names = []
        if "OnCreate" in self.form:
            names.append(self.form["OnCreate"])
        for c in self.controls:
            if "OnClick" in c and c["OnClick"] not in names:
                names.append(c["OnClick"])
        return names


def utf8(text):
    """A UTF-8 string literal in ASCII: other bytes as octal escapes."""
    if text is None:
        return "nullptr"
    literal = ""
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        literal += ch if 0x20 <= byte < 0x7F and ch not in '"\\?' else "\\%03o" % byte
    return '"' + literal + '"'


def handlers_source(d, header):
    lines = [
        "// Generated by formgen.py from the window description: do not edit.",
        f'#include "{header}"',
        "",
        "namespace {",
        "constexpr EventHandler handlers[] = {",
    ]
    for h in d.handlers():
        check_handler_name(d.class_name, h)
        lines.append(
            f'    {{"{h}", [](TForm& form, TObject* sender) {{ static_cast<{d.class_name}&>(form).{h}(sender); }}}},')
    lines += ["};", "} // namespace", "", f"const HandlerTable {d.class_name}::Handlers{{handlers}};", ""]
    return "\n".join(lines)


def control_lines(d):
    lines = ["  static constexpr ControlDescription ControlDescriptions[] = {"]
    for c in d.controls:
        g = c["geometry"]
        lines.append(
            f"      {{{CONTROL_CLASSES[c['class']]}, {utf8(c['name'])}, {utf8(c.get('text', ''))}, "
            f"{g['x']}, {g['y']}, {g['width']}, {g['height']}, {utf8(c.get('OnClick'))}, "
            f"{utf8(c.get('accessibleName', ''))}, {utf8(c.get('accessibleDescription', ''))}}},")
    return lines + ["  };"]


def form_lines(d):
    f = d.form
    geometry = f["geometry"]
    font = f.get("font", {})
    return [
        "  static constexpr FormDescription WindowDescription = {",
        f"      {utf8(d.class_name)},",
        f"      {utf8(f['windowTitle'])},",
        f"      {f['Left']}, {f['Top']},",
        f"      {geometry['width']}, {geometry['height']},",
        f"      {SYSTEM_COLOURS[f['Color']]},",
        f"      {utf8(font.get('family') or '')},",
        f"      {f['FontHeight']},",
        f"      {CHARSETS[f['FontCharset']]},",
        f"      {SYSTEM_COLOURS[f['FontColor']]},",
        f"      {f['PixelsPerInch']},",
        f"      {utf8(f.get('OnCreate'))},",
        "      ControlDescriptions,",
        "  };",
    ]


def neutral_header(d):
    lines = [
        "// Generated by formgen.py from the window description: do not edit.",
        "#pragma once",
        "",
        '#include "platform/ui/backend.h"',
        '#include "platform/ui/description.h"',
        "",
        "namespace Ui {",
        "",
        f"class {d.class_name} {{",
        "public:",
    ]
    lines += [f"  {c['class']}* {c['name']} = nullptr;" for c in d.controls]
    lines += [""] + control_lines(d) + form_lines(d)
    lines += ["", "  void setupUi(TForm* form) {", "    form->ApplyDescription(WindowDescription);"]
    for i, c in enumerate(d.controls):
        lines.append(f"    {c['name']} = form->CreateControl<{c['class']}>(ControlDescriptions[{i}]);")
    lines += ["  }", "};", "", "} // namespace Ui", ""]
    return "\n".join(lines)


def main(argv):
    try:
        if len(argv) == 5 and argv[1] == "handlers":
            text, out = handlers_source(Description(argv[2]), argv[3]), argv[4]
        elif len(argv) == 4 and argv[1] == "neutral":
            text, out = neutral_header(Description(argv[2])), argv[3]
        else:
            sys.stderr.write(__doc__)
            return 2
    except (DescriptionFault, ET.ParseError) as e:
        sys.stderr.write(f"{argv[2]}: {e}\n")
        return 1
    # Written only once it is whole, so a failed run leaves no output to trust.
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
