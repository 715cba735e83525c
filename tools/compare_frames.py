#!/usr/bin/python3
"""Renders every scene of the scene table with two builds at the same seed and moments, and compares them.

    compare_frames.py OLD_BUILD NEW_BUILD --out /tmp/frames

Each build is a folder with pelora-drive in it, such as build/release. Every frame is drawn on the way, so
that what a build keeps from one picture to the next is compared too. Prints the mean absolute difference of
each scene, per channel on 0..255, fails when one reaches --limit, and writes a contact sheet of old, new and
their difference, made a hundred times stronger.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[1]


def scenes():
    table = (ROOT / "src/app/scene_table.cpp").read_text()
    return [name for name in re.findall(r'\{"(\w+)", &', table) if name not in ("Splash", "Core")]


def shoot(build, scene, moments, folder, args):
    """One picture for each moment, in seconds after the scene has been entered."""
    commands, shots, now = [], [], 0.0
    for moment in moments:
        commands.append(f"step {moment - now:.4f} draw")
        shots.append(folder / f"{scene}-{moment:g}.png")
        commands.append(f"shot {shots[-1]}")
        now = moment
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([pathlib.Path(build) / "pelora-drive", "--scene", scene, "--data-dir", data, "--seed",
                        str(args.seed), "--now", args.now, "--grant"], input="\n".join(commands) + "\n",
                       text=True, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return [np.asarray(Image.open(shot).convert("RGB"), dtype=np.int16) for shot in shots]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--now", default="2026-03-07 09:05:02")
    parser.add_argument("--moments", default="0.5,1.5,3", help="seconds after the start, drawn all the way")
    parser.add_argument("--limit", type=float, default=1.0)
    parser.add_argument("scenes", nargs="*")
    args = parser.parse_intermixed_args()
    moments = [float(m) for m in args.moments.split(",")]
    for side in ("old", "new"):
        (args.out / side).mkdir(parents=True, exist_ok=True)

    rows, worst = [], 0.0
    print(f"{'scene':<22}" + "".join(f"{f'at {m:g} s':>10}" for m in moments) + f"{'max px':>10}")
    for scene in args.scenes or scenes():
        old = shoot(args.old, scene, moments, args.out / "old", args)
        new = shoot(args.new, scene, moments, args.out / "new", args)
        means = [float(np.abs(a - b).mean()) for a, b in zip(old, new)]
        largest = max(int(np.abs(a - b).max()) for a, b in zip(old, new))
        worst = max(worst, *means)
        print(f"{scene:<22}" + "".join(f"{m:>10.3f}" for m in means) + f"{largest:>10}")
        difference = np.clip(np.abs(old[-1] - new[-1]) * 100, 0, 255)
        rows.append(np.concatenate([old[-1], new[-1], difference], axis=1).astype(np.uint8))

    # Three pictures a row, at a third of their size.
    sheet = Image.fromarray(np.concatenate(rows, axis=0))
    sheet = sheet.resize((sheet.width // 3, sheet.height // 3), Image.LANCZOS)
    sheet.save(args.out / "contact_sheet.png")
    print(f"worst mean difference {worst:.3f} of 255; sheet in {args.out / 'contact_sheet.png'}")
    return 0 if worst < args.limit else 1


if __name__ == "__main__":
    sys.exit(main())
