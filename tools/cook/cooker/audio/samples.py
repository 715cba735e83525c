"""Sound as arrays of floats (channels interleaved), and the steps that finish every clip."""

import math
import operator
import tempfile
from array import array
from pathlib import Path

from ..product import CookError, Product, digest, run

RATE = 44100
CEILING_DB = -2  # leaves room for the encoder's overshoot
VERSION = digest(*(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))


def clip(name, recipe, make):
    return Product(name + ".ogg", digest(VERSION, recipe), make)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return max(map(abs, sound), default=0)


def rms(sound):
    return math.sqrt(sum(map(operator.mul, sound, sound)) / len(sound))


def scaled(sound, factor):
    return array("f", (sample * factor for sample in sound))


def with_peak(sound, decibels):
    if (highest := peak(sound)) < 1e-6:
        raise CookError("it is silent")
    return scaled(sound, amplitude(decibels) / highest)


def add(mix, sound, start=0):
    """Mixes the sound in at a sample position, making the mix longer if need be."""
    end = start + len(sound)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], sound))


def folded(sound, length):
    """A loop of that many samples, in which whatever rings on past the end sounds over the start."""
    loop = array("f", [0]) * length
    for start in range(0, len(sound), length):
        add(loop, sound[start : start + length])
    return loop


def trimmed(sound, longest=None):
    """A mono sound without its silent ends, fading out if it has to be cut short."""
    floor = peak(sound) * amplitude(-42)
    audible = [i for i, sample in enumerate(sound) if abs(sample) > floor]
    sound = sound[audible[0] : audible[-1] + 1]
    fade_in, fade_out = RATE // 2000, min(RATE // 50, len(sound) // 4)
    if longest and len(sound) > longest:
        sound, fade_out = sound[:longest], longest // 3
    for i in range(min(fade_in, len(sound))):
        sound[i] *= i / fade_in
    for i in range(fade_out):
        sound[-1 - i] *= i / fade_out
    return sound


def levelled(sound, loudness_db, window):
    """Brings the loudest stretch of `window` samples to that RMS level, as far as the peaks allow."""
    sound = with_peak(sound, CEILING_DB)
    starts = range(0, max(1, len(sound) - window + 1), max(1, window // 4))
    loudest = max(rms(sound[start : start + window]) for start in starts)
    return scaled(sound, min(1, amplitude(loudness_db) / loudest))


def _raw(channels, rate=RATE):
    return "--type", "f32", "--rate", rate, "--channels", channels


def generated(effects):
    """What a chain of sox effects that starts with `synth` makes. -R makes its noise the same each time."""
    return array("f", run("sox", "-R", "--rate", RATE, "--null", *_raw(1), "-", *effects).stdout)


def processed(sound, effects, channels=1, rate=RATE):
    quiet = with_peak(sound, -18)  # sox clips between effects
    command = "sox", "-R", *_raw(channels, rate), "-", *_raw(channels), "-", *effects
    return array("f", run(*command, stdin=quiet.tobytes()).stdout)


def encoded(sound, channels, quality):
    with tempfile.NamedTemporaryFile(suffix=".ogg") as file:
        options = "--compression", quality, "--comment", ""
        run("sox", "-R", *_raw(channels), "-", *options, file.name, stdin=sound.tobytes())
        return Path(file.name).read_bytes()
