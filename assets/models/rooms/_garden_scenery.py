"""What grows, stands and flies in the garden. Each stands on z = 0 about its own origin and faces the viewer."""

from kit import *

MILK = "fffaf4"
STEM = "5fc97c"
EAVES, RIDGE, HALF_HOUSE = 33, 49, 21


def _blade(length, width):
    """A leaf that grows from the origin."""
    return flat(leaf(length, width, 8)).move(z=length / 2).gradient(STEM, "9be58f")


def _stalk(height):
    leaves = _blade(height * 0.55, height * 0.2).turn(y=38).move(y=-0.2).mirrored()
    return lathe([(0.24, 0), (0.2, height)], 4).paint(STEM) + leaves


def blossom(radius, color):
    petals = flat(flower(radius, 6, 0.4, 5)).gradient(color, lighter(color))
    return petals + ellipsoid(np.array((0.36, 0.25, 0.36)) * radius, 8, 3).paint(SUN if color != SUN else "e8935a").move(y=-0.12 * radius)


def daisy(height, color, radius=2):
    return _stalk(height) + blossom(radius, color).turn(x=-18).move(0, -0.4, height)


def tulip(height, color):
    cup = lathe([(1.1, 2.2), (1.4, 1), (1, 0), (0, -0.3)][::-1], 8).deform(lambda p: p + (0, 0, (p[2] > 2) * 0.45 * math.cos(4 * math.atan2(p[1], p[0]))))
    return _stalk(height) + (cup.gradient(color, lighter(color)) + ellipsoid(1.05, 6).paint(darker(color, 0.1)).move(z=1.4)).move(z=height)


def tuft():
    return join(flat([(-0.45, 0), (0.45, 0), (0, height)]).turn(y=lean).move(lean / 50, lean / 200, 0)
                for lean, height in ((-32, 2), (-10, 2.9), (12, 2.5), (34, 1.9))).gradient("62c674", "a5ea8c")


def clump(*flowers):
    """Fans flowers out from one root."""
    middle = (len(flowers) - 1) / 2
    return join(shape.turn(y=13 * (i - middle)).move(1.3 * (i - middle), -0.9 * (i % 2), 0) for i, shape in enumerate(flowers))


def foliage(balls, triangles, low="55c184", high="a6ea92"):
    """`balls` are (x, y, z, radius)."""
    return plush([ellipsoid(r).move(x, y, z) for x, y, z, r in balls], triangles=triangles, smooth=3).gradient(low, high)


def bush(color):
    leaves = foliage([(-3.6, 0, 2.6, 3.6), (0, 0, 4, 4.6), (3.8, -0.4, 2.4, 3.4)], 260)
    spots = [leaves.hit((x, -20, z), (0, 1, 0)) for x, z in ((-4.2, 3.8), (-0.8, 6.4), (1, 3.2), (4.4, 3.8))]
    return join(leaves, [blossom(1.1, color).turn(x=-15).move(point + normal * 0.35) for point, normal in spots])


def apple_tree():
    trunk = tube(spline([(0, 0, -1), (0.6, 0, 12), (-0.4, 0, 24), (0, 0, 34)], 2), (3.6, 2.3, 2, 1.8))
    trunk += tube([(0, 0, 20), (-4, 0, 25), (-6, 0, 32)], (1.4, 1)) + tube([(0, 0, 22), (5, 0, 26), (7, 0, 32)], (1.4, 1))
    crown = foliage([(0, 0, 40, 10.5), (-9, 0, 35.5, 7), (9.5, 0, 35, 7.5), (-6, -1, 45, 6.5), (6.5, -1, 45, 7), (0, -5, 34.5, 6),
                     (14, 1, 41, 6), (0, 0, 49, 6)], 900)
    apple = ellipsoid((1.6, 1.5, 1.45), 8).gradient("ff5f7a", "ff8f8f") + _blade(1.8, 1).turn(y=40).move(0, -0.6, 1.1)
    spots = [crown.hit((x, -30, z), (0, 1, 0))[0] for x, z in ((-10, 35), (-5, 44), (-2, 35), (3, 48), (4, 40), (10, 34), (12, 43))]
    return join(trunk.gradient("c48a5a", "e0ab7c"), crown, birdhouse().move(-9.5, -3, 32), [apple.move(spot).move(y=-0.5) for spot in spots])


def far_tree(color):
    return lathe([(0.7, -2), (0.5, 4)], 5).paint("c9966c") + ellipsoid((3.2, 3, 3.8), 10).gradient(color, lighter(color)).move(z=6.4)


def hill(width, height, color):
    rows = [[(x * width / 2, depth, z * height * (0.5 + 0.5 * math.cos(x * math.pi))) for x in np.linspace(-1, 1, 25)]
            for depth, z in ((-12, 0), (-6, 0.7), (0, 1))]
    return loft(rows, closed=False).gradient(color, lighter(color, 0.3))


def gable():
    """The cottage's front wall, as a grid that can take shadows."""
    rows = [[(x, 0, t * (RIDGE - (RIDGE - EAVES) * abs(x) / HALF_HOUSE)) for x in np.linspace(-HALF_HOUSE, HALF_HOUSE, 19)]
            for t in np.linspace(0, 1, 19)]
    return loft(rows, closed=False).uv_planar("xz", tile=14)


def cottage_trim():
    slope = math.degrees(math.atan2(RIDGE - EAVES, HALF_HOUSE))
    scallops = [ellipsoid((1.75, 0.5, 1.9), 8, 4).paint(MILK).move(x, -2.2, -0.9) for x in np.arange(2.4, 29, 3.3)]
    tiles = [box((5.6, 12, 2.2), 0.9, 1).paint(CORAL if i % 2 else "ff97a8").turn(y=-5).move(2.2 + 4.9 * i, 2, 1) for i in range(6)]
    roof = join(scallops, tiles).turn(y=slope).move(z=RIDGE).mirrored()
    ridge = tube([(0, -3.4, RIDGE + 1.3), (0, 8, RIDGE + 1.3)], 1.8).paint(CORAL)
    corner = box((2, 2, EAVES), 0.6, cell=8).paint(MILK).move(HALF_HOUSE - 0.6, 0, EAVES / 2)
    footing = box((2 * HALF_HOUSE + 1.6, 2.6, 3), 0.7, cell=8).paint("e6dcf5").move(z=1.4)
    attic = torus(3, 0.65, 16, 6).paint(MILK).turn(x=90) + flat(circle(3, 16)).gradient("cfeeff", "8fc8ff").move(y=-0.2)
    attic += flat(heart(1.6)).paint(PINK).move(y=-0.35)
    return join(roof, ridge, corner.mirrored(), footing, attic.move(0, -0.3, 39), _window().move(4.5, 0, 26), _door().move(-11.5, -1, 0))


def _door():
    outline = [(5, 0), *((5 * math.cos(a), 17 + 5 * math.sin(a)) for a in np.linspace(0, math.pi, 9)), (-5, 0)]
    frame = tube([(x, 0, z) for x, z in outline], 0.85, 6).paint(MILK)
    panel = extrude(np.array(outline) * (0.66, 0.84), 1.8, 0.3).paint(lighter(SKY)).move(z=1.8)
    fittings = flat(heart(1.9)).paint(MILK).move(0, -1, 16) + ellipsoid(0.8, 8).paint(SUN).move(2.4, -1.5, 10)
    return join(frame, extrude(outline, 1.2, 0.3).paint(SKY), panel, fittings)


def birdhouse():
    """Hangs from the origin."""
    walls = extrude([(-2.2, 0), (2.2, 0), (2.8, 4), (0, 6.6), (-2.8, 4)], 4, 0.3).paint("ffe08a")
    roof = box((5.2, 5, 0.8), 0.3, 1).paint(LILAC).turn(y=43).move(1.7, 0, 5.3).mirrored()
    hole = flat(circle(1.1, 12)).paint("9a5f70").move(0, -2.05, 3.2)
    return join(walls, roof, hole, tube([(0, 0, 6.5), (0, 0, 12)], 0.15, 4).paint(MILK)).move(z=-12)


def _window():
    frame = tube([(x, -0.4, z) for x, z in rounded_rect(9, 10, 1.4)], 0.65, 6, closed=True)
    bars = tube([(0, -0.4, z) for z in (-5, -3, 3, 5)], 0.3, 4) + tube([(x, -0.4, 0) for x in (-4.5, -3, 3, 4.5)], 0.3, 4)
    glass = plane(9, 10, cell=3).turn(x=90).gradient("effaff", "a9dcff").move(y=-0.15)
    shutter = box((3.6, 0.9, 10.4), 0.4, 1).paint(MINT) + flat(heart(1, 14)).paint(MILK).move(0, -0.5, 1.6)
    planter = box((11.6, 3, 2.8), 0.6).paint(LILAC).move(0, -1.7, -6.4)
    leaves = [ellipsoid((1.7, 1.2, 1.1), 6).paint(STEM).move(x, -1.8, -4.8) for x in (-4, -1.4, 1.4, 4)]
    blooms = [blossom(1.4, color).move(x, -3.1, z) for x, z, color in ((-4, -4.4, PINK), (-1.3, -3.9, MILK), (1.4, -4.4, CORAL), (4, -4, SUN))]
    return join((frame + bars).paint(MILK), glass, shutter.move(7, -0.5, 0).mirrored(), planter, leaves, blooms)


def stump():
    bark = lathe([(6, 0), (4.9, 1.2), (4.6, 4.2), (4.3, 4.6)], 28, flutes=7, depth=0.09).gradient("b67a4e", "d9a070")
    return bark + lathe([(4.3, 4.55), (3, 4.6), (0, 4.6)], 16).paint("fbd9a6")


def ball():
    colors = CORAL, MILK, "6fb4ff", MILK, SUN, MILK
    skin = ellipsoid(5.2, 24, 12).paint_faces(lambda p: colors[math.floor(math.atan2(p[1], p[0]) * 6 / math.tau) % 6])
    return (skin + ellipsoid((1.4, 1.4, 0.35), 12, 4).paint(MINT).move(z=5.02)).turn(x=52, y=-24)


def toadstool():
    cap = lathe([(0, 2.2), (2.3, 2.2), (2.5, 2.7), (1.7, 3.9), (0, 4.5)], 12).paint("ff6f86")
    spots = [cap.hit((x, -9, z), (0, 1, 0)) for x, z in ((-1.3, 3.1), (0.1, 3.9), (1.1, 3))]
    return join(cap, lathe([(1.1, 0), (0.8, 2.3)], 8).paint(CREAM), [ellipsoid((0.5, 0.5, 0.14), 6, 3).aim(n).move(p) for p, n in spots])


def pond():
    water = lathe([(8.4, 0.25), (5, 0.25), (0, 0.25)], 18).paint(lambda p: mix("b8ecff", "6fc8f5", np.linalg.norm(p) / 9))
    stones = [ellipsoid((1.3 + i % 3 * 0.15, 2, 1), 6, 4).paint(("e6dcf5", "fff1e4", "d3c8ee")[i % 3]).move(8.8, 0, 0.3).turn(z=i * 24) for i in range(15)]
    pad = flat(circle(1.9, 10)).paint(STEM).turn(x=-90).move(z=0.4) + blossom(1.2, PINK).turn(x=-55).move(z=1)
    return join(water, stones, pad.move(3, -3.6, 0))


def duckling():
    body = ellipsoid((2.2, 1.6, 1.4), 10).move(z=0.8) + ellipsoid(1.35, 10).move(-1.2, 0, 2.8) + tube([(1.4, 0, 1.2), (2.5, 0, 2.2)], (0.8, 0.25), 6)
    beak = ellipsoid((0.8, 0.6, 0.3), 6).paint("ff9448").move(-2.6, -0.2, 2.6)
    return join(body.paint("ffe270"), beak, ellipsoid(0.22, 6).paint(INK).move(-1.7, -1.15, 3.1))


def butterfly(color):
    wing = flat(circle(1.15, 10)).paint(color).move(1.2, 0, 0.8) + flat(circle(0.8, 8)).paint(lighter(color)).move(0.9, 0.05, -0.7)
    wing += flat(circle(0.42, 6)).move(1.35, -0.05, 0.9)
    return wing.turn(z=-18).mirrored() + ellipsoid((0.28, 0.28, 1.2), 6).paint(INK)
