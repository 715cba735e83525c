"""The sweet factory around the cake: counter, conveyor belt, candy pipes, tanks and biscuit cogs."""

from _sweets import *

COUNTER_Z, WALL_Y, HALF_WIDTH = -5.5, 34, 36
BELT_Y, BELT_Z, BELT_STEP = 27, -1.5, 8

model = Model()
glossy = Material("Glossy", gloss=0.6)


def stand():
    profile = [(7.5, 0), (7.6, 0.6), (6, 1.2), (3, 1.9), (2.3, 3), (3.5, 4), (9.5, 4.4)]
    return lathe(profile, 28).move(z=COUNTER_Z).gradient("58c9bb", "8ae6d6")


def belt():
    frame = box((2 * HALF_WIDTH, 7, 3.2), 0.7, cell=30).move(0, BELT_Y, BELT_Z - 1.9).paint(LILAC)
    band = box((2 * HALF_WIDTH, 6.2, 0.6), 0.25, 1).move(0, BELT_Y, BELT_Z - 0.3).paint("fff4fb")
    rivets = [
        dot(0.85, (SUN, SNOW)[i % 2], 12).move(x, BELT_Y - 3.5, BELT_Z - 2) for i, x in enumerate(np.arange(-34, 35, 4))
    ]
    return join(frame, band, rivets)


def candy_pipe(points, color):
    pipe = tube(upright(spline(points, 5), WALL_Y - 2), 1, 8)
    rows = np.clip((np.arange(len(pipe.triangles)) - 8) // 16, 0, None)
    loose = pipe.paint_faces(lambda _: WHITE)
    return loose.but(colors=np.repeat([rgb((color, SNOW)[row // 2 % 2]) for row in rows], 3, 0))


def tank(color, sweets):
    """A glass globe of sweets over a funnel, with its middle at the origin."""
    glass = button(circle(5.2, 24), 1, 3).paint(lambda p: mix("f4fcff", "bfe4ff", math.hypot(p[0], p[2]) / 5.2))
    rim = torus(5.2, 0.55, 24, 6).turn(x=90).paint(SNOW)
    places = [
        (x, z) for row, z in enumerate((-3.5, -1.9, -0.3, 1.3)) for x in np.arange(-3.6 + 0.9 * (row % 2), 4, 1.8)
    ]
    inside = [sweets(i).move(x, -1, z) for i, (x, z) in enumerate(places) if math.hypot(x, z) < 4.1]
    funnel = lathe([(0, -8.6), (0.9, -8.6), (1, -7.4), (3.2, -5.4), (3.3, -4.6), (0, -4.6)], 14).gradient(
        darker(color, 0.1), color
    )
    lid = lathe([(3.2, 4.5), (3.3, 5.3), (2.2, 6.2), (0, 6.5)], 14).paint(color)
    gleam = tube(upright(arc(4, 105, 150, 5), -1.2), 0.3, 4)
    return join(glass, rim, inside, funnel, lid, gleam)


def cog(radius, color):
    """An iced biscuit."""
    biscuit = relief(flower(radius, 8, 0.24, 5), 0.5).paint("eeb070")
    icing = button(circle(radius * 0.62, 16), 0.5).move(y=-0.5).paint(color)
    spots = dot(radius * 0.09, SNOW, 6).move(0, -0.8, radius * 0.42).ring(6, "y")
    return join(biscuit, icing, spots, dot(radius * 0.2, SNOW).move(y=-0.95))


def porthole():
    """A cog around a round window, which gives the cake's decoration a calm ground."""
    teeth = relief(flower(9.7, 16, 0.14, 4), 0.5).paint("f5c58c")
    pearls = dot(0.4, SNOW, 6).move(0, -0.5, 8.9).ring(16, "y")
    return join(teeth, pearls, torus(7.8, 0.55, 32, 6).turn(x=90).move(y=-0.7).paint(SNOW))


def awning():
    def stripe(index):
        section = [(-7.2, 0), (-7, 1.5), (-5, 4), (0, 12)]
        cloth = loft([[(x, y, z) for x in (-2.5, 2.5)] for y, z in section], closed=False)
        hem = flat(arc(2.5, 180, 360, 9)).move(y=-7.2)
        return (cloth + hem).paint((CORAL, SNOW)[index % 2]).move(x=5 * index)

    return join(stripe(i) for i in range(-7, 8)).move(0, WALL_Y, 33)


def rolling_pin():
    roller = cylinder(1.2, 8, 0.4, 12).move(z=-4).paint(WOOD)
    return join(roller, tube([(0, 0, 4), (0, 0, 6.2)], (0.45, 0.7), 8).paint(CORAL).mirrored("z")).turn(y=90)


def egg_bowl():
    bowl = lathe([(1.8, 0), (3.2, 1.2), (3.8, 3), (3.5, 3), (0, 1.8)], 16).gradient(SUN, lighter(SUN, 0.5))
    return join(
        bowl,
        [
            bead((1.2, 1.2, 1.55), c, 10).move(x, y, 3)
            for x, y, c in ((-1.4, -0.5, SNOW), (1.3, -0.6, "ffdcbc"), (0, 1.3, SNOW))
        ],
    )


def sweet_scatter():
    """Lies on the counter in front, where the bar of choices comes and goes."""
    biscuits = [
        (relief(outline, 0.5).paint("eeb070") + button(outline * 0.78, 0.4).move(y=-0.5).paint(color))
        .turn(x=-90, z=turn)
        .move(x, y, 0)
        for outline, color, x, y, turn in (
            (star(2.2), SUN, 9, -25, 20),
            (heart(2), PINK, 4.5, -31, -15),
            (flower(2, 6, 0.25, 4), LILAC, -7, -38, 0),
            (star(1.8), MINT, 7, -42, 50),
        )
    ]
    chip = tube([(-0.35, 0, 0.2), (0.35, 0, 0.2)], 0.2, 4)
    sprinkles = [
        chip.turn(z=67 * i).move(13 * math.sin(2.4 * i), -33 + 13 * math.cos(1.7 * i), 0).paint(RAINBOW[i % 6])
        for i in range(22)
    ]
    return join(biscuits, sprinkles, rolling_pin().turn(z=-22).move(-6, -26, 1.2))


paper = Material("Wall", texture="cake/factory/wall")
wall = model.add(
    "Wall", plane(2 * HALF_WIDTH, 56, 2.3).turn(x=90).move(0, WALL_Y, COUNTER_Z + 28).uv_planar("xz", 13), paper
)
cloth = Material("Counter", texture="cake/factory/counter")
counter = model.add("Counter", plane(2 * HALF_WIDTH, 96, 2.9).move(0, WALL_Y - 48, COUNTER_Z).uv_planar("xy", 9), cloth)
pedestal = model.add("Stand", stand(), glossy)
machines = model.add(
    "Machines",
    [
        belt(),
        awning(),
        tank(CORAL, lambda i: dot(0.92, RAINBOW[i * 5 % 6], 12)).move(-15.8, WALL_Y - 3, 15),
        tank(SKY, lambda i: button(heart(0.95, 18), 0.5, 1).paint((PINK, RED, SUN)[i % 3])).move(15.8, WALL_Y - 3, 15),
        candy_pipe([(-15.8, 21), (-15, 26), (-10, 28), (-6, 29), (-5, 34), (-5, 38)], PINK).mirrored(),
        candy_pipe([(-19, 14), (-23, 14.5), (-25, 19), (-25, 25), (-28, 29), (-34, 29)], MINT).mirrored(),
    ],
    glossy,
)
berries = cupcake(SKY, "ffc2d6").scale(1.1).move(17.5, 12, 0)
props = model.add("Props", join(egg_bowl().move(-18, 12, 0), berries, sweet_scatter()).move(z=COUNTER_Z), glossy)
COGS = (  # shape, x, z, and turns in a round
    (porthole(), 0, 12.5, 0.5),
    (cog(3.8, PINK), -5.4, 23.6, -1),
    (cog(3, LILAC), 6.4, 22.2, -1),
    (cog(4, SUN), -26, 7, 1),
    (cog(4, PINK), 26, 7, -1),
)
cogs = [model.add(f"Cog{i + 1}", shape, glossy, (x, WALL_Y - 0.6, z)) for i, (shape, x, z, _) in enumerate(COGS)]
sky = Material("Sky", texture="cake/factory/sky", unlit=True)
model.add("Sky", flat(circle(7.8, 24)), sky, (0, WALL_Y - 1.2, 12.5))

plate = cylinder(14.5, 1).move(z=-1.2)
bake(wall, [machines, cogs], distance=6, strength=0.55, rays=48)
bake(counter, [machines, props, pedestal, plate], distance=8, strength=0.5, rays=48)
bake(pedestal, [plate], distance=6, strength=0.5)
soften([wall, counter], 1)

goods = [cupcake(SUN, "ffb0cb"), cupcake(PINK, "fff0a0"), cupcake(CORAL, SNOW), cupcake(SKY, "d5c4ff")]
parade = model.add("Parade", at=(0, BELT_Y, BELT_Z))
kinds = [model.mesh(f"Good{i + 1}", shape + blot(6), glossy) for i, shape in enumerate(goods)]
for i in range(12):
    model.instance(f"OnBelt{i + 1}", kinds[i % 4], ((i - 7.5) * BELT_STEP, 0, 0), parent=parade)

ROUND = 16
work = model.clip("Work", ROUND, loop=True)
work.move(parade, lambda t: (len(goods) * BELT_STEP * t / ROUND, 0, 0))
for node, (*_, turns) in zip(cogs, COGS):
    work.turn(node, lambda t: (0, turns * 360 * t / ROUND, 0))

model.save()
