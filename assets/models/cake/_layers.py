"""The cake's sponge, cream and icing, each as (main piece, slice) about the cake's axis."""

from _trinkets import *

RADIUS, SPONGE, FILLING, ICING = 10, 2.8, 1.7, 0.55
HEIGHT = 3 * SPONGE + 2 * FILLING
SLICE_FROM, SLICE_TO = 265, 325
REST_TURN = 33  # how the scene turns the cake, which brings the slice to the front right
TILE = RADIUS * math.tau / 8
ICING_REACH = 20  # from the middle of an icing's picture to its edge; icing.frag counts on it
DRIPS = (3.4, 5.6, 2.8, 4.6, 6.6, 3.2, 5.0, 2.7, 6.0, 3.8, 5.2, 2.9, 6.4, 4.0, 2.8, 5.8, 3.3, 6.5)


def _skin(columns):
    """Each column is (degrees, radius, z) points from the bottom up; the first lies on the slice's edge."""
    degrees, radius, z = np.moveaxis(np.array(columns, float), 2, 0)
    angle = np.radians(degrees + SLICE_FROM)
    return loft(np.stack([radius * np.cos(angle), radius * np.sin(angle), z], 2).swapaxes(0, 1))


def _cut(skin, section, finish):
    """Parts the skin along the slice's edges, and closes both pieces with the (radius, z) section."""

    def in_slice(p):
        return SLICE_FROM < math.degrees(math.atan2(p[1], p[0])) % 360 < SLICE_TO

    face = flat(section)
    start, end = finish(face.turn(z=SLICE_FROM)), finish(face.turn(z=SLICE_TO))
    main = join(skin.keep(lambda p: not in_slice(p)), start.inside_out(), end)
    return main, join(skin.keep(in_slice), start, end.inside_out())


def _tiled(skin, height):
    """The picture is wrapped around the side and laid flat on the top."""
    side = skin.uv_cylinder(8, height / TILE).uvs
    level = np.ptp(skin.points[skin.triangles][..., 2], axis=1) < 1e-6
    return skin.but(uvs=np.where(level[:, None, None], skin.uv_planar("xy", TILE).uvs, side))


def _tiled_face(face):
    return face.uv(lambda p: (math.hypot(p[0], p[1]) / TILE, p[2] / TILE))


def sponge():
    edge = [(-0.25, 0), (0, 0.25), (0, 0.7), (0, 2.1), (0, 2.55), (-0.25, SPONGE), (-0.9, SPONGE)]
    profile = [(0, 0), *((RADIUS + out, z) for out, z in edge), (0, SPONGE)]
    skin = _tiled(_skin([[(a, r, z) for r, z in profile] for a in np.arange(0, 360, 7.5)]), SPONGE)
    crust = skin.tint("eecdb0", lambda p: (math.hypot(p[0], p[1]) > 9.5) * (abs(p[2] - 1.4) / 1.4) ** 3)
    return _cut(crust, profile, _tiled_face)


def filling():
    """Piped in beads along the edge."""

    def profile(degrees):
        swell = abs(math.sin(math.radians(degrees * 12))) ** 0.8
        edge = [(0, 0), (0.7, 0.3), (1, FILLING / 2), (0.7, FILLING - 0.3), (0, FILLING)]
        return [(RADIUS - 0.95 + out * (0.35 + 0.85 * swell), z) for out, z in edge] + [(0, FILLING)]

    skin = _tiled(_skin([[(a, r, z) for r, z in profile(a)] for a in np.arange(0, 360, 3)]), FILLING)
    skin = skin.tint("e4c8dc", lambda p: (RADIUS - 0.2 - math.hypot(p[0], p[1])) * (0 < p[2] < FILLING) * 1.4)
    return _cut(skin, [(0, 0), *profile(0)], _tiled_face)


def _drip_edge(length, inset):
    """(degrees, depth) along one drip, from the middle of the gap before it, `inset` inside its outline."""
    span, gap = 20, 0.95
    per_unit = 360 / (RADIUS * math.tau)
    tip = span / per_unit / 2 - gap
    shoulder = [(x * per_unit, 1.45 + gap - z) for x, z in arc(gap + inset, 90, 0, 4)]
    end = [(span / 2 + x * per_unit, length - tip - z + 0.6) for x, z in arc(tip - inset, 180, 360, 7)]
    return shoulder + end + [(span - x, depth) for x, depth in shoulder[:0:-1]]


def icing():
    top = [(0.6, -0.6), (0.45, 0), (0.05, 0.4), (-0.7, ICING), (-2, ICING), (-RADIUS, ICING)]
    columns = []
    for index, length in enumerate(DRIPS):
        rims = [(out, _drip_edge(length, inset)) for out, inset in ((-0.4, 0), (0.3, 0.08), (0.62, 0.42))]
        for i in range(len(rims[0][1])):
            rim = [(20 * index + edge[i][0], RADIUS + out, HEIGHT - edge[i][1]) for out, edge in rims]
            even = 20 * (index + i / len(rims[0][1]))
            columns.append(
                rim
                + [(mix([rim[-1][0]], [even], k / 2)[0], RADIUS + out, HEIGHT + z) for k, (out, z) in enumerate(top)]
            )

    def spread_out(shape):
        def place(p):
            radius = math.hypot(p[0], p[1])
            way = radius + max(HEIGHT + ICING - p[2] - 0.3, 0) * (radius > 5)
            return 0.5 + p[:2] / max(radius, 1e-6) * way / (2 * ICING_REACH)

        return shape.uv(place)

    skin = _skin(columns).tint("cfa8c4", lambda p: p[2] < HEIGHT - 1 and RADIUS + 0.5 - math.hypot(p[0], p[1]))
    section = [(r, z) for _, r, z in columns[0]] + [(0, HEIGHT), (RADIUS - 0.4, HEIGHT)]
    return _cut(spread_out(skin), section, spread_out)
