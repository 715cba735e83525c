"""Things to eat, about 6 across, centred and facing the viewer.

Each function gives (body, garnish): the body can take an outline, which would swallow the garnish.
"""

from _trinkets import *

PASTRY = "f2bd7a"
SPRINKLES = (SNOW, SUN, MINT, LILAC)


def _stalk(points, radius, color):
    return tube(spline(upright(points), 2), radius, 5).paint(color)


def _pip(size, color):
    return flat(leaf(size, size * 0.7, 6)).paint(color)


def _on_front(surface, shape, x, z, lift=0.05):
    return stuck_on(surface, shape, (x, -20, z), (0, 1, 0), lift)


def _gleam(surface, x, z, lean=25):
    return _on_front(surface, flat(circle(0.25, 10) * (1, 2)).turn(y=lean).paint("ffe9ea"), x, z, 0.1)


def cherry(radius):
    return bead(radius, RED) + _stalk([(0, 1), (0.2, 1.7), (0.8, 2.2)], 0.14, GREEN).scale(radius)


def apple():
    profile = [(0, -2.2), (1.2, -2.6), (2.5, -1.3), (2.9, 0.7), (2, 2.2), (0.8, 2.2), (0, 1.7)]
    fruit = lathe(spline(profile, 2), 18).gradient("f5486a", "ff7f80")
    top = _stalk([(0, 1.7), (-0.05, 2.7), (-0.4, 3.4)], 0.22, COCOA) + foliage(2.6).turn(y=58).move(z=2.4)
    return fruit + top, _gleam(fruit, -1.5, 0.9)


def banana():
    path = upright(arc(4.4, 250, 365, 13) + (-2.2, 2.2))
    fruit = tube(path, (0.3, 0.85, 1.12, 1.2, 1.2, 1.15, 0.95, 0.4, 0.35), 8).gradient("ffcf40", "ffea7a")
    return fruit, join(bead(0.42, COCOA, 6).move(end) for end in (path[0], path[-1]))


def carrot():
    root = lathe(spline([(0, -3.7), (0.45, -3.2), (1.05, -1), (1.35, 0.9), (0.9, 1.7), (0, 1.85)], 2), 12).gradient(
        "ff8a3d", "ffab57"
    )
    leaves = [foliage(2.9).turn(y=lean).move(0, abs(lean) / 150, 1.5) for lean in (-34, 0, 34)]
    crease = tube([(-0.35, 0.05, 0), (0, 0, 0), (0.35, 0.05, 0)], 0.08, 4).paint("d9662b")
    creases = [_on_front(root, crease, x, z, 0) for x, z in ((0.5, 0.6), (-0.45, -0.3), (0.3, -1.2), (-0.15, -2.1))]
    return join(root, leaves).turn(y=35), join(creases).turn(y=35)


def strawberry():
    fruit = lathe(spline([(0, -3), (1, -2.5), (2.3, -0.4), (2.5, 1.2), (1.5, 2.1), (0, 2.2)], 2), 14).gradient(
        "f5486a", "ff7585"
    )
    sepal = foliage(2.9).deform(lambda p: p - (0, 0.16 * p[2] ** 2, 0)).turn(x=72).move(z=2.2)
    rows = ((0.4, (-1.7, -0.6, 0.6, 1.7)), (-0.7, (-1.15, 0, 1.15)), (-1.8, (-0.55, 0.55)))
    seeds = [_on_front(fruit, _pip(0.55, "fff1b8"), x, z) for z, xs in rows for x in xs]
    return join(fruit, sepal.ring(6), _stalk([(0, 2.2), (0.1, 2.9), (0.4, 3.3)], 0.24, GREEN)), join(seeds)


def cookie():
    dough = pillow(polar(lambda a: 2.95 + 0.1 * math.sin(5 * a) + 0.06 * math.sin(3 * a), 24), 1.5, 4)
    dough = dough.paint(lambda p: mix("ffdca0", "e9a55e", (p[0] ** 2 + p[2] ** 2) / 9))
    chip = button(circle(0.5, 7), 0.35).paint("7d4a3a")
    places = [(0.1, 0.1), *arc(1.75, 20, 325, 6)]
    return dough, join(
        _on_front(dough, chip.scale(1 - 0.12 * (i % 3)).turn(y=40 * i), x, z, 0) for i, (x, z) in enumerate(places)
    )


def _sector(inner, outer, start, end):
    return [*arc(outer, start, end, 9), *(arc(inner, end, start, 9) if inner else [(0, 0)])]


def watermelon():
    flesh = extrude(_sector(0, 4.9, 237, 303), 1.5, 0.2).gradient("ff8794", "f9506f")
    pith = extrude(_sector(4.65, 5.3, 236.6, 303.4), 1.62, 0.1).paint("f6ffe6")
    rind = extrude(_sector(5.2, 5.9, 236.5, 303.5), 1.7, 0.25).paint("52bd6e")
    pips = [
        _pip(0.7, INK).move(x, -0.79, z)
        for x, z in ((0, -1.8), (-0.7, -2.8), (0.7, -2.8), (-1.4, -3.7), (0, -3.95), (1.4, -3.7))
    ]
    return (flesh + rind).move(z=3.1), join(pith, pips).move(z=3.1)


def doughnut():
    def glazed(i):
        turn = i * math.tau / 42
        edge = math.radians(12 * math.sin(7 * turn))
        return [
            (
                (1.95 + 1.2 * math.cos(a)) * math.cos(turn),
                -1.2 * math.sin(a),
                (1.95 + 1.2 * math.cos(a)) * math.sin(turn),
            )
            for a in np.linspace(edge + 0.8, 2.75, 6)
        ]

    dough = torus(1.98, 1.12, 28, 12).turn(x=90).paint(PASTRY)
    icing = loft(np.swapaxes([glazed(i) for i in range(42)], 0, 1)).gradient("ff80aa", "ffaac6")
    sprinkle = button(rounded_rect(0.7, 0.26, 0.12, 1), 0.15, 1)
    sprinkles = [
        _on_front(icing, sprinkle.turn(y=73 * i).paint(SPRINKLES[i % 4]), *(place * (1.65 + 0.55 * (i % 2))))
        for i, place in enumerate(arc(1, 3, 340, 14))
    ]
    return dough, join(icing, sprinkles)


def ice_cream():
    cone = lathe([(0, -4), (0.25, -3.8), (1.55, -0.4), (0, -0.4)], 12).gradient("e9a55e", "ffd699")
    heights = np.linspace(0.15, 1, 7)
    spiral = [((0.25 + 1.3 * t) * math.cos(3 * t), (0.25 + 1.3 * t) * math.sin(3 * t), -3.8 + 3.4 * t) for t in heights]
    lattice = tube(spiral, 0.06, 3).paint("c9823f").ring(5).mirrored()

    def scoop(radius, color):
        frill = lathe([(0, -0.6), (1, -0.6), (1.16, -0.38), (0.9, -0.1)], 28, flutes=7, depth=0.14)
        return (ellipsoid(1, 14).keep(lambda p: p[2] > -0.5) + frill).gradient(color, lighter(color, 0.4)).scale(radius)

    return join(cone, scoop(1.75, MINT).move(z=0.3), scoop(1.45, PINK).move(z=2.1), cherry(0.5).move(z=3.8)), lattice


def pizza():
    base = extrude(_sector(0, 6, 63, 117), 0.7, 0.2).paint("f8695f")
    cheese = extrude(_sector(0, 5.2, 62, 118), 0.8, 0.25).move(0, -0.15, -0.2).gradient("ffcf4d", "ffe98a")
    crust = tube(upright(arc(6, 64, 116, 8)), 0.62, 8).paint(PASTRY)
    salami = [
        dot(0.68, "f2526b", 12).scale(1, 0.5, 1).move(x, -0.55, z) for x, z in ((-0.9, 3.9), (0.85, 3.6), (-0.05, 2))
    ]
    basil = [
        front(foliage(0.9)).turn(y=lean).move(x, -0.58, z)
        for x, z, lean in ((0, 4.3, 40), (-0.3, 2.8, -70), (1.3, 4.3, 60))
    ]
    return join(base, cheese, crust).move(z=-3.4), join(salami, basil).move(z=-3.4)


def cake():
    def layer(low, high, color, swell=0):
        slab = extrude(rounded(_sector(0, 6 + swell, -22, 22), amount=0.06), high - low, 0.15)
        return slab.turn(x=90).move(-3.2 - swell, 0, (low + high) / 2).paint(color)

    body = join(layer(-2, 1, "ffdf9e"), layer(0.7, 1.5, "ff9dbb", 0.25))
    filling = join(layer(-1.1, -0.1, SNOW, 0.08), layer(-0.8, -0.4, RED, 0.16))
    drips = [bead((0.42, 0.25, 0.6), "ff9dbb").move(x - 3.2, -0.39 * x - 0.08, 0.8) for x in np.linspace(0.9, 5, 5)]
    cream = lathe([(1, 0), (1.2, 0.4), (0.7, 0.9), (0, 1.2)], 24, flutes=6, depth=0.2).paint(SNOW)
    topping = (cream + cherry(0.62).move(z=1.5)).move(1.2, 0, 1.5)
    return tuple(part.turn(z=12).turn(x=16).move(z=-0.4) for part in (body + topping, join(filling, drips)))


TREATS = {
    "Apple": apple,
    "Banana": banana,
    "Carrot": carrot,
    "Strawberry": strawberry,
    "Cookie": cookie,
    "Watermelon": watermelon,
    "Doughnut": doughnut,
    "IceCream": ice_cream,
    "Pizza": pizza,
    "Cake": cake,
}
