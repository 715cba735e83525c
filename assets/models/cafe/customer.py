"""A customer of the café, with every head, pair of ears and hat. The game shows one of each.

Fur is the first slot of the heads, ears, paws and legs, and cloth the first of the jumper and sleeves.
"""

from kit import *
from kit.shape import unit

model = Model()
FUR = Material("Fur", APRICOT, outline=0.16, outlineColor="8a5668")
CLOTH = Material("Cloth", texture="cafe/cloth/stripes", outline=0.16, outlineColor="8a5668")
FELT = Material("Felt", outline=0.14, outlineColor="8a5668")
TRIM = Material("Trim")
FACE = Material("Face", texture="cafe/faces/bright", transparent=True, unlit=True)

SKULL = np.array((7.0, 6.0, 5.9))
EYE_LINE = -0.3
NECK = (0, 0, 13)
ROSE, BROWN, NOSE = "ffb3c4", "a87258", "5b3550"


def on_face(shape, lift):
    """Wraps a shape drawn in x and z round the front of the skull."""

    def wrap(p):
        depth = math.sqrt(max(1 - (p[0] / SKULL[0]) ** 2 - (p[2] / SKULL[2]) ** 2, 0.02))
        return p[0], p[1] - SKULL[1] * depth - lift, p[2]

    return shape.deform(wrap)


def marking(width, height, x, z, color, lift=0.1):
    disc = lathe([(1, 0), (0.7, 0), (0.35, 0), (0, 0)], 20).turn(x=90).scale(width, 1, height)
    return on_face(disc.move(x, 0, z), lift).paint(color)


def nose(radii, color):
    return on_face(ellipsoid(radii, 10).move(z=-1.85), 0.25).paint(color)


def furry(fur, *trim):
    whole = join(fur.material(FUR), join(trim).material(TRIM))
    return whole.but(normals=unit(whole.normals + (0, 0, 0.45)))  # keeps the chin out of the shade


def heads():
    skull = ellipsoid(SKULL, 28, 18)
    muzzle = marking(2.7, 1.9, 0, -2.7, "fffaf0")
    tufts = join(ellipsoid((1.7, 1.2, 0.8), 10).turn(y=tilt).move(6.4, -0.8, z) for tilt, z in ((0, -1.3), (25, -2.6)))
    whiskers = join(tube([(4.9, -4.6, z), (7.9, -4.0, z * 1.5 + 1)], 0.09, 4) for z in (-1.7, -2.5))
    snout = cylinder(1.35, 1.3, 0.45, 14).turn(x=90).scale(1.25, 1, 0.8).move(0, -5.5, -1.6).paint("ff9fb6")
    nostrils = ellipsoid((0.25, 0.15, 0.38), 8).move(0.6, -6.8, -1.6).mirrored().paint("c9557f")
    stripes = [marking(0.42, h, x, 4.7 - h, BROWN) for x, h in ((-1.4, 0.9), (0, 1.3), (1.4, 0.9))]
    jowls = ellipsoid((3.2, 3.4, 2.9), 16).move(4.5, 0.2, -2.3).mirrored()
    return [
        furry(skull, muzzle, nose((0.85, 0.5, 0.6), NOSE)),
        furry(skull + tufts.mirrored(), stripes, whiskers.mirrored().paint(NOSE), nose((0.6, 0.4, 0.42), CORAL)),
        furry(skull, snout, nostrils),
        furry(skull, marking(2.1, 2.3, 3, 0.2, "fffaf0", 0.08), muzzle, nose((1.1, 0.7, 0.75), NOSE)),
        furry(skull + jowls, marking(1.1, 3.2, 0, 0.6, "fffaf0", 0.08), muzzle, nose((0.65, 0.4, 0.45), PINK)),
    ]


def ear(outline, inner, lean, at):
    """One of a pair, from an outline whose origin is its middle."""
    lining = pillow(outline * 0.58, 0.8).move(y=-0.7).paint(inner)
    return furry(pillow(outline, 1.9, 4), lining).turn(y=lean).move(at).mirrored()


def ears():
    pointed = rounded([(-2.6, -1.9), (2.6, -1.9), (0, 3.8)], 2, 0.2)
    floppy = ellipsoid((1.7, 1.5, 3.9), 14).turn(y=-22).move(7.3, 0, 0.9).mirrored()
    return [
        ear(circle(2.2), CREAM, 0, (5.2, 0, 4.6)),
        ear(pointed, ROSE, 36, (4.9, 0, 4.9)),
        ear(circle(1) * (1.6, 3.6), ROSE, 33, (5.3, 0, 6.2)),
        ear(circle(2.9), ROSE, 0, (6.2, 0.6, 3.7)),
        floppy.paint("d9b8b0").material(FUR),
    ]


def hats():
    def worn(shape, tilt, z=5.0):
        return join(shape).move(z=z).turn(x=8, y=tilt).material(FELT)

    cone = lathe([(2.3 * (1 - i / 5), 0.76 * i) for i in range(6)], 14)
    party = [cone.paint_faces(lambda p: (CORAL, CREAM)[int(p[2] / 0.76) % 2]), ellipsoid(0.8, 8).move(z=3.8).paint(SUN)]
    straw = [
        lathe([(0, 0), (4.4, 0), (4.6, 0.3), (2.7, 0.7), (2.5, 2.1), (1.6, 2.8), (0, 2.9)], 20).paint("ffe39a"),
        torus(2.6, 0.42, 18, 6).move(z=1).paint(CORAL),
        pillow(flower(1.1), 0.6, 2).move(1.3, -2.8, 1.3).paint(WHITE),
    ]
    beanie = [
        ellipsoid((3.5, 3.3, 2.6), 16).move(z=0.2).paint(MINT),
        torus(3.4, 0.7, 18, 6).paint(WHITE),
        ellipsoid(1, 10).move(z=3.1).paint(WHITE),
    ]
    loop = pillow(rounded([(-1.6, 0), (1.5, -1.9), (1.5, 1.9)], 2), 1.4).move(x=1.5).mirrored()
    bow = join(loop.paint("ff6f9b"), ellipsoid(0.8, 10).move(y=-0.4).paint(SUN)).move(0, -2, 1)
    points = ellipsoid((0.75, 0.4, 1.3), 8).move(0, -2.1, 1.7) + ellipsoid(0.42, 6).move(0, -2.1, 3)
    crown = [join(cylinder(2.3, 1.6, 0.25, 14, 2.5), points.ring(6)).paint(SUN), ellipsoid(0.5, 8).move(0, -2.4, 0.9).paint(CORAL)]
    beret = [ellipsoid((4, 3.7, 1.4), 16).move(z=0.9).paint("8f7bef"), tube([(0, 0, 2), (0.2, 0, 2.8)], 0.3, 6).paint("8f7bef")]
    return [worn(party, 10), worn(straw, -8), worn(beanie, 0, 4.8), worn(bow, 14), worn(crown, -8), worn(beret, 12)]


def face():
    patch = plane(12, 7.5, cell=0.75).turn(x=90).uv_planar().move(z=EYE_LINE - 0.75)
    inside = patch.keep(lambda p: (p[0] / SKULL[0]) ** 2 + (p[2] / SKULL[2]) ** 2 < 0.86)
    return on_face(inside, 0.2)


def knitted(shape):
    return shape.uv_planar(tile=3.2).material(CLOTH)


hips = model.add("Hips", at=(0, 0, 4))
jumper = lathe(spline([(0, -0.6), (4.2, 0), (4.9, 2.6), (4.3, 6.4), (2.8, 9.2), (0, 9.8)], 3), 20).scale(1, 0.86, 1)
collar = ellipsoid((1.9, 0.7, 1.15), 10).turn(x=-25, y=-20).move(1.6, -2.9, 7.9).mirrored().paint(WHITE)
body = model.add("Jumper", [knitted(jumper), collar.material(FELT)], parent=hips)
model.add("Tail", ellipsoid(1.6).move(0, 4.6, 2), FUR, parent=hips)

arms, legs = {}, {}
for side, sign in (("Left", -1), ("Right", 1)):
    sleeve = tube([(0, 0, 0), (0, 0, -1.3), (0, 0, -2.6)], (1.35, 1.55), 10)
    arms[sign] = model.add(f"Sleeve{side}", knitted(sleeve), at=(3.7 * sign, -0.8, 7.2), turn=(0, -42 * sign, 0), parent=hips)
    model.add(f"Paw{side}", ellipsoid((1.4, 1.4, 1.7)).move(z=-4.2), FUR, parent=arms[sign])
    leg = tube([(0, 0, 0), (0, 0, -2.6)], 1.6) + ellipsoid((1.7, 2.2, 1.1), 10).move(0, -0.6, -3)
    legs[sign] = model.add(f"Leg{side}", leg, FUR, at=(2.1 * sign, 0, 0), parent=hips)

neck = model.add("Neck", at=np.subtract(NECK, hips.at), parent=hips)
head = model.add("Skull", at=(0, 0, 5), parent=neck)
ear_root = model.add("EarRoot", parent=head)
for name, parent, shapes in (("Head", head, heads()), ("Ears", ear_root, ears()), ("Hat", head, hats())):
    for number, shape in enumerate(shapes, 1):
        model.add(f"{name}{number}", shape, parent=parent)
model.add("Eyes", face(), FACE, parent=head)
grin = [marking(0.95, 0.95, 0, -3.65, "8a2f55", 0.28), marking(0.62, 0.42, 0, -4.1, PINK, 0.33)]
mouth = model.add("Mouth", join(grin).move(0, 4.6, 3), TRIM, at=(0, -4.6, -3), parent=head)
bake(body, against=[model["Head1"]], distance=4, strength=0.6)


def wave(period, size, phase=0):
    return lambda t: size * math.sin(math.tau * (t / period + phase))


def clip(name, length, loop=True, hop=None, sway=None, nod=None, arm=None, stride=None, ear=None, open_mouth=False):
    """Every clip poses every part, so that none is left over from the clip before."""

    def still(*_):
        return 0

    made = model.clip(name, length, loop)
    made.move(hips, lambda t: (0, 0, (hop or still)(t))).turn(hips, sway or still).turn(neck, nod or still)
    made.scale(ear_root, lambda t: (1, 1, 1 + (ear or still)(t))).scale(mouth, lambda _: 1 if open_mouth else 0.01)
    for sign in (-1, 1):
        made.turn(arms[sign], lambda t: (arm or still)(t, sign))
        made.turn(legs[sign], lambda t: ((stride or still)(t) * sign, 0, 0))


clip(
    "idle", 3.2,
    hop=wave(1.6, 0.2),
    nod=lambda t: (0, wave(3.2, 5)(t), 0),
    arm=lambda t, sign: (-20, sign * wave(1.6, 5)(t), 0),
    ear=wave(1.6, 0.025, -0.2),
)
glance = curve([(0, 0), (0.5, 20), (1.2, 20), (1.8, -20), (2.5, -20), (3, 0), (4.8, 0)])
hello = curve([(0, 0), (3, 0), (3.35, -80), (3.6, -52), (3.85, -84), (4.1, -52), (4.35, -80), (4.8, 0)])
clip(
    "idle02", 4.8,
    hop=wave(1.2, 0.22),
    sway=lambda t: (0, wave(2.4, 3)(t), 0),
    nod=lambda t: (0, hello(t) / 10, glance(t)),
    arm=lambda t, sign: (-20, hello(t) * (sign > 0), 0),
    ear=wave(1.2, 0.025, -0.2),
)
clip(
    "walk", 0.6,
    hop=lambda t: abs(wave(0.6, 1.1)(t)),
    sway=lambda t: (4, wave(0.6, 4)(t), 0),
    nod=lambda t: (wave(0.3, 2.5, -0.2)(t), 0, -32),  # looks towards the child while passing by
    arm=lambda t, sign: (sign * wave(0.6, 42)(t), sign * 14, 0),
    stride=wave(0.6, -34),
    ear=wave(0.3, 0.05, -0.3),
)
clip(
    "happy", 0.8,
    hop=lambda t: abs(wave(0.8, 2.6)(t)),
    nod=lambda t: (-6, wave(0.8, 9)(t), 0),
    arm=lambda t, sign: (-25, -sign * (72 + wave(0.4, 14)(t)), 0),
    ear=wave(0.4, 0.08, -0.2),
    open_mouth=True,
)
slump = curve([(0, 0), (0.3, 1), (1.2, 1)])
clip(
    "sad", 1.2, loop=False,
    hop=lambda t: -0.7 * slump(t),
    nod=lambda t: (14 * slump(t), 0, wave(0.6, 13)(t)),
    arm=lambda t, sign: (0, sign * 24 * slump(t), 0),
    ear=lambda t: -0.2 * slump(t),
)
model.save()
