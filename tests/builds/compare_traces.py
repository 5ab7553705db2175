#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A tool (catena-trace unless told) built as WebAssembly and run under node prints, byte for
byte, what the native tool prints, on standard output and standard error, with the same exit
status, for every command line of the cases file and for none. A case that starts with ">/dev/full" runs with its standard
output on /dev/full. Differences are listed line by line."""

import argparse
import concurrent.futures
import shlex
import subprocess
import sys
import tempfile

SHOWN_LINES = 20


def read_cases(path):
    cases = [[]]
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line and not line.startswith("#"):
                cases.append(shlex.split(line))
    return cases


def run(command, args):
    # Into files, not pipes: node writes to a full pipe without waiting, and what does not fit
    # is lost while the program goes on and ends as if all was written.
    full = bool(args) and args[0] == ">/dev/full"
    if full:
        args = args[1:]
    with open("/dev/full", "wb") if full else tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        done = subprocess.run(command + args, stdout=out, stderr=err, timeout=300, check=False)
        err.seek(0)
        if full:
            return done.returncode, b"", err.read()
        out.seek(0)
        return done.returncode, out.read(), err.read()


def differences(name, native, wasm):
    """The lines where the two texts differ, as the report shows them."""
    native_lines = native.split(b"\n")
    wasm_lines = wasm.split(b"\n")
    report = []
    count = 0
    for number in range(max(len(native_lines), len(wasm_lines))):
        a = native_lines[number] if number < len(native_lines) else None
        b = wasm_lines[number] if number < len(wasm_lines) else None
        if a != b:
            count += 1
            if count <= SHOWN_LINES:
                report.append(f"  {name} line {number + 1}: native {a!r}, wasm {b!r}")
    if count > SHOWN_LINES:
        report.append(f"  ... {count - SHOWN_LINES} more lines of {name} differ")
    return count, report


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--native", required=True, help="the native tool")
    parser.add_argument("--wasm", required=True, help="the tool's .js of the WebAssembly build")
    parser.add_argument("--node", default="node")
    parser.add_argument("--cases", help="command lines, one a line; none: only the empty one")
    parser.add_argument("--name", default="catena-trace", help="the tool's name in the report")
    options = parser.parse_args()

    cases = read_cases(options.cases) if options.cases else [[]]
    native_command = [options.native]
    wasm_command = [options.node, options.wasm]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        native = list(pool.map(lambda args: run(native_command, args), cases))
        wasm = list(pool.map(lambda args: run(wasm_command, args), cases))

    differing = 0
    lines = 0
    for args, (native_status, native_out, native_err), (wasm_status, wasm_out, wasm_err) in zip(
            cases, native, wasm):
        lines += native_out.count(b"\n") + native_err.count(b"\n")
        report = []
        if native_status != wasm_status:
            report.append(f"  exit status: native {native_status}, wasm {wasm_status}")
        for name, a, b in (("stdout", native_out, wasm_out), ("stderr", native_err, wasm_err)):
            if a != b:
                count, shown = differences(name, a, b)
                report.append(f"  {name}: {count} lines differ")
                report.extend(shown)
        if report:
            differing += 1
            print(shlex.join([options.name] + args) + ":")
            print("\n".join(report))
    if differing:
        print(f"{differing} of {len(cases)} command lines print differently")
        return 1
    print(f"{len(cases)} command lines, {lines} lines printed: the same, byte for byte")
    return 0


if __name__ == "__main__":
    sys.exit(main())
