"""Pelora's skeleton. She faces the viewer, so her left side ("L") is at +x."""

from kit import *

SIDES = {"L": 1, "R": -1}

SHOULDER = np.array((3.5, 0, 12.9))
REACH = np.array((0.72, 0, -0.694))  # the way that an arm points as it is modelled
UPPER_ARM, FOREARM = 3.0, 2.9
HEAD_CENTRE, HEAD_RADII = np.array((0, 0, 20.6)), np.array((8.9, 7.5, 6.5))
EAR = np.array((5.5, 0.4, 25.3))
FOOT = np.array((2.25, 0, 0))
TAIL = [(0, 3.3, 8.2), (0, 7, 8.3), (0, 10, 9.6), (0, 11.6, 12.2), (0, 11.5, 15.2)]


def sided(point, sign):
    return np.asarray(point, float) * (sign, 1, 1)


def both_sides(shape, weights_at):
    """A part of her left side and its twin. A "*" in a bone's name stands for the side."""
    halves = []
    for side, sign in SIDES.items():
        bound = shape.bind(weights_at)
        named = {bone.replace("*", side): weights for bone, weights in bound.weights.items()}
        halves.append(bound.but(weights=named).scale(sign, 1, 1))
    return join(halves)


def chain(value, *stops):
    """Weights that pass smoothly from bone to bone along (position, bone) stops."""
    for (start, first), (end, second) in zip(stops, stops[1:]):
        if value < end:
            amount = smoothstep(start, end, value)
            return {first: 1 - amount, second: amount}
    return {stops[-1][1]: 1}


def build_skeleton(model):
    root = model.bone("Root", (0, 0, 0))
    bounce = model.bone("Bounce", (0, 0, 0), root)
    hips = model.bone("Hips", (0, 0, 7), bounce)
    chest = model.bone("Chest", (0, 0, 9), hips)
    head = model.bone("Head", (0, 0, 15), chest)
    model.bone("Skirt", (0, 0, 8), hips)
    model.bone("Bow", (0, -3.8, 13.2), chest)
    model.bone("Tuft", (0, -1.5, 27.2), head)
    model.bone("Cheeks", (0, -1, 18), head)
    model.bone("TailTip", TAIL[2], model.bone("Tail", TAIL[0], hips))
    for side, sign in SIDES.items():
        model.bone(f"Ear{side}", sided(EAR, sign), head)
        model.bone(f"Foot{side}", sided(FOOT, sign), bounce)
        limb = chest
        for name, distance in ("Arm", 0), ("Forearm", UPPER_ARM), ("Paw", UPPER_ARM + FOREARM):
            limb = model.bone(name + side, sided(SHOULDER + REACH * distance, sign), limb)
