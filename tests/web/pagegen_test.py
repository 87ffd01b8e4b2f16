#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""pagegen_test.py PAGEGEN UI: the window pagegen.py writes into the web page:
every element the program adopts, by name, in tab order, its texts as text,
no style attribute (the page's policy allows none), the display's text,
selection and the focus as the program's start gives them; and the page's
policy given the hashes of its inline scripts and style sheet
(page-policy.py, beside pagegen.py)."""
import base64
import hashlib
import html.parser
import os
import subprocess
import sys
import tempfile
import unittest

PAGEGEN, UI = sys.argv[1], sys.argv[2]
del sys.argv[1:3]
with open(UI, encoding="utf-8") as f:
    DESCRIPTION = f.read()
# The program's window at its start, as first-paint.cpp prints it.
START = "edit Edit1 0 1 32767 0\nfocus Edit1\n"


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


def picture(text, shell="<style>/*window*/</style><main><!--window--></main>", start=START):
    with tempfile.TemporaryDirectory() as d:
        paths = [os.path.join(d, n) for n in ("Unit1.ui", "shell.html", "start.txt", "out.html")]
        for path, content in zip(paths, (text, shell, start)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
        run = subprocess.run([sys.executable, PAGEGEN, *paths], capture_output=True, text=True)
        if run.returncode:
            return None, run.stderr
        with open(paths[3], encoding="utf-8") as f:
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
            "autocomplete": "off", "spellcheck": "false", "autocapitalize": "off", "value": "0",
            "maxlength": "32767", "data-selection": "0 1", "autofocus": None})
        self.assertEqual(parsed.texts["Button12"], "×")
        self.assertNotIn("style=", page)
        self.assertIn("#Button1 { left: 16px; top: 128px; width: 57px; height: 33px; }", page)

    def test_texts_stay_text(self):
        hostile = DESCRIPTION.replace("<string>Form1</string>", '<string>&lt;b&gt;"x"&amp;</string>', 1)
        page, _ = picture(hostile)
        self.assertIn('<h1 class="caption">&lt;b&gt;&quot;x&quot;&amp;</h1>', page)
        self.assertIn('aria-label="&lt;b&gt;&quot;x&quot;&amp;"', page)

    def test_the_window_as_the_program_starts_it(self):
        # (the program's start, the display's attributes, the control with
        # autofocus); a text longer than the limit leaves the user's limit
        cases = [
            ("edit Edit1 1 2 3 <1&2> é\nfocus Button5\n", ('<1&2> é', "1 3", "3"), "Button5"),
            ("edit Edit1 0 0 5 \nfocus \n", ("", "0 0", "5"), None),
        ]
        for start, (value, selection, limit), focus in cases:
            with self.subTest(start):
                page, err = picture(DESCRIPTION, start=start)
                self.assertEqual(err, "")
                parsed = Elements()
                parsed.feed(page)
                attributes = {a["id"]: a for tag, a in parsed.tags if tag in ("input", "button")}
                edit = attributes["Edit1"]
                self.assertEqual((edit["value"], edit["data-selection"], edit["maxlength"]),
                                 (value, selection, limit))
                self.assertEqual([n for n, a in attributes.items() if "autofocus" in a],
                                 [focus] if focus else [])

    def test_a_start_naming_no_control_fails(self):
        for start in ("edit Edit9 0 1 5 0\nfocus Edit1\n", "edit Edit1 0 1 5 0\nfocus Button99\n",
                      "edit Edit1 0 1 5 0\n", "caret Edit1 0\nfocus Edit1\n", "focus Edit1\n"):
            with self.subTest(start):
                page, err = picture(DESCRIPTION, start=start)
                self.assertIsNone(page)
                self.assertIn("start.txt", err)

    def test_a_shell_without_its_marks_fails(self):
        page, err = picture(DESCRIPTION, "<main></main>")
        self.assertIsNone(page)
        self.assertIn("must say <!--window--> once", err)


def without_property(text, name):
    start = text.index(f'<property name="{name}"')
    return text[:start] + text[text.index("</property>", start) + len("</property>"):]


class Defaults(unittest.TestCase):
    def test_a_value_left_out_is_the_same_as_for_every_backend(self):
        # The header's side: tests/formgen/formgen_test.py's Defaults.
        bare = DESCRIPTION
        for name in ("Color", "FontColor", "FontHeight", "FontCharset", "PixelsPerInch"):
            bare = without_property(bare, name)
        page, _ = picture(bare)
        self.assertIn("--window-face: ButtonFace; --window-text: FieldText;", page)
        self.assertIn("font-size: 12px;", page)


POLICY = os.path.join(os.path.dirname(PAGEGEN), "page-policy.py")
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
