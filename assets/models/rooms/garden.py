"""The garden: a cottage, a fence with hills behind it, and a path of stepping stones over the lawn."""

from kit import *

import _garden_furniture as furniture
import _garden_scenery as scenery
from _garden_scenery import MILK, clump, daisy, tulip

COTTAGE = (-24, 44, 0)
BALL = (16.6, 15, 5.2)
# On the left, where no button covers it.
POND = (-19, -26, 0)
SKY_DEPTH = 170
BREEZE = 8

model = Model()


def pattern(name, sprite, **keys):
    return Material(name, texture=f"rooms/garden_patterns/{sprite}", **keys)


def in_the_sky(name, sprite, width, height, at):
    material = Material(name, texture=f"rooms/garden_sky/{sprite}", unlit=True, transparent=True)
    return model.add(name, plane(width, height).turn(x=90), material, at)


def sky():
    stops = (-5, "fff4e0"), (24, "e4f7ff"), (48, "a8dcff"), (125, "78b8fb")
    return loft([[(x, SKY_DEPTH, z) for x in (-110, 110)] for z, _ in stops], closed=False).paint(lambda p: dict(stops)[round(p[2])])


def countryside():
    hills = [scenery.hill(*size, color).move(at) for size, color, at in (
        ((190, 25), "a5dfd0", (0, 150, -2)), ((130, 27), "a5dfd0", (72, 145, -2)), ((150, 24), "a5dfd0", (-80, 145, -2)),
        ((120, 19), "9fe0a0", (40, 110, -1)), ((140, 19), "9fe0a0", (-56, 105, -1)))]
    trees = [scenery.far_tree(color).move(at) for color, at in (("72cf9a", (47, 106, 15)), ("ffb3ca", (56, 106, 12)))]
    meadow = plane(220, 100).paint("8fd890").move(0, 100, -0.2)
    return join(hills, trees, meadow)


def ground():
    across = [-70, -56, *np.arange(-45, 46, 3), 56, 70]
    return loft([[(x, y, 0) for x in across] for y in (-80, -55, *np.arange(-42, 52, 3))], closed=False).uv_planar("xy", tile=30)


surfaces = [
    model.add("Wall", scenery.gable(), pattern("Wall", "wall_boards"), COTTAGE),
    model.add("Floor", ground(), pattern("Floor", "floor_lawn")),
]
fence = model.add("Fence", furniture.shaded(furniture.fences()[0]), pattern("Fence", "fence_picket"), furniture.FENCE_AT)
can = model.add("WateringCan", furniture.shaded(furniture.watering_cans()[0]), pattern("WateringCan", "can_daisy", gloss=0.4), furniture.CAN_AT)
tile = model.add("Tile", furniture.shaded(furniture.tiles()[0]), pattern("Tile", "tile_stone"))
model.instance("TileNear", tile, (-1, -31, 0), (0, 0, -8), (0.68, 0.68, 1))

things = [
    model.add("Ball", scenery.ball(), Material("Ball", gloss=0.5), BALL),
    model.add("Clutter", [
        scenery.cottage_trim().move(COTTAGE),
        scenery.apple_tree().move(25, 60, 0),
        scenery.stump().move(*furniture.CAN_AT[:2], 0),
        scenery.bush(MILK).move(-47, 37, 0),
        scenery.bush(PINK).scale(1.15).move(36, 36, 0),
        clump(tulip(6, CORAL), tulip(8, SUN), tulip(6.5, LILAC)).move(-29, 12, 0),
        clump(daisy(7, PINK, 2.2), daisy(10, SUN, 2.6), daisy(7.5, LILAC, 2.2)).move(-1, 39, 0),
        clump(tulip(5, PINK), tulip(6.5, CORAL)).move(29, 13, 0),
        clump(daisy(4, MILK, 1.7), tulip(5, PINK), daisy(4.5, LILAC, 1.7)).move(12, -36, 0),
        scenery.toadstool().scale(1.2).move(25, -13, 0),
        scenery.toadstool().scale(0.75).move(21, -16.5, 0),
        scenery.pond().turn(z=-40).move(POND),
    ]),
]
flowers = [
    model.add("FlowersLeft", clump(daisy(5, LILAC), daisy(7.4, MILK, 2.2), daisy(4.4, PINK)), at=(-14, -10, 0)),
    model.add("FlowersRight", clump(tulip(3.6, CORAL), daisy(5.6, PINK, 2.1), tulip(3.8, SUN)), at=(14.4, -12.5, 0)),
]
patches = model.add("GrassPatches")
for number, spots in enumerate((((-23, 3), (-10, 22), (-36, 0), (-27, 26)), ((11, 28), (23, 5), (34, -4), (22, 38), (29, 26)),
                                ((12, -25), (27, -30), (-9, -42), (11, -47), (-30, -12), (-17, -46))), 1):
    model.add(f"GrassPatch{number}", [scenery.tuft().move(x, y, 0) for x, y in spots], parent=patches)

bake(surfaces, against=things + flowers + [fence, can], strength=0.9)
soften(surfaces, passes=1)
bake(things, against=surfaces, distance=5, strength=0.4)

model.add("Sky", sky(), Material("Sky", unlit=True))
model.add("Countryside", countryside())
sun = in_the_sky("Sun", "sun", 25, 25, (6, SKY_DEPTH - 2, 43))
clouds = [in_the_sky(f"Cloud{number}", "cloud", width, width / 2, (x, SKY_DEPTH - 4 - number, z))
          for number, (x, z, width) in enumerate(((-4, 66, 26), (38, 78, 30), (-40, 84, 24), (66, 40, 26)), 1)]
duckling = model.add("Duckling", scenery.duckling(), at=np.add(POND, (3.5, 1.5, 0)))
butterflies = [model.add(f"Butterfly{number}", scenery.butterfly(color), at=at)
               for number, (color, at) in enumerate(((PINK, (23, 24, 23)), (LILAC, (-31, -8, 5))), 1)]


def wave(time, cycles, phase=0):
    return math.sin(math.tau * (time * cycles / BREEZE + phase))


breeze = model.clip("Breeze", BREEZE, loop=True)
breeze.turn(sun, lambda t: (0, 6 * wave(t, 1), 0))
breeze.turn(duckling, lambda t: (0, 6 * wave(t, 3), 14 * wave(t, 1)))
for i, node in enumerate(clouds):
    breeze.move(node, lambda t: (2 * wave(t, 1, i / 3), 0, 0))
for i, node in enumerate(flowers):
    breeze.turn(node, lambda t: (0, 4 * wave(t, 2, i / 3), 0))
for i, node in enumerate(butterflies):
    breeze.move(node, lambda t: (2.5 * wave(t, 1, i / 2), 0, 1.5 * wave(t, 3)))
    breeze.scale(node, lambda t: (0.7 + 0.3 * wave(t, 20), 1, 1))

model.camera("CameraRoom", (0, -122, 42), pitch=11)
model.camera("CameraDecoration", (0, -160, 62), pitch=16.5)
model.marker("Pelora", (0, 0, 0.6))
model.marker("HandWateringCan", np.add(furniture.CAN_AT, (0, -4, 4)))
model.marker("HandBall", np.add(BALL, (0, -5, 0)))
model.save()
