"""The words in which Pelora's body clips are written."""

from _pelora_pose import *

NORMAL, BLINK, HAPPY, SAD = range(4)
PAIRS = {"paws": "paw", "feet": "foot", "ears": "ear", "lids": "lid"}
TAKES = []

# Places for a paw
DOWN = REST["pawL"]
LIMP = (6.4, -2.2, 8.2)
BACK = (6.4, 2.6, 9)
BEHIND = (4.2, 4.4, 9.4)
HIP = (5.5, -1.2, 9.2)
TUMMY = (2.4, -5, 9.6)
CLASP = (1.4, -6, 11.6)
FIST = (4.8, -5, 12.6)
HEM = (7.8, -2.2, 7.4)
WIDE = (9.8, -1.2, 12.6)
HIGH = (10.8, -3.4, 17.6)
CHEEK = (6, -6.4, 16.4)
CHIN = (2.2, -7, 14.4)


def each(controls):
    for name, value in controls.items():
        for control in [PAIRS[name] + side for side in SIDES] if name in PAIRS else [name]:
            yield control, np.asarray(value, float)


class Take:
    """Keys on the controls of REST, with waves on top. A control starts and ends in the base pose."""

    def __init__(self, clip):
        self.clip, self.length = clip, clip.length
        self.base = dict(each(REST))
        self.keys, self.extras, self.looks = {}, [], {0: NORMAL}

    def throughout(self, **controls):
        self.base.update(each(controls))

    def key(self, time, **controls):
        for name, value in each(controls):
            self.keys.setdefault(name, {})[round(time, 3)] = value

    def hold(self, start, end, **controls):
        self.key(start, **controls)
        self.key(end, **controls)

    def during(self, start, end, ease=0.2, **controls):
        """Holds, and is in the base pose just before and after."""
        for time in max(start - ease, 0), min(end + ease, self.length):
            self.key(time, **{name: self.base[name] for name, _ in each(controls)})
        self.hold(start, end, **controls)

    def add(self, start, end, amount_at, **controls):
        """Adds the controls times amount_at(progress), fading in and out unless it fills a loop."""
        steady = self.clip.loop and end - start == self.length

        def amount(time):
            fade = 1 if steady else smoothstep(0, 0.14, min(time - start, end - time))
            return fade * amount_at((time - start) / (end - start)) if fade else 0

        self.extras += [(name, value, amount) for name, value in each(controls)]

    def swing(self, start, end, cycles, phase=0, **controls):
        self.add(start, end, lambda t: math.sin(math.tau * (t * cycles + phase)), **controls)

    def pulse(self, start, end, count, **controls):
        self.add(start, end, lambda t: math.sin(math.pi * t * count) ** 2, **controls)

    def circle(self, start, end, cycles, control, radius):
        self.swing(start, end, cycles, **{control: (radius, 0, 0)})
        self.swing(start, end, cycles, 0.25, **{control: (0, 0, radius)})

    def hop(self, start, end, height):
        """Crouches, is in the air from start to end, and lands softly."""
        force, air = min(0.05 + height * 0.018, 0.17), end - start
        squash = [(start - 0.28, 0), (start - 0.08, -force), (start + 0.06, force * 0.7), (start + air / 2, 0)]
        squash += [(end - 0.03, force * 0.4), (end + 0.07, -force), (end + 0.22, force * 0.2), (end + 0.34, 0)]
        self.extras.append(("stretch", 1, curve(squash)))
        self.extras.append(("lift", height, lambda time: max(4 * (time - start) * (end - time) / air**2, 0)))

    def march(self, start, end, strides, stride=2.0, knee=1.2, arms=2.4):
        """Steps on the spot; a stride is one step with each foot."""
        for side, sign in SIDES.items():
            self.swing(
                start, end, strides, **{f"foot{side}": (0, -sign * stride, 0), f"paw{side}": (0, sign * arms, 0)}
            )
            raised = {f"foot{side}": (0, 0, knee)}
            self.add(start, end, lambda t, sign=sign: max(sign * math.cos(math.tau * t * strides), 0), **raised)
        self.swing(start, end, strides, 0.25, tilt=(0, -3, 0), wag=14)
        self.swing(start, end, strides, hips=(0, 0, -7), chest=(0, 0, 10))
        self.swing(start, end, 2 * strides, 0.25, shift=(0, 0, 0.35), head=(-2, 0, 0))

    def eyes(self, start, end, expression):
        self.looks.update({start: expression, end: NORMAL})

    def voice(self, time, operation):
        self.clip.event(time, operation)

    def finish(self, model):
        curves = {
            name: curve(sorted({0: rest, self.length: rest, **self.keys.get(name, {})}.items()))
            for name, rest in self.base.items()
        }

        def pose_at(time):
            pose = {name: at(time) for name, at in curves.items()}
            for name, value, amount in self.extras:
                pose[name] = pose[name] + value * amount(time)
            return pose

        animate(model, self.clip, pose_at)
        # Every clip opens with an expression, as the one before may have been cut short.
        for time, expression in self.looks.items():
            self.clip.event(time, "SetEyeAnimations", expression)


def take(name, length, voice=None, at=0.2, loop=False):
    """Makes the function the script of a clip, whose voice operation is called `at` that time."""

    def register(script):
        def build(model):
            recording = Take(model.clip(name, length, loop))
            if voice:
                recording.voice(at, voice)
            script(recording)
            recording.finish(model)

        TAKES.append(build)
        return script

    return register
