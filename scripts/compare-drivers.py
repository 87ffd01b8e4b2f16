#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Two dentaku-keys drivers, the same key sequences, the same bytes.

    compare-drivers.py --reference 'build/src/dentaku-keys' \\
                       --other 'qemu-aarch64 build-arm64/src/dentaku-keys'

Each driver is a command prefix (split as a shell would, without a shell). The
sequences are a fixed table of edge cases (chains, overflow, 0 / 0, the warning
ladder up to the give-up box, every hostile display text of
tests/data/hostile-display-texts.txt, which the reliability tests and the page
test read too, unknown tokens) and --random sequences drawn from --seed,
weighted like a user's presses with random display texts in between. Both
drivers get all of them through standard input in one run each (dentaku-keys
--batch, which every driver has), so a slow driver (an emulator, Wine, a
browser's engine) starts once. A few runs then pass their tokens as the
program's arguments (the options, an unknown token, texts outside ASCII: each
system's command line), a start each, unless --batch-only. Their outputs must be the same bytes, and so must
their exit statuses (2 for a batch with an unknown token: the table has some);
the first differing sequences are shown with both answers. Exit status 0 when they agree, 1 when they differ, 2 when a driver
fails (another status) or the time limit (--time-limit seconds, for
everything) runs out. A driver that types its texts as a user edits the
display and shows no registers (the page: tests/web/page_driver.py) is
compared with --user-texts --no-registers --batch-only.

Standard library only; run it with Debian's /usr/bin/python3.
"""

import argparse
import difflib
import os
import random
import shlex
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "data"))
import hostile_texts  # noqa: E402  (tests/data/hostile_texts.py)

# Keys, as the driver names them, and how often a user presses each.
DIGITS = [str(d) for d in range(10)]
KEY_WEIGHTS = (
    [(d, 6) for d in DIGITS]
    + [(".", 3), ("+", 3), ("-", 3), ("×", 2), ("*", 1), ("÷", 2), ("/", 1)]
    + [("＝", 3), ("=", 2), ("AC", 1)]
)
KEYS = [k for k, _ in KEY_WEIGHTS]
WEIGHTS = [w for _, w in KEY_WEIGHTS]

HOSTILE_ROWS = hostile_texts.rows()
# Characters the code page 932 tables of the systems map differently or not
# at all (wave dash, minus signs, double bars, dashes, cent and pound, not),
# NEC and IBM extensions, the user-defined area, half-width katakana, and
# characters code page 932 lacks; and Japanese. The random texts are made of
# them; each is typed alone too.
CP932_EDGES = hostile_texts.row("CodePage932Edges").text.decode("utf-8")
JAPANESE = hostile_texts.row("Japanese").text.decode("utf-8")
NUMBER_CHARS = "0123456789.,eE+- "


def ladder(times):
    """Divisions by zero in a row: the warnings, up to the give-up box."""
    return " ".join(["6 ÷ 0 ＝"] * times)


def spaced(number):
    """A number typed key by key."""
    return " ".join(number)


def edge_cases():
    """The fixed table: every sequence as a list of tokens (texts as bytes)."""
    rows = [
        "2 + 3 ＝",
        "1 . 5 × 2 =",
        "6 ÷ 0 ＝",
        "0 ÷ 0 =",
        "0 ÷ 0 = 1 + 1 =",
        "1 ÷ 3 × 3 =",
        "1 ÷ 3 = = = =",
        "2 × = = = = = = = = = = =",
        "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 9 9 9 9"
        " = * = * = * = * = * = * = * =",
        "0 0 0 0 0 AC AC AC AC AC AC",
        ". . . 5 . 5 + . =",
        "- 5 =",
        "5 - 5 - 5 = × 0 =",
        "1 + 2 + 3 + 4 + 5 =",
        "1 + AC 2 =",
        "7 = = + = 3",
        # Hard cases of the x87 unit's accumulation and reading.
        "2 6 1 . 1 7 3 × 8 1 4 . 0 3 8 +",
        "2 6 1 . 1 7 3 × 8 1 4 . 0 3 8 + =",
        "0 . 1 + 0 . 2 =",
        "0 . 1 × 3 =",
        spaced("0.1234567890123456789") + " + 1 =",
        spaced("12345678901234567890") + " =",
        spaced("99999999999999999999999999") + " + 1 =",
        "1 . 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 - 1 =",
    ]
    # The warning ladder, one rung more each time, and what follows the box.
    rows += [ladder(n) for n in range(1, 13)]
    rows += [ladder(12) + " 1 + 1 =", ladder(6) + " AC 6 ÷ 0 ＝", "0 ÷ 0 = 0 ÷ 0 = 0 ÷ 0 ="]
    sequences = [row.split(" ") for row in rows]

    text_bytes = [r.text for r in HOSTILE_ROWS] + [c.encode("utf-8") for c in CP932_EDGES]
    for text in text_bytes:
        sequences.append([b"text:" + text])
        sequences.append([b"text:" + text, "+", "1", "="])
        sequences.append(["2", "×", b"text:" + text, "="])
    sequences += [
        [b"text:16.6e26", "+", "0", "="],
        [b"text:1,5", "+", "1", "="],
        [b"text:0,1", "+", b"text:0,2", "="],
        [b"text:1.7976931348623157e308", "×", "2", "="],
        [b"text:1.7976931348623157e308", "+", b"text:1.7976931348623157e308", "="],
        [b"text:4.9e-324", "÷", "2", "="],
        [b"text:1e-320", "×", b"text:1e-10", "="],
        [b"text:-0", "×", "1", "="],
        ["1", "+", b"text:", "="],
        ["6", "÷", b"text:0", "＝"],
        ["5", "+", "bogus"],
        ["1", "+", "2", "=", "Text:5"],
        ["１"],
        ["=="],
        # A Ctrl-Z, which ends a Windows program's text-mode input.
        [b"\x1a"],
        ["1", "+", b"\x1a", "1", "="],
    ]
    return sequences


# Runs with the tokens as the drivers' arguments, each a start of both.
ARGUMENT_RUNS = [
    "2 + 3 ＝",
    "--trace 1 . 5 × 2 =",
    "6 ÷ 0 ＝",
    "0 ÷ 0 =",
    "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 9 9 9 9 = * = * = * = * = * = * = * =",
    "--trace 0 0 0 0 0 AC AC AC AC AC AC",
    "text:ｱｲｳ text:€ text:１２３ text:〒 + 1 =",
    "text:1,5 + 1 =",
    "--help",
    "--version",
    "1 + bogus",
]


def random_text(rng):
    """A display text: mostly numbers as users write them, sometimes noise."""
    kind = rng.random()
    if kind < 0.35:
        number = str(rng.choice([rng.randint(0, 10**rng.randint(1, 20)), rng.random()]))
        if rng.random() < 0.3:
            number = "%.*e" % (rng.randint(0, 20), rng.uniform(-1e6, 1e6) * 10 ** rng.randint(-30, 30))
        if rng.random() < 0.15:
            number = number.replace(".", ",")
        if rng.random() < 0.1:
            number = "-" + number
        return number.encode("utf-8")
    if kind < 0.45:
        exponent = rng.choice([308, 309, -307, -308, -320, -323, -324, -325, 4931, 4932, -4950])
        return ("%d.%de%d" % (rng.randint(1, 9), rng.randint(0, 10**16), exponent)).encode("utf-8")
    if kind < 0.65:
        return "".join(rng.choice(NUMBER_CHARS) for _ in range(rng.randint(0, 30))).encode("utf-8")
    if kind < 0.8:
        alphabet = CP932_EDGES + JAPANESE + "0123456789.,"
        return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 12))).encode("utf-8")
    if kind < 0.9:
        return bytes(rng.randint(1, 255) for _ in range(rng.randint(1, 16)))
    return rng.choice(["9", "1", "0", "5"]).encode("utf-8") * rng.randint(15, 400)


def random_sequence(rng):
    """A run of presses, as a user makes them, with a text now and then."""
    tokens = []
    for _ in range(rng.randint(1, 40)):
        if rng.random() < 0.08:
            tokens.append(b"text:" + random_text(rng))
        elif rng.random() < 0.02:
            tokens += ["÷", "0", "＝"]
        else:
            tokens.append(rng.choices(KEYS, WEIGHTS)[0])
    return tokens


def token_bytes(token):
    return token if isinstance(token, bytes) else token.encode("utf-8")


def escape_text(data):
    """A text token's bytes on a batch line: what would break the line escaped."""
    out = bytearray()
    named = {0x20: b"\\s", 0x09: b"\\t", 0x0A: b"\\n", 0x5C: b"\\\\"}
    valid = data.decode("utf-8", "surrogateescape")
    for ch in valid:
        code = ord(ch)
        if 0xDC80 <= code <= 0xDCFF:  # a byte that is not UTF-8
            out += b"\\x%02x" % (code - 0xDC00)
        elif code in named:
            out += named[code]
        elif code < 0x20 or code == 0x7F:
            out += b"\\x%02x" % code
        else:
            out += ch.encode("utf-8")
    return bytes(out)


# Where the code page 932 tables of glibc and Windows differ, each system's own
# is the reference: Windows' strict conversion refuses nine characters that
# glibc takes to the bytes of look-alikes (tests/data/windows-refused.txt, the
# first word of each line). A driver on Windows shows "?" for each, as the
# reference does for a "?": so the reference is given the texts as Windows
# reads them.
WINDOWS_REFUSES = [
    line.split()[0].encode("utf-8")
    for line in (Path(__file__).resolve().parent.parent / "tests" / "data" / "windows-refused.txt")
    .read_text(encoding="utf-8").splitlines()
    if line and not line.startswith("#")
]


def as_windows_reads(tokens):
    """The tokens with what Windows' table refuses in their texts as "?"."""
    out = []
    for token in tokens:
        data = token_bytes(token)
        if data.startswith(b"text:"):
            for refused in WINDOWS_REFUSES:
                data = data.replace(refused, b"?")
        out.append(data)
    return out


# What a user's edit of the display (the page's text field) cannot hold, so a
# driver that types its texts as a user does (the page: tests/web/page_driver.py)
# is given none of it: line breaks (the field drops them), NULs (no keyboard
# or clipboard gives one), more than the field's limit of UTF-16 units, bytes
# that are not UTF-8 and characters the program's code page reads as another
# one (the field shows what was typed, the program reads its look-alike or
# "?"). So both drivers get each text as the program reads it back, which the
# reference itself says, cut at the limit.
USER_DROPS = (b"\r", b"\n", b"\0")


def as_user_types(sequences, reference):
    """The sequences with each text as a user's edit gives it to the program."""
    def stripped(text):
        for dropped in USER_DROPS:
            text = text.replace(dropped, b"")
        return text

    texts = {stripped(token_bytes(t)[5:]) for s in sequences for t in s
             if token_bytes(t).startswith(b"text:")}
    read = {t: t for t in texts}
    for _ in range(3):  # to where reading back changes nothing
        asked = sorted(set(read.values()))
        done = reference.batch([batch_line([b"text:" + t]) for t in asked])
        shown = [line[len(b"display: "):] for line in done.stdout.split(b"\n")
                 if line.startswith(b"display: ")]
        if len(shown) != len(asked):
            raise OSError("the reference read back %d of %d texts" % (len(shown), len(asked)))
        back = dict(zip(asked, shown))
        if all(back[t] == t for t in asked):
            break
        read = {t: back[r] for t, r in read.items()}
    else:
        raise OSError("the reference's reading of the texts does not settle")

    def typed(text):
        units = read[stripped(text)].decode("utf-8").encode("utf-16-le")[: 2 * hostile_texts.EDIT_LIMIT]
        return units.decode("utf-16-le", "ignore").encode("utf-8")

    return [[b"text:" + typed(token_bytes(t)[5:]) if token_bytes(t).startswith(b"text:") else t
             for t in s] for s in sequences]


def batch_line(tokens):
    parts = []
    for token in tokens:
        data = token_bytes(token)
        if data.startswith(b"text:"):
            data = b"text:" + escape_text(data[5:])
        parts.append(data)
    return b" ".join(parts) + b"\n"


def readable(tokens):
    """A sequence for a person: texts quoted, long ones shortened."""
    words = []
    for token in tokens:
        data = token_bytes(token)
        if data.startswith(b"text:"):
            text = data[5:]
            shown = repr(text.decode("utf-8", "backslashreplace"))
            if len(text) > 60:
                shown = "%s...(%d bytes)" % (repr(text[:40].decode("utf-8", "backslashreplace")), len(text))
            words.append("text:" + shown)
        else:
            words.append(data.decode("utf-8", "backslashreplace"))
    return " ".join(words)


# A batch run's exit statuses that are answers rather than failures: 0, and 2
# when a line named an unknown token (the table has such lines on purpose).
EXPECTED_STATUSES = (0, 2)


class OutOfTime(Exception):
    pass


class Runner:
    def __init__(self, prefix, environment, deadline, trace):
        self.prefix = prefix
        self.environment = environment
        self.deadline = deadline
        self.trace = ["--trace"] if trace else []
        self.seconds = 0.0

    def run(self, arguments, stdin=b""):
        left = self.deadline - time.monotonic()
        if left <= 0:
            raise OutOfTime()
        started = time.monotonic()
        try:
            done = subprocess.run(self.prefix + arguments, input=stdin, capture_output=True,
                                  env=self.environment, timeout=left)
        except subprocess.TimeoutExpired:
            raise OutOfTime() from None
        self.seconds += time.monotonic() - started
        return done

    def batch(self, lines):
        return self.run(["--batch"] + self.trace, b"".join(lines))

    def arguments(self, tokens):
        """Standard output and exit status, the tokens passed as arguments."""
        done = self.run([t.encode("utf-8") for t in tokens])
        self.last_stderr = done.stderr
        return b"%s[exit %d]\n" % (done.stdout, done.returncode)


def without_registers(output):
    """A batch run's output with its registers lines left out."""
    return b"".join(line for line in output.splitlines(keepends=True)
                    if not line.startswith(b"registers: "))


def split_answers(output, registers=True):
    """The answers of a batch run, each ended by an empty line. A display text
    may hold empty lines of its own, so an answer ends only after its registers
    line or an unknown token's line (without registers, texts as a user types
    them, which hold no line break: at every empty line): good enough to point
    at a difference; the verdict compares the whole output."""
    answers, current = [], []
    lines = output.split(b"\n")
    for i, line in enumerate(lines[:-1]):
        current.append(line)
        if line == b"" and (not registers or len(current) > 1 and (
            current[-2].startswith(b"registers: ") or current[-2].startswith(b"unknown token: ")
        )):
            answers.append(b"\n".join(current) + b"\n")
            current = []
    if current or lines[-1]:
        answers.append(b"\n".join(current + [lines[-1]]))
    return answers


def show_difference(label, tokens, expected, actual, names):
    print("differs: %s: %s" % (label, readable(tokens)))
    diff = difflib.unified_diff(
        expected.decode("utf-8", "backslashreplace").splitlines(),
        actual.decode("utf-8", "backslashreplace").splitlines(),
        names[0], names[1], lineterm="", n=2)
    for line in diff:
        print("    " + (line if len(line) < 300 else line[:300] + "..."))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--reference", required=True, help="the reference driver's command prefix")
    parser.add_argument("--other", required=True, help="the driver compared with it")
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--random", type=int, default=10000, help="random sequences (default 10000)")
    parser.add_argument("--other-table", choices=("glibc", "windows"), default="glibc",
                        help="whose code page 932 table the other driver converts with")
    parser.add_argument("--batch-only", action="store_true", help="no runs with arguments")
    parser.add_argument("--time-limit", type=float, default=600, help="seconds for everything")
    parser.add_argument("--locale", default="C.UTF-8", help="LC_ALL for both drivers")
    parser.add_argument("--trace", action="store_true", help="a display line after every token")
    parser.add_argument("--user-texts", action="store_true",
                        help="the other driver types its texts as a user edits the display (the"
                        " page): both are given each text as such an edit gives it")
    parser.add_argument("--no-registers", action="store_true",
                        help="the other driver prints no registers line (the page): the"
                        " reference's are left out")
    parser.add_argument("--show", type=int, default=5, help="differing sequences shown")
    parser.add_argument("--save", metavar="FILE", help="write the batch input to FILE")
    options = parser.parse_args()

    environment = dict(os.environ, LC_ALL=options.locale)
    deadline = time.monotonic() + options.time_limit
    names = ["reference", "other"]
    runners = [Runner(shlex.split(command), environment, deadline, options.trace)
               for command in (options.reference, options.other)]

    rng = random.Random(options.seed)
    table = edge_cases()
    try:
        count = options.random
        sequences = table + [random_sequence(rng) for _ in range(count)]
        labels = ["case %d" % (i + 1) for i in range(len(table))]
        labels += ["random %d (seed %d)" % (i + 1, options.seed) for i in range(count)]
        if options.user_texts:
            sequences = as_user_types(sequences, runners[0])
        lines = [batch_line(s) for s in sequences]
        # What the reference is given: the same, or the texts as the other reads them.
        reference_lines = lines
        if options.other_table == "windows":
            reference_lines = [batch_line(as_windows_reads(s)) for s in sequences]
        if options.save:
            with open(options.save, "wb") as f:
                f.writelines(lines)
        print("compare-drivers: %d sequences (%d edge cases, %d random from seed %d), LC_ALL=%s,"
              " one --batch run per driver" % (len(sequences), len(table), count, options.seed,
                                                options.locale))
        sys.stdout.flush()

        inputs = [reference_lines, lines]
        results = [r.batch(i) for r, i in zip(runners, inputs)]
        if options.no_registers:
            results[0].stdout = without_registers(results[0].stdout)
        for name, command, result in zip(names, (options.reference, options.other), results):
            if result.returncode not in EXPECTED_STATUSES:
                print("compare-drivers: the %s driver (%s) exited with %d:\n%s" % (
                    name, command, result.returncode,
                    result.stderr.decode("utf-8", "backslashreplace")[-2000:]))
        same = results[0].stdout == results[1].stdout and results[0].returncode == results[1].returncode
        differing = []
        if not same:
            answers = [split_answers(r.stdout, not options.no_registers) for r in results]
            count_differing = 0
            for i, tokens in enumerate(sequences):
                got = [a[i] if i < len(a) else b"(no answer)\n" for a in answers]
                if got[0] == got[1]:
                    continue
                count_differing += 1
                if len(differing) < options.show:
                    # Again on its own, so the answer shown is the sequence's alone.
                    alone = [r.batch([given[i]]).stdout for r, given in zip(runners, inputs)]
                    if options.no_registers:
                        alone[0] = without_registers(alone[0])
                    differing.append((labels[i], tokens, alone[0], alone[1]))
            if differing:
                print("compare-drivers: %d of %d answers differ" % (count_differing, len(sequences)))
            else:
                print("compare-drivers: the outputs differ (%d and %d bytes), in no one answer"
                      % (len(results[0].stdout), len(results[1].stdout)))
        bad = 2 if any(r.returncode not in EXPECTED_STATUSES for r in results) else 0

        for i, run in enumerate([] if options.batch_only else ARGUMENT_RUNS):
            tokens = run.split(" ")
            got = [r.arguments(tokens) for r in runners]
            if got[0] != got[1]:
                print("compare-drivers: run %d with arguments differs" % (i + 1))
                for name, r in zip(names, runners):
                    if r.last_stderr:
                        print("compare-drivers: the %s's standard error: %s" % (
                            name, r.last_stderr.decode("utf-8", "backslashreplace")[-2000:]))
                same = False
                differing.append(("arguments %d" % (i + 1), tokens, got[0], got[1]))
    except OutOfTime:
        print("compare-drivers: out of time after %.0f s (--time-limit)" % options.time_limit)
        return 2
    except OSError as error:
        print("compare-drivers: cannot run a driver: %s" % error)
        return 2

    for label, tokens, expected, actual in differing[: options.show]:
        show_difference(label, tokens, expected, actual, names)
    reference, other = (r.seconds for r in runners)
    print("compare-drivers: %s; reference %.2f s, other %.2f s (%.1fx)" % (
        "same bytes" if same else "DIFFERENT", reference, other, other / reference if reference else 0))
    if not same:
        if options.save:
            print("compare-drivers: the input is in %s" % options.save)
        return 1
    return bad


if __name__ == "__main__":
    sys.exit(main())
