"""The five doors, wreaths and rugs of the entrance, in the order of their variants."""

from _interior import *

DOOR_WIDTH, DOOR_HEIGHT = 21, 39
WREATH_HEIGHT = 28.5


# Doors: each function gives the leaf's colour and what one face carries, about the middle of the threshold


def _porthole(color):
    glass = button(circle(3.6, 16), 0.2, 1).gradient("e6f8ff", "9ed8ff")
    return (glass + front(torus(3.7, 0.5, 16, 6).turn(x=90)).paint(color)).move(z=WREATH_HEIGHT)


def _knob(color):
    return (relief(rounded_rect(2.2, 4.4, 1, 2), 0.25).paint(color) + bead(1.15, color).move(0, -1.3, 0.6)).move(
        8, 0, 16.5
    )


def _border(color, radius=0.35):
    return tube(upright(arch(DOOR_WIDTH - 3.4, DOOR_HEIGHT - 3.2) + (0, 1.5)), radius, 4).paint(color)


def blue_door():
    color = "86abff"
    panel = relief(rounded_rect(6, 11, 1.2, 2), 0.6).paint(lighter(color, 0.35))
    panel += button(heart(1.6, 16), 0.5).move(y=-0.6).paint(SNOW)
    letterbox = relief(rounded_rect(7.5, 2.4, 1, 2), 0.5).paint(GOLD)
    letterbox += flat(rounded_rect(5.4, 0.7, 0.3, 1)).move(y=-0.55).paint(darker(GOLD, 0.45))
    return color, [
        panel.move(3.8, 0, 8.5).mirrored(),
        letterbox.move(z=18),
        _border(lighter(color, 0.5)),
        _porthole(SNOW),
        _knob(GOLD),
    ]


def cottage_door():
    radius = DOOR_WIDTH / 2 - 0.2
    planks = []
    for i, edges in enumerate(np.linspace((-radius, -radius + 3.9), (radius - 3.9, radius), 5)):
        top = [(x, DOOR_HEIGHT - radius - 0.2 + math.sqrt(max(radius**2 - x * x, 0))) for x in np.linspace(*edges, 4)]
        tone = lighter("e8a96c", 0.2 * (i % 2))
        planks.append(relief([(edges[1], 0.3), (edges[0], 0.3), *top], 0.3).gradient(tone, lighter(tone, 0.15)))
    strap = relief(rounded_rect(11, 1.8, 0.8, 2), 0.35) + button(flower(1.9, 4, 0.35, 4), 0.5).move(x=5.6)
    strap = join(strap.paint("4fb8a6"), [dot(0.4, SNOW, 6).move(x, -0.35, 0) for x in (-4, -0.5, 3)])
    return "b57a50", [
        planks,
        [strap.move(-4.6, -0.3, z) for z in (7, 19)],
        _porthole("4fb8a6").move(y=-0.35),
        _knob("4fb8a6").move(y=-0.3),
    ]


def tulip_door():
    cup = button(
        [
            (0, -1.9),
            (1.3, -1.4),
            (1.9, 0),
            (1.7, 1.9),
            (0.8, 1),
            (0, 2.1),
            (-0.8, 1),
            (-1.7, 1.9),
            (-1.9, 0),
            (-1.3, -1.4),
        ],
        0.8,
    )
    tulips = []
    for x, height, color in (-5.2, 14, CORAL), (0, 18.5, SUN), (4.6, 12, LILAC):
        stem = tube([(x, 0, 2), (x, 0, height)], 0.35, 5).paint("45ad6c")
        leaves = front(foliage(5.5, "45ad6c")).turn(y=26).mirrored().move(x, -0.05, height - 10)
        tulips += [stem, leaves, cup.gradient(color, lighter(color)).move(x, -0.2, height)]
    grass = [dot(2.2, LEAF, 10).scale(1, 0.5, 1).move(x, 0, 2.6) for x in np.linspace(-7, 7, 5)]
    return "8fe6d2", [tulips, grass, _border(SNOW), _porthole(SUN), _knob(CORAL)]


def chocolate_door():
    square = relief(rounded_rect(5.4, 5, 0.8, 1), 0.8).paint("b57a5a")
    squares = [square.move(x, 0, z) for x in (-6.2, 0, 6.2) for z in (3.6, 9.4, 15.2, 21)]
    drips = [
        point
        for i, low in enumerate((20, 23, 17, 22, 19.5, 23, 20.5))
        for point in (arc(1.45, 170, 10, 5) if i % 2 else arc(1.45, 190, 350, 5)) + (2.91 * (i - 3), low)
    ]
    icing = relief([*drips, *(arc(10.2, 0, 180, 13) + (0, WREATH_HEIGHT))], 0.4).move(y=-0.5).gradient(PINK, "ffc4d6")
    sprinkle = button(rounded_rect(1.7, 0.6, 0.28, 1), 0.3, 1)
    sprinkles = [
        sprinkle.turn(y=67 * i).move(x, -0.9, WREATH_HEIGHT + z).paint((SNOW, SUN, MINT)[i % 3])
        for i, (x, z) in enumerate(arc(8.4, -20, 200, 12))
    ]
    return "8f5a46", [squares, icing, sprinkles, _porthole(SNOW).move(y=-0.9), _knob(RED).move(0, -0.8, -2)]


def palace_door():
    color = "b79cf8"
    diamond = button([(0, -2.4), (2.1, 0), (0, 2.4), (-2.1, 0)], 0.7, 1).faceted().paint(lighter(color, 0.4))
    diamonds = [diamond.move(x, 0, z) for x in (-4.8, 0, 4.8) for z in (4.6, 10)]
    points = [(-3.2, -2), (3.2, -2), (4.2, 2), (1.8, 0.4), (0, 2.8), (-1.8, 0.4), (-4.2, 2)]
    crown = join(relief(points, 0.35).paint(GOLD), [dot(0.7, CORAL, 6).move(x, -0.3, z) for x, z in points[2::2]])
    studs = [dot(0.65, SNOW, 6).move(x, -0.3, WREATH_HEIGHT + z) for x, z in arc(8.8, 0, 180, 9)]
    return color, [diamonds, crown.move(z=16.6), _border(GOLD, 0.55), studs, _porthole(GOLD), _knob(GOLD)]


def door(design):
    """Both faces of a door, about its hinge."""
    color, details = design()
    slab = extrude(arch(DOOR_WIDTH, DOOR_HEIGHT), 1.2, 0.3).gradient(darker(color, 0.06), lighter(color, 0.12))
    return (slab + join(details).move(y=-0.6).mirrored("y")).move(x=DOOR_WIDTH / 2)


# Wreaths, about their middle


def _leafy(path):
    """Two rows of leaves that chase each other round a closed path."""
    leaves = []
    for i, (here, ahead) in enumerate(zip(path, np.roll(path, -1, 0))):
        heading = math.degrees(math.atan2(*(ahead - here)))
        for spread, color in (38, GREEN), (-38, LEAF):
            leaves.append(front(foliage(3.3, color)).turn(x=14, y=heading + spread).move(here[0], -0.3, here[1]))
    return join(tube(upright(path), 0.9, 4, closed=True).paint(darker(GREEN, 0.15)), leaves)


def flower_wreath():
    blooms = [
        blossom(1.65, (SNOW, PINK, SUN)[i % 3], APRICOT).move(x, -1.3, z)
        for i, (x, z) in enumerate(arc(5, -40, 220, 7))
    ]
    return join(_leafy(circle(5, 16)), blooms, bow(2.8, CORAL).move(0, -1.6, -5))


def rose_heart():
    curl = tube(
        [(0.11 * t * math.cos(t), -0.95 + 0.006 * t * t, 0.11 * t * math.sin(t)) for t in np.arange(1, 9.5, 0.95)],
        0.14,
        3,
    )
    outline = heart(5.8, 120)
    along = np.cumsum(np.linalg.norm(outline - np.roll(outline, 1, 0), axis=1))
    path = outline[np.searchsorted(along, along[0] + np.arange(14) / 14 * along[-1] - 1e-6)]
    roses = []
    for i, (x, z) in enumerate(path):
        color = (RED, "ffb3c8")[i % 2]
        rose = button(flower(1.65, depth=0.18, steps=3), 0.9).paint(color) + curl.paint(darker(color, 0.25))
        leaf_behind = front(foliage(3)).turn(y=math.degrees(math.atan2(x, z)) + 25)
        roses.append((rose.turn(y=50 * i).move(y=-0.7) + leaf_behind).move(x, 0, z))
    return join(roses)


def candy_ring():
    def twisted(i):
        turn, sides = i * math.tau / 60, np.arange(8) * math.tau / 8 + i * math.tau / 15
        reach = 5 + 1.3 * np.cos(sides)
        return np.stack([reach * math.cos(turn), -1.3 * np.sin(sides), reach * math.sin(turn)], 1)

    rings = np.array([twisted(i) for i in range(61)])
    stripes = [
        loft(rings[:, [k, k + 1, (k + 2) % 8]], closed=False).paint(RED if k % 4 else SNOW) for k in range(0, 8, 2)
    ]
    wrapper = pillow([(-0.8, 0), (0.7, -1.2), (0.5, 0), (0.7, 1.2)], 0.6, 1).move(x=2.2).mirrored()
    sweet = join(bead((1.8, 1, 1.35), SUN, 12), wrapper.paint(lighter(SUN))).move(0, -1.7, -5)
    return join(stripes, sweet, bow(3.6, LILAC, tails=False).move(0, -1.6, 5.2)).move(y=-0.6)


def smiling_sun():
    ray = button(rounded([(-1.5, -0.8), (1.5, -0.8), (0, 2.4)]), 0.5).move(z=5).gradient("ff9c4d", APRICOT)
    disc = relief(circle(4.5, 24), 0.9).gradient(GOLD, "ffe98f")
    return join(ray.ring(12, "y"), disc.move(y=-0.3), smile(3.8).move(y=-1.25))


def starry_rainbow():
    bands = [
        tube(upright(arc(6.2 - 1.05 * i, 0, 180, 12)), 0.62, 6).paint(c)
        for i, c in enumerate((CORAL, SUN, MINT, LILAC))
    ]
    cloud = join(dot(r, SNOW, 10).move(x, -0.6, z) for r, x, z in ((1.4, -1.7, -0.3), (1.9, 0, 0), (1.4, 1.7, -0.3)))
    charms = [
        tube([(x, 0, top), (x, 0, z)], 0.12, 4).paint(SNOW) + button(star(1.6), 0.7).move(x, -0.2, z).paint(SUN)
        for x, top, z in ((-4.5, 0, -4.8), (0, 3, -6.4), (4.5, 0, -4.8))
    ]
    return join(bands, cloud.move(x=4.6).mirrored(), charms).move(0, -0.4, 0.6)


# Rugs


def rug(outline, half_width=19, half_depth=17):
    """Cuts an outline of radius 1 out of its square picture, and pipes the edge."""
    outline = np.asarray(outline)
    rings = [[(x * k, y * k, 0.05) for x, y in outline] for k in (1, 0.8, 0.6, 0.4, 0.2, 0)]
    size = half_width, half_depth, 1
    pile = loft(rings).uv(lambda p: p[:2] / 2 + 0.5).scale(size)
    piping = tube([(x * half_width, y * half_depth, 0) for x, y in outline], 0.42, 5, closed=True)
    return pile + piping.uv(lambda _: (0.015, 0.015))


DOORS = [blue_door, cottage_door, tulip_door, chocolate_door, palace_door]
WREATHS = [flower_wreath, rose_heart, candy_ring, smiling_sun, starry_rainbow]
RUG_OUTLINES = [
    flower(1, 16, 0.09, 4),
    flower(1, 8, 0.3, 8),
    circle(0.98, 48),
    rounded(star(1.04, inner=0.6)) * -1,
    rounded_rect(1.96, 1.68, 0.5, 9),
]
