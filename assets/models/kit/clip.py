"""Animation clips: nodes and bones posed over time, relative to their rest."""

import numpy as np

from .shape import rotation, triple

FRAME_RATE = 30


def curve(keys):
    """A function of time through (time, value) keys that eases at turning points and never overshoots."""
    times = np.array([time for time, _ in keys], float)
    values = np.array(np.broadcast_arrays(*[value for _, value in keys]), float)
    slopes = np.zeros_like(values)
    for i in range(1, len(keys) - 1):
        before = (values[i] - values[i - 1]) / (times[i] - times[i - 1])
        after = (values[i + 1] - values[i]) / (times[i + 1] - times[i])
        onward = before * after > 0
        slopes[i] = onward * 2 * before * after / np.where(onward, before + after, 1)

    def at(time):
        if time <= times[0] or time >= times[-1]:
            return values[0 if time <= times[0] else -1]
        i = np.searchsorted(times, time, "right") - 1
        span = times[i + 1] - times[i]
        t = (time - times[i]) / span
        eased = values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t)
        return eased + span * t * (1 - t) * (slopes[i] * (1 - t) - slopes[i + 1] * t)

    return at


def _needed(values, tolerance):
    """The frames that straight lines between them cannot replace."""
    kept, spans = {0, len(values) - 1}, [(0, len(values) - 1)]
    while spans:
        first, last = spans.pop()
        line = np.linspace(values[first], values[last], last - first + 1)
        errors = np.abs(values[first : last + 1] - line).max(1)
        if errors.max() > tolerance:
            worst = first + int(errors.argmax())
            kept.add(worst)
            spans += [(first, worst), (worst, last)]
    return sorted(kept)


class Clip:
    """Each motion is a list of (time, value) keys, or a function of time."""

    def __init__(self, name, length, loop=False):
        self.name, self.length, self.loop = name, length, loop
        self.times = np.linspace(0, length, max(round(length * FRAME_RATE), 1) + 1)
        self.channels = {}  # (node, glTF path) -> (times, values)
        self.stepped = set()
        self.events = []

    def move(self, node, motion):
        """Offsets from the rest position."""
        return self._add(node, "translation", [node.at + v for v in self._sample(motion)], 0.015)

    def turn(self, node, motion):
        """Degrees about the node's own x, y and z."""
        turns = np.array([(rotation(node.turn) @ rotation(v))[:] for v in self._sample(motion)])
        for i in range(1, len(turns)):
            if turns[i].dot(turns[i - 1]) < 0:
                turns[i] *= -1
        return self._add(node, "rotation", turns, 0.003)

    def scale(self, node, motion):
        """Factors: a number, or one for each axis."""
        return self._add(node, "scale", [node.size * v for v in self._sample(motion)], 0.003)

    def switch(self, node, motion):
        """Like scale, but with nothing between two frames: for swapping one part for another."""
        values = np.array([node.size * v for v in self._sample(motion)]).round(2).clip(0.001)
        changed = np.append(True, np.diff(values, axis=0).any(1))
        changed[-1] = True
        self.channels[node, "scale"] = self.times[changed], values[changed]
        self.stepped.add((node, "scale"))
        return self

    def event(self, time, name, value=None):
        self.events.append({"time": round(time, 3), "name": name, **({} if value is None else {"value": value})})
        self.events.sort(key=lambda event: event["time"])
        return self

    def _sample(self, motion):
        at = motion if callable(motion) else curve(motion)
        return [triple(at(time)) for time in self.times]

    def _add(self, node, path, values, tolerance):
        values = np.array(values, float)
        frames = _needed(values, tolerance)
        self.channels[node, path] = self.times[frames], values[frames]
        return self
