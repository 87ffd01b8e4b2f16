#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the manifest back from each Windows program (its resource of type
RT_MANIFEST, identifier 1, which Windows reads when the process starts) and
checks what it says: common controls 6, per-monitor scaling in both the
dpiAware and the dpiAwareness form, Windows 7 to 11 as supported systems, and
the user's own rights (asInvoker).

    check-manifest.py VERSION PROGRAM.exe...

Needs Debian's python3-pefile (run with Debian's /usr/bin/python3)."""
import sys
import xml.etree.ElementTree as ElementTree

import pefile

RT_MANIFEST = 24
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}


def manifests(path):
    """Every manifest resource of the file: (identifier, bytes)."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return []
    found = []
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != RT_MANIFEST:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found.append((entry.id, pe.get_data(data.OffsetToData, data.Size)))
    return found


def check(path, version):
    failures = []

    def expect(what, expected, actual):
        if expected == actual:
            print(f"ok: {path}: {what}")
        else:
            failures.append(f"{path}: {what}: expected {expected!r}, got {actual!r}")

    found = manifests(path)
    expect("one manifest, identifier 1", [1], [identifier for identifier, _ in found])
    if not found:
        return failures
    root = ElementTree.fromstring(found[0][1])
    expect("an assembly manifest", f"{{{ASM_V1}}}assembly", root.tag)
    identity = root.find(f"{{{ASM_V1}}}assemblyIdentity")
    expect("its version and architecture", (f"{version}.0", "amd64"),
           (identity.get("version"), identity.get("processorArchitecture"))
           if identity is not None else None)

    controls = [
        dependency.attrib for dependency in root.iterfind(
            f"{{{ASM_V1}}}dependency/{{{ASM_V1}}}dependentAssembly/{{{ASM_V1}}}assemblyIdentity")
    ]
    expect("common controls 6", [{
        "type": "win32",
        "name": "Microsoft.Windows.Common-Controls",
        "version": "6.0.0.0",
        "processorArchitecture": "*",
        "publicKeyToken": "6595b64144ccf1df",
        "language": "*",
    }], controls)

    levels = [(level.get("level"), level.get("uiAccess")) for level in root.iterfind(
        f".//{{{ASM_V3}}}requestedPrivileges/{{{ASM_V3}}}requestedExecutionLevel")]
    expect("the user's own rights", [("asInvoker", "false")], levels)

    systems = sorted(
        SUPPORTED_OS.get(system.get("Id"), system.get("Id")) for system in root.iterfind(
            f"{{{COMPATIBILITY}}}compatibility/{{{COMPATIBILITY}}}application/"
            f"{{{COMPATIBILITY}}}supportedOS"))
    expect("supported systems", sorted(SUPPORTED_OS.values()), systems)

    settings = f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings"
    expect("dpiAware, as Windows 7 to 10 1511 read it", ["true/pm"], [
        element.text.strip() for element in root.iterfind(f"{settings}/{{{SETTINGS_2005}}}dpiAware")
    ])
    expect("dpiAwareness, as Windows 10 1607 and later read it", [["PerMonitorV2", "PerMonitor"]], [
        [value.strip() for value in element.text.split(",")]
        for element in root.iterfind(f"{settings}/{{{SETTINGS_2016}}}dpiAwareness")
    ])
    return failures


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    failures = []
    for path in sys.argv[2:]:
        failures += check(path, sys.argv[1])
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
