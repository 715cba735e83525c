"""A little creature's throat: a gliding tone whose overtones are shaped into vowels."""

import math
import re
from array import array

from ..product import CookError

RATE = 22050
RESTING_HZ = 440 * 2 ** (3 / 12)  # the C above middle C, so that she sings in tune with the jingles
BLOCK = 64  # samples between two looks at the mouth

# For each shape of the mouth: its two resonances in Hz, placed high as in a very small head, and how
# much sound gets out.
MOUTHS = {
    "a": (1250, 1950, 1.0),
    "e": (800, 2900, 0.9),
    "i": (520, 3600, 0.75),
    "o": (780, 1300, 0.95),
    "u": (520, 1050, 0.75),
    "l": (500, 2000, 0.45),
    "m": (350, 700, 0.45),
}
POINT = re.compile(rf"([{''.join(MOUTHS)}])(-?\d+)")
SYLLABLE = re.compile(rf"(?P<points>(?:{POINT.pattern})+):(?P<length>[1-9]\d+)(?P<wobble>~*)")


def sing(words):
    """Each word is a pause in milliseconds, or a syllable such as u0a7i12:300~."""
    sound = array("f")
    for word in words:
        if word.isdigit():
            sound.extend([0] * (int(word) * RATE // 1000))
        elif syllable := SYLLABLE.fullmatch(word):
            points = [(int(pitch), *MOUTHS[mouth]) for mouth, pitch in POINT.findall(syllable["points"])]
            sound.extend(_syllable(points, int(syllable["length"]) / 1000, len(syllable["wobble"])))
        else:
            raise CookError(f'"{word}" is neither a syllable nor a pause')
    return sound


def _syllable(points, seconds, wobble):
    blocks = round(seconds * RATE / BLOCK)
    phase, before = 0.0, [0.0] * 12
    for block in range(1, blocks + 1):
        progress = block / blocks
        time = progress * seconds
        pitch, first, second, openness = _glide(points, progress)
        # A voice scoops up to its note and never holds it quite still.
        pitch += (0.12 + 0.55 * wobble * progress) * math.sin(math.tau * 7 * time) - 1.5 * math.exp(-time / 0.015)
        hertz = RESTING_HZ * 2 ** (pitch / 12)
        swell = _ease(time / 0.018) * _ease((1 - progress) / 0.35) * openness
        after = [swell * weight for weight in _overtones(hertz, first, second, len(before))]

        step = math.tau * hertz / RATE
        moving = [(n, a, (b - a) / BLOCK) for n, (a, b) in enumerate(zip(before, after), 1) if a + b > 0.002]
        for i in range(BLOCK):
            phase += step
            yield sum([(start + slope * i) * math.sin(n * phase) for n, start, slope in moving])
        before = after


def _overtones(hertz, first, second, count):
    """The strength of each harmonic, with the same total power whatever the pitch and vowel."""
    weights = []
    for n in range(1, count + 1):
        f = n * hertz
        resonance = 0.1 + 1 / (1 + ((f - first) / 240) ** 2) + 0.7 / (1 + ((f - second) / 330) ** 2)
        weights.append((resonance + 0.3 * (n == 1)) / n * _ease((7000 - f) / 3000))
    power = math.hypot(*weights) or 1
    return [weight / power for weight in weights]


def _glide(points, progress):
    place = progress * (len(points) - 1)
    start, end = points[math.floor(place)], points[math.ceil(place)]
    return [a + (b - a) * _ease(place % 1) for a, b in zip(start, end)]


def _ease(t):
    t = min(1, max(0, t))
    return t * t * (3 - 2 * t)
