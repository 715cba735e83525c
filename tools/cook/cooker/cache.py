"""Cooked files by the digest of their inputs, shared by all of a user's checkouts."""

import contextlib
import os
import uuid
from pathlib import Path


def write_atomically(path, content):
    """Readers see the old file or the new one, never a part of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}.draft")
    try:
        draft.write_bytes(content)
        os.replace(draft, path)
    finally:
        draft.unlink(missing_ok=True)


class Cache:
    """Only ever a short cut: a folder that cannot be read or written costs time and nothing else."""

    def __init__(self, folder):
        self._folder = Path(folder)

    @classmethod
    def for_user(cls):
        return cls(Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "pelora-cook"))

    def fetch(self, product):
        """The product's content, made only if no checkout has made it before."""
        if not product.costly:
            return product.make()
        entry = self._folder / product.key[:2] / product.key
        with contextlib.suppress(OSError):
            if content := entry.read_bytes():
                return content
        content = product.make()
        with contextlib.suppress(OSError):
            write_atomically(entry, content)
        return content
