"""Which sources there are, and what each becomes."""

import json
import os
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

from . import sprites
from .audio import music, recipes
from .product import CookError, verbatim

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"


@dataclass(frozen=True)
class Source:
    """Files that are cooked together. Planning reads them, so it waits until one has changed."""

    name: str
    files: list[str]
    plan: Callable[[], list]


def _copy(name, content):
    return [verbatim(name, content)]


def _checked_json(name, content):
    try:
        json.loads(content)
    except ValueError as error:
        raise CookError(str(error)) from None
    return _copy(name, content)


def _by_stem(plan):
    return lambda name, content: plan(os.path.splitext(name)[0], content)


# By top folder and extension; None stands for any extension. Other files are not assets.
RULES = {
    ("sprites", ".svg"): _by_stem(sprites.plan),
    ("audio", ".abc"): _by_stem(music.plan),
    ("audio", ".sox"): _by_stem(recipes.plan),
    ("models", ".glb"): _copy,
    ("data", ".json"): _checked_json,
    ("shaders", None): _copy,
    ("pages", None): _copy,
}


def find_sources(root):
    sources, tables = [_single(FONT, "fonts/" + os.path.basename(FONT), _copy)], []
    for path, name in _walk(root):
        kind, extension = name.partition("/")[0], os.path.splitext(name)[1]
        if (kind, extension) == ("texts", ".csv"):
            tables.append(path)
        elif rule := RULES.get((kind, extension)) or RULES.get((kind, None)):
            sources.append(_single(path, name, rule))
    sources.append(Source(os.path.join(root, "texts"), tables, partial(_join_tables, tables)))
    return sources


def _single(path, name, rule):
    return Source(path, [path], lambda: rule(name, Path(path).read_bytes()))


def _join_tables(paths):
    tables = [Path(path).read_bytes().removeprefix(b"\xef\xbb\xbf").rstrip(b"\r\n") for path in paths]
    return [verbatim("texts/texts.csv", b"".join(table + b"\n" for table in tables if table))]


def _walk(folder, prefix=""):
    """Every file's path and its name below the root, in name order, without editors' leftovers."""
    for entry in sorted(os.scandir(folder), key=lambda entry: entry.name):
        if entry.name.startswith(".") or entry.name.endswith("~"):
            continue
        if entry.is_dir():
            yield from _walk(entry.path, f"{prefix}{entry.name}/")
        else:
            yield entry.path, prefix + entry.name
