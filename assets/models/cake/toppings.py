"""The toppings: a root for each, whose children are the pieces that pop up around the cake's edge."""

from _layers import REST_TURN, SLICE_FROM
from _sweets import *

PIECES, RING = 12, 7.7


def dab():
    return swirl(1.35, 1.3, SNOW, 5, 4)


def standing(shape, height):
    return dab() + shape.turn(x=-14).move(0, 0, height)


def blueberries(_):
    crown = flat(star(0.36, inner=0.55)[::2]).turn(x=-90).move(z=0.93).paint("33306e")
    berry = ellipsoid((1, 1, 0.9), 9).gradient("4a4fb8", "8c9cf5") + crown
    places = ((-0.85, -0.4, 0.8, -25), (0.85, -0.3, 0.8, 25), (0, 0.45, 1.75, 0))
    return join(
        [berry.turn(x=40, y=lean).move(x, y, z) for x, y, z, lean in places],
        foliage(1.9).turn(y=50).move(0.4, 0.7, 1.4),
    )


def cream(_):
    return swirl(1.9, 3.2, SNOW, 7, 8)


def cookies(_):
    dough = pillow(circle(1.75, 18), 0.9, 2).paint(lambda p: mix("ffd9a0", "e39c55", (p[0] ** 2 + p[2] ** 2) / 3))
    places = (
        (-0.9, 0.6, 0.3),
        (0.15, 1.05, 0.2),
        (0.95, 0.35, 0.26),
        (-0.1, 0, 0.22),
        (0.5, -0.8, 0.3),
        (-0.9, -0.6, 0.18),
    )
    chips = [
        button(circle(r, 8) * (1.2, 0.9), 0.2, 1).turn(y=90 * x).move(x, -0.38, z).paint("7d4a3a") for x, z, r in places
    ]
    return standing(dough + two_sided(join(chips)), 2)


def glimbits(index):
    """Sugar jewels."""
    gem = lathe([(0, -1), (1, 0.15), (0.6, 0.7), (0, 0.7)], 6).faceted()

    def jewel(size, color):
        return gem.paint_faces(
            lambda p: lighter(color, 0.25 + 0.4 * math.sin(4 * p[0] + 2 * p[1]) * p[2] + 0.2 * p[2])
        ).scale(size)

    colors = ("ff5fa2", "35d0d0", "9a78ff", "ffc233")
    big = jewel(1.5, colors[index % 4]).turn(x=15, y=12 * (-1) ** index).move(z=1.5)
    return join(
        big, [jewel(0.7, colors[(index + k) % 4]).turn(x=30, y=25 * k).move(1.1 * k, -1, 0.55) for k in (-1, 1)]
    )


def raspberry_and_cream(_):
    drupe = ellipsoid(0.42, 5, 3).gradient("d92662", "ff6f96")
    rows = [
        drupe.move(r, 0, z).ring(count).turn(z=90 * z)
        for r, z, count in ((0.62, 0, 6), (0.66, 0.55, 7), (0.45, 1.08, 5))
    ]
    return join(swirl(1.8, 2.2, SNOW, 6, 5), join(rows, drupe.move(z=1.45)).move(z=1.75))


def orange(_):
    peel = extrude(circle(1.85, 16), 0.6, 0.1).paint("ff9226")
    wedge = flat(rounded([(0, 0.1), (-0.52, 1.38), (0, 1.52), (0.52, 1.38)], amount=0.15)).gradient("ffc95c", "ff9f2e")
    face = flat(circle(1.62, 16)).move(y=-0.32).paint("fff3d6") + wedge.move(y=-0.35).ring(7, "y")
    return standing(peel + two_sided(face), 2)


def lollipop(index):
    stick = tube([(0, 0, -2.5), (0, 0, -1)], 0.17, 5).paint(SNOW)
    sweet = pinwheel(1.4, (RAINBOW[(0, 4, 1, 5, 3, 2)[index % 6]], SNOW))
    return swirl(1, 1, SNOW, 5, 4) + (stick + sweet).turn(x=-6, y=8 * (-1) ** index).move(z=2.6)


def star_fruit(_):
    rind = extrude(star(2.1, inner=0.46), 0.7, 0.1).paint("a9d13c")
    flesh = flat(star(1.8, inner=0.45)).move(y=-0.37).paint("fff07a")
    seeds = flat(leaf(0.5, 0.26, 6)).move(0, -0.4, 0.5).paint("b9853c").ring(5, "y")
    return standing(rind + two_sided(flesh + seeds), 1.9)


def stars(index):
    color = ("ffcd38", "ff86b0", "5fd3ee")[index % 3]
    sugar = pillow(star(1.85, inner=0.56), 1.2, 2).gradient(color, lighter(color, 0.3))
    return (sugar + smile(0.75).move(y=-0.62)).turn(x=-14, y=10 * (-1) ** index).move(z=1.6)


def strawberries(index):
    fruit = lathe(spline([(0, 0.05), (0.9, 0.15), (1.4, 0.9), (1.15, 1.9), (0.5, 2.8), (0, 3)], 2), 10).gradient(
        "ff6b78", "f43c5e"
    )
    seed = flat(leaf(0.34, 0.22, 4)).paint("fff1b8")
    rows = [
        stuck_on(fruit, seed, (0, -5, z), (0, 1, 0), 0.06).ring(n).turn(z=z * 50)
        for z, n in ((0.9, 8), (1.6, 7), (2.3, 5))
    ]
    sepals = foliage(1.7, points=6).turn(x=82).ring(6) + tube([(0, 0, 0), (0.1, 0, -0.6)], 0.15, 4).paint(GREEN)
    return dab() + join(fruit, rows, sepals).turn(x=192, y=14 * (-1) ** index).move(0, -0.4, 3.2)


def rainbow_chips(index):
    chip = lathe([(0.62, 0), (0.68, 0.22), (0.3, 0.65), (0, 1.05)], 7)
    places = ((-0.9, -0.9), (0.8, -1.1), (0, 0.2), (-1.1, 1), (1.1, 0.8))
    return join(chip.move(x, y, 0).paint(RAINBOW[(index * 2 + k) % 6]) for k, (x, y) in enumerate(places))


TOPPINGS = {
    "Blueberry": blueberries,
    "Cream": cream,
    "Cookie": cookies,
    "Glimbits": glimbits,
    "RaspberryAndCream": raspberry_and_cream,
    "Orange": orange,
    "Lollipop": lollipop,
    "StarFruit": star_fruit,
    "Stars": stars,
    "Strawberry": strawberries,
    "RainbowChips": rainbow_chips,
}
VARIED = {glimbits: 4, lollipop: 6, stars: 3, strawberries: 2, rainbow_chips: 3}

model = Model()
glossy = Material("Topping", gloss=0.6)

for name, make in TOPPINGS.items():
    root = model.add(name)
    kinds = [
        model.mesh(f"{name}Shape{k}", bake(make(k), [plane(9, 9)], 1.2, 0.45, 16) + blot(5.4), glossy)
        for k in range(VARIED.get(make, 1))
    ]
    for i in range(PIECES):
        # Two pieces stand on the slice, well clear of the cuts. All face the child, fanned out a little.
        around = math.radians(SLICE_FROM + 360 / PIECES * (i + 0.5))
        facing = 22 * math.cos(around + math.radians(REST_TURN)) - REST_TURN
        at = (RING * math.cos(around), RING * math.sin(around), 0)
        model.instance(f"{name}{i + 1}", kinds[i % len(kinds)], at, (0, 0, facing), parent=root)

model.save()
