"""The corner of the garden where things are grown: four raised beds before the cottage and its fence."""

from kit import *

import _garden_furniture as furniture
import _garden_scenery as scenery
from _garden_scenery import MILK, clump, daisy, tulip

# The cottage and the fence stand as they do in the garden, only smaller.
FAR = 0.6
COTTAGE, FENCE = (-24 * FAR, 20, 0), (0, 21.2, 0)
BEDS = ((-10.4, 3, PINK), (10.4, 3, SKY), (-9.4, -28, LILAC), (9.4, -28, SUN))
WIDTH, DEPTH, SOIL = 15.6, 13, 3
SKY_DEPTH = 70
BREEZE = 8

model = Model()


def textured(name, sprite, **keys):
    return Material(name, texture=sprite, **keys)


def raised_bed(color):
    long_side = box((WIDTH, 1.1, 3.5), 0.45, cell=3).move(0, DEPTH / 2, 1.75).mirrored("y")
    short_side = box((1.1, DEPTH, 3.5), 0.45, cell=3).move(WIDTH / 2, 0, 1.75).mirrored()
    post = cylinder(0.95, 4, segments=10) + ellipsoid(0.9, 10).move(z=4.5)
    posts = post.paint(MILK).move(WIDTH / 2, DEPTH / 2, 0).mirrored().mirrored("y")
    motifs = [flat(heart(0.95)).paint(MILK)] + [scenery.blossom(0.95, MILK).move(x=x) for x in (-4, 4)]
    return join((long_side + short_side).gradient(color, lighter(color, 0.2)), posts, join(motifs).move(0, -DEPTH / 2 - 0.7, 1.7))


def lawn():
    across = [-60, -44, *np.arange(-32, 33, 2), 44, 60]
    return loft([[(x, y, 0) for x in across] for y in (-90, -60, *np.arange(-52, 25, 2), 46)], closed=False).uv_planar("xy", tile=22)


def snail():
    body = tube(spline([(2.6, 0, 0.3), (0, 0, 0.5), (-1.6, 0, 0.8), (-2, 0, 2.3)], 3), (0.3, 0.8, 0.8, 0.85)).paint("ffe6a8")
    feeler = tube([(0.3, 0, 2.9), (0.55, 0, 3.8)], 0.1, 4).paint("ffe6a8") + ellipsoid(0.25, 6).paint(CORAL).move(0.55, 0, 3.9)
    eye = ellipsoid(0.15, 6).paint(INK).move(0.32, -0.72, 2.6)
    whorl = tube([(0.13 * a * math.cos(a), -1.15 + 0.004 * a * a, 0.13 * a * math.sin(a)) for a in np.linspace(1, 10.5, 22)], 0.15, 4)
    shell = ellipsoid((1.75, 1.15, 1.75), 14).gradient(CORAL, PINK) + whorl.paint(MILK)
    return join(body, (feeler + eye).mirrored().move(x=-2), shell.move(0.5, 0, 2.2))


def stepping_stone(size):
    return lathe([(size, 0), (size * 0.92, 0.4), (0, 0.5)], 12).gradient("d9cdf0", "f6effc")


def in_the_sky(name, sprite, width, height, at):
    material = textured(name, f"rooms/garden_sky/{sprite}", unlit=True, transparent=True)
    return model.add(name, plane(width, height).turn(x=60), material, at)


ground = model.add("Lawn", lawn(), textured("Lawn", "rooms/garden_patterns/floor_lawn"))
wall = model.add("Wall", scenery.gable().scale(FAR), textured("Wall", "rooms/garden_patterns/wall_boards"), COTTAGE)
fence = model.add("Fence", furniture.shaded(furniture.fences()[0]), textured("Fence", "rooms/garden_patterns/fence_picket"), FENCE, size=FAR)
soil = model.add("Soil", [plane(WIDTH, DEPTH, cell=1.3).move(x, y, SOIL) for x, y, _ in BEDS], textured("Soil", "gardening/soil"))
beds = model.add("Beds", [raised_bed(color).move(x, y, 0) for x, y, color in BEDS])
clutter = model.add("Clutter", [
    scenery.cottage_trim().scale(FAR).move(COTTAGE),
    scenery.apple_tree().scale(0.5).move(19, 28, 0),
    scenery.bush(PINK).scale(0.62).move(25, 16, 0),
    scenery.bush(MILK).scale(0.6).move(-27, 8, 0),
    scenery.toadstool().scale(0.75).move(-21, -13, 0),
    scenery.toadstool().scale(0.45).move(-18.6, -14.6, 0),
    scenery.toadstool().scale(0.6).move(7, -45, 0),
    scenery.stump().scale(0.5).move(26, -6, 0),
    scenery.toadstool().scale(0.6).move(26, -6, 2.2),
    clump(tulip(5, PINK), tulip(7, SUN), tulip(5.5, LILAC)).scale(0.6).move(-24, -29, 0),
    clump(daisy(5, MILK), daisy(7, PINK), daisy(5, LILAC)).scale(0.6).move(23.5, -27, 0),
    [stepping_stone(size).move(x, y, 0) for x, y, size in ((0, 13, 1.8), (0.2, -8, 1.9), (-1.6, -13, 2.1), (0.5, -18, 1.8), (0.5, -39, 2), (-1, -44.5, 2.3))],
])
flowers = [model.add(f"Flowers{number}", shape.scale(0.55), at=at) for number, (shape, at) in enumerate((
    (clump(daisy(7, PINK, 2.2), daisy(10, SUN, 2.6), daisy(7.5, LILAC, 2.2)), (0.5, 17.5, 0)),
    (clump(tulip(4, CORAL), daisy(6, MILK), tulip(4.4, SUN)), (20.5, -14, 0)),
    (clump(daisy(3, LILAC), tulip(4, PINK)), (-11, -45, 0)),
    (clump(tulip(3, SUN), daisy(4, MILK)), (14, -44, 0))), 1)]
tufts = ((-20, -2), (21, 4), (-14, -10), (13, -9), (-19, -37), (19, -37), (-6, -42), (-15, -46), (9, 17), (16, 18), (-26, -20), (27, -17))
model.add("Grass", [scenery.tuft().scale(0.6).move(x, y, 0) for x, y in tufts])

bake([ground, wall, soil], against=[beds, clutter, fence], distance=5, strength=0.9)
soften([ground, wall, soil], passes=1)
bake([beds, clutter], against=[ground, wall, soil], distance=3, strength=0.4)

heights = {-20: "fff4e0", -4: "e4f7ff", 8: "a8dcff", 50: "78b8fb"}
sky = loft([[(x, SKY_DEPTH, z) for x in (-70, 70)] for z in heights], closed=False).paint(lambda p: heights[round(p[2])])
model.add("Sky", sky, Material("Sky", unlit=True))
model.add("Hills", [scenery.hill(*size, color).scale(0.3).move(at) for size, color, at in (
    ((200, 20), "a5dfd0", (2, 50, -2)), ((200, 24), "a5dfd0", (-34, 49, -2)), ((190, 17), "9fe0a0", (24, 46, -0.5)))])
sun = in_the_sky("Sun", "sun", 13, 13, (2, SKY_DEPTH - 6, 6.5))
clouds = [in_the_sky(f"Cloud{number}", "cloud", width, width / 2, (x, SKY_DEPTH - 8, z))
          for number, (x, z, width) in enumerate(((17, 17, 15), (-27, 14, 13), (-4, 21, 11), (34, 8, 11)), 1)]
crawler = model.add("Snail", snail().scale(0.8), at=(3.2, -12, 0))
model.shadow("SnailShadow", 6, 3, parent=crawler)
butterflies = [model.add(f"Butterfly{number}", scenery.butterfly(color).scale(0.7), at=at)
               for number, (color, at) in enumerate(((PINK, (4, 14, 13)), (LILAC, (-19, -8, 6))), 1)]


def sway(reach, cycles, phase=0):
    return lambda time: np.multiply(reach, math.sin(math.tau * (time * cycles / BREEZE + phase)))


breeze = model.clip("Breeze", BREEZE, loop=True).turn(sun, sway((0, 3, 3), 1)).move(crawler, sway((0.7, 0, 0), 1))
for i, node in enumerate(clouds):
    breeze.move(node, sway((1.2, 0, 0), 1, i / 3))
for i, node in enumerate(flowers):
    breeze.turn(node, sway((0, 5, 0), 2, i / 3))
for i, node in enumerate(butterflies):
    breeze.move(node, lambda t: sway((2, 0, 0), 1, i / 2)(t) + sway((0, 0, 1), 3)(t))
    breeze.scale(node, lambda t: (0.7, 1, 1) + sway((0.3, 0, 0), 20)(t))

model.camera("Camera", (0, -162.8, 94), pitch=30)
for number, (x, y, _) in enumerate(BEDS, 1):
    model.marker(f"Bed{number}", (x, y, SOIL))
model.save()
