#!/usr/bin/env python3
"""Exports the scripts of assets/models to the .glb files beside them."""

import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import struct
import subprocess
import sys

MODELS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "models"
KIT = MODELS / "kit"


def scripts():
    return sorted(p for p in MODELS.rglob("*.py") if KIT not in p.parents and not p.name.startswith("_"))


def name_of(script):
    return script.relative_to(MODELS).with_suffix("").as_posix()


def import_folders(script):
    return [folder for folder in script.parents if folder == MODELS or MODELS in folder.parents]


def sources(script):
    """The script and the underscore modules that it imports, directly or not."""
    found = [script]
    for source in found:
        for module in re.findall(r"^\s*(?:from|import)\s+(_\w+)", source.read_text(), re.MULTILINE):
            candidates = (folder / f"{module}.py" for folder in import_folders(script))
            path = next((path for path in candidates if path.exists()), None)
            if path and path not in found:
                found.append(path)
    return found


def source_hash(script):
    version = re.search(r"^VERSION = .*", (KIT / "__init__.py").read_text(), re.MULTILINE).group()
    return hashlib.sha256("\0".join([version, *(p.read_text() for p in sources(script))]).encode()).hexdigest()


def is_stale(script):
    try:
        data = script.with_suffix(".glb").read_bytes()
        (length,) = struct.unpack_from("<I", data, 12)
        return json.loads(data[20 : 20 + length])["asset"]["extras"]["sourceHash"] != source_hash(script)
    except (OSError, ValueError, KeyError, struct.error):
        return True


def export(script):
    """Runs one script in Blender, and replaces its .glb only if that went well."""
    draft = script.with_suffix(".glb.part")
    folders = [str(folder) for folder in import_folders(script)]
    setup = f"import sys; sys.dont_write_bytecode = True; sys.path[:0] = {folders!r}"
    command = ["blender", "-b", "--factory-startup", "--threads", "2", "--python-exit-code", "1"]
    # Blender borrows the libraries of the first Python on the path, which must be the system's.
    path = f"/usr/bin:{os.environ['PATH']}"
    run = subprocess.run(
        [*command, "--python-expr", setup, "-P", str(script)],
        env={**os.environ, "PATH": path, "MODEL_OUTPUT": str(draft), "MODEL_SOURCE_HASH": source_hash(script)},
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
    )
    said = "\n".join(line for line in run.stdout.splitlines() if line and not line.startswith("Blender "))
    if run.returncode != 0 or not draft.exists():
        draft.unlink(missing_ok=True)
        print(f"{name_of(script)}: failed, or never called save()\n{said}", file=sys.stderr)
        return False
    print(f"{name_of(script)}: {said}, {draft.stat().st_size // 1024} KiB")
    draft.replace(script.with_suffix(".glb"))
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="such as rooms/kitchen; by default, all that are stale")
    parser.add_argument("--check", action="store_true", help="export nothing, and fail if any is stale")
    parser.add_argument("-j", "--jobs", type=int, default=3)
    options = parser.parse_args()

    known = {name_of(script): script for script in scripts()}
    for name in options.names:
        if name not in known:
            parser.error(f"no script {name}.py in {MODELS}")
    chosen = [known[name] for name in options.names or known]
    if options.check or not options.names:
        chosen = [script for script in chosen if is_stale(script)]
    if options.check:
        for script in chosen:
            print(f"{name_of(script)}.glb is stale or missing: run tools/cook/models.py", file=sys.stderr)
        return 1 if chosen else 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        return 0 if all(list(pool.map(export, chosen))) else 1


if __name__ == "__main__":
    sys.exit(main())
