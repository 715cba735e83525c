#!/usr/bin/env python3
"""Runs clang-tidy, as .clang-tidy configures it, over every source file of src/. Any finding fails.

    tools/tidy.py build/release [--jobs N] [PATTERN...]

The build folder gives the compile commands; it must be configured, not built. Patterns, matched against the
files' paths, narrow the pass to those files.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
# The version whose parser takes our C++20 whole: 14 stumbles on the standard library's views and on
# aggregates built with parentheses.
TIDY = "clang-tidy-16"


def tidy_commands(build):
    """The build's commands for src/, without GCC's precompiled headers, which clang cannot read."""
    commands = []
    for entry in json.loads((build / "compile_commands.json").read_text()):
        if not Path(entry["file"]).is_relative_to(ROOT / "src"):
            continue
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        kept = []
        for word in words:
            if kept and kept[-1] == "-include" and word.endswith("cmake_pch.hxx"):
                kept.pop()
            elif word != "-Winvalid-pch":
                kept.append(word)
        commands.append({"directory": entry["directory"], "file": entry["file"], "arguments": kept})
    return commands


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path, help="a configured build folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("patterns", nargs="*", help="regular expressions for the files to check, all by default")
    args = parser.parse_intermixed_args()

    folder = args.build.resolve() / "tidy"
    folder.mkdir(exist_ok=True)
    commands = tidy_commands(args.build.resolve())
    (folder / "compile_commands.json").write_text(json.dumps(commands, indent=1))

    run = subprocess.run(
        [f"run-{TIDY}", f"-clang-tidy-binary={TIDY}", "-p", str(folder), "-j", str(args.jobs), "-quiet",
         # GCC's own warning options mean nothing to clang.
         "-extra-arg=-Wno-unknown-warning-option", *args.patterns],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    # Each file's command line is echoed, and said again for a file with findings; only findings are shown.
    echoed = re.compile(rf"^(\S*{TIDY} |Running clang-tidy for |\d+ warnings? (and \d+ errors? )?generated)")
    findings = [line for line in run.stdout.splitlines() if not echoed.match(line)]
    if findings:
        print("\n".join(findings))
    if run.returncode != 0 or any(re.search(r"\b(warning|error):", line) for line in findings):
        print("clang-tidy has findings in src/, above: mend them, or narrow .clang-tidy saying why", file=sys.stderr)
        return 1
    print("clang-tidy has nothing to say about src/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
