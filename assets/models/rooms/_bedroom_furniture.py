"""The bedroom's big pieces. Each stands on z = 0 about its own origin and faces the viewer."""

from kit import *

MILK = "fffaf4"
BED_WIDTH, BED_LENGTH = 21, 34


def arch(width, height, rise, steps=12):
    """An outline that stands on z = 0 and ends in an elliptic top."""
    top = [(width / 2 * math.cos(a), height - rise + rise * math.sin(a)) for a in np.linspace(0, math.pi, steps + 1)]
    return [(-width / 2, 0), (width / 2, 0), *top]


def knob(radius, color=SUN):
    return ellipsoid(radius, 10 if radius > 1 else 8).paint(color)


def _bed_end(height, rise):
    post = lathe([(0.9, 0), (1.15, 3), (1.15, height - rise), (0.6, height - rise + 0.7)], 8).paint(MILK)
    post += knob(1.45).move(z=height - rise + 1.7)
    board = extrude(arch(BED_WIDTH - 1, height - 2.5, rise), 1.4, 0.5).paint(MILK)
    padding = extrude(arch(BED_WIDTH - 4.5, height - 5.2, rise - 0.8), 2.2, 0.5).gradient("62d2c2", "9aeadc")
    return join(post.move(x=BED_WIDTH / 2).mirrored(), board.move(z=2.5), padding.move(z=3.8))


def bed():
    """The origin is under the foot of the bed."""
    head = _bed_end(28, 6) + pillow(star(1.7), 1.2, 2).paint(SUN).move(0, -1.5, 24.2)
    hearts = [pillow(heart(size, 16), 1.1, 2).paint(color).move(x, -1.2, 6.3)
              for x, size, color in ((-4.6, 1.2, MILK), (0, 1.9, PINK), (4.6, 1.2, MILK))]
    mattress = box((BED_WIDTH - 1, BED_LENGTH - 2, 6.5), 1.4, cell=5).paint("ffe3ec").move(0, BED_LENGTH / 2, 6.2)
    cushion = pillow(rounded_rect(19.5, 14, 3), 5.5) + extrude(_frill(21.5, 16), 0.7, 0.3).paint("ffc4d6")
    cushion = cushion.turn(x=-30).move(0, BED_LENGTH - 6.4, 15.6)
    return join(_bed_end(10.5, 2.6), hearts, head.move(y=BED_LENGTH - 1), mattress, cushion)


def _frill(width, height):
    def radius(angle):
        squarish = (abs(math.sin(angle) / width) ** 5 + abs(math.cos(angle) / height) ** 5) ** -0.2 / 2
        return squarish + 0.3 * math.cos(angle * 20)

    return polar(radius, 60)


def _quilt_section(y, swell=0):
    """A line across the quilt, which rises towards the pillow far enough to cover a sleeper."""
    top = 11.5 + 4.6 * smoothstep(-2, 8, y) + swell
    half = [(11.5, 4.2), (11.5, 7.5), (10.9, 6 + top * 0.42), (7, top - 1), (0, top)]
    line = [(-x - swell, z) for x, z in half] + [(x + swell, z) for x, z in half[-2::-1]]
    return [(x, y, z) for x, z in spline(line, 3)]


def quilt():
    rows = [_quilt_section(y) for y in np.linspace(1.6, 15, 9)]
    tucked = [(x * 0.95, 0.9, min(z, 8)) for x, _, z in rows[0]]
    cloth = loft([tucked] + rows, closed=False)
    return cloth.but(uvs=cloth.uvs * (2.6, 1.35) + (0.2, 0))


def turned_down_sheet():
    rows = [_quilt_section(y, swell) for y, swell in ((11, 0.1), (11.3, 0.6), (15, 0.6), (16, 0.1), (16, -2.5))]
    return loft(rows, closed=False).paint(MILK)


def wardrobe():
    body = box((16, 10, 30), 0.9, cell=6).gradient("ff9dba", "ffb4ca").move(z=17.5)
    crown = extrude(arch(17.6, 6.2, 4.6), 11, 0.6).paint(MILK).move(z=32)
    crown += pillow(heart(1.9), 1.4, 2).paint(CORAL).move(0, -5.6, 35)
    door = extrude(rounded_rect(7, 20.5, 1), 1, 0.35).paint("ffd3df").move(3.7, -5.2, 21)
    door += extrude(arch(4.6, 16.5, 2.3, 8), 1, 0.3).paint(MILK).move(4.1, -5.5, 12.7)
    drawer = box((14.4, 1.2, 5), 0.5).paint("ffd3df").move(0, -5.1, 7.2)
    knobs = knob(0.75).move(1, -6.2, 19) + knob(0.8).move(3.6, -6.1, 7.2)
    plinth = box((17.2, 11, 1.6), 0.6).paint(MILK).move(z=3)
    feet = ellipsoid((1.4, 1.4, 1.6), 8).paint(SUN).move(6.4, -3.6, 1.3).mirrored("y")
    clothes = _dress().move(-4.1, -6.3, 21.5) + _shirt().move(4.1, -6.3, 21.5)
    return join(body, crown, drawer, plinth, clothes, join(door, knobs, feet).mirrored())


def _on_hanger(half_outline, color):
    outline = half_outline + [(-x, z) for x, z in half_outline[::-1]]
    hook = tube([(0, 0, 3), (0, 0, 4.2), (0.6, 0, 4.8), (0, 0, 5.5), (-0.5, 0, 5)], 0.18, 4).paint("e8a868")
    return extrude(rounded(outline, amount=0.2), 0.6, 0.15).paint(color) + hook


def _dress():
    cloth = _on_hanger([(2.9, -4.6), (1, 0), (1.2, 1.5), (2, 1.2), (2.5, 2.3), (0.8, 3.3)], "a98ff5")
    return cloth + box((2.5, 0.9, 0.7), 0.2, 1).paint(SUN)


def _shirt():
    cloth = _on_hanger([(1.7, -2.4), (1.6, 1), (2.4, 0.5), (3.1, 1.9), (0.9, 3.3)], "5fd0c0")
    return cloth + flat(star(1)).paint(MILK).move(0, -0.35, 0.2)


def nightstand():
    body = box((10, 8, 6.4), 0.7, cell=4).paint("ffe08a").move(z=5)
    top = box((11.4, 9.2, 1.2), 0.55, cell=3).paint(MILK).move(z=8.5)
    drawer = box((8, 1, 4), 0.45).paint("fff0c0").move(0, -4, 5) + knob(0.75, PINK).move(0, -5, 5)
    legs = lathe([(0.5, 0), (0.9, 2.2)], 6).paint(MILK).move(3.7, 2.8, 0).mirrored().mirrored("y")
    return join(body, top, drawer, legs)


def lamp_base():
    vase = lathe(spline([(2.2, 0), (1.5, 0.7), (2.5, 2.4), (1.7, 4.2), (0.6, 5.2), (0.5, 7.5)], 2), 12)
    cord = tube([(3.2, -1.8, 7.4), (3.2, -1.8, 3.6)], 0.13, 4).paint(MILK) + knob(0.6, CORAL).move(3.2, -1.8, 3.2)
    return vase.gradient("ff7fa6", "ffb4ca") + cord


def lamp_shade():
    cone = lathe([(5.6, 6.8), (4.9, 9), (3.1, 13.4)], 40, flutes=10, depth=0.05, scallop=0.5).gradient("ffd96b", "fff4c2")
    lid = lathe([(3.1, 13.2), (3.2, 13.7), (2.6, 13.9), (2.4, 13.4), (0, 13.4)], 16).paint(MILK)
    pompoms = ellipsoid(0.6, 6).paint(PINK).move(0, 5.6, 6).ring(10)
    stars = flat(star(1.25)).paint("ff9f6b").turn(x=-21).move(0, -4.8, 9.7).ring(5)
    return join(cone, lid, pompoms, stars)


def rug(outline):
    """A padded mat whose picture is stretched over its outline, 33 wide and 30 deep."""
    outline = (outline - outline.min(0)) / np.ptp(outline, axis=0) * (33, 30) - (16.5, 15)
    layers = (1, 0), (0.99, 0.3), (0.95, 0.4), (0.5, 0.4), (0, 0.4)
    return loft([[(*(p * size), z) for p in outline] for size, z in layers]).uv_planar("xy")


def picture():
    frame = [(6.4, 0), (6.4, -1), (6, -1.4), (5.3, -1.3), (4.9, -0.6), (4.9, -0.6), (0, -0.6)]
    rings = [[(x, y, z) for x, z in rounded_rect(2 * half, 2 * half, half * 0.1)] for half, y in frame]
    return loft(rings).uv_planar()
