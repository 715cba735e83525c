"""Things that pop up to make an action plain. Each has a bone, and is shrunk away until then."""

from _pelora_rig import *

GRIP = sided(SHOULDER + REACH * (UPPER_ARM + FOREARM), -1)


def daisy():
    bloom = pillow(flower(2.3, 6, 0.42, 4), 0.7, 2).paint(lambda p: mix(WHITE, PINK, math.hypot(p[0], p[2]) / 1.8))
    bloom += ellipsoid((0.8, 0.5, 0.8), 8).move(y=-0.3).paint(SUN)
    green = tube([(0, 0, -1.8), (0, 0, 1.5), (0.5, 0, 4.4)], 0.2, 5)
    green += pillow(leaf(2, 1.1, 8), 0.3, 1).turn(y=-55).move(-0.9, 0, 2.2)
    return (green.paint("62c47a") + bloom.move(0.6, -0.4, 4.8)).move(y=-1.2)


def note():
    stem = tube([(0.7, 0, -1.1), (0.7, 0, 1.8)], 0.2, 5) + tube(
        [(0.7, 0, 1.8), (1.6, 0, 1.3), (1.9, 0, 0.4)], [0.3, 0.2], 5
    )
    return (stem + ellipsoid((0.95, 0.5, 0.72), 8).turn(y=-20).move(z=-1.2)).paint("9b7ff5")


def question():
    hook = tube(spline([(-1.1, 0, 1.2), (-0.1, 0, 2.2), (1.1, 0, 1.3), (0.1, 0, 0.1), (0, 0, -0.6)], 2), 0.4, 5)
    return (hook + ellipsoid(0.5, 6).move(z=-1.9)).paint("6f9cff")


def cloud():
    trail = [ellipsoid(radius, 6).move(x, 0, z) for radius, x, z in ((0.55, -2, -3.1), (0.35, -2.8, -4.1))]
    puff = join(pillow(flower(3, 7, 0.2, 4), 1.4, 2).scale(1.15, 1, 0.85), trail).paint(WHITE)
    return puff + pillow(star(1.5), 0.6, 1).move(y=-0.9).paint(SUN)


# These float beside her head.
EMOTES = {
    "Heart": ((-11.5, -2, 27.5), lambda: pillow(heart(2, 18), 1.3, 2).paint("ff6f91")),
    "Note": ((-13.5, -2, 31), note),
    "Question": ((-12.5, -2, 32), question),
    "Dream": ((11.5, -2, 31), cloud),
}


def build_props(model):
    model.bone("Flower", GRIP, model["PawR"], hidden=True)
    shapes = [daisy().move(GRIP).bind("Flower")]
    for name, (place, make) in EMOTES.items():
        model.bone(name, place, model["Root"], hidden=True)
        shapes.append(make().move(place).bind(name))
    return join(shapes)
