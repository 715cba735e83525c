"""The kitchen's curtains, and its five hangers in the order of their variants."""

from _interior import *
from _treats import apple, banana, carrot, strawberry

HOOKS = (-7.8, -2.6, 2.6, 7.8)
CURTAIN_TILE = 8


def curtains(half_width, height):
    """Two drapes, tied back, under a frill. They hang from the origin."""
    width_at = curve([(0, 0.82), (0.3, 0.68), (0.68, 0.24), (1, 0.4)])

    def drape(u, v):
        fold = math.sin(u * 3.5 * math.tau)
        return (half_width * (1 - (1 - u) * width_at(v)), -0.6 * fold, -height * v + 0.3 * fold * v**4)

    def frill(u, v):
        swell = abs(math.sin(u * 6 * math.pi))
        return ((2 * u - 1) * (half_width + 0.3), -1 - 0.9 * swell * v, -v * (2.6 + 1.3 * swell))

    def cloth(point_at, columns, rows):
        grid = [[point_at(u, v) for u in np.linspace(0, 1, columns)] for v in np.linspace(1, 0, rows)]
        return loft(grid, closed=False)

    side = cloth(drape, 22, 10)
    side = side.but(uvs=side.uvs * (0.75 * half_width, height) / CURTAIN_TILE)
    return side.mirrored() + cloth(frill, 37, 3).uv_planar("xz", CURTAIN_TILE)


def curtain_rod(half_width, height):
    """The rod and the bows that hold the drapes back."""
    rod = tube([(0, 0, 0.3), (half_width + 1, 0, 0.3)], 0.5, 6).paint(WOOD) + bead(1, WOOD).move(
        half_width + 1.2, 0, 0.3
    )
    return (rod.move(y=-1) + bow(1.8, SUN).move(half_width * 0.88, -1, -0.68 * height)).mirrored()


# Hangers. What hangs from a hook has its top at the origin.


def _hanger(board, things):
    pegs = [bead(0.55, SNOW, 6).move(x, -1.2, -0.3) for x in HOOKS]
    return join(board, pegs, [thing.move(x, -1, -0.3) for x, thing in zip(HOOKS, things)])


def _plank(color):
    return relief(rounded_rect(21, 2.8, 1.3), 0.7).gradient(color, lighter(color))


def _handle(length, color):
    return tube([(0, 0, -0.4), (0, 0, -length)], (0.5, 0.32), 6).paint(color)


def _on_string(thing, drop):
    return tube([(0, 0, 0), (0, 0, -drop)], 0.13, 4).paint(CORAL) + thing.move(0, -0.4, -drop)


def _dish(radius, color, inside):
    bowl = lathe([(0.75, -0.3), (1, 0.25), (0.96, 0.38), (0.84, 0.3), (0.76, 0.04), (0, -0.05)], 16).scale(radius)
    return bowl.paint(lambda p: inside if math.hypot(p[0], p[1]) < 0.8 * radius else color).turn(x=90)


def cooking_tools():
    ladle = _handle(7, PINK) + _dish(1.9, PINK, "ffc4d6").move(z=-8.2)
    slots = [flat(rounded_rect(0.36, 2.4, 0.17, 1)).move(x, -0.3, 0).paint(darker(MINT, 0.4)) for x in (-0.8, 0, 0.8)]
    turner = _handle(5.5, MINT) + join(extrude(rounded_rect(3.2, 4, 0.7, 2), 0.5).paint(MINT), slots).move(z=-7.2)
    wire = tube(
        spline(upright([(0, -4), (1.4, -7.4), (1.1, -9), (0, -9.6), (-1.1, -9), (-1.4, -7.4), (0, -4)]), 2), 0.14, 4
    )
    whisk = join(_handle(4.2, LILAC), [wire.turn(z=angle).paint("9fb4e6") for angle in (0, 60, 120)])
    mitt = pillow(rounded_rect(3.3, 6, 1.6), 1.2, 2) + pillow(circle(0.85, 10) * (1, 1.6), 1, 2).turn(y=40).move(
        -1.7, 0, -0.2
    )
    mitt = join(
        mitt.paint(CORAL), box((3.6, 1.3, 1.3), 0.5, 1).move(z=2.5), button(heart(0.9, 12), 0.3, 1).move(0, -0.58, -0.6)
    )
    return _hanger(_plank(SKY), [ladle, turner, whisk, _on_string(mitt, 4.8)])


def colourful_mugs():
    scallops = [dot(1.5, PINK, 10).scale(1, 0.5, 1).move(x, 0, 1.2) for x in np.linspace(-7.8, 7.8, 7)]
    mugs = [
        _on_string(mug(color).move(-1, 0, -2.8).turn(x=12, y=-32).scale(1.15), 2.2 + 2 * (i % 2))
        for i, color in enumerate((CORAL, MINT, LILAC, SKY))
    ]
    return _hanger(join(_plank(PINK), scallops), mugs)


def frying_pans():
    egg = button(flower(1.6, 4, 0.15, 4), 0.2, 1) + dot(0.7, GOLD, 10).move(y=-0.1)
    pancake = button(heart(1.4, 16), 0.3).paint("e39a4b")
    pans = [
        (2.2, 3.6, CORAL, pancake),
        (2.9, 5.5, MINT, egg),
        (2, 3, LILAC, button(star(1.2), 0.3).paint(SUN)),
        (2.7, 5.2, SKY, pancake),
    ]
    hung = [
        _handle(grip + 0.3, WOOD)
        + (_dish(radius, color, lighter(color, 0.55)) + fried.move(y=-0.05)).move(z=-grip - radius)
        for radius, grip, color, fried in pans
    ]
    return _hanger(_plank("e39a6b"), hung)


def fruit_and_veg():
    branch = tube([(x, -0.4, 0.3 * math.sin(x)) for x in np.linspace(-10.5, 10.5, 12)], 0.7, 6).paint("c48f6c")
    leaves = [front(foliage(3)).turn(y=50).move(x, -0.5, 0.3) for x in np.linspace(-10, 8, 6)]
    crops = [(carrot, -35, 1, 5), (apple, 0, 0.72, 3.8), (banana, -40, 0.9, 5.6), (strawberry, 0, 0.72, 4.2)]
    hung = [
        _on_string(join(make()).turn(y=lean).scale(size).keep(lambda p: p[1] < 0.4).move(z=-2), drop - 2)
        for make, lean, size, drop in crops
    ]
    return _hanger(join(branch, leaves), hung)


def iced_cookies():
    def iced(outline, color):
        return (
            relief(outline, 0.3).paint("e0a064")
            + button(outline * 0.8, 0.35).move(y=-0.3).paint(color)
            + smile(0.95).move(y=-0.7)
        )

    cane = loft(
        [
            [(x, -0.4 - 0.8 * math.sin(a), -0.8 * math.cos(a)) for x in np.linspace(-10.5, 10.5, 15) + a / 3]
            for a in np.linspace(0, math.pi, 5)
        ],
        closed=False,
    )
    cane = cane.paint_faces(lambda p: (RED, SNOW)[int((p[0] + 10.5 - math.acos(-p[2] / 0.8) / 3) // 1.5) % 2])
    cookies = [
        (star(2.8, inner=0.6), SUN),
        (heart(2.6), "ffb0c6"),
        (flower(2.6, 6, 0.25, 4), MINT),
        (circle(2.4), SNOW),
    ]
    return _hanger(cane, [_on_string(iced(*cookie), 4.2 + 2.6 * (i % 2)) for i, cookie in enumerate(cookies)])


HANGERS = [cooking_tools, colourful_mugs, frying_pans, fruit_and_veg, iced_cookies]
