"""What every kind of asset has in common: a planned output, and the way to fail."""

import hashlib
import subprocess
from dataclasses import dataclass
from typing import Callable


class CookError(Exception):
    """A source that cannot be cooked. The build adds the source's name to the message."""


@dataclass(frozen=True)
class Product:
    """One output file, planned but not yet made."""

    path: str  # below the output folder
    key: str  # a digest of everything that decides the content
    make: Callable[[], bytes]
    costly: bool = True  # worth a place in the shared cache
    index_line: str = ""  # for sprites/index.txt


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(b"%d:%b" % (len(data), data))
    return hasher.hexdigest()[:40]


def verbatim(path, content):
    return Product(path, digest(content), lambda: content, costly=False)


def run(*command, stdin=b""):
    """Runs a tool and returns the finished process, or raises with the tool's own complaint."""
    try:
        process = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise CookError(f"{command[0]} is not installed") from None
    if process.returncode != 0:
        complaint = (process.stderr or process.stdout).decode(errors="replace").strip()
        raise CookError(complaint or f"{command[0]} ended with status {process.returncode}")
    return process
