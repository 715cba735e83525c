"""Small things that turn up all over the entrance and the kitchen. Flat ones face the viewer."""

from kit import *

GREEN = "66c87c"
WOOD = "f0bd85"
GOLD = "ffcb4d"
RED = "ff5f78"
SNOW = "fffaf4"
COCOA = "a06a50"
PASTELS = [PINK, SUN, MINT, SKY, LILAC, APRICOT]


def pastel(index):
    return PASTELS[index % len(PASTELS)]


def front(shape):
    """The half that faces the viewer, for what is stuck on something."""
    return shape.keep(lambda p: p[1] < 1e-4)


def relief(outline, height=0.5):
    """A raised panel with its back on y = 0."""
    slab = extrude(outline, 2 * height, height)
    return front(slab)


def button(outline, height=0.6, rings=2):
    """A domed shape with its back on y = 0."""
    return front(pillow(outline, 2 * height, rings))


def bead(radius, color, segments=8):
    return ellipsoid(radius, segments).gradient(darker(color, 0.08), lighter(color, 0.15))


def dot(radius, color, count=8):
    return button(circle(radius, count), radius * 0.6).paint(color)


def stuck_on(surface, shape, origin, direction, lift=0.02):
    """Lays a shape that faces the viewer onto the surface, where a ray meets it."""
    point, normal = surface.hit(origin, direction)
    return shape.turn(x=-90).aim(normal).move(point + normal * lift)


def upright(points, y=0):
    """(x, z) points as a path in space."""
    return [(x, y, z) for x, z in points]


def arc(radius, start, end, count):
    """(x, z) points, by degrees counter-clockwise from the right."""
    angles = np.radians(np.linspace(start, end, count))
    return np.stack([np.cos(angles), np.sin(angles)], 1) * radius


def blossom(radius, color, centre=GOLD):
    petals = button(flower(radius, steps=4), radius * 0.3)
    petals = petals.paint(color).tint(WHITE, lambda p: 0.6 - math.hypot(p[0], p[2]) / radius * 0.6)
    return petals + dot(radius * 0.32, centre, 6).move(y=-radius * 0.28)


def foliage(length, color=GREEN, points=8):
    """A leaf that grows upwards from the origin."""
    blade = pillow(leaf(length, length * 0.5, points), length * 0.16, 1).move(z=length / 2)
    return blade.gradient(darker(color, 0.08), lighter(color, 0.3))


def bow(size, color, tails=True):
    loop = pillow(rounded([(-0.6, -0.1), (0.5, -0.5), (0.6, 0.55), (-0.6, 0.1)]), 0.6, 2).move(x=0.55)
    tail = pillow([(-0.1, 0.5), (-0.22, -0.5), (0, -0.36), (0.22, -0.5), (0.1, 0.5)], 0.2, 1)
    half = loop.gradient(darker(color, 0.15), lighter(color, 0.15), "x")
    if tails:
        half += tail.move(z=-0.5).turn(y=-28).paint(color)
    return (half.mirrored() + bead(0.26, color).move(y=-0.15)).scale(size)


def smile(size):
    """Two eyes, two cheeks and a mouth, about twice `size` across."""
    eye = flat(circle(0.13, 10) * (1, 1.3)).move(0.42, 0, 0.16).paint(INK)
    glint = flat(circle(0.05, 6)).move(0.39, -0.03, 0.22)
    cheek = flat(circle(0.17, 10) * (1, 0.7)).move(0.72, 0, -0.16).paint("ff9a8f")
    mouth = flat([*arc(0.28, 200, 340, 7), *arc(0.19, 340, 200, 7)]).move(z=-0.04).paint(INK)
    return (join(eye, glint, cheek).mirrored() + mouth).scale(size)


def mug(color):
    """Stands on z = 0, 3 tall, with its handle on the right."""
    profile = [(0, 0), (1.1, 0), (1.5, 0.6), (1.6, 2.9), (1.4, 3), (1.2, 2.2), (0, 2)]
    handle = tube(upright(arc(0.9, -90, 90, 6) + (1.5, 1.6)), 0.26, 5)
    badge = button(heart(0.65, 12), 0.2, 1).move(0, -1.54, 1.6)
    return (lathe(profile, 12) + handle).paint(color) + badge


def flowerpot(radius, color):
    """Stands on z = 0, 1.5 radii tall."""
    profile = [(0.62, 0), (0.88, 1.1), (1, 1.14), (1, 1.44), (0.86, 1.5), (0.8, 1.3), (0, 1.3)]
    pot = lathe(profile, 12).gradient(color, lighter(color, 0.25))
    return pot.tint(COCOA, lambda p: p[2] < 1.35 and p[2] > 1.2).scale(radius)


def potted_plant(radius, color, leaves=7, height=2.6):
    sprigs = [
        foliage(radius * height * (1 - 0.25 * (i % 2)), GREEN if i % 2 else LEAF, 12)
        .scale(0.7, 1, 1)
        .turn(x=-12 * (-1) ** i, y=lean)
        .move(0, 0.2 * (-1) ** i * radius, radius * 1.2)
        for i, lean in enumerate(np.linspace(-52, 52, leaves))
    ]
    return join(flowerpot(radius, color), sprigs)
