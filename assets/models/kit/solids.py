"""The shapes that models are made of. All are white and, unless they say otherwise, centred."""

import math

import bpy
import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .shape import Shape, join, triple, unit


def loft(rings, closed=True):
    """A skin over rows of equally many points. Seen from outside, rows run right and stack upwards.

    A row whose points coincide is a tip; a row given twice is a crease. UVs run 0 to 1 both ways.
    """
    rings = np.asarray(rings, float)
    points, rows = [], []
    for ring in rings:
        tip = np.ptp(ring, axis=0).max() < 1e-7
        rows.append([len(points) + (0 if tip else i) for i in range(len(ring))])
        points.extend(ring[:1] if tip else ring)
    count = rings.shape[1]
    columns = count if closed else count - 1
    gaps = np.linalg.norm(np.diff(rings, axis=0), axis=2).mean(1)
    heights = np.concatenate([[0], np.cumsum(gaps)]) / gaps.sum()
    faces, uvs = [], []
    for j in np.flatnonzero(gaps > 1e-7):
        for i in range(columns):
            for corners in ((i, j), (i + 1, j), (i + 1, j + 1)), ((i, j), (i + 1, j + 1), (i, j + 1)):
                face = [rows[row][column % count] for column, row in corners]
                if len(set(face)) == 3:
                    faces.append(face)
                    uvs.append([(column / columns, heights[row]) for column, row in corners])
    return Shape(points, faces).but(uvs=np.array(uvs))


def spline(points, steps=4):
    """A smooth path through points of any dimension, with `steps` pieces between each two."""
    p = np.asarray(points, float)
    p = np.concatenate([[2 * p[0] - p[1]], p, [2 * p[-1] - p[-2]]])
    path = [
        b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(p, p[1:], p[2:], p[3:])
        for t in np.arange(steps) / steps
    ]
    return np.array(path + [p[-2]])


def plane(width, depth, cell=None):
    """Lies flat and faces up; turn(x=90) makes it face the viewer. `cell` is the grid's spacing."""
    xs, ys = (np.linspace(-s / 2, s / 2, math.ceil(s / (cell or s)) + 1) for s in (width, depth))
    return loft([[(x, y, 0) for x in xs] for y in ys], closed=False)


def box(size, bevel=0.5, steps=2, cell=None):
    """A box with round edges. `steps` 1 is a chamfer (44 triangles), 2 is rounder (108)."""
    half = triple(size) / 2
    bevel = min(bevel, half.min() * 0.999)
    core = half - bevel
    lines = []
    for inner, outer in zip(core, half):
        flat = np.linspace(-inner, inner, math.ceil(2 * inner / cell) + 1 if cell else 2)
        edge = np.linspace(inner, outer, max(steps // 2, 1) + 1)[1:] if bevel else np.array([])
        lines.append(np.concatenate([-edge[::-1], flat, edge]))
    if bevel and steps == 1 and not cell:
        return _chamfered_box(core, bevel)
    sides = []
    for axis in range(3):
        across, up = lines[(axis + 1) % 3], lines[(axis + 2) % 3]
        for sign in (1, -1):
            rows = [[np.roll((sign * half[axis], sign * a, b), axis) for a in across] for b in up]
            sides.append(loft(rows, closed=False))
    cube = join(sides)
    if not bevel:
        return cube
    nearest = np.clip(cube.points, -core, core)
    normals = unit(cube.points - nearest)
    return cube.but(points=nearest + normals * bevel, normals=normals)


def _chamfered_box(core, bevel):
    corners = [(1, -1), (1, 1), (-1, 1), (-1, -1)]
    side = [n for x, y in corners for n in ([(0, y, 0), (x, 0, 0)][:: -x * y])]
    centres = np.repeat([(x, y, 1) for x, y in corners], 2, 0) * core
    low, high = centres * (1, 1, -1), centres
    normals = np.concatenate([[(0, 0, -1)] * 4, side, side, [(0, 0, 1)] * 4]).astype(float)
    faces = [(3, 2, 1, 0), (20, 21, 22, 23)]
    for i in range(8):
        j = (i + 1) % 8
        faces.append((4 + i, 4 + j, 12 + j, 12 + i))
        faces.append(tuple(dict.fromkeys((i // 2, j // 2, 4 + j, 4 + i))))
        faces.append(tuple(dict.fromkeys((12 + i, 12 + j, 20 + j // 2, 20 + i // 2))))
    points = np.concatenate([low[::2], low, high, high[::2]]) + normals * bevel
    return Shape(points, faces).but(normals=normals)


def lathe(profile, segments=16, flutes=0, depth=0.08, scallop=0):
    """Spins (radius, z) points about z. Go from the bottom up the outside; radius 0 closes an end.

    `flutes` ribs are cut `depth` of the radius deep; `scallop` lets them hang that far at the
    profile's first point. Give a rib at least four segments.
    """
    angles = np.arange(segments) * math.tau / segments
    rib = np.abs(np.cos(angles * flutes / 2))
    rings = []
    for index, (radius, z) in enumerate(profile):
        radii = radius * (1 - depth * (1 - rib))
        hang = scallop * rib * (index == 0 and radius > 0)
        rings.append(np.stack([-radii * np.sin(angles), radii * np.cos(angles), z - hang], 1))
    return loft(rings)


def ellipsoid(radii, segments=12, rings=None):
    angles = np.linspace(0, math.pi, (rings or max(segments * 2 // 3, 3)) + 1)
    ball = lathe([(math.sin(a), -math.cos(a)) for a in angles], segments)
    return ball.but(normals=unit(ball.points)).scale(triple(radii))


def cylinder(radius, height, bevel=0.3, segments=16, top=None, cell=None):
    """Stands on z = 0. `top` is another radius for the upper end."""
    top = radius if top is None else top
    bevel = min(bevel, height / 2, radius, top)
    wall = np.linspace((radius, bevel), (top, height - bevel), math.ceil(height / (cell or height)) + 1)
    return lathe([(0, 0), (radius - bevel, 0), *wall, (top - bevel, height), (0, height)], segments)


def torus(radius, thickness, segments=20, sides=8):
    """Lies flat. `thickness` is the radius of its section."""
    angles = np.arange(segments) * math.tau / segments
    return tube([(radius * math.cos(a), radius * math.sin(a), 0) for a in angles], thickness, sides, True)


def tube(path, radius, sides=8, closed=False):
    """Follows points, with round ends. `radius` is a number, or numbers spread along the path."""
    path = np.asarray(path, float)
    given = np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(given)), given)
    tangents = unit(np.roll(path, -1, 0) - np.roll(path, 1, 0) if closed else np.gradient(path, axis=0))
    angles = np.arange(sides)[:, None] * math.tau / sides
    side = np.array(Vector(tangents[0]).orthogonal())
    circles = []
    for tangent in tangents:
        side = unit(side - tangent * side.dot(tangent))
        circles.append(np.cos(angles) * side + np.sin(angles) * np.cross(tangent, side))
    rings = [point + circle * r for point, circle, r in zip(path, circles, radii)]
    if closed:
        skin = loft(rings + rings[:1])
        return skin.but(normals=np.concatenate(circles + circles[:1]))

    def cap(end, sign):
        steps = ((0.7, 0.7), (1, 0))
        return [path[end] + radii[end] * (sign * out * tangents[end] + r * circles[end]) for out, r in steps]

    return loft(cap(0, -1)[::-1] + rings + cap(-1, 1))


def _counter_clockwise(outline):
    outline = np.asarray(outline, float)
    return outline if np.cross(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]


def extrude(outline, depth, bevel=0.2):
    """A slab with the (x, z) outline, facing the viewer. Keep the bevel below the outline's detail."""
    outline = _counter_clockwise(outline)
    edges = unit(np.roll(outline, -1, 0) - outline) @ np.array([[0, -1], [1, 0]])
    outward = unit(edges + np.roll(edges, 1, 0))
    bevel = min(bevel, depth / 2)
    inner = outline - outward * bevel / np.maximum((outward * edges).sum(1, keepdims=True), 0.6)
    half = depth / 2
    layers = (inner, -half), (outline, bevel - half), (outline, half - bevel), (inner, half)
    layers = layers[:2] + layers[3:] if bevel == half else layers
    rim = loft([[(x, y, z) for x, y in ring] for ring, z in layers])
    lid = flat(inner).turn(x=-90).move(z=half)
    if bevel:
        normals = rim.normals.copy()
        normals[: len(inner)], normals[-len(inner) :] = (0, 0, -1), (0, 0, 1)
        rim = rim.but(normals=normals)
    return join(rim, lid.mirrored("z")).turn(x=90).uv_planar()


def flat(outline):
    """The (x, z) outline as a single face towards the viewer."""
    outline = np.asarray(outline, float)
    faces = [
        (a, b, c) if np.cross(outline[b] - outline[a], outline[c] - outline[a]) > 0 else (a, c, b)
        for a, b, c in tessellate_polygon([[Vector((x, z, 0)) for x, z in outline]])
    ]
    face = Shape([(x, 0, z) for x, z in outline], faces)
    return face.but(normals=np.tile((0.0, -1, 0), (len(outline), 1))).uv_planar()


def pillow(outline, depth, rings=3):
    """The (x, z) outline puffed up like a cushion. All of it must be in sight of the origin."""
    outline = _counter_clockwise(outline)
    angles = np.linspace(0, math.pi, 2 * rings + 1)
    rows = [[(*(p * math.sin(a)), -math.cos(a) * depth / 2) for p in outline] for a in angles]
    return loft(rows).turn(x=90).uv_planar()


def plush(*shapes, triangles=1500, voxel=None, smooth=8):
    """Melts closed shapes into one soft body. Paint it afterwards."""
    lump = join(shapes)
    mesh = bpy.data.meshes.new("plush")
    mesh.from_pydata(lump.points.tolist(), [], lump.triangles.tolist())
    holder = bpy.data.objects.new("plush", mesh)
    bpy.context.collection.objects.link(holder)

    def result():
        evaluated = holder.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
        evaluated.calc_loop_triangles()
        return [v.co[:] for v in evaluated.vertices], [t.vertices[:] for t in evaluated.loop_triangles]

    holder.modifiers.new("melt", "REMESH").voxel_size = voxel or np.ptp(lump.points, axis=0).max() / 60
    soften = holder.modifiers.new("soften", "SMOOTH")
    soften.iterations, soften.factor = smooth, 1
    fine = Shape(*result())
    holder.modifiers.new("thin", "DECIMATE").ratio = min(1, triangles / len(fine.triangles))
    body = Shape(*result())
    bpy.data.objects.remove(holder)
    return body


# Outlines, as (x, z) points for extrude, flat and pillow


def polar(radius_at, count):
    """radius_at takes the angle from straight up, in radians."""
    angles = np.arange(count) * math.tau / count
    return np.array([radius_at(a) * np.array((-math.sin(a), math.cos(a))) for a in angles])


def circle(radius, count=20):
    return polar(lambda _: radius, count)


def rounded(outline, cuts=1, amount=0.25):
    """Cuts every corner, which doubles the points each time."""
    outline = np.asarray(outline, float)
    for _ in range(cuts):
        step = (np.roll(outline, -1, 0) - outline) * amount
        outline = np.stack([outline + step, np.roll(outline, -1, 0) - step], 1).reshape(-1, 2)
    return outline


def rounded_rect(width, height, radius, steps=3):
    return np.array(
        [
            (x * (width / 2 - radius) + radius * math.cos(a), z * (height / 2 - radius) + radius * math.sin(a))
            for quarter, (x, z) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)])
            for a in (quarter + np.linspace(0, 1, steps + 1)) * math.pi / 2
        ]
    )


def star(radius, points=5, inner=0.52):
    spikes = polar(lambda a: radius * (1 if math.cos(a * points) > 0 else inner), 2 * points)
    return rounded(spikes * 1.08, amount=0.16)


def heart(radius, count=24):
    t = np.arange(count) * math.tau / count
    x = 0.72 * np.sin(t) ** 3 + 0.28 * np.sin(t)
    z = (13 * np.cos(t) - 4.5 * np.cos(2 * t) - 1.6 * np.cos(3 * t) - 0.4 * np.cos(4 * t) + 2) / 16
    return np.stack([-x, z], 1) * radius


def flower(radius, petals=5, depth=0.4, steps=6):
    return polar(lambda a: radius * (1 - depth + depth * abs(math.cos(a * petals / 2)) ** 0.7), petals * steps)


def leaf(length, width, count=14):
    """Points upwards, centred."""
    t = np.arange(count) * math.tau / count
    return np.stack([-np.sin(t) * np.abs(np.sin(t)) ** 0.5 * (1 - 0.25 * np.cos(t)) * width, np.cos(t) * length], 1) / 2
