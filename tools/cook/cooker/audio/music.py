"""An ABC tune to a stereo loop."""

import re
from collections import Counter
from fractions import Fraction
from functools import partial

from ..product import CookError
from . import instruments, samples

LOUDNESS_DB = -21.5  # on average, which leaves the effects well in front
ROOM = "highpass 50 pad 0 3 reverb 45 60 70 80 12 -3".split()


def plan(name, content):
    tune = content.decode()
    return [samples.clip(name, tune, partial(_render, tune, _seconds(tune)))]


def _seconds(tune):
    metre = re.search(r"^M: *(\d+/[1-9]\d*)", tune, re.MULTILINE)
    tempo = re.search(r"^Q: *([1-9]\d*/[1-9]\d*)=([1-9]\d*)", tune, re.MULTILINE)
    if not metre or not tempo:
        raise CookError("it needs a metre and a tempo, such as M:3/4 and Q:1/4=96")

    bars, voice = Counter(), "1"
    for line in tune.splitlines():
        line = line.partition("%")[0].strip()
        if line.startswith("V:"):
            voice = line[2:].strip().partition(" ")[0]
        elif line and line[1:2] != ":":
            bars[voice] += len(re.findall(r"\|+", line))
    if len(lengths := set(bars.values())) != 1 or 0 in lengths:
        raise CookError(f"its voices must have the same number of bars, but have {dict(bars)}")
    return lengths.pop() * Fraction(metre[1]) / Fraction(tempo[1]) * 60 / int(tempo[2])


def _render(tune, seconds):
    sound = samples.processed(instruments.play(tune), ROOM, channels=2)
    loop = samples.folded(sound, 2 * round(seconds * samples.RATE))
    return samples.encoded(samples.levelled(loop, LOUDNESS_DB, len(loop)), channels=2, quality=2)
