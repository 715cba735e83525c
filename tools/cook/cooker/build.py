"""Brings an output folder up to date with its sources.

A ledger in the folder says which products each source had when it was last read, and which key each
output was made from. Only files named in the ledger are ever removed: other tools write here too.
"""

import contextlib
import fcntl
import json
import os
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from .cache import write_atomically
from .product import CookError, digest, verbatim
from .rules import find_sources

LEDGER = ".cook-ledger.json"
LOCK = ".cook-lock"
SPRITE_INDEX = "sprites/index.txt"
VERSION = digest(*(path.read_bytes() for path in sorted(Path(__file__).parent.rglob("*.py"))))


@dataclass
class Report:
    written: list[str] = field(default_factory=list)
    removed: list[str] = field(default_factory=list)
    failures: list[str] = field(default_factory=list)


def cook(source, out, cache, jobs):
    out.mkdir(parents=True, exist_ok=True)
    with open(out / LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _Build(out, cache).run(find_sources(os.path.abspath(source)), jobs)


class _Build:
    def __init__(self, out, cache):
        self._out = out
        self._cache = cache
        self._report = Report()
        self._known, self._keys = {}, {}
        with contextlib.suppress(OSError, ValueError, KeyError, TypeError):
            ledger = json.loads((out / LEDGER).read_bytes())
            self._known, self._keys = ledger["sources"], ledger["keys"]
        self._records = {}  # by source: its stamp, and the key and index line of each product
        self._makers = {}  # by output: the source that makes it

    def run(self, sources, jobs):
        stale = [(source, product) for source in sources for product in self._plan(source)]
        if stale:
            # Noted first, so that an interrupted build neither trusts nor forgets what it was writing.
            self._keys |= {product.path: None for _, product in stale}
            self._save(self._known)
            with ThreadPoolExecutor(jobs) as pool:
                list(pool.map(lambda work: self._make(*work), stale))
        self._write_index()
        self._remove_orphans()
        self._save(self._records)
        return self._report

    def _plan(self, source):
        """Records what the source makes, and returns the products that are out of date."""
        record = self._known.get(source.name, {"stamp": None, "products": {}})
        products = []
        try:
            stamp = _stamp(source)
            if stamp != record["stamp"] or not all(
                self._is_fresh(path, key) for path, (key, _) in record["products"].items()
            ):
                products = source.plan()
                record = {"stamp": stamp, "products": {p.path: [p.key, p.index_line] for p in products}}
        except (CookError, OSError, UnicodeError) as error:
            # What it made before stays, so that a typing slip does not take pictures from a running game.
            self._report.failures.append(f"{source.name}: error: {error}")
            record = record | {"stamp": None}
        self._records[source.name] = record

        for path in record["products"]:
            if (maker := self._makers.setdefault(path, source)) is not source:
                self._report.failures.append(f"{source.name}: error: {maker.name} also makes {path}")
        return [p for p in products if self._makers[p.path] is source and not self._is_fresh(p.path, p.key)]

    def _is_fresh(self, path, key):
        return self._keys.get(path) == key and os.path.exists(f"{self._out}/{path}")

    def _make(self, source, product):
        try:
            self._write(product)
        except (CookError, OSError) as error:
            self._report.failures.append(f"{source.name}: error: {product.path}: {error}")

    def _write(self, product):
        if _update(self._out / product.path, self._cache.fetch(product)):
            self._report.written.append(product.path)
        self._keys[product.path] = product.key

    def _write_index(self):
        lines = {line for record in self._records.values() for _, line in record["products"].values() if line}
        self._write(verbatim(SPRITE_INDEX, "".join(line + "\n" for line in sorted(lines)).encode()))

    def _remove_orphans(self):
        for path in sorted(self._keys.keys() - self._makers.keys() - {SPRITE_INDEX}):
            (self._out / path).unlink(missing_ok=True)
            with contextlib.suppress(OSError):
                os.removedirs((self._out / path).parent)  # stops at the lock file at the latest
            del self._keys[path]
            self._report.removed.append(path)

    def _save(self, records):
        _update(self._out / LEDGER, json.dumps({"sources": records, "keys": self._keys}).encode())


def _stamp(source):
    """Changes whenever one of the source's files does, or the cooker itself."""
    states = [(path, os.stat(path)) for path in source.files]
    return digest(VERSION, [(path, s.st_size, s.st_mtime_ns, s.st_ctime_ns) for path, s in states])


def _update(path, content):
    """Writes the file unless it already has this content, and says whether it did."""
    with contextlib.suppress(FileNotFoundError):
        if path.read_bytes() == content:
            return False
    write_atomically(path, content)
    return True
