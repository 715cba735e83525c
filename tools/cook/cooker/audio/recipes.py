"""A file of recipes to mono effects. A recipe mixes layers of noise, notes and voice."""

import posixpath
import random
import re
from array import array
from dataclasses import dataclass, field
from functools import partial

from ..product import CookError
from . import instruments, samples, voice
from .samples import RATE

LOUDNESS_DB = -11  # of the loudest tenth of a second
MELLOW = ["treble", "-6", "5000"]  # bells are piercing on a small loudspeaker

NUMBER = r"\d+(?:\.\d+)?"
HEADING = re.compile(r"\[(\w+)\]")
SETTING = re.compile(rf"(length|loop|softer) +({NUMBER})")
SCATTER = re.compile(rf"({NUMBER})\.\.({NUMBER})\*([1-9]\d*)")
LAYER = re.compile(
    rf"(?P<when>{SCATTER.pattern}|{NUMBER}(?:,{NUMBER})*) +(?P<gain>-?{NUMBER}) +"
    r"(?P<source>(?:synth|voice) [^|]+|notes \w+ +[1-9]\d* [^|]+|use \w+ *)(?:\|(?P<effects>.+))?"
)


@dataclass
class Layer:
    when: str
    gain: float
    source: list[str]
    effects: list[str]
    part: "Recipe | None"


@dataclass
class Recipe:
    layers: list[Layer] = field(default_factory=list)
    settings: dict[str, float] = field(default_factory=dict)


def plan(name, content):
    """Clips are named after the file's folder and their heading; the file's name only groups them."""
    return [
        samples.clip(posixpath.join(posixpath.dirname(name), heading), recipe, partial(_render, recipe))
        for heading, recipe in _parse(content.decode()).items()
        if not heading.startswith("_")
    ]


def _parse(text):
    recipes, recipe = {}, None
    for number, line in enumerate(text.splitlines(), 1):
        if not (line := line.partition("#")[0].strip()):
            continue
        if heading := HEADING.fullmatch(line):
            if heading[1] in recipes:
                raise CookError(f"line {number}: there is already a {line}")
            recipe = recipes[heading[1]] = Recipe()
        elif recipe and (setting := SETTING.fullmatch(line)):
            recipe.settings[setting[1]] = float(setting[2])
        elif recipe and (layer := LAYER.fullmatch(line)):
            source = layer["source"].split()
            part = recipes.get(source[1]) if source[0] == "use" else None
            if source[0] == "use" and (part is None or part is recipe):
                raise CookError(f"line {number}: there is no [{source[1]}] above")
            effects = (layer["effects"] or "").split()
            recipe.layers.append(Layer(layer["when"], float(layer["gain"]), source, effects, part))
        else:
            raise CookError(f"line {number}: expected a [name], a setting or a layer")
    return recipes


def _render(recipe):
    sound = samples.levelled(_mix(recipe), LOUDNESS_DB, RATE // 10)
    sound = samples.scaled(sound, samples.amplitude(-recipe.settings.get("softer", 0)))
    return samples.encoded(sound, channels=1, quality=3)


def _mix(recipe):
    mix = array("f")
    for layer in recipe.layers:
        sound = samples.with_peak(_sound(layer), layer.gain)
        for seconds, copy in _placed(sound, layer.when):
            samples.add(mix, copy, round(seconds * RATE))
    mix = samples.processed(mix, ["highpass", "60"])
    if loop := round(recipe.settings.get("loop", 0) * RATE):
        return samples.folded(mix, loop)
    return samples.trimmed(mix, round(recipe.settings.get("length", 0) * RATE))


def _sound(layer):
    match layer.source:
        case ["voice", *words]:
            return samples.processed(voice.sing(words), layer.effects, rate=voice.RATE)
        case ["notes", instrument, milliseconds, *notes]:
            sound = instruments.play_phrase(instrument, int(milliseconds), " ".join(notes))
            return samples.processed(sound, MELLOW + layer.effects)
        case ["use", _]:
            sound = _mix(layer.part)
        case chain:
            sound = samples.generated([*chain, "gain", "-6"])
    return samples.processed(sound, layer.effects) if layer.effects else sound


def _placed(sound, when):
    """The times at which the sound starts, each with its copy. Scattered copies vary in pitch and strength."""
    if not (scatter := SCATTER.fullmatch(when)):
        yield from ((float(seconds), sound) for seconds in when.split(","))
        return
    start, end, count = float(scatter[1]), float(scatter[2]), int(scatter[3])
    dice = random.Random(when)
    for i in range(count):
        speed, strength = 2 ** dice.uniform(-0.5, 0.5), dice.uniform(0.35, 1)
        places = (divmod(n * speed, 1) for n in range(int((len(sound) - 1) / speed)))
        copy = array("f", (strength * (sound[int(n)] * (1 - t) + sound[int(n) + 1] * t) for n, t in places))
        yield start + (end - start) * (i + dice.random()) / count, copy
