"""SVG pictures and sheets to picture files and their lines of the sprite index."""

import math
import re
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from .product import CookError, Product, digest, run

SVG = "{http://www.w3.org/2000/svg}"
REFERENCE = re.compile(r"""(?:href="|url\(\s*(?:['"]|&quot;)?)#([\w.:-]+)""")
VERSION = digest(Path(__file__).read_bytes())
# Above this many pixels a picture is cooked as WebP, a quarter of the bytes, and with a half-size copy.
LARGE = 300 * 300

ElementTree.register_namespace("", SVG.strip("{}"))
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def plan(name, content):
    """The products of the SVG file that is called `name`, such as sprites/ui/coin."""
    try:
        root = ElementTree.fromstring(content)
    except ElementTree.ParseError as error:
        raise CookError(str(error)) from None
    if root.tag != SVG + "svg":
        raise CookError('the root must be <svg xmlns="http://www.w3.org/2000/svg">')
    if "data-sheet" not in root.attrib:
        return _sprite(name, content, root.attrib, _size(root))

    sheet = _Sheet(root)
    products = []
    for symbol in root.findall(SVG + "symbol"):
        symbol_id = symbol.get("id", "")
        if symbol_id.startswith("_"):
            continue
        try:
            if not re.fullmatch(r"[\w-]+", symbol_id):
                raise CookError("its id must be made of letters, digits, _ and -")
            size = _size(symbol)
            document = sheet.picture(symbol_id, size)
            products += _sprite(f"{name}/{symbol_id}", document, root.attrib | symbol.attrib, size)
        except CookError as error:
            raise CookError(f'symbol "{symbol_id}": {error}') from None
    return products


class _Sheet:
    """Cuts a sheet into documents that hold only what one symbol uses, so an edit redoes only its users."""

    def __init__(self, root):
        self._attributes = {k: v for k, v in root.attrib.items() if not k.startswith("data-")}
        parts = [part for child in root for part in (child if child.tag == SVG + "defs" else [child])]
        for part in parts:
            part.tail = None
        self._texts = [ElementTree.tostring(part, encoding="unicode") for part in parts]
        self._styles = [i for i, part in enumerate(parts) if part.tag == SVG + "style"]
        self._owners = {}
        for i, part in enumerate(parts):
            for element in part.iter():
                self._owners.setdefault(element.get("id"), []).append(i)

    def picture(self, symbol_id, size):
        if len(self._owners[symbol_id]) > 1:
            raise CookError("another element has the same id")
        needed, pending = set(), self._styles + self._owners[symbol_id]
        while pending:
            if (part := pending.pop()) not in needed:
                needed.add(part)
                for target in REFERENCE.findall(self._texts[part]):
                    pending += self._owners.get(target, [])

        width, height = (f"{side:g}" for side in size)
        frame = {"width": width, "height": height, "viewBox": f"0 0 {width} {height}"}
        root = ElementTree.Element(SVG + "svg", self._attributes | frame)
        opening = ElementTree.tostring(root, encoding="unicode", short_empty_elements=False)
        definitions = "".join(self._texts[part] for part in sorted(needed))
        use = f'<use href="#{symbol_id}" width="{width}" height="{height}"/>'
        return f"{opening.removesuffix('</svg>')}<defs>{definitions}</defs>{use}</svg>".encode()


def _sprite(name, document, attributes, size):
    if re.search(r"\s", name):
        raise CookError("a sprite's name cannot hold spaces")
    (scale,) = _numbers(attributes, "data-scale", "1")
    if scale <= 0:
        raise CookError("data-scale must be above 0")
    width, height = (max(1, round(side * scale)) for side in size)
    fields = [
        *size,
        *_numbers(attributes, "data-pivot", "0.5 0.5"),
        *_numbers(attributes, "data-border", "0 0 0 0"),
        int("data-repeat" in attributes),
    ]
    index_line = " ".join([name.removeprefix("sprites/"), *(f"{field:g}" for field in fields)])

    def picture(ending, render, shrink=1, **listed):
        recipe = (document, max(1, width // shrink), max(1, height // shrink))
        return Product(name + ending, digest(VERSION, ending, *recipe), partial(render, *recipe), **listed)

    # WebP is lossy, which would show as a seam where a pattern meets itself.
    if width * height <= LARGE or "data-repeat" in attributes:
        return [picture(".png", _png, index_line=index_line)]
    return [picture(".webp", _webp, index_line=index_line), picture(".half.webp", _webp, shrink=2)]


def _png(document, width, height):
    return run("rsvg-convert", "--width", width, "--height", height, stdin=document).stdout


def _webp(document, width, height):
    options = ["-quiet", "-q", "95", "-sharp_yuv", "-m", "3", "-o", "-", "--", "-"]
    return run("cwebp", *options, stdin=_png(document, width, height)).stdout


def _size(element):
    if "viewBox" in element.attrib:
        size = _numbers(element.attrib, "viewBox", "0 0 0 0")[2:]
    else:
        size = _numbers(element.attrib, "width", "0") + _numbers(element.attrib, "height", "0")
    if min(size) <= 0:
        raise CookError("it needs a viewBox with a width and a height")
    return size


def _numbers(attributes, name, default):
    """The attribute's numbers, of which there must be as many as in the default."""
    text, count = attributes.get(name, default), len(default.split())
    try:
        numbers = [float(word.removesuffix("px")) for word in text.replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count or not all(map(math.isfinite, numbers)):
        raise CookError(f'{name}="{text}" must be {count} number{"s" * (count > 1)}')
    return numbers
