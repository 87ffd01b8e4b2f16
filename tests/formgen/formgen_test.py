#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""formgen_test.py FORMGEN UI: the calculator's description with one fault
each, through formgen.py's handler table (the step every backend runs): each
must fail, naming the file, the control and the rule; the description as it is
must pass."""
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


# The values a description may leave out, each left out (the page's side:
# tests/web/pagegen_test.py).
LEFT_OUT = ("Color", "FontColor", "FontHeight", "FontCharset", "PixelsPerInch")


class Defaults(unittest.TestCase):
    def test_a_value_left_out_has_its_default(self):
        bare = DESCRIPTION
        for name in LEFT_OUT:
            bare = without_property(bare, name)
        header = neutral(bare)
        self.assertIn("      SystemColor::BtnFace,\n", header)
        self.assertIn("      -12,\n      Charset::Default,\n      SystemColor::WindowText,\n"
                      "      96,\n", header)


if __name__ == "__main__":
    unittest.main()
