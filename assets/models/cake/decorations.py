"""What crowns the cake: a root for each decoration, about 10 tall, standing on z = 0 and facing the viewer."""

from _sweets import *
from _treats import PASTRY, doughnut, ice_cream, strawberry


def cushion():
    return swirl(1.25, 1.9, SNOW, 5, 5).move(x=2.2).ring(7) + ellipsoid((2.4, 2.4, 1.3), 10).paint(SNOW)


def face_on(surface, size, z):
    """The smile, following the surface's front."""
    return smile(size).move(z=z).deform(lambda p: surface.hit((p[0], -20, p[2]), (0, 1, 0))[0] + (0, p[1] - 0.12, 0))


def placed(parts, size, height, lean=0):
    return tuple(part.scale(size).turn(x=-6, y=lean).move(z=height) for part in parts)


def pink_doughnut():
    dough, icing = doughnut()
    return placed((dough, two_sided(icing)), 1.35, 5.1)


def glazed(color):
    """(dough, icing) without sprinkles."""
    dough = torus(1.98, 1.12, 28, 10).turn(x=90).paint(PASTRY)
    coat = torus(1.98, 1.02, 42, 10).turn(x=90)
    coat = coat.deform(lambda p: p - (0, 0.3 + 0.06 * math.sin(7 * math.atan2(p[0], p[2])), 0))
    return dough, coat.gradient(color, lighter(color, 0.15)).keep(lambda p: p[1] < -0.2)


def chocolate_doughnut():
    dough, coat = glazed(CHOCOLATE)
    angles = np.linspace(0, math.tau, 90, endpoint=False)
    wave = [
        (
            (1.98 + 0.6 * math.sin(9 * a)) * math.cos(a),
            -1.33 + 0.2 * math.sin(9 * a) ** 2,
            (1.98 + 0.6 * math.sin(9 * a)) * math.sin(a),
        )
        for a in angles
    ]
    return placed((dough, two_sided(coat + tube(wave, 0.13, 4, True).paint(SNOW))), 1.35, 5.1)


def kitten_doughnut():
    dough, coat = glazed("b79bff")
    outline = rounded([(-1, -0.6), (1, -0.6), (0, 1.5)], 2)
    ear = pillow(outline, 1, 2).paint("c3abff").move(z=3.1).turn(y=36)
    inner = button(outline * 0.55, 0.2).paint(PINK).move(0, -0.42, 3.25).turn(y=36)
    eye = dot(0.36, INK, 10).move(1.6, -1.3, 1.15) + dot(0.13, WHITE).move(1.5, -1.52, 1.3)
    whiskers = [tube([(1.7, -1.4, -0.4 + z), (2.8, -1.1, -0.4 + 3 * z)], 0.07, 4).paint(WHITE) for z in (-0.17, 0.17)]
    lip = tube(upright(arc(0.36, 180, 340, 6) + (0.36, -1.75), -1.35), 0.08, 4).paint(INK)
    nose = button(heart(0.34, 12), 0.25).move(0, -1.2, -1.5).paint(CORAL)
    return placed(
        (dough + ear.mirrored(), join(two_sided(coat), join(inner, eye, whiskers, lip).mirrored(), nose)), 1.3, 5
    )


def dragon_fruit():
    """Cut in half, to show the seeds."""
    skin = ellipsoid((3.1, 2.8, 3.7), 20).keep(lambda p: p[1] > 0).paint("f5408c")
    scale = pillow(leaf(3, 1.6, 10), 0.6, 1).move(z=1.1).paint(lambda p: mix("f5408c", "9be06a", (p[2] - 0.7) / 1.3))
    rim = [
        scale.turn(y=(90 - a) * 0.55).move(2.75 * math.cos(math.radians(a)), 0.5, 3.2 * math.sin(math.radians(a)))
        for a in np.linspace(-20, 200, 7)
    ]
    back = [scale.turn(x=-35).move(0, 2.2, z).turn(z=a) for a, z in ((-45, 0.6), (0, -1), (45, 0.6), (0, 1.6))]
    oval = circle(1, 24) * (3.15, 3.75)
    seeds = [
        flat(leaf(0.42, 0.26, 6))
        .turn(y=50 * i)
        .move(2.3 * (i / 34) ** 0.5 * math.cos(2.4 * i), -0.42, 2.85 * (i / 34) ** 0.5 * math.sin(2.4 * i))
        for i in range(1, 35)
    ]
    cut = extrude(oval, 0.6, 0.25).paint("ff5fa5")
    return placed(
        (join(skin, cut, rim, back), relief(oval * 0.85, 0.12).move(y=-0.28).paint(WHITE) + join(seeds).paint(INK)),
        1.05,
        4.7,
    )


def two_scoops():
    return placed(ice_cream(), 1.4, 5, 8)


def ice_lolly():
    rows = [
        (0, -3.6),
        (0.85, -3.6),
        *((1, z) for z in (-3.3, -2.4, -1.2, 0, 1.2, 2.4)),
        (0.9, 3.1),
        (0.6, 3.7),
        (0, 3.9),
    ]
    body = loft([[(x * k, y * k, z) for x, y in rounded_rect(4.8, 1.9, 0.9)] for k, z in rows])
    body = body.paint_faces(lambda p: RAINBOW[int(np.clip((3.6 - p[2]) / 1.2, 0, 5))])
    stick = extrude(rounded_rect(1.3, 4, 0.6), 0.5).move(z=-4.6).paint(WOOD)
    return placed((body + stick, smile(1.9).move(0, -1.02, 0.5)), 1, 6.7, -8)


def big_bow(color, motif):
    loop = plush(
        ellipsoid((1.7, 1.1, 2.3)).move(3.1, 0, 0.5),
        ellipsoid((2.2, 0.8, 1.1)).move(1.7, 0, 0.1),
        triangles=420,
        smooth=30,
    )
    loop = loop.gradient(darker(color, 0.16), lighter(color, 0.12), "x")
    tail = (
        extrude([(-0.5, 0), (-1.1, -4), (0, -3.2), (1.1, -4), (0.5, 0)], 0.5)
        .turn(x=-16, y=-32)
        .paint(darker(color, 0.06))
    )
    marks = [
        stuck_on(loop, motif, (x, -9, z), (0, 1, 0), 0.05) for x, z in ((3.2, 1.8), (4, 0.5), (2.4, 0.4), (3.3, -0.8))
    ]
    return placed(
        (
            (loop + tail).mirrored() + bead((1.15, 1.2, 1.3), color, 12),
            two_sided(join(marks).mirrored()) + swirl(1.7, 4).move(0, 0.6, -4),
        ),
        1.1,
        5.2,
    )


def big_strawberry():
    fruit, _ = strawberry()
    seed = flat(leaf(0.42, 0.28, 6)).paint("fff1b8")
    seeds = [
        stuck_on(fruit, seed, (0, -9, z), (0, 1, 0), 0.07).turn(z=a + 20 * row)
        for row, z in enumerate((1.1, -0.1, -1.3, -2))
        for a in range(0, 360, 40)
    ]
    clear_of_face = join(seeds).keep(lambda p: p[1] > -1.3 or abs(p[2] + 0.1) > 0.8)
    return placed((fruit, clear_of_face + face_on(fruit, 1.7, 0)), 1.5, 4.9)


def bear():
    fur, pale = "b9805a", "ffe3c2"
    head = plush(ellipsoid((2.9, 2.4, 2.4)), ellipsoid((1.05, 0.6, 1.05)).move(2.2, 0, 2).mirrored(), triangles=900)
    arm = tube([(1.7, -0.3, 4), (2.3, -1.4, 3.2), (1.5, -2.3, 3)], 0.75).mirrored()
    leg = tube([(1.2, -0.4, 1.7), (2.3, -2.4, 1.7)], 0.95).mirrored()
    body = join(
        ellipsoid((2.2, 1.9, 2.3), 14).move(z=2.9), arm, leg, ellipsoid(0.7, 8).move(0, 2, 1.9), head.move(z=6.9)
    )
    features = join(
        dot(0.58, "ffb3c0", 10).move(2.3, -0.45, 9.05),
        bead((0.3, 0.2, 0.38), INK).move(1.15, -2.16, 7.2),
        dot(0.11, WHITE, 6).move(1.07, -2.36, 7.35),
        bead((0.45, 0.15, 0.3), "ff9a9f").turn(z=35).move(1.85, -1.78, 6.35),
        dot(0.6, pale, 10).turn(z=28).move(2.68, -3.12, 1.7),
        tube(upright(arc(0.3, 180, 330, 5) + (0.3, 6.15), -2.82), 0.07, 4).paint(INK),
    ).mirrored()
    muzzle = ellipsoid((1.1, 0.8, 0.85), 12).move(0, -2.05, 6.3).paint(pale) + bead((0.4, 0.25, 0.28), INK).move(
        0, -2.8, 6.6
    )
    love = pillow(heart(1.4), 1.1).move(0, -2.3, 3.2).paint(RED)
    return body.gradient(fur, lighter(fur, 0.2)), join(features, muzzle, love)


def pedestal():
    """The game stands Pelora herself on it."""
    top = cylinder(3, 1.7, 0.4, 20).paint(PINK)
    return top, bead(0.45, SUN, 6).move(3, 0, 1.2).ring(14)


DECORATIONS = {
    "Donut1": pink_doughnut,
    "DragonFruit": dragon_fruit,
    "IceCream1": two_scoops,
    "Donut2": chocolate_doughnut,
    "Ribbon2": lambda: big_bow("6fb4ff", flat(star(0.52)).paint("fff3a8")),
    "Strawberry": big_strawberry,
    "Donut3": kitten_doughnut,
    "IceCream2": ice_lolly,
    "Pelora": pedestal,
    "Ribbon1": lambda: big_bow("ff5f8a", flat(circle(0.4, 10))),
    "Bear": bear,
}

model = Model()
outlined = Material("Sweet", gloss=0.5, outline=0.08, outlineColor="a8566a")
garnished = Material("Garnish", gloss=0.5)

for name, make in DECORATIONS.items():
    body, garnish = make()
    base = [blot(10)] if make is pedestal else [bake(cushion(), [body, plane(12, 12)], 1.5, 0.4, 16), blot(10)]
    model.add(name, [body.material(outlined), garnish, *base], garnished)
model.add("PeloraSpot", at=(0, 0, 1.6), size=0.33, parent=model["Pelora"])

model.save()
