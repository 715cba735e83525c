"""The game's colours, as display values, and ways to blend them."""

import numpy as np

PINK = "ff8fb0"
CORAL = "ff7f96"
APRICOT = "ffb877"
SUN = "ffd45e"
MINT = "72dccd"
LEAF = "8fdc8f"
SKY = "9dbcff"
LILAC = "b9a4fa"
CREAM = "fff1dc"
INK = "5b3550"
WHITE = "ffffff"


def rgb(color):
    """Channels from 0 to 1 of "rrggbb", "rrggbbaa" or a sequence of numbers."""
    if isinstance(color, str):
        return np.array(list(bytes.fromhex(color))) / 255
    return np.asarray(color, float)


def to_hex(color):
    return bytes(int(round(255 * channel)) for channel in np.clip(rgb(color), 0, 1)).hex()


def mix(a, b, amount):
    return rgb(a) + (rgb(b) - rgb(a)) * min(max(amount, 0), 1)


def lighter(color, amount=0.3):
    return mix(color, WHITE, amount)


def darker(color, amount=0.2):
    """Towards plum, so that a dark tone never turns grey."""
    return mix(color, rgb(color) * rgb("8a4a78"), amount * 1.6)
