"""Bakes soft shadows into the vertices."""

import math

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .shape import Shape, join, unit


def _placed(things):
    """Shapes where they stand. Nodes bring their children along."""
    for thing in things:
        if isinstance(thing, Shape):
            yield thing
        elif isinstance(thing, (list, tuple)):
            yield from _placed(thing)
        else:
            for node in thing.family():
                if node.shape and not all(m and m.transparent for m in node.shape.materials):
                    yield node.shape.transform(node.world())


def _hemisphere(count):
    """Evenly spread directions about +z, denser where light counts for more."""
    index = np.arange(count) + 0.5
    radius, angle = np.sqrt(index / count) * 0.97, index * math.pi * (3 - math.sqrt(5))
    return np.stack([radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius**2)], 1)


def _openness(shape, tree, distance, strength, rays):
    directions = _hemisphere(rays)
    # Coincident vertices are measured once, which also keeps seams invisible.
    places, which = np.unique(np.hstack([shape.points, shape.normals]).round(4), axis=0, return_inverse=True)
    blocked = np.zeros(len(places))
    for i, (point, normal) in enumerate(zip(places[:, :3], places[:, 3:])):
        side = unit(Vector(normal).orthogonal())
        origin = Vector(point + normal * distance * 0.008)
        for ray in (directions @ np.array([side, np.cross(normal, side), normal])).tolist():
            reach = tree.ray_cast(origin, ray, distance)[3]
            if reach is not None:
                blocked[i] += 1 - (reach / distance) ** 2
    return np.clip(1 - strength * blocked / rays, 0, 1)[which]


def bake(targets, against=(), distance=8, strength=1.0, rays=32):
    """Shades the targets by each other and by `against` (nodes or shapes), up to `distance` away.

    Nodes are changed in place; for a shape, the shaded shape is returned.
    """
    nodes = list(targets) if isinstance(targets, (list, tuple)) else [targets]
    scene = join(_placed([nodes, against]))
    tree = BVHTree.FromPolygons(scene.points.tolist(), scene.triangles.tolist())
    if isinstance(targets, Shape):
        return targets.but(openness=_openness(targets, tree, distance, strength, rays))
    for node in {id(n): n for top in nodes for n in top.family() if n.shape}.values():
        placed = node.shape.transform(node.world())
        node.shape = node.shape.but(openness=_openness(placed, tree, distance, strength, rays))
    return targets


def soften(nodes, passes=2):
    """Blurs baked shadows over neighbouring vertices, where a coarse grid would show their steps."""
    for node in nodes:
        corners, openness = node.shape.triangles, node.shape.openness
        for _ in range(passes):
            around = np.repeat(openness[corners].mean(1), 3)
            openness = np.bincount(corners.ravel(), around) / np.bincount(corners.ravel())
        node.shape = node.shape.but(openness=openness)
