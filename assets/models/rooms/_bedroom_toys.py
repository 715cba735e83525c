"""The bedroom's toys and small things. Each stands on z = 0 about its own origin and faces the viewer."""

from kit import *

from _bedroom_furniture import MILK, arch

CANDY = (PINK, SUN, MINT, SKY, LILAC)


def teddy():
    """Sits, and wears a nightcap because he starts the bedtime game."""
    fur, pale = "d99c6c", "ffe6c8"
    limbs = tube([(2, 0, 5.6), (3.9, -1.2, 4)], 1.15) + tube([(1.6, -0.6, 1.5), (3, -3.4, 1.5)], 1.4)
    ear = ellipsoid((1.4, 0.8, 1.4)).move(2.9, 0, 11.5)
    body = plush(ellipsoid((3, 2.6, 3.6)).move(z=3.5), ellipsoid((3.8, 3.1, 3.1)).move(0, -0.2, 9),
                 (limbs + ear).mirrored(), triangles=800, smooth=4).paint(fur)
    pair = join(ellipsoid((0.8, 0.35, 0.8), 8, 4).paint("ffc0b8").move(3, -0.65, 11.6),
                ellipsoid((0.95, 0.4, 1), 8, 4).paint(pale).turn(z=22).move(3.45, -4.45, 1.6),
                ellipsoid((0.42, 0.3, 0.52), 8, 4).paint(INK).move(1.55, -3, 9.5),
                ellipsoid(0.15, 4).move(1.42, -3.28, 9.7),
                ellipsoid((1.15, 0.5, 0.8), 8, 4).paint(SKY).move(1.1, -2.5, 6))
    smile = tube([(0, -4, 8.2), (0, -4, 7.9), (0.35, -3.92, 7.7), (0.7, -3.85, 7.9)], 0.08, 4).paint(INK)
    muzzle = ellipsoid((1.55, 1.1, 1.15), 10).paint(pale).move(0, -2.9, 8.2)
    nose = ellipsoid((0.55, 0.35, 0.38), 8, 4).paint(INK).move(0, -3.9, 8.6)
    tummy = ellipsoid((1.9, 0.9, 2), 10).paint(pale).move(0, -1.95, 3.2)
    cap = tube(spline([(0, 0, 11.4), (0.2, 0, 13), (1.4, 0, 14.1), (2.8, -0.3, 13.8)], 2), (2, 1.3, 0.7, 0.3)).paint(SKY)
    trim = torus(2, 0.5, 12, 5).move(0, -0.2, 11.7) + ellipsoid(0.75, 8).move(3.3, -0.4, 13.5)
    return join(body, (pair + smile).mirrored(), muzzle, nose, tummy, cap, trim)


def pencil(color, length=5):
    wood = lathe([(0.42, length), (0.17, length + 0.8)], 6).paint("ffe6c4")
    return wood + (lathe([(0, 0), (0.42, 0), (0.42, length)], 6) + lathe([(0.17, length + 0.8), (0, length + 1.3)], 6)).paint(color)


def pencil_case():
    pouch = box((7, 3, 2.8), 1.2).paint(LILAC).move(z=1.4) + flat(star(0.9)).paint(SUN).move(0, -1.55, 1.4)
    zip_ = box((5.6, 1.1, 0.4), 0.15, 1).paint(MILK).move(z=2.8)
    pencils = [pencil(color, 2.9).turn(y=11 * (i - 1.5)).move(i - 1.5, 0, 1.5) for i, color in enumerate((CORAL, SUN, MINT, SKY))]
    return join(pouch, zip_, pencils)


def block(color):
    return box(3.6, 0.45, 1).paint(color).move(z=1.8) + flat(star(1.2)).paint(MILK).move(0, -1.83, 1.8)


def blocks():
    return join(block(MINT).turn(z=12).move(x=-2), block(CORAL).turn(z=-14).move(2.1, -0.5, 0), block(SUN).move(z=3.6))


def ring_tower():
    rings = [torus(2.5 - 0.42 * i, 0.85, 12, 6).paint(color).move(z=0.85 + 1.45 * i) for i, color in enumerate(CANDY[:4])]
    return join(rings, ellipsoid(1.2, 8).paint(LILAC).move(z=6.6))


def train():
    wheel = lathe([(1, 0), (1, 0.5), (0, 0.6)], 10).paint(SUN).turn(x=90)
    wheels = [wheel.move(x, -1.5, 1) for x in (-4.8, -2, 2, 4.6)]
    boiler = cylinder(1.35, 3.6, 0.4, 10).paint(CORAL).turn(y=-90).move(-2.8, 0, 2.5)
    funnel = lathe([(0.45, 3.4), (0.8, 5.2), (0, 5.2)], 8).paint(SUN).move(x=-5.2)
    cab = box((2.6, 3, 4), 0.35, 1).paint(SKY).move(-2, 0, 3) + box((3.4, 3.6, 0.7), 0.3, 1).paint(CORAL).move(-2, 0, 5.2)
    cab += flat(rounded_rect(1.4, 1.4, 0.3, 2)).paint(MILK).move(-2, -1.53, 3.7)
    wagon = box((4.8, 3, 2.2), 0.35, 1).paint(MINT).move(3.3, 0, 2.1) + box((3, 0.5, 0.5), 0).paint(MILK).move(z=1.4)
    load = [ellipsoid(1.1, 8).paint(color).move(x, 0, 3.5) for x, color in ((2.3, PINK), (4.3, LILAC))]
    return join(wheels, boiler, funnel, cab, wagon, load)


def books(count):
    heights = (5.4, 4.6, 5.8, 4.9, 5.2)
    return join(box((1.5, 4, heights[i % 5]), 0.25, 1).paint(CANDY[i * 2 % 5]).move(1.6 * (i - (count - 1) / 2), 0, heights[i % 5] / 2)
                for i in range(count))


def bookcase():
    """Shaped like a little house."""
    back = extrude([(-6, 0), (6, 0), (6, 20), (0, 26), (-6, 20)], 0.6).paint("bfe0ff").move(y=2.8)
    side = box((1, 6.4, 20), 0.35, 1).paint(MILK).move(6, 0, 10)
    roof = box((11, 7.4, 1.2), 0.45, 1).paint(CORAL).turn(y=45).move(3.6, 0, 23)
    shelves = [box((12, 6, 0.9), 0.3, 1).paint(MILK).move(z=z) for z in (0.9, 8.6, 16.4)]
    return join(back, (side + roof).mirrored(), shelves, books(6).move(z=1.3), books(4).move(1.8, 0, 9),
                block(PINK).move(0, 0, 16.8), ellipsoid(1.7, 8).paint(SUN).move(-3.5, -0.5, 10.7))


def play_tent():
    cloth = lathe([(8, 0), (8, 4), (7.6, 8), (7.6, 12)], 12).paint_faces(lambda p: _stripe(p, MILK, "ffc4d6"))
    roof = lathe([(8.6, 11.6), (4, 16), (0.3, 22)], 48, flutes=12, depth=0.02, scallop=1.2)
    door = extrude(arch(6, 9.4, 4, 8), 1.6, 0.2).paint("b86a9a").move(y=-7.4)
    flag = tube([(0, 0, 21), (0, 0, 26)], 0.25, 4).paint(MILK) + extrude([(0, 23.4), (3.6, 24.7), (0, 26)], 0.3, 0.1).paint(SUN)
    return join(cloth, roof.paint_faces(lambda p: _stripe(p, MILK, PINK)), door, flag)


def _stripe(point, *colors):
    return colors[math.floor(math.atan2(point[0], point[1]) * 12 / math.tau) % 2]


def slippers():
    ears = ellipsoid((0.35, 0.3, 1), 6, 4).paint("ffc4d6").turn(y=14).move(0.6, -0.6, 2.2)
    eyes = ellipsoid(0.17, 6).paint(INK).move(0.5, -1.95, 1.1)
    one = join(ellipsoid((1.3, 1.5, 1.05), 12).paint(MILK).move(0, -0.7, 0.7), (ears + eyes).mirrored(),
               ellipsoid((1.25, 2.3, 0.4), 12, 4).paint(PINK).move(0, 0.4, 0.3))
    return one.turn(z=10).move(x=1.5).mirrored()


def star_garland(width, sag, count):
    """Hangs between two points at z = 0."""
    def at(t):
        return width * (t - 0.5), 0, -4 * sag * t * (1 - t)

    string = tube([at(t) for t in np.linspace(0, 1, 11)], 0.17, 4).paint(MILK)
    charms = [pillow(star(1.9), 0.9, 1).paint(lighter(CANDY[i % 5], 0.15)).turn(y=14 * (-1) ** i).move(at((i + 0.5) / count)).move(0, -0.3, -1.5)
              for i in range(count)]
    return join(string, charms)
