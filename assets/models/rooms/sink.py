"""The kitchen sink from close by, for dish washing.

The camera looks straight ahead, so that flat things at y = 0 face it. To show the worktop from above all the
same, whatever stands on it is sheared: see `seen_from_above`.
"""

from _kitchen_furniture import *

BACK, FRONT, HALF = 16, 2.6, 19
WORKTOP = -11.8
BASIN_Y, BASIN_SIZE = 6.9, (17.4, 11.6)
WINDOW_AT, WINDOW_SIZE = (0, BACK, 3.2), (13, 12.6)
CURTAINS_AT, CURTAINS_SIZE = (0, BACK - 2.4, 16.4), (8.6, 14)
WATER, CUPBOARD = "74d2f7", "8fb4ff"


def seen_from_above(*shapes):
    """Takes shapes that stand on z = 0."""
    return join(*shapes).deform(lambda p: p + (0, 0, WORKTOP + 0.45 * p[1]))


def wallpaper():
    rows = [[(x, BACK, z) for x in np.linspace(-HALF, HALF, 39)] for z in (*np.linspace(1, 21, 21), 23, 25, 28, 32)]
    return loft(rows, closed=False).uv_planar("xz", 9)


def splashback():
    tile = relief(rounded_rect(2.9, 2.9, 0.4, 1), 0.25)
    motif = flat(heart(0.6, 12)).move(y=-0.28).paint("ffb3c7")
    tiles = [
        (tile.paint("ffd0dc") if (row + column) % 2 else tile.paint(SNOW) + motif).move(3 * column, 0, 3 * row - 3.2)
        for column in range(-6, 7)
        for row in range(2)
    ]
    grout = plane(2 * HALF, 7).turn(x=90).move(z=-2).paint("f3dfe2")
    rail = tube([(-HALF, -0.2, 1.5), (HALF, -0.2, 1.5)], 0.45, 8).paint(SNOW)
    return join(tiles, grout, rail).move(y=BACK - 0.1)


def worktop():
    """Planks, with a round front edge."""
    edges = np.linspace(FRONT, BACK, 6)
    planks = [
        box((2 * HALF, far - near + 0.1, 1.4), 0.25, cell=1.3)
        .keep(lambda p: p[2] > 0 or p[1] < 0)
        .move(0, (near + far) / 2, -0.7)
        .paint(lighter(WOOD, 0.18 * (i % 2)))
        for i, (near, far) in enumerate(zip(edges, edges[1:]))
    ]
    return join(planks)


def tea_towel():
    """Hangs from its rail."""
    rows = [
        [(x, -0.4 - 0.2 * math.sin(2.6 * x) * -z / 5, z) for x in np.linspace(-2, 2, 13)]
        for z in np.linspace(-5.4, 0.3, 13)
    ]
    cloth = loft(rows, closed=False).paint_faces(lambda p: PINK if int((p[2] + 5.4) / 0.475) in (2, 4) else SNOW)
    fringe = [dot(0.42, PINK).move(x, -0.3, -5.4) for x in np.linspace(-1.6, 1.6, 5)]
    rail = tube([(-2.6, 0, 0), (2.6, 0, 0)], 0.28, 6).paint(GOLD)
    return join(cloth, fringe, rail, button(heart(0.9, 16), 0.2).move(0, -0.6, -1.6).paint(CORAL))


def cupboards():
    def door(x, color, knob):
        panel = relief(rounded_rect(6.6, 8.6, 1.1), 0.45).paint(lighter(color, 0.35))
        return (panel + button(heart(0.75, 16), 0.5).move(0, -0.45, 2.6).paint(knob)).move(x, 0, -9.2)

    body = plane(2 * HALF, 15, cell=1.5).turn(x=90).move(z=-8.5).paint(CUPBOARD)
    drawer = relief(rounded_rect(5.6, 2.4, 0.8), 0.45).paint(lighter(CUPBOARD, 0.35)) + dot(0.5, SUN).move(y=-0.45)
    doors = [door(x, CUPBOARD, SUN) for x in (-10.8, -3.6, 3.6, 10.8)]
    return join(body, doors, drawer.move(12, 0, -3.1).mirrored(), tea_towel().move(-3.6, -0.9, -6.2)).move(y=FRONT + 0.6)


def basin():
    def ring(inset, z):
        width, depth = np.subtract(BASIN_SIZE, 2 * inset)
        return [(x, y + BASIN_Y, z) for x, y in rounded_rect(width, depth, 3.4 - inset, 6)]

    section = [(1.3, -3.9), (0.4, -3.5), (0, -2.4), (0, 0.4), (-0.2, 0.8), (0, 1.3), (0.5, 1.45), (0.9, 1.2), (1.1, 0.1)]
    china = loft([ring(*step) for step in section]).paint(lambda p: mix(WHITE, "cfdcff", -p[2] / 3.9))
    rings = [ring(1, 0.3), ring(1.8, 0.3), ring(3.2, 0.3), [(0, BASIN_Y, 0.3)] * len(ring(0, 0))]
    water = loft(rings).paint(lambda p: mix("a9ecff", WATER, (p[1] - 2) / 7))
    trim = [
        (blossom(0.85, pastel(i // 2)) if i % 2 else dot(0.28, SKY)).move(x, BASIN_Y - BASIN_SIZE[1] / 2, -1.2)
        for i, x in enumerate(np.linspace(-5.6, 5.6, 11))
    ]
    return join(china, water, trim)


def tap():
    spout = tube(upright([(0, 0), (0, 3), *(arc(1.5, 180, -10, 10) + (1.5, 5))]), 0.55, 10).paint(GOLD)
    foot = lathe([(1.2, 0), (1.2, 0.4), (0.8, 0.9), (0.7, 1.6)], 14).paint(GOLD)
    lever = tube([(0, 0, 1.9), (-1.3, -0.4, 2.4)], 0.25, 6).paint(GOLD) + bead(0.55, RED, 10).move(-1.5, -0.5, 2.5)
    return join(spout, foot, lever, cylinder(0.72, 0.6, 0.2, 12).move(3, 0, 4.1).paint(lighter(GOLD)))


def bottle():
    body = lathe([(1.1, 0), (1.5, 0.5), (1.5, 3), (1.2, 3.9), (0.6, 4.5), (0.6, 4.9)], 16).gradient(MINT, "b4f3e6")
    cap = lathe([(0.8, 4.8), (0.8, 5.5), (0.3, 5.8), (0.25, 6.4), (0, 6.5)], 12).paint(CORAL)
    label = button(circle(1, 14), 0.25).paint(SNOW) + smile(0.75).move(y=-0.3)
    return join(body, cap, label.move(0, -1.5, 2.2))


def shelf(*things):
    board = box((7.4, 2.6, 0.7), 0.3).move(z=-0.35).paint(WOOD)
    lace = [dot(0.7, SNOW).scale(1, 0.3, 1).move(x, -1, -0.7) for x in np.linspace(-2.9, 2.9, 5)]
    return join(board, lace, [thing.move(x=x) for x, thing in zip((-1.9, 1.7), things)]).move(y=BACK - 1.3)


model = Model()

wall_node = model.add("Wall", wallpaper(), Material("Wall", texture="rooms/kitchen_patterns/wall_cherries"))
drapes = Material("Curtains", texture="rooms/kitchen_patterns/curtains_gingham", doubleSided=True)
curtains_node = model.add("Curtains", curtains(*CURTAINS_SIZE), drapes, at=CURTAINS_AT)

woodwork, pane = window(rounded_rect(*WINDOW_SIZE, 1.5) + (0, WINDOW_SIZE[1] / 2), 6)
model.add("View", pane.move(WINDOW_AT), Material("WindowView", texture="rooms/views/after_rain", unlit=True))
fittings = model.add(
    "Fittings",
    [
        woodwork.move(WINDOW_AT),
        curtain_rod(*CURTAINS_SIZE).move(CURTAINS_AT),
        shelf(mug(SKY).scale(0.8), potted_plant(1.1, CORAL, 5)).move(-13.2, 0, 6),
        shelf(potted_plant(1.1, LILAC, 5), mug(SUN).scale(0.8)).move(13.2, 0, 6),
        join(bunting(-HALF - 6, 0, 35, 3.5, 5), bunting(0, HALF + 6, 35, 3.5, 5, 3))
        .move(y=-WALL_Y)
        .scale(0.72)
        .move(y=BACK),
    ],
)
tiles = model.add("Splashback", splashback())
counter = model.add("Counter", seen_from_above(worktop(), cupboards()))
china = Material("China", gloss=0.5)
sink = model.add("Basin", seen_from_above(basin()), china)
things = model.add(
    "Things",
    seen_from_above(
        tap().move(-10, 13.8, 0),
        bottle().move(10.2, 14, 0),
        potted_plant(1.6, PINK, 7).move(-14, 12.5, 0),
        mug(LILAC).move(12.6, 9, 0),
    ),
    china,
)

bake(wall_node, against=[fittings, curtains_node], distance=5, strength=0.6, rays=96)
bake(counter, against=[sink, things], distance=3, strength=0.55, rays=64)
shade(tiles, [things, fittings], distance=4, strength=0.35)
bake([fittings, things], distance=1.5, strength=0.25)
bake(curtains_node, distance=2.5, strength=0.4)

model.save()
