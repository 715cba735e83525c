"""A triangle mesh as a value: every operation returns a new shape, so one can be placed many times."""

import copy
import math

import numpy as np
from mathutils import Euler, Vector
from mathutils.bvhtree import BVHTree

from .palette import mix, rgb

AXES = {"x": 0, "y": 1, "z": 2}


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def triple(value):
    return np.broadcast_to(np.asarray(value, float), 3).copy()


def rotation(degrees):
    """The quaternion that turns about x, then y, then z."""
    return Euler([math.radians(angle) for angle in degrees]).to_quaternion()


def smooth_normals(points, triangles):
    """Face normals averaged by the angle that each face has at the vertex."""
    corners = points[triangles]
    ahead = unit(np.roll(corners, -1, 1) - corners)
    behind = unit(np.roll(corners, 1, 1) - corners)
    angles = np.arccos(np.clip((ahead * behind).sum(-1), -1, 1))
    faces = unit(np.cross(ahead[:, 0], behind[:, 0]))
    normals = np.zeros_like(points)
    np.add.at(normals, triangles, faces[:, None] * angles[..., None])
    normals[np.linalg.norm(normals, axis=1) < 1e-9] = (0, 0, 1)
    return unit(normals)


class Shape:
    """Faces are counter-clockwise from outside, and smooth wherever they share vertices."""

    def __init__(self, points, faces):
        self.points = np.array(points, float).reshape(-1, 3)
        fans = [(f[0], f[i], f[i + 1]) for f in faces for i in range(1, len(f) - 1)]
        self.triangles = np.array(fans, int).reshape(-1, 3)
        self.normals = smooth_normals(self.points, self.triangles)
        self.colors = np.ones((len(self.points), 3))
        self.openness = np.ones(len(self.points))
        self.uvs = np.zeros((len(self.triangles), 3, 2))  # by corner, so seams need no extra vertices
        self.materials = [None] * len(self.triangles)
        self.weights = {}  # a bone's name -> its weight at each vertex

    def but(self, **fields):
        changed = copy.copy(self)
        changed.__dict__.update(fields)
        return changed

    def __add__(self, other):
        return join(self, other)

    def bounds(self):
        return self.points.min(0), self.points.max(0)

    # Placing

    def move(self, x=0, y=0, z=0):
        """Takes three numbers or one point."""
        return self.but(points=self.points + (x if np.ndim(x) else (x, y, z)))

    def transform(self, matrix):
        matrix = np.array(matrix, float)
        linear = matrix[:3, :3]
        points = self.points @ linear.T + (matrix[:3, 3] if len(matrix) == 4 else 0)
        moved = self.but(points=points, normals=unit(self.normals @ np.linalg.inv(linear)))
        return moved._rewound() if np.linalg.det(linear) < 0 else moved

    def turn(self, x=0, y=0, z=0):
        """Degrees about the origin: about x, then y, then z."""
        return self.transform(rotation(x if np.ndim(x) else (x, y, z)).to_matrix())

    def scale(self, x=1, y=None, z=None):
        return self.transform(np.diag(triple(x if y is None else (x, y, z))))

    def aim(self, direction):
        """Turns the shape's +z into the direction."""
        return self.transform(Vector((0, 0, 1)).rotation_difference(Vector(direction)).to_matrix())

    def mirrored(self, axis="x"):
        """The shape together with its mirror image."""
        return self + self.scale([-1 if name == axis else 1 for name in AXES])

    def ring(self, count, axis="z"):
        """Copies spread evenly around an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def deform(self, function):
        """Moves every point p to function(p)."""
        points = np.array([function(p.copy()) for p in self.points], float)
        return self.but(points=points, normals=smooth_normals(points, self.triangles))

    # Faces

    def _rewound(self):
        return self.but(triangles=self.triangles[:, ::-1], uvs=self.uvs[:, ::-1])

    def _with_vertices(self, chosen, triangles):
        fields = {name: getattr(self, name)[chosen] for name in VERTEX_FIELDS}
        weights = {bone: weight[chosen] for bone, weight in self.weights.items()}
        return self.but(triangles=triangles.reshape(-1, 3), weights=weights, **fields)

    def inside_out(self):
        return self._rewound().but(normals=-self.normals)

    def keep(self, wanted):
        """Only the triangles whose centre passes the test: drop what nobody sees."""
        kept = [i for i, centre in enumerate(self.points[self.triangles].mean(1)) if wanted(centre)]
        part = self._with_vertices(*np.unique(self.triangles[kept], return_inverse=True))
        return part.but(uvs=self.uvs[kept], materials=[self.materials[i] for i in kept])

    def _unshared(self):
        return self._with_vertices(self.triangles.ravel(), np.arange(self.triangles.size))

    def faceted(self):
        loose = self._unshared()
        return loose.but(normals=smooth_normals(loose.points, loose.triangles))

    def hit(self, origin, direction):
        """The point and normal where a ray meets the shape."""
        if getattr(self, "_tree", (None,))[0] is not self.points:
            self._tree = self.points, BVHTree.FromPolygons(self.points.tolist(), self.triangles.tolist())
        point, normal, _, _ = self._tree[1].ray_cast(Vector(origin), Vector(direction))
        if point is None:
            raise ValueError(f"the ray from {origin} along {direction} misses the shape")
        return np.array(point), np.array(normal)

    # Surface

    def paint(self, color):
        """A colour, or a function from a point to one."""
        colors = [rgb(color(p)) for p in self.points] if callable(color) else rgb(color)
        return self.but(colors=np.broadcast_to(colors, self.points.shape))

    def paint_faces(self, color_at):
        """Like paint, but a triangle at a time, for stripes with crisp edges."""
        colors = [rgb(color_at(centre)) for centre in self.points[self.triangles].mean(1)]
        return self._unshared().but(colors=np.repeat(colors, 3, 0))

    def gradient(self, low, high, axis="z"):
        start, end = (corner[AXES[axis]] for corner in self.bounds())
        return self.paint(lambda p: mix(low, high, (p[AXES[axis]] - start) / (end - start)))

    def tint(self, color, amount_at):
        """Blends a colour over the paint, by amount_at(point) from 0 to 1."""
        amounts = np.clip([float(amount_at(p)) for p in self.points], 0, 1)[:, None]
        return self.but(colors=self.colors + (rgb(color) - self.colors) * amounts)

    def material(self, material):
        return self.but(materials=[material] * len(self.triangles))

    def uv(self, function):
        return self.but(uvs=np.array([function(p) for p in self.points], float)[self.triangles])

    def uv_planar(self, axes="xz", tile=None):
        """0 to 1 over the shape, or one repeat every `tile` units."""
        flat = self.points[:, [AXES[axis] for axis in axes]]
        flat = flat / tile if tile else (flat - flat.min(0)) / np.ptp(flat, axis=0)
        return self.but(uvs=flat[self.triangles])

    def uv_box(self, tile):
        """Each triangle is projected along the axis that it faces most."""
        facing = np.abs(self.normals[self.triangles].sum(1)).argmax(1)
        axes = np.array([(1, 2), (0, 2), (0, 1)])[facing]
        return self.but(uvs=np.take_along_axis(self.points[self.triangles], axes[:, None], 2) / tile)

    def uv_cylinder(self, around=1, up=1):
        """Repeats around the z axis, with the seam at the back, and from bottom to top."""
        x, y, z = np.moveaxis(self.points[self.triangles], 2, 0)
        u = np.arctan2(x, -y) / math.tau + 0.5
        u += u.max(1, keepdims=True) - u > 0.5
        return self.but(uvs=np.stack([u * around, (z - z.min()) / np.ptp(z) * up], 2))

    def bind(self, bones):
        """Skins the shape to one bone, by name, or by a function from a point to {name: weight}."""
        rows = [bones(p) if callable(bones) else {bones: 1} for p in self.points]
        names = sorted({name for row in rows for name in row})
        return self.but(weights={n: np.array([row.get(n, 0) for row in rows], float) for n in names})


VERTEX_FIELDS = ("points", "normals", "colors", "openness")


def _flatten(items):
    for item in items:
        yield from [item] if isinstance(item, Shape) else _flatten(item)


def join(*shapes):
    """One shape out of shapes and lists of shapes."""
    shapes = list(_flatten(shapes))
    starts = np.cumsum([0] + [len(s.points) for s in shapes])
    bones = sorted({bone for s in shapes for bone in s.weights})
    return shapes[0].but(
        triangles=np.concatenate([s.triangles + start for s, start in zip(shapes, starts)]),
        materials=[material for s in shapes for material in s.materials],
        weights={
            bone: np.concatenate([s.weights.get(bone, np.zeros(len(s.points))) for s in shapes]) for bone in bones
        },
        **{name: np.concatenate([getattr(s, name) for s in shapes]) for name in (*VERTEX_FIELDS, "uvs")},
    )
