"""The eye expressions, which play on a layer above the body."""

from _pelora_pose import GONE, SHUT, squinted
from _pelora_rig import *


def blinks(*times):
    """How far the eyes are shut over time."""
    return curve([(time + offset, shut) for time in times for offset, shut in ((-0.1, 0), (0, 1), (0.07, 1), (0.2, 0))])


def expression(model, name, length, shut_at, loop=False, shut_shape="EyeShut", sadness=0, raised=0):
    clip = model.clip(name, length, loop)

    for side, sign in SIDES.items():
        clip.switch(model[f"Eye{side}"], lambda time: squinted(shut_at(time)))
        clip.turn(model[f"Eye{side}"], lambda _: (0, sign * 12 * sadness, 0))
        for shape in "EyeShut", "EyeHappy":
            clip.switch(model[shape + side], lambda time: 1 if shape == shut_shape and shut_at(time) > SHUT else GONE)
        brow = model[f"Brow{side}"]
        clip.turn(brow, lambda _: (0, sign * 22 * sadness, 0))
        clip.move(
            brow,
            lambda time: (0, -0.35 * sadness - 0.2 * shut_at(time), -0.25 * sadness + (raised - 0.3) * shut_at(time)),
        )
        tear = model[f"Tear{side}"]
        clip.scale(tear, [(0, GONE), (0.4, 1), (length - 0.2, 1), (length, GONE)] if sadness else [(0, GONE)])
        clip.move(tear, lambda time: np.array((sign * 0.2, 0, -1.5)) * sadness * (time / length) ** 3)


def add_eye_clips(model):
    closing = curve([(0, 0.3), (0.1, 1)])
    expression(model, "Eyes_Normal", 9, blinks(2.4, 5.9, 6.3, 8.6), loop=True)
    expression(model, "Eyes_Blink", 1, blinks(0.1, 0.5))
    expression(model, "Eyes_Happy", 0.2, closing, shut_shape="EyeHappy", raised=0.2)
    expression(model, "Eyes_Sad", 1.4, lambda _: 0, loop=True, sadness=1)
    expression(model, "Eyes_Asleep", 0.2, closing)
