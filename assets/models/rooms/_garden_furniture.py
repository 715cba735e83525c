"""The garden's fences, stepping stones and watering cans, five of each. Their materials are designer data."""

from kit import *

FENCE_AT, CAN_AT = (0, 46, 0), (-16.2, 11, 4.6)
FENCE_HEIGHT, BOARD_PITCH = 19, 3.6
MILK = "fffaf4"


def _symmetric(half):
    return half + [(-x, z) for x, z in half[::-1] if x]


def _picket(_):
    return extrude(_symmetric([(1.45, 0), (1.45, 7), (1.45, 15.8), (0.9, 17.2), (0, 18)]), 0.8, 0.4)


def _log(index):
    top = (17, 15, 18, 15.8)[index % 4]
    return lathe([(1.6, 0), (1.6, 7), (1.6, top - 0.5), (1.3, top), (0, top + 0.2)], 8)


def _pencil(_):
    return lathe([(1.55, 0), (1.55, 7), (1.55, 14), (1.55, 14), (0.2, 18.7), (0, 18.9)], 6)


def _tulip(_):
    stem = [(0.5, 0), (0.5, 3), (1.5, 5), (1.7, 9), (0.5, 7), (0.5, 13.2)]
    return extrude(_symmetric(stem + [(1.4, 14), (1.7, 15.5), (1.55, 18.4), (0.7, 17.2), (0, 18.8)]), 0.7, 0)


def _candy_cane(_):
    crook = [(0.15 + 1.3 * math.cos(a), 0, 16.4 + 1.5 * math.sin(a)) for a in np.linspace(math.pi, -0.5, 6)]
    return tube([(-1.15, 0, 0), (-1.15, 0, 8), *crook], 0.68, 5)


def fence(board, rail_heights):
    """Runs off both sides of the cottage. Four boards share one repeat of the paint."""
    runs = range(-18, -12), range(-1, 18)
    boards = [board(i).move(x=(i + 0.5) * BOARD_PITCH) for run in runs for i in run]
    painted = join(boards).uv(lambda p: (p[0] / BOARD_PITCH / 4, p[2] / FENCE_HEIGHT))
    rails = [box((len(run) * BOARD_PITCH, 0.8, 1.5), 0).move((run.start + run.stop) / 2 * BOARD_PITCH, 1, z)
             for run in runs for z in rail_heights]
    return painted + join(rails).uv(lambda _: (0.02, 0.3))


def fences():
    return [fence(_picket, (4, 11.5)), fence(_log, (4, 11)), fence(_pencil, (4, 11)), fence(_tulip, (2, 11.4)), fence(_candy_cane, (4, 11))]


def stepping_stones(outline):
    """A large stone to stand on and two small ones in front of it."""
    layers = (1, 0), (0.99, 0.35), (0.93, 0.6), (0, 0.6)
    stone = loft([[(*(p * size), z) for p in outline] for size, z in layers]).uv(lambda p: p[:2] / 2 + 0.5)
    return join(stone.scale(size, size, 1).turn(z=turn).move(x, y, 0)
                for x, y, size, turn in ((0, 0, 10.5, 0), (-5.5, -16, 5, 15), (5.5, -19, 5, -20)))


def tiles():
    outlines = (polar(lambda a: 0.97 + 0.025 * math.sin(3 * a), 24), polar(lambda a: 0.95 + 0.03 * math.sin(9 * a), 36),
                rounded(circle(1, 6)[::-1, ::-1], amount=0.1), polar(lambda a: 0.72 + 0.28 * abs(math.sin(3 * a)) ** 0.7, 48),
                rounded(star(1.04, inner=0.6)))
    return [stepping_stones(outline) for outline in outlines]


def _can(body, *parts):
    """The body wears the paint; the other parts keep their own colours by reading its white corner."""
    return body.uv(lambda p: (0.5 + p[0] / 9, p[2] / 9)) + join(parts).uv(lambda _: (0.08, 0.92))


def _spout(color, rose_color):
    pipe = tube(spline([(2.4, 0, 2), (4.2, 0, 3.8), (5.2, 0, 7)], 2), (1, 0.55)).paint(color)
    rose = lathe([(0.5, 0), (1.6, 1.3), (1.6, 1.7), (0, 2)], 12).paint(rose_color)
    holes = ellipsoid(0.2, 4).paint(INK).move(0.85, 0, 1.85).ring(6)
    return pipe + (rose + holes).aim((0.6, -0.45, 1)).move(5.1, 0, 6.7)


def _handle(color):
    return tube(spline([(-2.3, 0, 6.3), (-4.7, 0, 6.8), (-5.6, 0, 4.4), (-3, 0, 1.8)], 3), 0.5, 6).paint(color)


def _top_handle(color, z):
    return tube([(2.4 * math.cos(a), 0, z + 3.8 * math.sin(a)) for a in np.linspace(0, math.pi, 9)], 0.42, 6).paint(color)


def _opening(radius, z, color):
    return torus(radius, 0.42, 14, 6).paint(color).move(z=z) + lathe([(radius, z), (0, z)], 14).paint("a6e6ff")


def _eye(x, y, z):
    return ellipsoid((0.42, 0.3, 0.52), 8, 4).paint(INK).move(x, y, z) + ellipsoid(0.15, 4).move(x - 0.1, y - 0.27, z + 0.2)


def _daisy_can():
    body = lathe([(0, 0), (3.4, 0), (3.7, 0.4), (3.3, 4), (2.9, 7.7)], 18)
    return _can(body, _opening(2.8, 7.7, MILK), _spout("6fb4ff", SUN), _handle(SUN), _top_handle(SUN, 7.7))


def _ladybird_can():
    head = ellipsoid(2.1).paint("7a4a6c").move(2.6, -1.9, 3)
    eyes = [ellipsoid((0.7, 0.4, 0.8), 8, 4).move(x, -3.7, 3.4) + _eye(x, -3.95, 3.4) for x in (1.9, 3.4)]
    feelers = [tube([(x, -2.6, 4.4), (x + lean, -3.2, 6.4)], 0.15, 4) + ellipsoid(0.42, 6).move(x + lean, -3.2, 6.5)
               for x, lean in ((2, -0.5), (3.1, 0.4))]
    return _can(ellipsoid((4.1, 3.5, 3.7), 16).move(z=3.3), head, eyes, join(feelers).paint("7a4a6c"),
                _opening(1.7, 6.8, MILK), _spout("ff6478", MILK), _handle("7a4a6c"))


def _duck_can():
    feathers = "ffdb5c"
    head = ellipsoid(2.5, 14).paint(feathers).move(2.4, -0.3, 7.6)
    beak = lathe([(1.1, 0), (0.8, 1.3), (1.1, 2.3), (0, 2)], 10).scale(0.6, 1.2, 1).paint("ff9448").aim((1, -0.35, 0.1)).move(4.2, -0.9, 7.2)
    tail = tube([(-2.8, 0, 3.8), (-4.4, 0, 5), (-5, 0, 6.4)], (1.7, 1.1, 0.35)).paint(feathers)
    cheek = ellipsoid((0.6, 0.25, 0.45), 8, 4).paint(PINK).move(2.1, -2.6, 7)
    return _can(ellipsoid((4.5, 3.3, 3.2), 16).move(z=3), head, beak, tail, cheek, _eye(3, -2.55, 8.1),
                _opening(1.4, 6.1, MINT).move(x=-1.4), _top_handle(MINT, 5.8).move(x=-1.6))


def _strawberry_can():
    body = lathe(spline([(0, 0), (1.9, 0.3), (3.4, 3), (3.9, 5.6), (2, 7.5)], 2), 16)
    leaves = pillow(leaf(3.6, 2.2, 8), 0.5, 1).paint("5fc97c").turn(x=-52).move(0, -3.1, 7).ring(7)
    return _can(body, leaves, _opening(1.8, 7.9, "5fc97c"), _spout("5fc97c", MILK), _handle("5fc97c"))


def _elephant_can():
    hide = "b9a4fa"
    head = ellipsoid(2.7, 14).move(2.4, -0.5, 5.6)
    trunk = tube(spline([(4, -0.8, 5), (5.7, -1, 5.4), (6, -1, 7.6), (6.5, -1, 9.4)], 3), (1.2, 0.7, 0.6, 0.8))
    legs = cylinder(1.15, 2.6, segments=8).move(2, 1.5, 0).mirrored().mirrored("y").move(x=-0.6)
    ear = ellipsoid((1.7, 0.45, 2.2), 10).paint(hide) + ellipsoid((1.15, 0.3, 1.6), 10).paint("ffc4d6").move(y=-0.3)
    body = ellipsoid((3.9, 3.1, 3), 16).move(-0.8, 0, 4.2)
    return _can(body, join(head, trunk, legs).paint(hide), ear.turn(z=20).move(0.6, -3.1, 6), _eye(3.2, -2.9, 6.2),
                _opening(1.3, 7.1, SUN).move(x=-1.4), _handle(SUN).move(x=0.4))


def watering_cans():
    return [build() for build in (_daisy_can, _ladybird_can, _duck_can, _strawberry_can, _elephant_can)]


def shaded(shape):
    """Shaded by itself and by the ground alone, so that all variants of a kind look equally bright."""
    return bake(shape, against=[plane(200, 200)], distance=4, strength=0.5)
