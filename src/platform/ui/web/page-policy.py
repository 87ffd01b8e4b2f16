#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the hashes of a built page's own inline scripts and style sheets into
its Content-Security-Policy, in place:

  page-policy.py PAGE

The policy (in the page's shell) says 'dentaku-script-hashes' where the
scripts' hashes go and 'dentaku-style-hashes' where the style sheets' go; each
becomes one 'sha256-...' source for each inline <script> (one without src)
and each <style> of the page, so that the page runs its own code and no other,
with no 'unsafe-inline'. A page without the two marks stops the build.
Runs on the build machine with the Python standard library only."""
import base64
import hashlib
import re
import sys

MARKS = {"script": "'dentaku-script-hashes'", "style": "'dentaku-style-hashes'"}


def sources(page, tag):
    """One hash source for each inline element tag of page, in order."""
    found = []
    for attributes, body in re.findall(rf"<{tag}\b([^>]*)>(.*?)</{tag}>", page, flags=re.S):
        if tag == "script" and re.search(r"\bsrc\s*=", attributes):
            continue
        digest = hashlib.sha256(body.encode("utf-8")).digest()
        found.append("'sha256-%s'" % base64.b64encode(digest).decode("ascii"))
    return found


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        page = f.read()
    policy = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page)
    if not policy or any(policy.group(1).count(mark) != 1 for mark in MARKS.values()):
        sys.stderr.write(f"{argv[1]}: no policy saying {' and '.join(MARKS.values())} once\n")
        return 1
    content = policy.group(1)
    for tag, mark in MARKS.items():
        # A directive with no source left allows nothing.
        content = content.replace(mark, " ".join(sources(page, tag)) or "'none'")
    page = page[:policy.start(1)] + content + page[policy.end(1):]
    with open(argv[1], "w", encoding="utf-8") as f:
        f.write(page)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
