#!/usr/bin/env python3
"""Turns the asset sources into what the game reads, redoing only what changed. See docs/assets.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from cooker.build import cook
from cooker.cache import Cache


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder of asset sources")
    parser.add_argument("--out", type=Path, required=True, help="the folder that the game reads")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="assets cooked at once")
    arguments = parser.parse_args()
    if not arguments.source.is_dir():
        parser.error(f"{arguments.source} is not a folder")

    try:
        report = cook(arguments.source, arguments.out, Cache.for_user(), max(1, arguments.jobs))
    except OSError as error:
        print(f"cook: {error}", file=sys.stderr)
        return 1
    for failure in report.failures:
        print(failure, file=sys.stderr)
    if report.written or report.removed:
        print(f"Cooked assets: {len(report.written)} written, {len(report.removed)} removed")
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
