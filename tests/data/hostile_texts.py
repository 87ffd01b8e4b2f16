# SPDX-License-Identifier: MIT
"""The hostile display texts (hostile-display-texts.txt beside this file), for
the scripts that type them: scripts/compare-drivers.py and the page test.

    import hostile_texts
    hostile_texts.rows()           # every row: name, how, outcome, text and read as bytes
    hostile_texts.browser_texts()  # the texts a user can type into the page's display

The file's header describes its format; reliability-tests reads the same file
(tests/reliability/hostile_display_test.cpp). Standard library only.
"""

import re
from pathlib import Path
from typing import NamedTuple, Optional

PATH = Path(__file__).resolve().with_name("hostile-display-texts.txt")

# The characters an edit box holds, the page's text field as Windows' (UTF-16 units).
EDIT_LIMIT = 32767

HOWS = ("bytes", "text", "typed")


class Row(NamedTuple):
    name: str
    how: str  # "bytes", "text" or "typed"
    outcome: str  # "=RESULT", "error", "overflow" or "any"
    text: bytes
    read: Optional[bytes]  # the display's bytes read back, where the row fixes them


# A piece of a text: a quoted string, then an optional "*COUNT".
PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"(?:\*(\d+))?')
ESCAPE = re.compile(r'\\(?:x([0-9A-Fa-f]{2})|(.))')
NAMED_ESCAPES = {"\\": b"\\", '"': b'"', "t": b"\t", "n": b"\n", "r": b"\r", "0": b"\0"}


def _unescape(quoted, where):
    out = bytearray()
    position = 0
    for escape in ESCAPE.finditer(quoted):
        out += quoted[position : escape.start()].encode("utf-8")
        byte, named = escape.groups()
        if byte:
            out.append(int(byte, 16))
        elif named in NAMED_ESCAPES:
            out += NAMED_ESCAPES[named]
        else:
            raise ValueError("%s: unknown escape \\%s" % (where, named))
        position = escape.end()
    out += quoted[position:].encode("utf-8")
    return bytes(out)


def _pieces(field, where):
    """The bytes of a run of pieces ("1" "0"*400 "e-400")."""
    out = bytearray()
    field = field.strip()
    while field:
        piece = PIECE.match(field)
        if not piece:
            raise ValueError("%s: not a quoted piece: %.40s" % (where, field))
        out += _unescape(piece.group(1), where) * int(piece.group(2) or 1)
        field = field[piece.end() :].lstrip()
    return bytes(out)


def rows(path=PATH):
    """Every row of the file, in its order."""
    result = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where = "%s:%d" % (path, number)
        fields = line.split(None, 3)
        if len(fields) != 4 or fields[1] not in HOWS or not (
            fields[2] in ("error", "overflow", "any") or fields[2].startswith("=")
        ):
            raise ValueError("%s: not NAME HOW OUTCOME TEXT" % where)
        name, how, outcome, rest = fields
        # "->" outside the quotes starts what the display reads back.
        text, arrow, read = re.match(r'((?:"(?:[^"\\]|\\.)*"|[^"])*?)(?:(->)(.*))?$', rest).groups()
        result.append(Row(name, how, outcome, _pieces(text, where),
                          _pieces(read, where) if arrow else None))
    return result


def row(name, path=PATH):
    """The row called name."""
    return next(r for r in rows(path) if r.name == name)


def browser_texts(path=PATH):
    """The texts a user can type into the page's display, as str, each once, in
    the file's order. Left out: texts that are not UTF-8 (a "bytes" row's text
    is code page 932, so only its ASCII ones are kept), texts with a line break
    (a text field drops them as it takes its value) or a NUL (no program's
    argument can hold one, so no driver can be asked the same), and texts
    longer than a user can type (the page cuts them at EDIT_LIMIT UTF-16
    units)."""
    texts = []
    for r in rows(path):
        if r.how == "bytes" and not r.text.isascii():
            continue
        try:
            text = r.text.decode("utf-8")
        except UnicodeDecodeError:
            continue
        if any(c in text for c in "\r\n\0") or len(text.encode("utf-16-le")) // 2 > EDIT_LIMIT:
            continue
        if text not in texts:
            texts.append(text)
    return texts
