#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""formgen_test.py FORMGEN UI: the calculator's description with one fault
each, through formgen.py's handler table (the step every backend runs): each
must fail, naming the file, the control and the rule; the description as it is
must pass. And the window formgen.py writes into the web page: every element
the program adopts, by name, in tab order, its texts as text, no style
attribute (the page's policy allows none); and the page's policy given the
hashes of its inline scripts and style sheet (cmake/page-policy.py)."""
import base64
import hashlib
import html.parser
import os
import subprocess
import sys
import tempfile
import unittest

FORMGEN, UI = sys.argv[1], sys.argv[2]
del sys.argv[1:3]
with open(UI, encoding="utf-8") as f:
    DESCRIPTION = f.read()

# (name, text replaced, replacement, what the message must say)
FAULTS = [
    ("unknown colour", '<cstring>clBtnFace</cstring>', '<cstring>clButtonFace</cstring>',
     "TForm1: the system colour clButtonFace is not known"),
    ("unknown character set", "SHIFTJIS_CHARSET", "KANJI_CHARSET",
     "TForm1: the character set KANJI_CHARSET is not known"),
    ("font height of 0", '<property name="FontHeight" stdset="0">\n   <number>-12</number>',
     '<property name="FontHeight" stdset="0">\n   <number>0</number>', "TForm1: a font height of 0"),
    ("old creation order", '<property name="OldCreateOrder" stdset="0">\n   <bool>false</bool>',
     '<property name="OldCreateOrder" stdset="0">\n   <bool>true</bool>',
     "TForm1: the creation handler always runs after construction"),
    ("handler that is no C++ name", "<cstring>Button1Click</cstring>",
     "<cstring>Button1 Click</cstring>", "Button1: the handler name 'Button1 Click' is not a C++ name"),
    ("click on an edit box", '<widget class="TEdit" name="Edit1">',
     '<widget class="TEdit" name="Edit1">\n   <property name="OnClick"><cstring>Button1Click</cstring></property>',
     "Edit1: a TEdit has no click event"),
    ("tab stop naming no control", "<tabstop>Edit1</tabstop>", "<tabstop>Edit9</tabstop>",
     "the tab stop Edit9 names no control"),
    ("unknown property", '<widget class="TEdit" name="Edit1">',
     '<widget class="TEdit" name="Edit1">\n   <property name="MaxLength"><number>5</number></property>',
     "Edit1: the property MaxLength is not known"),
    ("unknown control class", '<widget class="TEdit" name="Edit1">', '<widget class="TMemo" name="Edit1">',
     "Edit1: the control class TMemo is not known"),
    ("font style", "<bold>false</bold>", "<bold>true</bold>", "TForm1: font style bold is not known"),
    ("Left without Top", '<property name="Top" stdset="0">\n   <number>128</number>\n  </property>\n', "",
     "TForm1: Left and Top come together"),
    ("top widget no form", '<widget class="TForm" name="TForm1">', '<widget class="QWidget" name="TForm1">',
     "the description's top widget must be a TForm"),
    ("control inside a control", '<widget class="TEdit" name="Edit1">',
     '<widget class="TEdit" name="Edit1">\n   <widget class="TButton" name="Inner"/>',
     "Edit1: controls inside controls are not known"),
    ("two controls of one name", '<widget class="TButton" name="Button1">',
     '<widget class="TButton" name="Edit1">', "TForm1: two controls have the same name"),
    ("one control in two tab stops", "<tabstop>Button1</tabstop>", "<tabstop>Edit1</tabstop>",
     "Edit1: more than one tab stop names it"),
    ("creation handler before construction", '<property name="OldCreateOrder" stdset="0">\n   <bool>false</bool>',
     '<property name="OldCreateOrder" stdset="0">\n   <bool>true</bool>',
     "TForm1: the creation handler always runs after construction"),
    ("value of an unknown type", '<property name="Left" stdset="0">\n   <number>447</number>',
     '<property name="Left" stdset="0">\n   <double>447</double>',
     "property Left: values of type double are not known"),
]


def formgen(text):
    with tempfile.TemporaryDirectory() as d:
        ui = os.path.join(d, "Unit1.ui")
        with open(ui, "w", encoding="utf-8") as f:
            f.write(text)
        run = subprocess.run([sys.executable, FORMGEN, "handlers", ui, "app/Unit1.h",
                              os.path.join(d, "out.cpp")], capture_output=True, text=True)
        return run.returncode, run.stderr.replace(ui, "Unit1.ui")


class Rules(unittest.TestCase):
    def test_the_description_as_it_is_passes(self):
        self.assertEqual(formgen(DESCRIPTION), (0, ""))

    def test_each_fault_fails_the_build_naming_file_control_and_rule(self):
        for name, old, new, message in FAULTS:
            with self.subTest(name):
                self.assertIn(old, DESCRIPTION, "the fixture no longer fits the description")
                code, err = formgen(DESCRIPTION.replace(old, new, 1))
                self.assertEqual(code, 1)
                self.assertEqual(err, f"Unit1.ui: {message}\n")


class Elements(html.parser.HTMLParser):
    """Each start tag as (tag, attributes), and the text inside each button."""

    def __init__(self):
        super().__init__()
        self.tags, self.texts, self.button = [], {}, None

    def handle_starttag(self, tag, attributes):
        self.tags.append((tag, dict(attributes)))
        self.button = dict(attributes)["id"] if tag == "button" else None

    def handle_endtag(self, tag):
        self.button = None

    def handle_data(self, data):
        if self.button:
            self.texts[self.button] = self.texts.get(self.button, "") + data


def picture(text, shell="<style>/*window*/</style><main><!--window--></main>"):
    with tempfile.TemporaryDirectory() as d:
        paths = [os.path.join(d, n) for n in ("Unit1.ui", "shell.html", "out.html")]
        for path, content in zip(paths, (text, shell)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
        run = subprocess.run([sys.executable, FORMGEN, "picture", *paths], capture_output=True,
                             text=True)
        if run.returncode:
            return None, run.stderr
        with open(paths[2], encoding="utf-8") as f:
            return f.read(), run.stderr


class Window(unittest.TestCase):
    def test_every_control_by_name_in_tab_order(self):
        page, _ = picture(DESCRIPTION)
        parsed = Elements()
        parsed.feed(page)
        controls = [(tag, a) for tag, a in parsed.tags if tag in ("input", "button")]
        order = [t.split("</tabstop>")[0] for t in DESCRIPTION.split("<tabstop>")[1:]]
        self.assertEqual([a["id"] for _, a in controls], order)
        self.assertEqual([a for tag, a in parsed.tags if tag == "section"],
                         [{"class": "form", "id": "TForm1", "aria-label": "Form1"}])
        self.assertEqual(controls[0][1], {
            "type": "text", "id": "Edit1", "aria-label": "表示", "aria-description": "display",
            "autocomplete": "off", "spellcheck": "false", "autocapitalize": "off", "autofocus": None})
        self.assertEqual(parsed.texts["Button12"], "×")
        self.assertNotIn("style=", page)
        self.assertIn("#Button1 { left: 16px; top: 128px; width: 57px; height: 33px; }", page)

    def test_texts_stay_text(self):
        hostile = DESCRIPTION.replace("<string>Form1</string>", '<string>&lt;b&gt;"x"&amp;</string>', 1)
        page, _ = picture(hostile)
        self.assertIn('<h1 class="caption">&lt;b&gt;&quot;x&quot;&amp;</h1>', page)
        self.assertIn('aria-label="&lt;b&gt;&quot;x&quot;&amp;"', page)

    def test_a_shell_without_its_marks_fails(self):
        page, err = picture(DESCRIPTION, "<main></main>")
        self.assertIsNone(page)
        self.assertIn("must say <!--window--> once", err)


def neutral(text):
    with tempfile.TemporaryDirectory() as d:
        ui, out = os.path.join(d, "Unit1.ui"), os.path.join(d, "ui_Unit1.h")
        with open(ui, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run([sys.executable, FORMGEN, "neutral", ui, out], check=True)
        with open(out, encoding="utf-8") as f:
            return f.read()


def without_property(text, name):
    start = text.index(f'<property name="{name}"')
    return text[:start] + text[text.index("</property>", start) + len("</property>"):]


class Defaults(unittest.TestCase):
    def test_a_value_left_out_is_the_same_for_every_backend(self):
        bare = DESCRIPTION
        for name in ("Color", "FontColor", "FontHeight", "FontCharset", "PixelsPerInch"):
            bare = without_property(bare, name)
        header, (page, _) = neutral(bare), picture(bare)
        self.assertIn("      SystemColor::BtnFace,\n", header)
        self.assertIn("      -12,\n      Charset::Default,\n      SystemColor::WindowText,\n"
                      "      96,\n", header)
        self.assertIn("--window-face: ButtonFace; --window-text: FieldText;", page)
        self.assertIn("font-size: 12px;", page)


POLICY = os.path.join(os.path.dirname(FORMGEN), "page-policy.py")
META = ('<meta http-equiv="Content-Security-Policy" content="script-src \'self\' '
        "'dentaku-script-hashes'; style-src 'dentaku-style-hashes'\">")


def hashed(body):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(body.encode()).digest()).decode()


def policy(page):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "index.html")
        with open(path, "w", encoding="utf-8") as f:
            f.write(page)
        run = subprocess.run([sys.executable, POLICY, path], capture_output=True, text=True)
        with open(path, encoding="utf-8") as f:
            return run.returncode, f.read()


class Policy(unittest.TestCase):
    def test_the_hashes_of_the_page_own_code(self):
        # (page body, the script sources, the style sources)
        cases = [
            ("<script>\nvar a = 'é';\n</script><script async src=\"index.js\"></script>"
             "<style>p{}</style><script type=\"text/javascript\">b()</script>",
             [hashed("\nvar a = 'é';\n"), hashed("b()")], [hashed("p{}")]),
            ("<p>no code</p>", ["'none'"], ["'none'"]),
        ]
        for body, scripts, styles in cases:
            with self.subTest(body[:30]):
                code, page = policy(META + body)
                self.assertEqual(code, 0)
                self.assertIn("script-src 'self' %s;" % " ".join(scripts), page)
                self.assertIn("style-src %s\"" % " ".join(styles), page)

    def test_a_page_without_its_marks_fails(self):
        self.assertEqual(policy("<script>a()</script>")[0], 1)


if __name__ == "__main__":
    unittest.main()
