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


def rows(values, per_line=12, fmt="0x{:04X}", indent="    "):
    return "\n".join(indent + " ".join((fmt + ",").format(v) for v in values[i:i + per_line])
                     for i in range(0, len(values), per_line))


# The pairs' token stream: a token below SMALL is a character BELOW less than
# one past the last one (t - BELOW + 1 after it); from SMALL to 254 it passes
# over t - SMALL + 1 codes that read as nothing; 255 is a character given in
# full, its high and low bytes taken in turn from two streams of their own
# (apart, gzip packs each better).
SMALL = 224
BELOW = 96
FULL = 255


def pair_streams(pairs):
    """(tokens, high bytes, low bytes, the first code) of every valid pair in
    code order."""
    codes = [((b << 8) | t, row[t]) for b, row in sorted(pairs.items())
             for t in range(256) if row[t] != NONE]
    tokens, high, low = bytearray(), bytearray(), bytearray()
    at, last = codes[0][0], 0
    for code, c in codes:
        gap = code - at
        while gap > 0:
            n = min(gap, FULL - SMALL)
            tokens.append(SMALL + n - 1)
            gap -= n
        step = c - last - 1 + BELOW
        if 0 <= step < SMALL:
            tokens.append(step)
        else:
            tokens.append(FULL)
            high.append(c >> 8)
            low.append(c & 0xFF)
        at, last = code + 1, c
    return tokens, high, low, codes[0][0]


def written_by_rule(single, pairs, preferred):
    """What the C++ makes of the readings alone: each character written as the
    first code, in byte order, that reads as it, unless a code in one of the
    preferred ranges reads as it (the last such code then)."""
    written = {}

    def take(c, code):
        if c in (NONE, LEAD):
            return
        if c not in written or any(a <= code <= b for a, b in preferred):
            written[c] = code

    for b in range(256):
        take(single[b], b)
        if b in pairs:
            for t in range(256):
                take(pairs[b][t], (b << 8) | t)
    return written


def preferred_ranges(single, pairs, encode):
    """The runs of codes, in byte order, where glibc writes a character as a
    later code than the first that reads as it, each run as long as every code
    in it is the one glibc writes for its character."""
    written = dict(encode)
    codes = [(b, single[b]) for b in range(256) if single[b] not in (NONE, LEAD)]
    codes += [((b << 8) | t, row[t]) for b, row in pairs.items() for t in range(256) if row[t] != NONE]
    codes.sort(key=lambda x: x[0] if x[0] > 0xFF else x[0] << 8)
    first = {}
    for code, c in codes:
        first.setdefault(c, code)
    ranges, run, wanted = [], [], False
    for code, c in codes + [(None, None)]:
        if code is not None and written.get(c) == code:
            run.append(code)
            wanted = wanted or first[c] != code
            continue
        if wanted:
            ranges.append((run[0], run[-1]))
        run, wanted = [], False
    return ranges


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    single, pairs = decode_tables()
    encode, nothing = encode_table()
    tokens, high, low, first_code = pair_streams(pairs)
    preferred = preferred_ranges(single, pairs, encode)
    by_rule = written_by_rule(single, pairs, preferred)
    written = dict(encode)
    exceptions = sorted([(u, c) for u, c in encode if by_rule.get(u) != c] +
                        [(u, NOT_HELD) for u in by_rule if u not in written])
    token_rows = rows(list(tokens), 16, "{:3}")
    high_rows = rows(list(high), 16, "0x{:02X}")
    low_rows = rows(list(low), 16, "0x{:02X}")
    text = f"""// SPDX-License-Identifier: MIT
// Generated by cmake/cp932table.py from the build machine's glibc iconv
// ("CP932"); do not edit.
#include "platform/core/cp932_table.h"

namespace cp932::table {{

const char16_t kByte[256] = {{
{rows(single)}
}};

const std::uint16_t kFirstPair = 0x{first_code:04X};
const unsigned kSmall = {SMALL};
const unsigned kBelow = {BELOW};

const std::size_t kTokenCount = {len(tokens)};
const unsigned char kTokens[{len(tokens)}] = {{
{token_rows}
}};

const unsigned char kHigh[{len(high)}] = {{
{high_rows}
}};

const unsigned char kLow[{len(low)}] = {{
{low_rows}
}};

const CodeRange kPreferred[{max(len(preferred), 1)}] = {{
{chr(10).join(f"    {{0x{a:04X}, 0x{b:04X}}}," for a, b in preferred) or "    {1, 0},"}
}};

const std::size_t kPreferredCount = {len(preferred)};

const Code kWriteExceptions[{max(len(exceptions), 1)}] = {{
{chr(10).join(f"    {{0x{u:04X}, 0x{c:04X}}}," for u, c in exceptions) or "    {0, kNotHeld},"}
}};

const std::size_t kWriteExceptionCount = {len(exceptions)};

const WrittenAsNothing kWrittenAsNothing[{max(len(nothing), 1)}] = {{
{chr(10).join(f"    {{0x{a:05X}, 0x{b:05X}}}," for a, b in nothing) or "    {1, 0},"}
}};

const std::size_t kWrittenAsNothingCount = {len(nothing)};

}} // namespace cp932::table
"""
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
