# SPDX-License-Identifier: MIT
"""The hostile display texts (hostile-display-texts.txt beside this file), for
the scripts that type them: scripts/compare-drivers.py and the page test.

    import hostile_texts
    hostile_texts.rows()           # every row: name, how, outcome, text and read as bytes
    hostile_texts.browser_texts()  # the texts a user can type into the page's display

The file's header describes its format. This is its one reader: run as
`hostile_texts.py --cpp OUT`, it writes the rows as C++ for reliability-tests
(tests/app/reliability/hostile_display_test.cpp), which builds them in. Standard
library only.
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
    text_pieces: list  # text as its pieces: (bytes, count), written together
    read_pieces: Optional[list]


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
    """A run of pieces ("1" "0"*400 "e-400") as (bytes, count) pairs."""
    out = []
    field = field.strip()
    while field:
        piece = PIECE.match(field)
        if not piece:
            raise ValueError("%s: not a quoted piece: %.40s" % (where, field))
        out.append((_unescape(piece.group(1), where), int(piece.group(2) or 1)))
        field = field[piece.end() :].lstrip()
    return out


def _joined(pieces):
    return b"".join(piece * count for piece, count in pieces)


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
        text_pieces = _pieces(text, where)
        read_pieces = _pieces(read, where) if arrow else None
        result.append(Row(name, how, outcome, _joined(text_pieces),
                          _joined(read_pieces) if arrow else None, text_pieces, read_pieces))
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


def _cpp_bytes(data):
    """A C++ string of exactly these bytes, in ASCII."""
    literal = "".join(chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\?' else "\\%03o" % b
                      for b in data)
    return 'std::string("%s", %d)' % (literal, len(data))


def _cpp_pieces(pieces):
    return "Pieces{%s}" % ", ".join("{%s, %d}" % (_cpp_bytes(p), n) for p, n in pieces)


def cpp(path=PATH):
    """The rows as C++: HostileRows(), of the type tests/app/reliability/hostile_rows.h declares."""
    hows = {"bytes": "How::Bytes", "text": "How::Text", "typed": "How::Typed"}
    outcomes = {"error": "Outcome::ConvertError", "overflow": "Outcome::Overflow",
                "any": "Outcome::Any"}
    lines = ["// Generated by tests/data/hostile_texts.py from hostile-display-texts.txt: do not edit.",
             '#include "hostile_rows.h"', "",
             "const std::vector<HostileRow>& HostileRows() {",
             "  static const std::vector<HostileRow> rows = {"]
    for r in rows(path):
        outcome = "Outcome::Result" if r.outcome.startswith("=") else outcomes[r.outcome]
        result = r.outcome[1:] if r.outcome.startswith("=") else ""
        read = _cpp_pieces(r.read_pieces) if r.read_pieces is not None else "std::nullopt"
        lines.append("      {%s, %s, %s, %s, %s, %s}," % (
            _cpp_bytes(r.name.encode()), hows[r.how], outcome, _cpp_bytes(result.encode("utf-8")),
            _cpp_pieces(r.text_pieces), read))
    return "\n".join(lines + ["  };", "  return rows;", "}", ""])


if __name__ == "__main__":
    import sys

    if len(sys.argv) != 3 or sys.argv[1] != "--cpp":
        sys.exit("usage: hostile_texts.py --cpp OUT")
    Path(sys.argv[2]).write_text(cpp(), encoding="ascii")
