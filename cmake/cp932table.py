#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes code page 932 as the build machine's glibc iconv ("CP932") has it, as
C++ tables for the systems whose own conversions lack it (WebAssembly).

Usage: cp932table.py OUTPUT.cpp

Asked of iconv itself, through ctypes, byte by byte and character by
character: every single byte, every pair after a byte that iconv reads as the
start of a longer character, and every Unicode scalar value the other way.
"""
import ctypes
import ctypes.util
import errno
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
libc.iconv_close.argtypes = [ctypes.c_void_p]
FAILED = ctypes.c_size_t(-1).value

NONE = 0xFFFF  # a byte or pair that is not valid code page 932
LEAD = 0xFFFE  # a byte that starts a two-byte character
NOT_HELD = 0xFFFF  # written as "?", although a code reads as it


class Converter:
    def __init__(self, to, frm):
        self.cd = libc.iconv_open(to.encode(), frm.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"cp932table: iconv cannot convert {frm} to {to}")
        self.out = ctypes.create_string_buffer(1 << 16)

    def __call__(self, data):
        """(converted bytes, bytes of data read, errno or 0)."""
        src_buf = ctypes.create_string_buffer(data, len(data))
        src = ctypes.c_char_p(ctypes.addressof(src_buf))
        src_left = ctypes.c_size_t(len(data))
        dst = ctypes.c_char_p(ctypes.addressof(self.out))
        dst_left = ctypes.c_size_t(len(self.out))
        libc.iconv(self.cd, None, None, None, None)
        r = libc.iconv(self.cd, ctypes.byref(src), ctypes.byref(src_left),
                       ctypes.byref(dst), ctypes.byref(dst_left))
        err = ctypes.get_errno() if r == FAILED else 0
        written = len(self.out) - dst_left.value
        return self.out.raw[:written], len(data) - src_left.value, err


def wide(data):
    """The characters of iconv's WCHAR_T output (UCS-4 in the machine's order)."""
    return [int.from_bytes(data[i:i + 4], sys.byteorder) for i in range(0, len(data), 4)]


def decode_tables():
    read = Converter("WCHAR_T", "CP932")
    single = []
    pairs = {}
    for b in range(256):
        out, used, err = read(bytes([b]))
        if err == 0 and used == 1 and len(wide(out)) == 1:
            single.append(wide(out)[0])
        elif err == errno.EINVAL:
            single.append(LEAD)
            row = []
            for t in range(256):
                out, used, err = read(bytes([b, t]))
                if err == 0 and used == 2 and len(wide(out)) == 1:
                    row.append(wide(out)[0])
                elif err == errno.EILSEQ and used == 0:
                    row.append(NONE)
                else:
                    sys.exit(f"cp932table: iconv reads {b:02X} {t:02X} in a way not foreseen")
            pairs[b] = row
        elif err == errno.EILSEQ and used == 0:
            single.append(NONE)
        else:
            sys.exit(f"cp932table: iconv reads {b:02X} in a way not foreseen")
    for c in single + [c for row in pairs.values() for c in row]:
        if c not in (NONE, LEAD) and (c > 0xFFFD or 0xD800 <= c < 0xE000):
            sys.exit(f"cp932table: iconv reads a character U+{c:04X} the tables cannot hold")
    return single, pairs


def encode_table():
    """(the characters written, each with its code; the ranges of characters
    iconv passes over, writing nothing and reporting no error)."""
    write = Converter("CP932", "WCHAR_T")
    table = []
    nothing = []

    def ask(u):
        out, used, err = write(u.to_bytes(4, sys.byteorder))
        if err == 0 and not out:
            nothing.append(u)
        elif err == 0:
            if len(out) not in (1, 2) or u > 0xFFFF:
                sys.exit(f"cp932table: iconv writes U+{u:04X} as {out.hex()}")
            table.append((u, int.from_bytes(out, "big")))
        elif err != errno.EILSEQ:
            sys.exit(f"cp932table: iconv writes U+{u:04X} in a way not foreseen")

    # The first plane and the plane of the tag characters (which glibc passes
    # over) one by one; of the others, one conversion that skips what it cannot
    # hold shows that nothing there is held.
    for u in list(range(0xD800)) + list(range(0xE000, 0x10000)) + list(range(0xE0000, 0xF0000)):
        ask(u)
    skip = Converter("CP932//IGNORE", "WCHAR_T")
    rest = b"".join(u.to_bytes(4, sys.byteorder)
                    for u in range(0x10000, 0x110000) if not 0xE0000 <= u < 0xF0000)
    out, _, _ = skip(rest)
    if out:
        sys.exit("cp932table: iconv writes characters beyond U+FFFF, which the tables cannot hold")
    ranges = []
    for u in nothing:
        if ranges and ranges[-1][1] == u - 1:
            ranges[-1][1] = u
        else:
            ranges.append([u, u])
    return table, ranges


def rows(values, per_line=12, indent="    "):
    return "\n".join(indent + " ".join(f"0x{v:04X}," for v in values[i:i + per_line])
                     for i in range(0, len(values), per_line))


def pair_rows(pairs, per_line=6):
    return "\n".join("    " + " ".join(f"{{0x{u:04X}, 0x{c:04X}}}," for u, c in pairs[i:i + per_line])
                     for i in range(0, len(pairs), per_line))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    single, pairs = decode_tables()
    encode, nothing = encode_table()
    leads = sorted(pairs)
    lead_row = [0] * 256
    for i, b in enumerate(leads):
        lead_row[b] = i + 1
    # The way back, where it is not the way there reversed (each character
    # written as the first code, in byte order, that reads as it).
    first = {}
    for b in range(256):
        if single[b] not in (NONE, LEAD):
            first.setdefault(single[b], b)
    for b in leads:
        for t in range(256):
            if pairs[b][t] != NONE:
                first.setdefault(pairs[b][t], (b << 8) | t)
    written = dict(encode)
    exceptions = sorted([(u, c) for u, c in encode if first.get(u) != c] +
                        [(u, NOT_HELD) for u in first if u not in written])
    pair_rows_text = "\n".join(f"    {{ // {b:02X}\n{rows(pairs[b], indent='        ')}\n    }},"
                               for b in leads)
    text = f"""// SPDX-License-Identifier: MIT
// Generated by cmake/cp932table.py from the build machine's glibc iconv
// ("CP932"); do not edit.
#include "platform/core/cp932_table.h"

namespace cp932 {{

const char16_t kByte[256] = {{
{rows(single)}
}};

const unsigned char kLeadRow[256] = {{
{rows(lead_row)}
}};

const char16_t kPair[{len(leads)}][256] = {{
{pair_rows_text}
}};

const std::size_t kLeadCount = {len(leads)};

const Code kWriteExceptions[{len(exceptions)}] = {{
{pair_rows(exceptions)}
}};

const std::size_t kWriteExceptionCount = {len(exceptions)};

const WrittenAsNothing kWrittenAsNothing[{max(len(nothing), 1)}] = {{
{chr(10).join(f"    {{0x{a:05X}, 0x{b:05X}}}," for a, b in nothing) or "    {1, 0},"}
}};

const std::size_t kWrittenAsNothingCount = {len(nothing)};

}} // namespace cp932
"""
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
