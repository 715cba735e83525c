"""The shell that the entrance and the kitchen share: wall, floor, woodwork, windows and bunting."""

from _trinkets import *

WALL_Y = 30
HALF_WIDTH = 58
WALL_TILE = 17
FLOOR_TILE = 22


def _grid_lines(start, end, before, after, cell=1.8):
    """Fine where shadows fall, and coarse around that."""
    return [*before, *np.linspace(start, end, round((end - start) / cell) + 1), *after]


COLUMNS = _grid_lines(-33, 33, (-HALF_WIDTH, -46, -40, -36), (36, 40, 46, HALF_WIDTH))


def wall(lowest, tile=WALL_TILE):
    """Woodwork hides it below `lowest`."""
    heights = _grid_lines(lowest, 52, (), (56, 64, 80))
    return loft([[(x, WALL_Y, z) for x in COLUMNS] for z in heights], closed=False).uv_planar("xz", tile)


def floor():
    depths = _grid_lines(-13, WALL_Y + 1, (-84, -40, -18), ())
    return loft([[(x, y, 0) for x in COLUMNS] for y in depths], closed=False).uv_planar("xy", FLOOR_TILE)


def moulding(left, right, profile, cell=6):
    """Runs along the wall. The profile is (distance from the wall, z), from the bottom up."""
    xs = np.linspace(left, right, math.ceil((right - left) / cell) + 1)
    return loft([[(x, WALL_Y - out, z) for x in xs] for out, z in profile], closed=False)


def wainscot(left, right, height, color):
    """Boards between a skirting and a rail."""
    skirting = moulding(left, right, [(1.3, 0), (1.3, 2.2), (1, 2.9), (0.3, 3.1)])
    rail = moulding(left, right, [(0.3, -1.6), (1.2, -1.2), (1.3, -0.3), (0, 0.1)]).move(z=height)
    count = round((right - left) / 3.8)
    width = (right - left) / count
    section = [(0, 0.1), (0.4, 0.55), (width - 0.4, 0.55), (width, 0.1)]
    board = loft(
        [[(x, WALL_Y - out, z) for x, out in section] for z in np.linspace(2.8, height - 1.2, 4)], closed=False
    )
    boards = [board.move(x=left + i * width).paint(lighter(color, 0.22 * (i % 2))) for i in range(count)]
    return join((skirting + rail).paint(SNOW), boards)


def arch(width, height, count=13):
    """(x, z) points from the right foot over the top to the left foot."""
    radius = width / 2
    return np.array([(radius, 0), *(arc(radius, 0, 180, count) + (0, height - radius)), (-radius, 0)])


def window(outline, cross_height):
    """(woodwork, pane) for an outline that stands on z = 0, with their backs on y = 0."""
    half, top = outline[:, 0].max(), outline[:, 1].max()
    frame = tube(upright(outline, -0.6), 1.05, 6, closed=True)
    bars = [
        tube([(0, -0.5, z) for z in np.linspace(0, top, 5)], 0.42, 6),
        tube([(x, -0.5, cross_height) for x in np.linspace(-half, half, 5)], 0.42, 6),
    ]
    sill = box((2 * half + 4.5, 4, 1.5), 0.6).move(0, -1.4, -0.5)
    return join(frame, bars, sill).paint(SNOW), flat(outline).move(y=-0.2)


def swag(left, right, height, sag, count):
    """Points along a string that hangs between two nails in the wall."""
    return [
        np.array((left + (right - left) * t, WALL_Y - 1, height - sag * 4 * t * (1 - t)))
        for t in np.linspace(0, 1, count)
    ]


def bunting(left, right, height, sag, flags, first_color=0):
    string = swag(left, right, height, sag, flags + 2)
    pennant = button(rounded([(-2.2, 1.5), (0, -3.6), (2.2, 1.5)], amount=0.12), 0.4, 1).move(z=-1.5)
    parts = [tube(string, 0.2, 4).paint(SNOW), dot(0.8, SNOW).move(string[0] - (0, 0.3, 0))]
    for i, (before, here, after) in enumerate(zip(string, string[1:], string[2:])):
        slope = math.degrees(math.atan2(after[2] - before[2], after[0] - before[0]))
        spot = flat(circle(0.6, 8) if i % 2 else heart(0.8, 12)).move(0, -0.45, -1.6)
        parts.append((pennant.paint(pastel(first_color + i)) + spot).turn(y=-slope).move(here))
    return join(parts)


def round_cloth(radius, drop, folds):
    """A tablecloth with its top on z = 0, and UVs as if it were spread out flat."""
    profile = [(1.1, -drop), (1.06, -drop / 2), (1.02, -0.5), (0.95, 0), (0.62, 0), (0.3, 0), (0, 0)]
    cloth = lathe([(r * radius, z) for r, z in profile], 4 * folds, flutes=folds, depth=0, scallop=0.7)

    def pleated(p):
        swell = 1 + 0.05 * math.cos(folds * math.atan2(p[0], p[1])) * -p[2] / drop
        return p * (swell, swell, 1)

    return cloth.deform(pleated).uv(lambda p: p[:2] * (1 - p[2] / radius) / (1.2 * radius))


def pedestal(height, spread):
    """The turned leg of a round table."""
    profile = [
        (spread, 0),
        (spread, 0.6),
        (spread * 0.75, 1.1),
        (1.3, 1.7),
        (0.8, 2.8),
        (1.4, 4.2),
        (0.8, 5.8),
        (0.9, height),
    ]
    return lathe(profile, 14).paint(SNOW)


def shade(node, casters, distance, strength):
    """Like bake, but the node does not shade itself, which would smear its seams over large faces."""
    placed = node.shape.transform(node.world())
    probes = placed.but(triangles=placed.triangles[:0], uvs=placed.uvs[:0], materials=[])
    node.shape = node.shape.but(openness=bake(probes, casters, distance, strength, rays=64).openness)


def add_variants(model, category, shapes, material, **placement):
    """The first as the node that stands in the room, and the others as meshes CATEGORY2 to CATEGORY5."""
    shown = model.add(category, shapes[0], material, **placement)
    at = shown.world().translation[:]
    return [shown] + [model.mesh(f"{category}{n}", shape, material, at) for n, shape in enumerate(shapes[1:], 2)]
