"""Pelora's clothes. There is no body under them, so nothing can poke through."""

import json
import pathlib

from _pelora_body import *

OUTFITS = pathlib.Path(__file__).parents[1] / "data" / "outfits"
DEPTH = 0.88  # of her trunk, for a width of 1
TILE = 5.0  # the size of a top's pattern
LACE = Material("Lace", "fffaf2", outline=0.09, outlineColor="c98fa6", doubleSided=True)


def first_outfit(name, part):
    return Material(name, **json.loads((OUTFITS / f"{part}.json").read_text())["info"][0]["mat"])


def trunk_weights(p):
    return chain(p[2], (8.4, "Hips"), (11.5, "Chest"))


def skirt_weights(p):
    return chain(p[2], (4.5, "Skirt"), (8, "Hips"))


def along_arm(shape):
    return both_sides(shape.aim(REACH).move(SHOULDER), "Arm*")


def with_uvs(shape, scale, offset=(0, 0)):
    return shape.but(uvs=shape.uvs * scale + offset)


def top():
    profile = [(4.15, 8), (4.4, 9.2), (4.35, 10.5), (4.05, 12), (3.55, 13.4), (2.8, 14.5), (1.6, 15.4)]
    trunk = with_uvs(lathe(profile, 20).scale(1, DEPTH, 1), (5, 8.2 / TILE), (0.25, -0.12)).bind(trunk_weights)
    puff = lathe([(0, -1.2), (1.1, -0.85), (1.7, 0), (1.9, 0.9), (1.7, 1.7), (1.25, 2.2)], 12)
    return trunk + along_arm(with_uvs(puff, (2, 1)))


def waistband():
    band = lathe([(4.2, 7.55), (4.58, 7.75), (4.6, 8.45), (4.25, 8.7)], 20).scale(1, DEPTH, 1)
    return with_uvs(band, (7, 0.08), (0, 0.9)).bind("Hips")


def skirt():
    pleats, segments = 10, 40
    angles = np.arange(segments) * math.tau / segments
    rings = []
    for radius, z, fold in (
        (6.5, 3.85, 1),
        (6.8, 4.2, 1),
        (6.5, 5.2, 0.9),
        (5.8, 6.4, 0.65),
        (5, 7.4, 0.3),
        (4.2, 8.1, 0),
    ):
        wave = fold * np.cos(angles * pleats)
        radii = radius + 0.22 * wave
        rings.append(np.stack([-radii * np.sin(angles), DEPTH * radii * np.cos(angles), z - 0.08 * wave], 1))
    return with_uvs(loft(rings), (7, 0.97), (0, 0.015)).bind(skirt_weights)


def trimmings():
    """What stays the same in every outfit: the petticoat and the cuffs."""
    frill = lathe([(6.55, 3.65), (6.2, 4.5)], 80, flutes=20, depth=0.03, scallop=0.5)
    lining = lathe([(0, 5.6), (6.3, 4.1)], 20)
    petticoat = join(frill, lining).scale(1, DEPTH, 1).bind(skirt_weights)
    return (petticoat + along_arm(torus(1.3, 0.3, 12, 5).move(z=2.2))).material(LACE)


def ribbon():
    wing = pillow(rounded([(-1.5, 0.45), (1.3, 1.75), (1.75, 0), (1.3, -1.55), (-1.5, -0.45)], 2), 1.4)
    wing = wing.deform(lambda p: p + (0, 0.45 * math.exp(-((p[0] + 0.5) ** 2) - 5 * p[2] ** 2) * (p[1] < 0), 0))
    end = pillow(rounded([(-0.35, 1.1), (0.35, 1.1), (0.75, -1.1), (0, -0.7), (-0.7, -1.2)], 1, 0.15), 0.5, 2)
    half = wing.move(x=1.75).turn(z=12) + end.move(z=-1.15).turn(x=-10, y=-28).move(0.3, 0.05, 0)
    bow = join(half.mirrored(), ellipsoid((0.75, 0.75, 0.82), 10).move(y=-0.35)).uv_planar(tile=2.6)
    band = torus(3, 0.42, 16, 5).scale(1, DEPTH + 0.06, 1).uv(lambda _: (0.25, 0.97)).turn(x=10).move(z=14.05)
    return bow.turn(x=-14).move(0, -4, 12.9).bind("Bow") + band.bind("Chest")
