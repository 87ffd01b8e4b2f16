#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The release notes in NEWS, for the release and for the AppStream metainfo.

NEWS holds one section per release, newest first, each headed
"dentaku VERSION (YYYY-MM-DD)" and underlined with "=", its text in
paragraphs separated by blank lines.

  news.py notes NEWS VERSION               VERSION's section, as it stands
  news.py check NEWS VERSION               fails unless the newest section is VERSION's
  news.py metainfo NEWS VERSION IN OUT     IN with its line "@RELEASES@" replaced by
                                           one <release> per section (after the check)
"""
import re
import sys
from xml.sax.saxutils import escape

HEADING = re.compile(r"^dentaku (\S+) \((\d{4}-\d{2}-\d{2})\)$")


def sections(path):
    """[(version, date, [heading and text lines])] in the file's order."""
    found = []
    with open(path, encoding="utf-8") as news:
        for line in news.read().splitlines():
            match = HEADING.match(line)
            if match:
                found.append((match[1], match[2], [line]))
            elif found:
                found[-1][2].append(line)
            elif line.strip():
                sys.exit(f"{path}: text before the first heading: {line!r}")
    if not found:
        sys.exit(f"{path}: no section headed 'dentaku VERSION (YYYY-MM-DD)'")
    return found


def check(path, version):
    newest = sections(path)[0][0]
    if newest != version:
        sys.exit(f"{path}: the newest release is {newest}, the project's version is {version}: "
                 "add its section to NEWS (and to debian/changelog)")


def paragraphs(lines):
    """The text under a heading (its underline left out), paragraph by paragraph."""
    text = "\n".join(line for line in lines[1:] if not re.fullmatch(r"=+", line))
    return [" ".join(p.split()) for p in re.split(r"\n\s*\n", text) if p.strip()]


def main(argv):
    if len(argv) == 4 and argv[1] == "notes":
        for version, _, lines in sections(argv[2]):
            if version == argv[3]:
                print("\n".join(lines).strip())
                return
        sys.exit(f"{argv[2]}: no section for {argv[3]}")
    if len(argv) == 4 and argv[1] == "check":
        check(argv[2], argv[3])
        return
    if len(argv) == 6 and argv[1] == "metainfo":
        check(argv[2], argv[3])
        releases = []
        for version, date, lines in sections(argv[2]):
            releases.append(f'    <release version="{escape(version)}" date="{date}">')
            releases.append("      <description>")
            for p in paragraphs(lines):
                releases.append(f"        <p>{escape(p)}</p>")
            releases.append("      </description>")
            releases.append("    </release>")
        with open(argv[4], encoding="utf-8") as template:
            text = template.read()
        if text.count("@RELEASES@\n") != 1:
            sys.exit(f"{argv[4]}: no line '@RELEASES@'")
        text = re.sub(r"[ \t]*@RELEASES@\n", lambda _: "\n".join(releases) + "\n", text)
        with open(argv[5], "w", encoding="utf-8") as out:
            out.write(text)
        return
    sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
